// Small pieces every front-end screen shares: entering a scene running, showing and hiding
// optional objects, the back key, the ad calls and the progression events of the menus.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "game/core/BackKey.h"

namespace bs {
class Button;
class Image;
class Text;
}  // namespace bs

namespace game {

// A scene is entered running: a level left from its pause panel froze game time and sound.
void EnterSceneRunning();

// Shows or hides an object the scene may have left unset.
void SetShown(const bs::Handle<bs::GameObject>& go, bool shown);
bool IsShown(const bs::Handle<bs::GameObject>& go);
// Shows entry `index` of `list` and hides the others; an index outside the list hides all.
void ShowOnly(const std::vector<bs::Handle<bs::GameObject>>& list, int index);
void SetText(const bs::Handle<bs::Text>& t, const std::string& s);

// The ad calls of the menus, through the process's ad facade; skipped while there is none (a
// scene opened on its own, without the start-up chain).
bool AdFacadeExists();
void ShowBanner();
void ShowInterstitial();

// The analytics progression event with status Start that the menus send for each screen.
void ScreenOpened(const std::string& name);

}  // namespace game
