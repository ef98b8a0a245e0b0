// The looks the coin store sells: body paints for the vehicles and skies for the levels. What
// was bought and what is chosen live in the preference store (keys in PrefKeys.h); the level
// puts the chosen looks on when it starts.
#pragma once

#include <string>

namespace bs {
class GameObject;
}

namespace game {

// Number of paints and skies on sale; look 0 is always the site's own.
inline constexpr int kPaintCount = 5;
inline constexpr int kSkyCount = 3;

// A store item's key is "Paint<n>" or "Sky<n>".
bool IsLookOwned(const std::string& itemKey);
void GrantLook(const std::string& itemKey);
void ChooseLook(const std::string& itemKey, int look);
bool IsLookChosen(const std::string& itemKey, int look);

// Paints every part of `vehicle` that wears its main colour (the colour of its part named
// "Cab", or else of its first part) with the chosen paint. No chosen paint: nothing changes.
void ApplyChosenPaint(bs::GameObject* vehicle);
// Puts the chosen sky on the scene's gradient sky. No chosen sky: nothing changes.
void ApplyChosenSky();

}  // namespace game
