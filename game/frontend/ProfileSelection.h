// The first-run profile wizard over the main menu: a first page, the builder's face with name
// and age, the country, and how the child likes to play. It opens by itself only once; the
// main menu's face, flag and name come from what it stored.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class Button;
class InputField;
class Text;
}  // namespace bs

namespace game {

class ProfileSelection : public bs::Behaviour {
  BS_COMPONENT(ProfileSelection)

 public:
  std::vector<bs::Handle<bs::Button>> av;
  std::vector<bs::Handle<bs::GameObject>> selected;
  std::vector<bs::Handle<bs::GameObject>> selectedav;
  bs::Handle<bs::InputField> nameInput;
  bs::Handle<bs::InputField> ageInput;
  bs::Handle<bs::Text> nameError;
  bs::Handle<bs::Text> ageError;
  std::vector<bs::Handle<bs::GameObject>> GenderSelected;
  bs::Handle<bs::GameObject> avSelectionPanel;
  bs::Handle<bs::GameObject> countrySelectionPanel;
  bs::Handle<bs::GameObject> Nameselection;
  bs::Handle<bs::GameObject> DifficultyySelection;
  std::vector<bs::Handle<bs::GameObject>> selectedCountry;
  std::vector<bs::Handle<bs::GameObject>> showCountry;
  std::vector<bs::Handle<bs::GameObject>> selectedCountrySmall;
  bs::Handle<bs::Text> nameSelected;
  bs::Handle<bs::Text> ageSelected;
  std::vector<bs::Handle<bs::GameObject>> selectedAvCountryScreen;
  bs::Handle<bs::GameObject> Loading;
  std::vector<bs::Handle<bs::GameObject>> SelectedAvMainMenu;
  std::vector<bs::Handle<bs::GameObject>> SelectedCountryMainMenu;
  bs::Handle<bs::Text> nameMainMenu;

  void OnNextNameSelect();
  void GenderSelect(int i);
  void SelectAvatar(int index);
  void OnNextButtonPressed();
  void SelectCountry(int index);
  void AfterCountry();
  void NextFromDifficulty();

  // True for a whole number above 0 (blanks around it allowed), which it stores in `out`.
  static bool ParseAge(const std::string& text, int& out);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  bs::Routine Loadingscr();
  bs::Routine Afterdificulty();
  void PageOpened(const std::string& event, const std::string& line);
};

}  // namespace game
