// Adds the chosen site's own file to the game-play scene when the scene loads, before the level
// starts: its world objects, its level records (into the level controller's array of the site)
// and the controller objects and interface that belong to it (see SiteContent).
//
// A scene that holds the site's records itself (a test scene, a scene made for one site) loads
// nothing; neither does a scene without a SiteLoader.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/Site.h"

namespace game {

class GSF_GameController;

class SiteLoader : public bs::Behaviour {
  BS_COMPONENT(SiteLoader)

 public:
  // The content folder that holds one folder per site.
  std::string folder = "sites";

  // The file of a site: <folder>/<site>/site.json.
  std::string SiteFile(Site site) const;

  void Awake() override;
};

// Loads the site's file into the controller's scene and hands its records and objects to the
// controller. False, with the reasons in the log, when the file is missing or broken.
bool LoadSite(GSF_GameController& gc, Site site, const std::string& file);

}  // namespace game
