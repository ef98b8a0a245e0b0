// The level-selection scene: the site panel with a lock over every closed site, the level
// panels (some shared by several sites) with open, locked and next-to-play buttons, and the
// seven-second loading panel before the chosen level or the way back.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/level/Level_Data.h"

namespace bs {
class Button;
class Image;
class Slider;
class Text;
}  // namespace bs

namespace game {

class GSF_LevelSelection : public bs::Behaviour {
  BS_COMPONENT(GSF_LevelSelection)

 public:
  Scenes PreviousScene = Scenes::MainMenu;
  Scenes NextScene = Scenes::GamePlay;
  bs::Handle<bs::GameObject> LoadingScreen;
  bs::Handle<bs::Slider> FillBar;
  std::vector<bs::Handle<bs::Button>> LevelButtons;
  std::vector<bs::Handle<bs::Button>> LevelButtonsHos;
  std::vector<bs::Handle<bs::Button>> LevelButtonsPolice;
  std::vector<bs::Handle<bs::Button>> LevelButtonsCastle;
  std::vector<bs::Handle<bs::Button>> LevelButtonsAirport;
  bool Locked = false;
  bs::Handle<bs::GameObject> ModeSelection;
  bs::Handle<bs::GameObject> levelSelection;
  bs::Handle<bs::GameObject> levelselectionBack;
  bs::Handle<bs::GameObject> levelSelectionHospital;
  bs::Handle<bs::GameObject> leveselectionAirport;
  bs::Handle<bs::GameObject> levelSelectionPolice;
  bs::Handle<bs::GameObject> levelSelectionCastle;
  bs::Sprite locked;
  bs::Sprite unlocked;
  bs::Sprite selected;
  bs::Handle<bs::GameObject> hospitalLock;
  bs::Handle<bs::GameObject> policeLock;
  bs::Handle<bs::GameObject> animalLock;
  bs::Handle<bs::GameObject> footballLock;
  bs::Handle<bs::GameObject> ship_portLock;
  bs::Handle<bs::GameObject> airPortLock;
  bs::Handle<bs::GameObject> spaceStationLock;
  bs::Handle<bs::GameObject> castleLock;
  // The level panel's heading: the chosen site's name and picture, by mode number (the
  // panels are shared, so the heading tells the child which site they are on).
  bs::Handle<bs::Text> siteTitle;
  bs::Handle<bs::Image> siteIcon;
  std::vector<std::string> siteNames;
  std::vector<bs::Sprite> siteIcons;

  // Bound to the site buttons (mode number) and the level buttons (1-based level number).
  void SelectMode(int mid);
  void PlayLevel(int level);
  // The site panel's back button: to the previous scene after the loading wait.
  void BackBtn();
  // The level panel's back button and the back key there: the site panel again.
  void BackToSites();

  // Refreshes of the level buttons, one per site.
  void LevelStatus();
  void HospitalLevelCheck();
  void PoliceStationLevelCheck();
  void AnimalFarmStatus();
  void FootBallStadiumProgress();
  void SpaceStationMode();
  void ShipPortProgress();
  void AirPortProgressionCheck();
  void CastleProgression();

  // True while one of the level panels is up.
  bool LevelPanelShown() const;

  void Start() override;
  void Update() override;

 private:
  void RefreshSite(const std::vector<bs::Handle<bs::Button>>& buttons, int progress);
  bs::Routine LevelStart();
  bs::Routine LoadScene();
  bs::Handle<bs::GameObject>& PanelOf(int mode);
  bs::Handle<bs::GameObject>& LockOf(int mode);
};

// A level button's look: its image, whether it takes taps, its number label (the first child)
// and the mark of a level already won (a child named "Won").
void SetLevelButton(bs::Button* b, const bs::Sprite& look, bool tappable, bool labelShown);
void SetLevelWon(bs::Button* b, bool won);

}  // namespace game
