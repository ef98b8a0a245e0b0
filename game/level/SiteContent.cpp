/*
 * Registers the root component of a site's file and the two small record types it holds in lists,
 * so the whole site can be read by field name.
 */
#include "game/level/SiteContent.h"

#include "engine/data/Registry.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

BS_REGISTER_RECORD(SiteObject) {
  r.Field("field", &SiteObject::field).Field("object", &SiteObject::object);
}

BS_REGISTER_RECORD(SiteRoller) {
  r.Field("level", &SiteRoller::level)
      .Field("roller", &SiteRoller::roller)
      .Field("patchParent", &SiteRoller::patchParent)
      .Field("pad", &SiteRoller::pad)
      .Field("newRoadMaterial", &SiteRoller::newRoadMaterial);
}

// Levels, siteObjects and rollers are lists of records; each element is read through the block of
// its own type.
BS_REGISTER_COMPONENT(SiteContent) {
  r.Field("site", &SiteContent::site)
      .Field("Levels", &SiteContent::Levels)
      .Field("siteObjects", &SiteContent::siteObjects)
      .Field("rollers", &SiteContent::rollers)
      .Field("overlay", &SiteContent::overlay)
      .Field("overlayParent", &SiteContent::overlayParent);
}

}  // namespace game
