/*
 * Leads through pages whose choices go into PrefKeys as they are made and are read back from there
 * for later pages and the main menu. OnEnable fills the pages from the stored values, Start
 * decides whether the wizard shows or switches its object off, and OnDisable renews the main
 * menu's face, flag and name. Two coroutines put a loading panel and an interstitial between
 * pages. One stored number picks the same position in several lists, so the avatar lists must
 * share one order, and so must the country lists.
 */
#include "game/frontend/ProfileSelection.h"

#include <cctype>
#include <climits>

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

namespace {

const bs::Color kHintRed{1.0f, 0.0f, 0.0f, 1.0f};

// Ignores an index outside the list, so a negative stored choice or a list shorter than its
// neighbours shows nothing.
void ShowEntry(const std::vector<bs::Handle<bs::GameObject>>& list, int index) {
  if (index >= 0 && index < static_cast<int>(list.size())) SetShown(list[index], true);
}

void HideAll(const std::vector<bs::Handle<bs::GameObject>>& list) {
  for (const auto& h : list) SetShown(h, false);
}

void SetColour(const bs::Handle<bs::Text>& t, const bs::Color& c) {
  if (bs::Text* text = t.Get()) text->color = c;
}

// An unset field reads as empty text, which the callers treat like a field left blank.
std::string TextOf(const bs::Handle<bs::InputField>& f) {
  bs::InputField* field = f.Get();
  return field ? field->text : std::string();
}

void SetField(const bs::Handle<bs::InputField>& f, const std::string& s) {
  if (bs::InputField* field = f.Get()) field->SetText(s);
}

}  // namespace

// Trims blanks at both ends, skips one leading plus and then takes digits only. " 7 " and "+7"
// give 7, while "0", "-3" and "7.5" return false and leave `out` untouched.
bool ProfileSelection::ParseAge(const std::string& text, int& out) {
  size_t i = 0, n = text.size();
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
  if (i < n && text[i] == '+') ++i;
  if (i == n) return false;
  long long v = 0;
  for (; i < n; ++i) {
    // isdigit is undefined for negative values other than EOF, and a plain char may be negative
    // for bytes outside ASCII, hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    v = v * 10 + (text[i] - '0');
    // Tested after each digit, so v is at most 2147483647 before the next one and stays below
    // 21474836480 after it; long long can't overflow however many digits are typed.
    if (v > INT_MAX) return false;
  }
  if (v <= 0) return false;
  out = static_cast<int>(v);
  return true;
}

// Takes two texts because the analytics name and the log line differ, if only by a trailing blank.
void ProfileSelection::PageOpened(const std::string& event, const std::string& line) {
  ScreenOpened(event);
  bs::Log::Info(line);
}

void ProfileSelection::OnEnable() {
  ShowBanner();
  // Every enabling adds a listener again, as the scene's buttons expect; a second one only
  // repeats the same choice.
  for (size_t i = 0; i < av.size(); ++i)
    if (bs::Button* b = av[i].Get())
      b->onClick.AddListener([this, i] { SelectAvatar(static_cast<int>(i)); });
  const int a = PrefKeys::SelectedAvatar.Get();
  const std::string name = PrefKeys::PlayerName.Get();
  const int age = PrefKeys::PlayerAge.Get();
  const int c = PrefKeys::PlayerCountry.Get();
  const int gender = PrefKeys::Gender.Get();
  ShowEntry(GenderSelected, gender);
  // Index 0 is a real avatar, so only a negative number means none chosen; for the age further
  // down, 0 means not set.
  if (a >= 0) {
    ShowEntry(selectedav, a);
    ShowEntry(selected, a);
    ShowEntry(selectedAvCountryScreen, a);
    ShowEntry(SelectedAvMainMenu, a);
  }
  if (c >= 0) {
    ShowEntry(selectedCountry, c);
    ShowEntry(selectedCountrySmall, c);
    ShowEntry(showCountry, c);
    ShowEntry(SelectedCountryMainMenu, c);
  }
  if (!name.empty()) {
    SetField(nameInput, name);
    SetText(nameSelected, name);
    SetText(nameMainMenu, name);
  }
  if (age > 0) {
    SetField(ageInput, std::to_string(age));
    SetText(ageSelected, std::to_string(age));
  }
}

// A stored FirstProfile of 1 means the wizard has been shown before, so its panels are hidden and
// its object goes inactive.
void ProfileSelection::Start() {
  if (PrefKeys::FirstProfile.Get() == 1) {
    PageOpened("Country Selection Opened ", "Country Selection Opened");
    for (auto* p :
         {&Nameselection, &avSelectionPanel, &countrySelectionPanel, &DifficultyySelection})
      SetShown(*p, false);
    gameObject()->SetActive(false);
    return;
  }
  PageOpened("Name Selection Opened ", "Name Selection Opened");
  SetShown(Nameselection, true);
  SetShown(avSelectionPanel, false);
  SetShown(countrySelectionPanel, false);
  SetShown(DifficultyySelection, false);
  // Stored at once: a wizard left half-way is not shown again, even if the game is ended.
  PrefKeys::FirstProfile.Set(1);
  PrefKeys::Flush();
}

void ProfileSelection::OnNextNameSelect() {
  SetShown(Nameselection, false);
  SetShown(avSelectionPanel, true);
  PageOpened("AvaTar Selection Opened ", "Avatar Selection Opened");
}

void ProfileSelection::GenderSelect(int i) {
  PrefKeys::Gender.Set(i);
  // The lines below index the list directly, so fewer than two marks or a number other than 0 and
  // 1 must stop here.
  if (GenderSelected.size() < 2 || (i != 0 && i != 1)) return;
  SetShown(GenderSelected[i], true);
  // 1 - i is the other mark: choosing 1 hides entry 0, choosing 0 hides entry 1.
  SetShown(GenderSelected[1 - i], false);
}

// Clears both lists first, because ShowEntry only switches on and the former choice would stay lit
// beside the new one.
void ProfileSelection::SelectAvatar(int index) {
  HideAll(selected);
  HideAll(selectedav);
  ShowEntry(selected, index);
  ShowEntry(selectedav, index);
  PrefKeys::SelectedAvatar.Set(index);
}

// Judges name and age separately: with a name typed and "abc" as the age, the name is stored, the
// stored age stays as it was and only the age hint turns red.
void ProfileSelection::OnNextButtonPressed() {
  const std::string name = TextOf(nameInput);
  const std::string ageText = TextOf(ageInput);
  if (name.empty()) {
    SetColour(nameError, kHintRed);
  } else {
    PrefKeys::PlayerName.Set(name);
    SetColour(nameError, bs::Color::white());
  }
  int age = 0;
  if (ParseAge(ageText, age)) {
    PrefKeys::PlayerAge.Set(age);
    SetColour(ageError, bs::Color::white());
  } else {
    SetColour(ageError, kHintRed);
  }
  // These show the text as typed rather than the stored values, so an age entered as "+7" appears
  // with its plus.
  SetText(nameSelected, name);
  SetText(ageSelected, ageText);
  // Each list is walked over its own length: there are more countries than faces.
  HideAll(selectedAvCountryScreen);
  HideAll(selectedCountrySmall);
  // Read from PrefKeys because SelectAvatar and SelectCountry keep the choice there and not in a
  // member.
  ShowEntry(selectedAvCountryScreen, PrefKeys::SelectedAvatar.Get());
  ShowEntry(selectedCountrySmall, PrefKeys::PlayerCountry.Get());
  StartCoroutine(Loadingscr());
}

void ProfileSelection::SelectCountry(int index) {
  HideAll(selectedCountry);
  HideAll(showCountry);
  HideAll(selectedCountrySmall);
  ShowEntry(selectedCountry, index);
  ShowEntry(showCountry, index);
  ShowEntry(selectedCountrySmall, index);
  PrefKeys::PlayerCountry.Set(index);
}

// Reports the page only; it switches no panel itself.
void ProfileSelection::AfterCountry() {
  PageOpened("Difficulty Selection Opened ", "Difficulty Selection Opened");
}

void ProfileSelection::NextFromDifficulty() {
  StartCoroutine(Afterdificulty());
}

// Covers the page change for 2.2 seconds: 1.5 before the interstitial and 0.7 after it. The waits
// use real time, so a frozen time scale doesn't hold them up. No wait lies between hiding the
// loading panel and swapping the pages, so all of it falls in one step.
bs::Routine ProfileSelection::Loadingscr() {
  SetShown(Loading, true);
  co_await bs::WaitForSecondsRealtime(1.5f);
  ShowInterstitial();
  co_await bs::WaitForSecondsRealtime(0.7f);
  SetShown(Loading, false);
  ShowBanner();
  SetShown(avSelectionPanel, false);
  SetShown(countrySelectionPanel, true);
  PageOpened("Country Selection Opened ", "Country Selection Opened");
}

bs::Routine ProfileSelection::Afterdificulty() {
  SetShown(Loading, true);
  co_await bs::WaitForSecondsRealtime(1.5f);
  ShowInterstitial();
  co_await bs::WaitForSecondsRealtime(0.7f);
  SetShown(Loading, false);
  SetShown(DifficultyySelection, false);
  // No wait follows, so the banner and the event don't rely on this routine being resumed once its
  // object is inactive.
  gameObject()->SetActive(false);
  ShowBanner();
  PageOpened("MainMenu Opened ", "MainMenu Opened");
}

// Hides every entry before showing the stored one, since OnEnable may have lit an older choice.
// Reading PrefKeys again brings in what the pages stored meanwhile.
void ProfileSelection::OnDisable() {
  HideAll(SelectedAvMainMenu);
  HideAll(SelectedCountryMainMenu);
  ShowEntry(SelectedAvMainMenu, PrefKeys::SelectedAvatar.Get());
  ShowEntry(SelectedCountryMainMenu, PrefKeys::PlayerCountry.Get());
  SetText(nameMainMenu, PrefKeys::PlayerName.Get());
}

// The quoted names are separate from the C++ ones: renaming a member here does not rename what is
// registered.
BS_REGISTER_COMPONENT(ProfileSelection) {
  using C = ProfileSelection;
  r.Base<bs::Behaviour>();
  r.Field("av", &C::av)
      .Field("selected", &C::selected)
      .Field("selectedav", &C::selectedav)
      .Field("nameInput", &C::nameInput)
      .Field("ageInput", &C::ageInput)
      .Field("nameError", &C::nameError)
      .Field("ageError", &C::ageError)
      .Field("GenderSelected", &C::GenderSelected)
      .Field("avSelectionPanel", &C::avSelectionPanel)
      .Field("countrySelectionPanel", &C::countrySelectionPanel)
      .Field("Nameselection", &C::Nameselection)
      .Field("DifficultyySelection", &C::DifficultyySelection)
      .Field("selectedCountry", &C::selectedCountry)
      .Field("showCountry", &C::showCountry)
      .Field("selectedCountrySmall", &C::selectedCountrySmall)
      .Field("nameSelected", &C::nameSelected)
      .Field("ageSelected", &C::ageSelected)
      .Field("selectedAvCountryScreen", &C::selectedAvCountryScreen)
      .Field("Loading", &C::Loading)
      .Field("SelectedAvMainMenu", &C::SelectedAvMainMenu)
      .Field("SelectedCountryMainMenu", &C::SelectedCountryMainMenu)
      .Field("nameMainMenu", &C::nameMainMenu);
  r.Op("OnNextNameSelect", &C::OnNextNameSelect)
      .Op("GenderSelect", &C::GenderSelect)
      .Op("SelectAvatar", &C::SelectAvatar)
      .Op("OnNextButtonPressed", &C::OnNextButtonPressed)
      .Op("SelectCountry", &C::SelectCountry)
      .Op("AfterCountry", &C::AfterCountry)
      .Op("NextFromDifficulty", &C::NextFromDifficulty);
}

}  // namespace game
