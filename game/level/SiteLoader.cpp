#include "game/level/SiteLoader.h"

#include <array>
#include <utility>

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/GameManager.h"
#include "game/level/GSF_GameController.h"
#include "game/level/SiteContent.h"
#include "game/tasks/CollideWithRoadPatch.h"

namespace game {

namespace {

using C = GSF_GameController;

// The controller's object fields that a site file may fill, by their scene-file names.
constexpr std::array<std::pair<std::string_view, bs::Handle<bs::GameObject> C::*>, 24>
    kSiteObjectFields{{
        {"steelRods", &C::steelRods},
        {"steelBlocks", &C::steelBlocks},
        {"steelBlocks_1", &C::steelBlocks_1},
        {"fence", &C::fence},
        {"houseBase", &C::houseBase},
        {"steelPipes", &C::steelPipes},
        {"hospitalBuild", &C::hospitalBuild},
        {"policeBuild", &C::policeBuild},
        {"hospitalEquipment", &C::hospitalEquipment},
        {"policeWindows", &C::policeWindows},
        {"policeEquipment", &C::policeEquipment},
        {"farmBuildingParts", &C::farmBuildingParts},
        {"footballFieldParts", &C::footballFieldParts},
        {"footballSeatParts", &C::footballSeatParts},
        {"realFootballSeats", &C::realFootballSeats},
        {"floodLights", &C::floodLights},
        {"sittingShades", &C::sittingShades},
        {"scoreBoard", &C::scoreBoard},
        {"DockParts", &C::DockParts},
        {"shipPortBase", &C::shipPortBase},
        {"farmFence", &C::farmFence},
        {"grassObj", &C::grassObj},
        {"farmAnimals", &C::farmAnimals},
        {"interiorObjectText", &C::interiorObjectText},
    }};

SiteContent* ContentOf(const std::vector<bs::GameObject*>& roots) {
  for (bs::GameObject* go : roots)
    if (auto* c = go->GetComponent<SiteContent>()) return c;
  return nullptr;
}

}  // namespace

std::string SiteLoader::SiteFile(Site site) const {
  return folder + "/" + SiteFolder(site) + "/site.json";
}

void SiteLoader::Awake() {
  std::optional<Site> site = SelectedSite();
  GSF_GameController* gc = GSF_GameController::instance();
  // No site chosen, or a scene that brings its own records: the level starts as the scene is.
  if (!site || !gc || !gc->LevelArray(*site).empty()) return;
  LoadSite(*gc, *site, SiteFile(*site));
}

bool LoadSite(GSF_GameController& gc, Site site, const std::string& file) {
  bs::Scene* scene = gc.gameObject()->scene();
  if (!scene) return false;
  bs::SceneLoadResult r = bs::LoadSceneFileInto(file, *scene);
  if (!r.ok) {
    for (const std::string& e : r.errors) bs::Log::Error(e);
    bs::Log::Error(std::string("Site '") + SiteFolder(site) + "' couldn't be loaded");
    return false;
  }
  std::vector<bs::GameObject*> activate = r.roots;
  if (SiteContent* content = ContentOf(r.roots)) {
    if (content->site != site)
      bs::Log::Warning(file + " holds the site " + std::to_string(SiteNumber(content->site)) +
                       ", not " + std::to_string(SiteNumber(site)) + " in the inspector !");
    gc.LevelArray(site) = std::move(content->Levels);
    content->Levels.clear();
    for (const SiteObject& o : content->siteObjects) {
      bool known = false;
      for (const auto& [name, field] : kSiteObjectFields) {
        if (name != o.field) continue;
        gc.*field = o.object;
        known = true;
      }
      if (!known)
        bs::Log::Error(file + ": no level controller object \"" + o.field +
                       "\" in the inspector !");
    }
    // The scene's road machines are the same on every site; the level that resurfaces a road
    // gives its roller the patches to finish and the pad that appears after them.
    for (const SiteRoller& r : content->rollers) {
      if (r.level != GameManager::Instance().CurrentLevel) continue;
      bs::GameObject* roller = r.roller.Get();
      auto* work = roller ? roller->GetComponent<CollideWithRoadPatch>() : nullptr;
      if (!work) {
        bs::Log::Error(file + ": the roller of level " + std::to_string(r.level) +
                       " has no CollideWithRoadPatch in the inspector !");
        continue;
      }
      work->patchParent = r.patchParent;
      work->lastParkingPoint = r.pad;
      work->lastParkingPointLevel3 = r.pad;
      if (r.newRoadMaterial) work->newRoadMaterial = r.newRoadMaterial;
    }
    // The interface joins the scene's canvas where the scene keeps room for it, so it draws
    // in its place among the scene's panels.
    bs::GameObject* overlay = content->overlay.Get();
    bs::Transform* parent = content->overlayParent.Get();
    if (overlay && parent) overlay->transform()->SetParent(parent, false);
  } else {
    bs::Log::Error(file + " has no SiteContent in the inspector !");
  }
  bs::Engine::Get().FinishBuilding(activate);
  return true;
}

BS_REGISTER_COMPONENT(SiteLoader) {
  r.Field("folder", &SiteLoader::folder);
}

}  // namespace game
