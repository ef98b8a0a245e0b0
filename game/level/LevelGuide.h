// The level's guides on the player's screen, made at level start with no scene content of
// their own:
//   - the picture strip under the objective's banner: the machine, the place and what to do
//     there (a truck, a parking spot, park), for a child who does not read yet;
//   - an arrow at the screen's edge that points at the current objective while it is
//     off-screen;
//   - on the house's first level, a hand that shows the GO! button and then the drive button;
//   - a win's confetti, and the site's certificate when this win earned it.
// Banners, the strip and the arrow stand aside while a card (instruction, help, pause,
// settings, outcome, loading) is up and while a build show has taken the drive buttons away.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {
class Canvas;
class Image;
class RectTransform;
}  // namespace bs

namespace game {

class GSF_GameController;

class LevelGuide : public bs::Behaviour {
  BS_COMPONENT(LevelGuide)

 public:
  // Made by the level controller once its level has started; null when the scene has no
  // canvas to draw on.
  static LevelGuide* Attach(GSF_GameController& controller);

  // How long the hand shows the drive button after GO!, in seconds of game time, unless the
  // child drives first.
  static constexpr float kDriveHintSeconds = 8.0f;
  static constexpr int kConfettiPieces = 48;
  static constexpr float kConfettiSeconds = 4.5f;

  // What the guides show now (for tests and the picture tests).
  bool covered() const { return covered_; }
  bool arrowShown() const;
  bool stripShown() const;
  bool handShown() const;
  bool celebrating() const { return confettiLeft_ > 0; }
  bool certificateShown() const;
  // The strip's three pictures, left to right (sprite paths).
  std::vector<std::string> stripPictures() const;
  // Where the hand points: 1 the GO! button, 2 the drive button, 0 nowhere.
  int handTarget() const { return handTarget_; }

  void Update() override;

 private:
  void Build(bs::Canvas* canvas);
  bool AnyCardShown() const;
  bool DriveButtonsShown() const;
  void UpdateBanners(bool clear);
  void UpdateStrip(bool clear);
  void UpdateArrow(bool clear);
  void UpdateHand();
  void UpdateCelebration(float dt);
  void StartCelebration();
  bs::GameObject* ShownHint() const;
  void PlaceAtScreenPoint(bs::RectTransform* rt, bs::Vector2 px) const;

  bs::Handle<GSF_GameController> controller_;
  bs::Handle<bs::Canvas> canvas_;
  bs::Handle<bs::GameObject> hints_;  // the canvas's "Hints" root, where the site's banners are
  bs::Handle<bs::GameObject> strip_;
  std::vector<bs::Handle<bs::Image>> stripIcons_;
  bs::Handle<bs::GameObject> arrow_;
  bs::Handle<bs::GameObject> hand_;
  bs::Handle<bs::GameObject> confetti_;
  bs::Handle<bs::GameObject> certificate_;
  std::vector<bs::Vector2> confettiVelocity_;
  bool covered_ = false;
  bool handLevel_ = false;
  int handTarget_ = 0;
  float driveHintLeft_ = 0;
  bool goPressed_ = false;
  bool wasWon_ = false;
  bool certificateBefore_ = false;
  float confettiLeft_ = 0;
  float time_ = 0;
};

}  // namespace game
