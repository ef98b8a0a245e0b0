/*
 * Runs one painting job from the zone trigger to the finished wall. Entering the zone brings up
 * the button, leaving takes it away and arms the zone again, and a tap starts the Paint coroutine,
 * which works through timed stages between two darkenings of the screen. The tally lives in
 * PrefKeys::PaintValue, not in the object, so painters share one running count, and SiteWalls
 * supplies the total it is measured against. once_ guards the zone and painting_ guards the
 * coroutine; neither resets the other.
 */
#include "game/tasks/Painter.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ScreenFader.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/tasks/ProgressText.h"
#include "game/tasks/StagedTask.h"
#include "game/tasks/TaskSupport.h"

namespace game {

BS_REGISTER_COMPONENT(Painter) {
  r.Field("paintingPos", &Painter::paintingPos);
  r.Field("Wall", &Painter::Wall);
  r.Field("wallPaintSlider", &Painter::wallPaintSlider);
  r.Field("painterMan", &Painter::painterMan);
  r.Field("changeMaterial", &Painter::changeMaterial);
  r.Field("paintText", &Painter::paintText);
  r.Field("paintBtn", &Painter::paintBtn);
  r.Field("joyStick_BG", &Painter::joyStick_BG);
  r.Field("joystick", &Painter::joystick);
  r.Field("secondMaterial", &Painter::secondMaterial);
  r.Field("changeMaterial2", &Painter::changeMaterial2);
  r.Field("secxondMaterialObj", &Painter::secxondMaterialObj);
  r.Field("replace", &Painter::replace);
  r.Field("oldBuilding", &Painter::oldBuilding);
  r.Field("newBuilding", &Painter::newBuilding);
  r.Op("paintPaint", &Painter::paintPaint);
}

using bs::ScreenFader;
using bs::WaitForSeconds;

namespace {
void PaintAll(const std::vector<bs::Handle<bs::GameObject>>& meshes,
              const std::shared_ptr<bs::Material>& paint) {
  // Without a material the meshes keep the one they have.
  if (!paint) return;
  for (const auto& h : meshes)
    if (bs::GameObject* go = h.Get())
      for (bs::MeshRenderer* mesh : go->GetComponents<bs::MeshRenderer>())
        mesh->SetSharedMaterial(paint);
}
}  // namespace

// Callers test for a result of 0 or more before using it, so at -1 the bar keeps its own maximum
// and the text stays as it was.
int Painter::SiteWalls(std::optional<Site> site) {
  if (!site) return -1;
  switch (*site) {
    case Site::House:
    case Site::PoliceStation:
    case Site::AnimalFarm:
    case Site::SpaceStation:
      return 3;
    case Site::Hospital:
    case Site::FootballStadium:
      return 4;
    case Site::ShipPort:
      return 7;
    case Site::Airport:
      return 8;
    case Site::Castle:
      return 13;
  }
  return -1;
}

void Painter::Start() {
  once_ = true;
  audio_ = GetComponent<bs::AudioSource>();
  StagedTask::Show(wallPaintSlider, true);
  int walls = SiteWalls(SelectedSite());
  if (bs::Slider* bar = SliderOf(wallPaintSlider); bar && walls >= 0)
    bar->maxValue = static_cast<float>(walls);
}

void Painter::OnTriggerEnter(bs::Collider* other) {
  if (!other || !once_ || !other->CompareTag("Player")) return;
  // Cleared by the first tagged collider, so further ones entering change nothing until
  // OnTriggerExit arms the zone again.
  once_ = false;
  StagedTask::Show(paintBtn, true);
  StagedTask::HideMarker(gameObject());
}

void Painter::OnTriggerExit(bs::Collider* other) {
  if (!other || once_ || !other->CompareTag("Player")) return;
  once_ = true;
  StagedTask::Show(paintBtn, false);
  // Undoes HideMarker from OnTriggerEnter, which switched these same renderers off.
  for (bs::Renderer* r : gameObject()->GetComponents<bs::Renderer>()) r->SetEnabled(true);
}

void Painter::paintPaint() {
  // One wall per tap: a second tap while the painter works would paint twice and pass the
  // next objective unseen.
  if (painting_) return;
  painting_ = true;
  StartCoroutine(Paint());
}

void Painter::ShowJoystick(bool shown) {
  for (const auto* h : {&joyStick_BG, &joystick})
    if (bs::GameObject* go = h->Get())
      if (auto* image = go->GetComponent<bs::Image>()) image->SetEnabled(shown);
}

bs::Routine Painter::Paint() {
  ScreenFader::Darken(1.0f);
  // The wait equals the fade time, so the controls vanish and the painter jumps to his spot only
  // once the screen is dark.
  co_await WaitForSeconds(1.0f);

  StagedTask::Show(paintBtn, false);
  ShowJoystick(false);
  bs::GameObject* man = painterMan.Get();
  if (bs::Transform* spot = paintingPos.Get(); man && spot)
    man->transform()->SetPositionAndRotation(spot->position(), spot->rotation());
  co_await WaitForSeconds(1.0f);

  ScreenFader::Clear(1.0f);
  // Handles are resolved again after a wait, because the object may have been destroyed while the
  // coroutine was suspended.
  bs::Animator* animator = (man = painterMan.Get()) ? man->GetComponent<bs::Animator>() : nullptr;
  if (animator) animator->SetBool("Paint", true);
  if (bs::AudioSource* source = audio_.Get()) source->SetEnabled(true);
  co_await WaitForSeconds(4.0f);

  ScreenFader::Darken(1.0f);
  co_await WaitForSeconds(1.0f);

  if (bs::AudioSource* source = audio_.Get()) source->SetEnabled(false);
  // With 1 stored on a three-wall site, painted becomes 2, the bar moves to 2 and the text reads
  // "66  %".
  int painted = PrefKeys::PaintValue.Get() + 1;
  PrefKeys::PaintValue.Set(painted);
  if (bs::Slider* bar = SliderOf(wallPaintSlider)) bar->SetValue(static_cast<float>(painted));
  if (int walls = SiteWalls(SelectedSite()); walls >= 0)
    if (bs::Text* text = paintText.Get()) text->text = ProgressText(painted, walls);
  animator = (man = painterMan.Get()) ? man->GetComponent<bs::Animator>() : nullptr;
  if (animator) animator->SetBool("Paint", false);

  // Either whole buildings are swapped or materials are changed; with replace set, the wall lists
  // and materials are not used.
  if (replace) {
    StagedTask::Show(oldBuilding, false);
    StagedTask::Show(newBuilding, true);
  } else {
    PaintAll(Wall, changeMaterial);
    if (secondMaterial) PaintAll(secxondMaterialObj, changeMaterial2);
  }
  // Released only after the wall has changed and been counted, about 7 seconds after the tap (1 +
  // 1 + 4 + 1); until then paintPaint returns early.
  painting_ = false;
  StagedTask::Complete();
  ScreenFader::Clear(1.0f);
  ShowJoystick(true);
}

}  // namespace game
