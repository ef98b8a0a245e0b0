// The settings screen, from the main menu and from a level's pause panel: music and sound
// volume, the voice on or off, the picture quality, the house ads on or off and the drive
// buttons for a left- or a right-handed child. Every change is stored at once and takes effect
// at once (the quality when the renderer next reads it).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Slider;
class Text;
}  // namespace bs

namespace game {

class SettingsScreen : public bs::Behaviour {
  BS_COMPONENT(SettingsScreen)

 public:
  // 0..100 sliders and the texts that show each switch's state.
  bs::Handle<bs::Slider> musicSlider;
  bs::Handle<bs::Slider> soundSlider;
  bs::Handle<bs::Text> voiceText;
  bs::Handle<bs::Text> qualityText;
  bs::Handle<bs::Text> adsText;
  bs::Handle<bs::Text> handText;

  // Bound to the sliders (their value) and the switch buttons.
  void SetMusicVolume(float percent);
  void SetSoundVolume(float percent);
  void ToggleVoice();
  void NextQuality();
  void ToggleAds();
  void ToggleHand();
  // Shows the stored values on the controls.
  void Refresh();

  // The settings screen that is up (active and enabled), or null: asked every frame by the
  // level's guides, so it is a list kept by the screens themselves rather than a search.
  static SettingsScreen* Shown();

  ~SettingsScreen() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
