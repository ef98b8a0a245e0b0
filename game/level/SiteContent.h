// The root of a site's own file (content/sites/<site>/site.json): the site's level records,
// the controller objects that belong to the site, and the site's part of the interface.
// The game-play scene holds what every site shares; the site loader adds one site's file to it
// before the level starts, so the scene's load does not grow with the number of sites.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Site.h"
#include "game/level/Level_Data.h"

namespace bs {
class GameObject;
class Material;
class Transform;
}  // namespace bs

namespace game {

// One of the level controller's object fields that the site fills ("houseBase", "DockParts").
struct SiteObject {
  std::string field;
  bs::Handle<bs::GameObject> object;
};

// A road machine of the game-play scene that resurfaces this site's road on one level: the
// scene's roller works on the patches and the pad of the site's own file.
struct SiteRoller {
  int level = 0;                      // the level it rolls on
  bs::Handle<bs::GameObject> roller;  // the machine's roller (its CollideWithRoadPatch)
  bs::Handle<bs::GameObject> patchParent;
  bs::Handle<bs::GameObject> pad;
  std::shared_ptr<bs::Material> newRoadMaterial;  // the finished surface; none keeps the scene's
};

class SiteContent : public bs::Behaviour {
  BS_COMPONENT(SiteContent)

 public:
  Site site = Site::House;
  // The site's level records, level 1 first, as the controller's array of the site holds them.
  std::vector<Level_Data> Levels;
  std::vector<SiteObject> siteObjects;
  std::vector<SiteRoller> rollers;
  // The site's interface (its objective hints), moved under `overlayParent` of the scene.
  bs::Handle<bs::GameObject> overlay;
  bs::Handle<bs::Transform> overlayParent;
};

}  // namespace game
