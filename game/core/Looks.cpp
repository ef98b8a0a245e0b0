/*
 * Reads and writes the bought and chosen looks in the preference store and puts the chosen ones on
 * the scene. Item keys matter only by their prefix when choosing, while ownership is stored under
 * the full key. Look numbers start at 1, so the tables are indexed with the number minus one, and
 * a number outside the table leaves the scene as it is.
 */
#include "game/core/Looks.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {

struct Sky {
  bs::Color top, horizon, bottom;
};

// Paint 1 to kPaintCount, the same colours the store's swatches show.
const bs::Color kPaints[kPaintCount] = {
    {0.91f, 0.29f, 0.29f, 1},  // fire-engine red
    {0.18f, 0.53f, 0.87f, 1},  // sky blue
    {0.24f, 0.71f, 0.29f, 1},  // grass green
    {0.56f, 0.36f, 0.85f, 1},  // purple
    {0.98f, 0.45f, 0.71f, 1},  // pink
};
const Sky kSkies[kSkyCount] = {
    {{0.95f, 0.45f, 0.25f, 1}, {1.0f, 0.82f, 0.55f, 1}, {0.55f, 0.45f, 0.40f, 1}},   // sunset
    {{0.10f, 0.12f, 0.35f, 1}, {0.45f, 0.40f, 0.70f, 1}, {0.25f, 0.25f, 0.30f, 1}},  // evening
    {{0.45f, 0.85f, 0.95f, 1}, {0.95f, 0.98f, 0.80f, 1}, {0.60f, 0.75f, 0.55f, 1}},  // spring
};

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

// Goes depth first with a parent ahead of its children, so a renderer on the vehicle's root object
// comes first in the list.
void CollectRenderers(bs::GameObject* go, std::vector<bs::MeshRenderer*>& out) {
  if (auto* r = go->GetComponent<bs::MeshRenderer>()) out.push_back(r);
  for (bs::Transform* c : go->transform()->children()) CollectRenderers(c->gameObject(), out);
}

// Compares with a tolerance of 0.01 per channel and ignores alpha.
bool SameColour(const bs::Color& a, const bs::Color& b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

}  // namespace

bool IsLookOwned(const std::string& itemKey) {
  return bs::PlayerPrefs::GetInt(PrefKeys::BoughtPrefix + itemKey, 0) == 1;
}

void GrantLook(const std::string& itemKey) {
  bs::PlayerPrefs::SetInt(PrefKeys::BoughtPrefix + itemKey, 1);
  // Flushed at once, so a purchase does not wait for the next save or for quitting.
  PrefKeys::Flush();
}

void ChooseLook(const std::string& itemKey, int look) {
  if (StartsWith(itemKey, "Paint"))
    PrefKeys::BodyPaint.Set(look);
  else if (StartsWith(itemKey, "Sky"))
    PrefKeys::LevelSky.Set(look);
  PrefKeys::Flush();
}

bool IsLookChosen(const std::string& itemKey, int look) {
  if (StartsWith(itemKey, "Paint")) return PrefKeys::BodyPaint.Get() == look;
  if (StartsWith(itemKey, "Sky")) return PrefKeys::LevelSky.Get() == look;
  return false;
}

void ApplyChosenPaint(bs::GameObject* vehicle) {
  const int paint = PrefKeys::BodyPaint.Get();
  if (!vehicle || paint < 1 || paint > kPaintCount) return;
  std::vector<bs::MeshRenderer*> parts;
  CollectRenderers(vehicle, parts);
  bs::MeshRenderer* main = nullptr;
  // There is no early exit, so the last part named "Cab" wins if several carry the name.
  for (bs::MeshRenderer* r : parts)
    if (r->gameObject()->name() == "Cab") main = r;
  if (!main && !parts.empty()) main = parts.front();
  if (!main || !main->sharedMaterial()) return;
  // Held by value, so painting the main part cannot change the colour that later parts are
  // compared with.
  const bs::Color own = main->sharedMaterial()->color;
  for (bs::MeshRenderer* r : parts)
    if (r->sharedMaterial() && SameColour(r->sharedMaterial()->color, own))
      r->material()->color = kPaints[paint - 1];
}

void ApplyChosenSky() {
  const int sky = PrefKeys::LevelSky.Get();
  // A reference to the global setting, so the assignment at the end replaces the skybox in use.
  std::shared_ptr<bs::Material>& m = bs::RenderSettings::skybox;
  if (sky < 1 || sky > kSkyCount || !m) return;
  // A copy, so the scene's own sky material stays as the scene made it.
  auto mine = std::make_shared<bs::Material>(*m);
  mine->skyTop = kSkies[sky - 1].top;
  mine->skyHorizon = kSkies[sky - 1].horizon;
  mine->skyBottom = kSkies[sky - 1].bottom;
  m = mine;
}

}  // namespace game
