/*
 * Builds the house-ad screens in code and, once a frame, makes them match what the local ad
 * provider reports. EnsureFor creates the view, Awake builds its objects hidden, and LateUpdate
 * then reads the provider, switches the card and banners on or off and fills in their creative.
 * Control goes back the other way through the card's two buttons, which only tell the provider;
 * the screen follows at the next LateUpdate. While a card is up, HoldGame keeps game time at zero
 * and the sound paused.
 */
#include "game/services/HouseAdView.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneSingleton.h"
#include "game/level/GSF_GameController.h"

namespace game {

namespace {

// The one view in use. As a handle it reads as null once the view is destroyed, and EnsureFor may
// then make another.
bs::Handle<HouseAdView> gView;

struct Creative {
  const char* headline;
  const char* line;
  bs::Color colour;
};

// Our sites and machines, each with its colour from the level-selection map.
constexpr Creative kCreatives[bs::LocalAdProvider::kCreativeCount] = {
    {"The hospital is waiting for you!", "Build it with the big crane.", {0.27f, 0.62f, 0.90f}},
    {"Visit the police station!", "Lay the road and paint the walls.", {0.20f, 0.35f, 0.80f}},
    {"The animals need a farm!", "Dig, drive and build a fence.", {0.45f, 0.72f, 0.25f}},
    {"Build a football stadium!", "Grass, seats and two big goals.", {0.15f, 0.60f, 0.35f}},
    {"Off to the space station!", "A launch pad needs strong concrete.", {0.35f, 0.25f, 0.65f}},
    {"Ships are coming to the port!", "Lift the boxes with the forklift.", {0.10f, 0.55f, 0.70f}},
    {"The airport needs a runway!", "Make it smooth and long.", {0.55f, 0.60f, 0.68f}},
    {"Build a castle for a king!", "Stone walls and tall towers.", {0.62f, 0.42f, 0.30f}},
    {"Your house needs a garden!", "Dig it with the excavator.", {0.95f, 0.60f, 0.15f}},
    {"Try the cement mixer!", "Pour a floor for a new home.", {0.60f, 0.58f, 0.55f}},
    {"The crane lifts it all!", "Stack the steel up high.", {0.95f, 0.75f, 0.10f}},
    {"Drive the big dump truck!", "Carry the earth to the drop zone.", {0.85f, 0.35f, 0.20f}},
};

const Creative& CreativeAt(int i) {
  int n = bs::LocalAdProvider::kCreativeCount;
  // The double remainder wraps any index into the table, negative ones too, since % keeps the sign
  // in C++. With a count of 12, 13 gives 1, and -1 gives -1, then 11, then 11.
  return kCreatives[((i % n) + n) % n];
}

// Makes a UI object under `parent`, in the parent's scene. The RectTransform added here is what
// Place and the StretchToParent calls in Build rely on.
bs::GameObject* Child(bs::GameObject* parent, const char* name) {
  bs::GameObject* go = bs::Engine::Get().CreateGameObject(name, parent->scene());
  go->transform()->SetParent(parent->transform(), false);
  go->AddComponent<bs::RectTransform>();
  return go;
}

// Sets the whole layout of an object that already has a RectTransform. `size` is added to the span
// between the anchors: where they coincide it is the plain size, where they are apart it is the
// difference from that span.
bs::RectTransform* Place(bs::GameObject* go, bs::Vector2 anchorMin, bs::Vector2 anchorMax,
                         bs::Vector2 pivot, bs::Vector2 pos, bs::Vector2 size) {
  auto* rt = go->GetComponent<bs::RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

// Pass false for `takesTaps` on decoration, or it would catch taps meant for the button beneath
// it.
bs::Image* Fill(bs::GameObject* go, bs::Color c, bool takesTaps = true) {
  auto* img = go->AddComponent<bs::Image>();
  img->color = c;
  img->raycastTarget = takesTaps;
  return img;
}

bs::Text* Label(bs::GameObject* go, const char* text, int size, bs::TextAnchor anchor,
                bs::Color c = bs::Color::white()) {
  auto* t = go->AddComponent<bs::Text>();
  t->text = text;
  t->fontSize = size;
  t->fontStyle = bs::FontStyle::Bold;
  t->alignment = anchor;
  t->color = c;
  // Words never catch taps, so a tap on a button's caption still reaches the button.
  t->raycastTarget = false;
  return t;
}

// Null when the current provider is not the local one. Callers ask afresh each time and keep no
// pointer, so a change of provider is noticed.
bs::LocalAdProvider* Provider() {
  return dynamic_cast<bs::LocalAdProvider*>(&bs::Services::Ads());
}

}  // namespace

const char* HouseAdView::Headline(int creative) {
  return CreativeAt(creative).headline;
}

HouseAdView* HouseAdView::Instance() {
  return gView.Get();
}

void HouseAdView::EnsureFor(bs::AdProvider& provider) {
  // Calling this again while a view lives does nothing, so callers need not check first.
  if (!dynamic_cast<bs::LocalAdProvider*>(&provider) || gView.Get()) return;
  bs::Engine& engine = bs::Engine::Get();
  bs::GameObject* go = engine.CreateGameObject("HouseAds");
  engine.DontDestroyOnLoad(go);
  go->AddComponent<bs::RectTransform>();
  auto* canvas = go->AddComponent<bs::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  // The positions and sizes in Build are chosen for a 1280 by 720 screen.
  canvas->referenceResolution = {1280, 720};
  gView = go->AddComponent<HouseAdView>();
}

void HouseAdView::Awake() {
  // The first view to wake becomes the instance; a later one does not displace it.
  if (!gView.Get()) gView = this;
  Build();
}

// Creates every object once and leaves them hidden. LateUpdate uses the stored handles without
// null checks, so each one it touches has to be set here. The first creative's colour and the
// empty texts are placeholders until an ad is drawn.
void HouseAdView::Build() {
  if (built_) return;
  built_ = true;
  bs::GameObject* root = gameObject();
  const bs::Vector2 c{0.5f, 0.5f};

  // The top banner: a strip across the whole width.
  bs::GameObject* top = Child(root, "HouseAdTopBanner");
  // The anchors span the top edge, so a width of 0 means exactly the parent's width; the pivot on
  // the top edge makes the 84 units of height hang down from it.
  Place(top, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 84});
  topImage_ = Fill(top, kCreatives[0].colour, false);
  bs::GameObject* topText = Child(top, "Text");
  topText->GetComponent<bs::RectTransform>()->StretchToParent();
  topText_ = Label(topText, "", 34, bs::TextAnchor::MiddleCenter);
  bs::GameObject* topBadge = Child(top, "AdBadge");
  Place(topBadge, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {70, 40});
  Fill(topBadge, {1, 1, 1, 0.92f}, false);
  bs::GameObject* topBadgeText = Child(topBadge, "Text");
  topBadgeText->GetComponent<bs::RectTransform>()->StretchToParent();
  Label(topBadgeText, "AD", 26, bs::TextAnchor::MiddleCenter, {0.2f, 0.2f, 0.25f});

  // The medium rectangle, bottom-left.
  bs::GameObject* rect = Child(root, "HouseAdMediumRect");
  Place(rect, {0, 0}, {0, 0}, {0, 0}, {12, 12}, {300, 250});
  rectImage_ = Fill(rect, kCreatives[0].colour, false);
  bs::GameObject* rectText = Child(rect, "Title");
  Place(rectText, c, c, c, {0, 30}, {280, 150});
  rectText_ = Label(rectText, "", 30, bs::TextAnchor::MiddleCenter);
  bs::GameObject* rectLine = Child(rect, "Line");
  Place(rectLine, c, c, c, {0, -75}, {280, 80});
  rectLine_ = Label(rectLine, "", 22, bs::TextAnchor::MiddleCenter);

  // Full-screen card, over the banners: a dimmed screen that takes every tap, and the ad's
  // panel on it.
  bs::GameObject* card = Child(root, "HouseAdCard");
  card->GetComponent<bs::RectTransform>()->StretchToParent();
  Fill(card, {0.05f, 0.05f, 0.10f, 0.72f});
  bs::GameObject* panel = Child(card, "Panel");
  Place(panel, c, c, c, {0, -10}, {860, 500});
  panelImage_ = Fill(panel, kCreatives[0].colour);
  panelImage_->sprite = bs::Sprite::Load("sprites/panel.png");
  panelImage_->type = bs::ImageType::Sliced;
  // The whole panel is the ad's button. The decorations and labels laid over it let taps through,
  // so touching any of them counts as tapping the ad.
  panel->AddComponent<bs::Button>()->onClick.AddListener([this] { TapAd(); });
  bs::GameObject* inner = Child(panel, "Inner");
  Place(inner, c, c, c, {0, 0}, {820, 460});
  Fill(inner, {1, 1, 1, 0.16f}, false);
  // A building going up on its plot: ground, three bricks and a flag on top.
  bs::GameObject* ground = Child(panel, "Ground");
  Place(ground, c, c, c, {-250, -165}, {280, 24});
  Fill(ground, {0.45f, 0.32f, 0.22f}, false);
  const bs::Color bricks[3] = {{0.95f, 0.55f, 0.15f}, {0.98f, 0.80f, 0.20f}, {0.90f, 0.30f, 0.25f}};
  for (int i = 0; i < 3; ++i) {
    bs::GameObject* b = Child(panel, "Brick");
    // Bricks are 66 high and 74 apart, which leaves gaps of 8. Their centres are (-250, -118),
    // (-226, -44) and (-250, 30), the middle one shifted by 24 for a laid-brick look.
    Place(b, c, c, c, {-250.0f + (i == 1 ? 24.0f : 0.0f), -118.0f + 74.0f * i}, {190, 66});
    Fill(b, bricks[i], false);
  }
  bs::GameObject* pole = Child(panel, "FlagPole");
  // The pole's foot is at 108 - 45 = 63, just where the top brick ends (30 + 33). The flag's upper
  // edge, 136 + 17 = 153, meets the pole's top, so moving one piece means moving the others.
  Place(pole, c, c, c, {-290, 108}, {8, 90});
  Fill(pole, {0.95f, 0.95f, 0.95f}, false);
  bs::GameObject* flag = Child(panel, "Flag");
  Place(flag, c, c, c, {-262, 136}, {50, 34});
  Fill(flag, {0.25f, 0.75f, 0.35f}, false);
  bs::GameObject* title = Child(panel, "Title");
  Place(title, c, c, c, {140, 60}, {500, 170});
  title_ = Label(title, "", 46, bs::TextAnchor::MiddleCenter);
  bs::GameObject* line = Child(panel, "Line");
  Place(line, c, c, c, {140, -80}, {500, 110});
  line_ = Label(line, "", 32, bs::TextAnchor::MiddleCenter);
  bs::GameObject* badge = Child(panel, "AdBadge");
  Place(badge, {0, 1}, {0, 1}, {0, 1}, {16, -16}, {84, 48});
  Fill(badge, {1, 1, 1, 0.92f}, false);
  bs::GameObject* badgeText = Child(badge, "Text");
  badgeText->GetComponent<bs::RectTransform>()->StretchToParent();
  Label(badgeText, "AD", 30, bs::TextAnchor::MiddleCenter, {0.2f, 0.2f, 0.25f});

  bs::GameObject* close = Child(card, "Close");
  // Centred by the panel's upper right corner, which lies at (430, 240). It is a child of the
  // card, not the panel, and comes after it, so a tap here closes the ad and does not open it.
  Place(close, c, c, c, {420, 240}, {108, 108});
  Fill(close, {1, 1, 1, 1})->sprite = bs::Sprite::Load("sprites/circle.png");
  close->AddComponent<bs::Button>()->onClick.AddListener([this] { CloseAd(); });
  bs::GameObject* x = Child(close, "X");
  x->GetComponent<bs::RectTransform>()->StretchToParent();
  Label(x, "X", 60, bs::TextAnchor::MiddleCenter, {0.85f, 0.2f, 0.2f});
  bs::GameObject* wait = Child(card, "Wait");
  // Same place and size as the close button: LateUpdate shows one or the other, so the countdown
  // turns into the button.
  Place(wait, c, c, c, {420, 240}, {108, 108});
  Fill(wait, {0, 0, 0, 0.55f}, false)->sprite = bs::Sprite::Load("sprites/circle.png");
  bs::GameObject* waitText = Child(wait, "Seconds");
  waitText->GetComponent<bs::RectTransform>()->StretchToParent();
  waitText_ = Label(waitText, "5", 52, bs::TextAnchor::MiddleCenter);

  card_ = card;
  panel_ = panel;
  close_ = close;
  wait_ = wait;
  top_ = top;
  rect_ = rect;
  // Hidden until LateUpdate finds something to show.
  card->SetActive(false);
  top->SetActive(false);
  rect->SetActive(false);
}

// Called every frame with the card's state. The first call with `up` saves the time scale and
// audio pause, and the first without it puts them back; further calls without it change nothing.
void HouseAdView::HoldGame(bool up) {
  if (up) {
    if (!holding_) {
      holding_ = true;
      heldTimeScale_ = bs::Time::timeScale();
      // A game paused before the ad has a saved scale of 0, so it comes back still paused.
      heldAudioPause_ = bs::AudioListener::pause;
    } else if (bs::Time::timeScale() != 0) {
      // A scene started (or a screen resumed) behind the card: that is what comes back.
      heldTimeScale_ = bs::Time::timeScale();
      heldAudioPause_ = bs::AudioListener::pause;
    }
    // Set on every frame, not just the first, so that game code which starts time behind the card
    // is stopped again.
    bs::Time::SetTimeScale(0);
    bs::AudioListener::pause = true;
  } else if (holding_) {
    holding_ = false;
    bs::Time::SetTimeScale(heldTimeScale_);
    bs::AudioListener::pause = heldAudioPause_;
  }
}

bool HouseAdView::InPlay() {
  return bs::Time::timeScale() > 0 && SceneSingleton<GSF_GameController>::Cached() != nullptr;
}

void HouseAdView::LateUpdate() {
  bs::LocalAdProvider* p = Provider();
  bool up = p && p->showing();
  if (card_.Get()->activeSelf() != up) card_.Get()->SetActive(up);
  // Runs before InPlay is asked below: when a card has just gone, the time scale must be restored
  // first, or a running level would look frozen and banners would be drawn over it.
  HoldGame(up);
  if (up) {
    const Creative& cr = CreativeAt(p->showingCreative());
    panelImage_->color = cr.colour;
    title_->text = cr.headline;
    line_->text = cr.line;
    bool closable = p->CanClose();
    close_.Get()->SetActive(closable);
    wait_.Get()->SetActive(!closable);
    // Rounds up, so 2.3 seconds left reads "3". The tiny amount taken off keeps a float error such
    // as 3.0000001 from reading "4", and the floor of 1 below keeps "0" from appearing.
    int left =
        static_cast<int>(std::ceil(bs::LocalAdProvider::kClosableAfter - p->showingFor() - 1e-6));
    waitText_->text = std::to_string(left < 1 ? 1 : left);
  }
  // Both start off each frame, so a banner the provider no longer lists disappears. For each
  // position the first banner listed wins, and other positions are not drawn.
  bool topOn = false, rectOn = false;
  if (p && !up && !InPlay()) {
    for (const auto& b : p->visibleBanners()) {
      const Creative& cr = CreativeAt(b.creative);
      if (b.position == bs::BannerPosition::Top && !topOn) {
        topOn = true;
        topImage_->color = cr.colour;
        topText_->text = cr.headline;
      } else if (b.position == bs::BannerPosition::BottomLeft && !rectOn) {
        rectOn = true;
        rectImage_->color = cr.colour;
        rectText_->text = cr.headline;
        rectLine_->text = cr.line;
      }
    }
  }
  // SetActive is called only on a change, not every frame.
  if (top_.Get()->activeSelf() != topOn) top_.Get()->SetActive(topOn);
  if (rect_.Get()->activeSelf() != rectOn) rect_.Get()->SetActive(rectOn);
}

// Leaves the card and the held time alone; LateUpdate releases both once the provider stops
// showing.
void HouseAdView::CloseAd() {
  if (bs::LocalAdProvider* p = Provider()) p->Close();
}

void HouseAdView::TapAd() {
  if (bs::LocalAdProvider* p = Provider()) p->Click();
}

BS_REGISTER_COMPONENT(HouseAdView) {
  r.Op("CloseAd", &HouseAdView::CloseAd);
  r.Op("TapAd", &HouseAdView::TapAd);
}

}  // namespace game
