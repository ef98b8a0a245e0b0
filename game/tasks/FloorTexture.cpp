/*
 * Start turns the selected site into a number of tiles, which scales the bar and serves as the
 * goal. A touch by a tile then counts it, updates the displays and either hides the tile or
 * changes its material. Each counted tile clears once_, and OnceEnable sets it again after kRearm
 * seconds, so tiles count one at a time.
 */
#include "game/tasks/FloorTexture.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Site.h"
#include "game/tasks/ProgressText.h"
#include "game/tasks/StagedTask.h"
#include "game/tasks/TaskSupport.h"

namespace game {

BS_REGISTER_COMPONENT(FloorTexture) {
  r.Field("changeMaterial", &FloorTexture::changeMaterial);
  r.Field("textureCount", &FloorTexture::textureCount);
  r.Field("percentage", &FloorTexture::percentage);
  r.Op("OnceEnable", &FloorTexture::OnceEnable);
}

namespace {
int SiteTiles(std::optional<Site> site) {
  if (!site) return 0;
  switch (*site) {
    case Site::House:
      return 26;
    case Site::Hospital:
      return 78;
    case Site::PoliceStation:
      return 75;
    case Site::FootballStadium:
    case Site::ShipPort:
      return 88;
    case Site::SpaceStation:
      return 50;
    case Site::AnimalFarm:
    case Site::Airport:
    case Site::Castle:
      // A goal of 0 is never met, because the count is already 1 at the first comparison.
      return 0;  // no tiled floor
  }
  return 0;
}
// Sites where a finished tile is cleared away instead of changing its look.
bool TilesVanish(std::optional<Site> site) {
  // An empty site equals none of these, so without a selected site the tiles stay and change their
  // look.
  return site == Site::FootballStadium || site == Site::SpaceStation || site == Site::ShipPort;
}
}  // namespace

void FloorTexture::Start() {
  once_ = true;
  StagedTask::Show(textureCount, true);
  maxTitles_ = SiteTiles(SelectedSite());
  if (bs::Slider* bar = SliderOf(textureCount)) bar->maxValue = static_cast<float>(maxTitles_);
}

void FloorTexture::OnTriggerEnter(bs::Collider* other) {
  if (!other || !once_ || !other->CompareTag("Texture")) return;
  bs::GameObject* tile = other->gameObject();
  if (tile->transform()->childCount() > 0)
    tile->transform()->GetChild(0)->gameObject()->SetActive(false);  // the dust
  // With its box off, the tile cannot touch the drum again and be counted twice.
  if (auto* box = tile->GetComponent<bs::BoxCollider>()) box->SetEnabled(false);
  once_ = false;
  ++count_;
  if (bs::Slider* bar = SliderOf(textureCount)) bar->SetValue(static_cast<float>(count_));
  if (bs::Text* text = percentage.Get()) text->text = ProgressText(count_, maxTitles_);
  // The count rises by one per tile, so it meets the goal exactly once: at the House the 26th tile
  // completes the objective and a 27th would not.
  if (count_ == maxTitles_) CompleteThroughCounter();
  Invoke("OnceEnable", kRearm);
  if (TilesVanish(SelectedSite())) {
    tile->SetActive(false);
  } else if (auto* mesh = tile->GetComponent<bs::MeshRenderer>(); mesh && changeMaterial) {
    mesh->SetSharedMaterial(changeMaterial);
  }
}

void FloorTexture::OnceEnable() {
  // Drops a call still pending when this one was made directly, so it cannot re-arm the drum early
  // after a later tile.
  CancelInvoke("OnceEnable");
  once_ = true;
}

}  // namespace game
