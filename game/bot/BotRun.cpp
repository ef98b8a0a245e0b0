/*
 * Plays levels with LevelBot, one report line each, and folds the results into a BotSummary that
 * passes or fails. RunLevelBot loads the game-play scene afresh for each level asked for and
 * carries on after a loss. Campaign taps its way through the menus and stops at the first thing
 * that goes wrong, then looks at the certificate gallery if every site it reached was won. Both
 * walk kChain in order and put the time scale back to 1 at the end, since a won level leaves it at
 * 0.
 */
#include "game/bot/BotRun.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/frontend/CertificateHandler.h"
#include "game/frontend/GSF_LevelSelection.h"
#include "game/level/GSF_GameController.h"
#include "game/level/LevelModes.h"
#include "game/services/HouseAdView.h"

namespace game {

namespace {

constexpr const char* kGamePlay = "GamePlay";

// The flush after each line keeps the finished levels' results readable even if a later level
// hangs or crashes the process.
void Print(std::FILE* out, const std::string& line) {
  if (!out) return;
  std::fprintf(out, "%s\n", line.c_str());
  std::fflush(out);
}

// Sites in the order the game opens them.
constexpr Site kChain[] = {Site::House,      Site::Hospital,        Site::PoliceStation,
                           Site::AnimalFarm, Site::FootballStadium, Site::ShipPort,
                           Site::Airport,    Site::SpaceStation,    Site::Castle};

}  // namespace

// Reads `ok` as it stands, so the run must settle it before asking for the line. Two wins in three
// levels give "bot: 2 of 3 levels won, ..." and " - FAIL". The verdict is added after the fixed
// buffer, so a cut there could not lose it.
std::string BotSummary::Line() const {
  int won = 0;
  double game = 0;
  for (const LevelReport& r : levels) {
    won += r.won ? 1 : 0;
    game += r.gameSeconds;
  }
  char buf[200];
  std::snprintf(buf, sizeof buf, "bot: %d of %zu levels won, %.0f s of game time in %.1f s", won,
                levels.size(), game, wallSeconds);
  std::string s = buf;
  s += ok ? " - PASS" : " - FAIL";
  return s;
}

bool SiteContentPresent(Site site) {
  // With the error code passed in, a path that cannot be queried counts as absent instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::exists(
      bs::ContentPath(std::string("sites/") + SiteFolder(site) + "/site.json"), ec);
}

BotSummary RunLevelBot(bs::Engine& engine, const BotOptions& options, std::FILE* out) {
  const auto started = std::chrono::steady_clock::now();
  BotSummary sum;
  bool missingSite = false;
  const int index = bs::SceneManager::BuildIndexOf(kGamePlay);
  for (Site site : kChain) {
    // A site number that matches nothing leaves `levels` empty, which ends as a FAIL, not as an
    // empty success.
    if (options.site >= 0 && SiteNumber(site) != options.site) continue;
    if (!SiteContentPresent(site)) {
      // Every site ships: one whose world is missing is a broken install, not a level to skip.
      sum.notes.push_back(std::string(SiteFolder(site)) + ": no site content");
      Print(out, sum.notes.back());
      missingSite = true;
      continue;
    }
    const int levels = ModeOf(site).playableLevels;
    for (int level = 1; level <= levels; ++level) {
      if (options.level > 0 && level != options.level) continue;
      // As the level panel does: the site and the level chosen, then the game-play scene.
      PrefKeys::SelectedMode.Set(SiteNumber(site));
      GameManager::Instance().CurrentLevel = level;
      // The level won before this one ended with the time scale at 0, and the new scene must not
      // start with its clock stopped.
      bs::Time::SetTimeScale(1);
      // A capture for each level, so that a failed load is explained by the first error of this
      // load and not by one from an earlier level.
      bs::LogCapture loadLog;
      // A negative index means the scene is not in the build; it is tested first so that the
      // engine is never asked for it. Each level then gets its own failed report.
      if (index < 0 || !engine.LoadSceneNow(index)) {
        LevelReport r;
        r.site = site;
        r.level = level;
        r.failure = "the game-play scene did not load";
        for (const bs::LogLine& l : loadLog.lines())
          if (l.level == bs::LogLevel::Error) {
            r.failure += ": " + l.text;
            break;
          }
        sum.levels.push_back(r);
        Print(out, r.Line());
        continue;
      }
      GSF_GameController* gc = GSF_GameController::instance();
      // With 8 records and 10 playable levels, level 9 stops here (8 < 9). Later levels would have
      // no record either, so the loop goes on to the next site.
      if (gc && static_cast<int>(gc->LevelArray(site).size()) < level) {
        sum.notes.push_back(std::string(SiteFolder(site)) + ": no record of level " +
                            std::to_string(level));
        Print(out, sum.notes.back());
        break;
      }
      // A new bot for each level: its destructor lifts the fingers, so no held pedal is carried
      // into the next scene.
      LevelBot bot(engine);
      LevelReport r = bot.Play(site, level);
      sum.levels.push_back(r);
      Print(out, r.Line());
    }
  }
  sum.ok = !sum.levels.empty() && !missingSite;
  for (const LevelReport& r : sum.levels) sum.ok = sum.ok && r.won;
  bs::Time::SetTimeScale(1);
  sum.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Print(out, sum.Line());
  return sum;
}

namespace {

// The campaign's walk through the menus: taps on the front end's own buttons, found by their
// place in the shipped screens, with the ad cards closed as a parent would close them.
class Campaign {
 public:
  Campaign(bs::Engine& engine, std::FILE* out) : engine_(engine), out_(out) {}

  BotSummary Run();

 private:
  // Steps the game once and reads what it logged. It returns false from the first failure on,
  // which is how a failure ends every wait and tap that follows.
  bool Frame() {
    if (!failure_.empty()) return false;
    hands_.BetweenFrames();
    if (HouseAdView* ads = HouseAdView::Instance())
      if (bs::GameObject* close = ads->closeButton();
          close && close->activeInHierarchy() && clock_ - lastAdTap_ > 0.5) {
        hands_.Tap(close);
        lastAdTap_ = clock_;
      }
    engine_.Step(LevelBot::kFrame);
    clock_ += LevelBot::kFrame;
    // `logSeen_` stays where the last frame stopped reading, so no line is looked at twice.
    for (; logSeen_ < log_.lines().size(); ++logSeen_) {
      const bs::LogLine& l = log_.lines()[logSeen_];
      if (l.level == bs::LogLevel::Error) failure_ = "error in the log: " + l.text;
    }
    return failure_.empty();
  }
  // Tests `done` before stepping, so a condition that already holds costs no frame. `what` becomes
  // the failure when the time runs out; a failure raised inside Frame is kept as it is.
  template <class F>
  bool Until(F done, double seconds, const std::string& what) {
    const double until = clock_ + seconds;
    while (!done()) {
      if (!Frame()) return false;
      if (clock_ > until) {
        failure_ = what;
        return false;
      }
    }
    return true;
  }
  static bs::GameObject* Shown(const std::string& path) {
    bs::GameObject* go = bs::GameObject::Find(path);
    return go && go->activeInHierarchy() ? go : nullptr;
  }
  // Waits for the control and taps it.
  bool TapWhenShown(const std::string& path, double seconds = 20.0) {
    // An ad card over the screen takes every tap: the control is tapped once it has gone.
    auto adUp = [] {
      HouseAdView* ads = HouseAdView::Instance();
      return ads && ads->card() && ads->card()->activeInHierarchy();
    };
    if (!Until([&] { return Shown(path) != nullptr && !adUp(); }, seconds,
               "\"" + path + "\" never came"))
      return false;
    // A moment for the screen to settle, as a child's eye needs.
    for (int i = 0; i < 10; ++i)
      if (!Frame()) return false;
    // Looked up again, not kept from the wait: ten frames have passed and the object may have been
    // replaced.
    if (!hands_.Tap(Shown(path))) {
      failure_ = "\"" + path + "\" could not be tapped";
      return false;
    }
    // One frame for the game to answer the tap; an error it logs makes the tap fail.
    return Frame();
  }
  bool InScene(const std::string& name, double seconds) {
    return Until([&] { return engine_.activeScene().name() == name; }, seconds,
                 "the " + name + " screen never came");
  }
  bool StartGame();
  bool OpenLevel(Site site, int level);
  bool CheckGallery(std::vector<std::string>& missing);
  void Note(const std::string& s) {
    sum_.notes.push_back(s);
    Print(out_, s);
  }

  bs::Engine& engine_;
  std::FILE* out_;
  bs::LogCapture log_;
  size_t logSeen_ = 0;
  BotHands hands_;
  // Seconds stepped by Frame here. It stands still while LevelBot plays and takes no notice of the
  // time scale, so waits still run out when the game is paused.
  double clock_ = 0;
  // Below zero by more than the half-second gap, so an ad card may be closed on the very first
  // frame.
  double lastAdTap_ = -1;
  // Empty while all is well. Nothing clears it, so the first failure ends the campaign.
  std::string failure_;
  BotSummary sum_;
};

bool Campaign::StartGame() {
  // A fresh data folder: the grown-up's consent, then the builder wizard over the menu.
  if (!engine_.LoadSceneNow(0)) {
    failure_ = "the first scene did not load";
    return false;
  }
  if (!TapWhenShown("Canvas/Consent/Dialog/Dialog/Yes", 15)) return false;
  if (!InScene("MainMenu", 20)) return false;
  const std::string w = "Canvas/Wizard/";
  // On the avatar and country pages the choice is tapped before Next. The chain stops at the first
  // tap that fails, with `failure_` naming the control.
  return TapWhenShown(w + "FirstPage/Card/Next") && TapWhenShown(w + "AvatarPage/Card/Avatar3") &&
         TapWhenShown(w + "AvatarPage/Card/Next") &&
         TapWhenShown(w + "CountryPage/Card/Country1") &&
         TapWhenShown(w + "CountryPage/Card/Next") &&
         TapWhenShown(w + "DifficultyPage/Card/Next") &&
         Until([&] { return !Shown("Canvas/Wizard"); }, 20, "the wizard did not close");
}

// Run uses this for a site's first level; the later ones are reached from the win panel.
bool Campaign::OpenLevel(Site site, int level) {
  // From the menu: PLAY, the site's button, the level's button on the site's panel.
  if (!InScene("MainMenu", 30) || !TapWhenShown("Canvas/Play") || !InScene("LevelSelection", 30))
    return false;
  if (!TapWhenShown("Canvas/ModeSelection/Grid/Site" + std::to_string(SiteNumber(site))))
    return false;
  std::string button;
  // The wait also fills `button`: it tries the panels until one is showing and builds the path
  // from that panel, for example its own path plus "/Level1".
  if (!Until(
          [&] {
            auto* ls = engine_.FindObjectOfType<GSF_LevelSelection>();
            if (!ls) return false;
            for (auto panel :
                 {ls->levelSelection, ls->levelSelectionHospital, ls->levelSelectionPolice,
                  ls->leveselectionAirport, ls->levelSelectionCastle})
              if (panel && panel->activeInHierarchy())
                button = panel->path() + "/Level" + std::to_string(level);
            return !button.empty();
          },
          10, std::string("the ") + SiteFolder(site) + " panel did not open"))
    return false;
  return TapWhenShown(button) && InScene("GamePlay", 30);
}

// Returns false when the gallery cannot be reached or a frame fails; certificates that do not show
// go into `missing` instead. Each entry must begin with the site's folder name, since Run matches
// on that.
bool Campaign::CheckGallery(std::vector<std::string>& missing) {
  if (!InScene("MainMenu", 30) || !TapWhenShown("Canvas/CertificatesButton")) return false;
  auto* gallery = engine_.FindObjectOfType<CertificateHandler>();
  if (!gallery) {
    failure_ = "the menu has no certificate gallery";
    return false;
  }
  for (int i = 0; i < kSiteCount; ++i) {
    const auto k = static_cast<size_t>(i);
    // The gallery's lists are read in kChain's order, so slot k belongs to kChain[k]. A list too
    // short for k gives null: no lock means unlocked, but no button means missing.
    bs::GameObject* lock =
        k < gallery->certificateLocks.size() ? gallery->certificateLocks[k].Get() : nullptr;
    bs::GameObject* cert = k < gallery->certificateBtns.size() && gallery->certificateBtns[k]
                               ? gallery->certificateBtns[k]->gameObject()
                               : nullptr;
    if (!cert || (lock && lock->activeInHierarchy())) {
      missing.push_back(SiteFolder(kChain[k]));
      continue;
    }
    // An earned certificate opens big on a tap.
    hands_.Tap(cert);
    for (int f = 0; f < 5; ++f)
      if (!Frame()) return false;
    if (!gallery->certificateImg || !gallery->certificateImg->gameObject()->activeInHierarchy())
      missing.push_back(std::string(SiteFolder(kChain[k])) + " (does not open)");
  }
  return true;
}

BotSummary Campaign::Run() {
  const auto started = std::chrono::steady_clock::now();
  bool ok = StartGame();
  std::vector<Site> played;
  std::string stoppedAt;
  for (size_t s = 0; ok && s < std::size(kChain); ++s) {
    const Site site = kChain[s];
    if (!SiteContentPresent(site)) {
      stoppedAt = SiteFolder(site);
      break;
    }
    const int levels = ModeOf(site).playableLevels;
    ok = OpenLevel(site, 1);
    for (int level = 1; ok && level <= levels; ++level) {
      LevelBot bot(engine_);
      LevelReport r = bot.Play(site, level);
      sum_.levels.push_back(r);
      Print(out_, r.Line());
      // A lost level ends the campaign, as the way onward is through the win panel.
      ok = r.won;
      if (!ok) break;
      GSF_GameController* gc = GSF_GameController::instance();
      bs::GameObject* panel = gc ? gc->Game_Elements.LevelComplete.Get() : nullptr;
      const std::string card = panel ? panel->path() + "/Card/" : "Canvas/LevelComplete/Card/";
      if (level < levels) {
        // The win panel's next button leads straight on.
        ok = TapWhenShown(card + "NextButton") &&
             Until(
                 [&] {
                   GSF_GameController* next = GSF_GameController::instance();
                   // Both tests count: a different controller shows that the scene has changed,
                   // and its level number that the right one opened. After level 3 the wait is for
                   // a new controller with Current at 4.
                   return next && next != gc && next->Current == level + 1;
                 },
                 30, "the next level did not open");
      } else {
        // The last level goes home, because OpenLevel and CheckGallery both start by waiting for
        // the main menu.
        ok = TapWhenShown(card + "HomeButton");
      }
    }
    // Reached with `ok` still true only when all the site's levels were won and Home was tapped,
    // so these are the sites that owe a certificate.
    if (ok) played.push_back(site);
  }
  if (ok) {
    std::vector<std::string> missing;
    ok = CheckGallery(missing);
    std::string shown;
    for (Site site : played) shown += std::string(shown.empty() ? "" : ", ") + SiteFolder(site);
    Note("campaign: certificates shown for " + (shown.empty() ? std::string("none") : shown));
    for (const std::string& m : missing) {
      // A certificate may be missing if its site was not played. The match is on the start of the
      // entry, so one ending in " (does not open)" still finds its site.
      const bool expected = std::none_of(played.begin(), played.end(),
                                         [&](Site p) { return m.rfind(SiteFolder(p), 0) == 0; });
      if (!expected) ok = false;
      if (!expected) Note("campaign: the certificate of " + m + " is not shown");
    }
    // Missing content fails the run even if everything before it was won. Stopping before the
    // fourth of nine sites reports 9 - 3 = 6 certificates missing.
    if (!stoppedAt.empty()) {
      ok = false;
      Note("campaign: stopped before " + stoppedAt + ", whose content is missing (" +
           std::to_string(kSiteCount - static_cast<int>(played.size())) + " certificates missing)");
    }
  }
  // A lost level leaves `failure_` empty; its reason is in its own report line.
  if (!failure_.empty()) Note("campaign: FAILED: " + failure_);
  hands_.LiftAll();
  hands_.BetweenFrames();
  // An empty list of levels must not pass, as the loop below would find nothing lost in it.
  sum_.ok = ok && failure_.empty() && !sum_.levels.empty();
  for (const LevelReport& r : sum_.levels) sum_.ok = sum_.ok && r.won;
  bs::Time::SetTimeScale(1);
  sum_.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Print(out_, sum_.Line());
  return sum_;
}

}  // namespace

BotSummary RunCampaignBot(bs::Engine& engine, std::FILE* out) {
  Campaign c(engine, out);
  return c.Run();
}

}  // namespace game
