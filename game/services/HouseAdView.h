// Draws the house ads of our own ad provider over the game, in the game's own look: a
// full-screen card for interstitial, rewarded and app-open ads (with a close button once it may
// be closed, and a countdown before that), a strip along the top for the top banner and a
// rectangle bottom-left for the medium rectangle.
//
// For children: a full-screen card takes every tap and holds game time and sound while it is up
// (a level's clock does not run out behind an ad), and gives back what it found when it goes.
// Banners are drawn on menus and on a level's frozen moments (pause, outcome), never while a
// machine is being driven. Tapping an ad tells the provider; it never leaves the game.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AdProvider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class HouseAdView : public bs::Behaviour {
  BS_COMPONENT(HouseAdView)

 public:
  static constexpr int kSortingOrder = 1000;

  // Makes the view (once, on an object that survives scene loads) when `provider` is our own
  // house-ad provider; a network provider draws its own ads.
  static void EnsureFor(bs::AdProvider& provider);
  static HouseAdView* Instance();
  // True while a full-screen card holds the game.
  bool holding() const { return holding_; }

  // The creative's headline, as shown on the card and the banners.
  static const char* Headline(int creative);

  void Awake() override;
  void LateUpdate() override;

  // The card's buttons.
  void CloseAd();
  void TapAd();

  bs::GameObject* card() const { return card_.Get(); }
  bs::GameObject* closeButton() const { return close_.Get(); }
  bs::GameObject* topBanner() const { return top_.Get(); }
  bs::GameObject* mediumRect() const { return rect_.Get(); }

 private:
  void Build();
  void HoldGame(bool up);
  // True while a level is being played (a level controller in the scene, game time running).
  bool InPlay();
  bs::Handle<bs::GameObject> card_, panel_, close_, wait_, top_, rect_;
  bs::Handle<bs::Text> title_, line_, waitText_, topText_, rectText_, rectLine_;
  bs::Handle<bs::Image> panelImage_, topImage_, rectImage_;
  bool built_ = false;
  bool holding_ = false;
  float heldTimeScale_ = 1;
  bool heldAudioPause_ = false;
};

}  // namespace game
