/*
 * Plans a way over the ground round standing colliders. Map lays a grid over the area of both ends
 * and marks the cells in the way; Way then frees the cells near its own ends, runs A* and uses
 * Clear to cut the result down to its corners. They share the grid's origin, size and flags, so
 * Map has to run before Way, and a route knows the colliders only as they stood at that time.
 */
#include "game/bot/BotRoutes.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

// The map reaches this far beyond the two ends, and no further than this many cells a side.
constexpr float kMargin = 30.0f;
constexpr int kMaxCells = 260;
// What counts as standing in the way: above the kerb, below an arm or a jib overhead, and not
// the ground (or a whole yard's floor).
constexpr float kKerb = 0.3f;
constexpr float kOverhead = 3.0f;
constexpr float kFloor = 120.0f;
// Round the ends, cells that count as free whatever stands there.
constexpr int kEndFree = 2;

bool OnVehicle(const bs::GameObject* go, const bs::GameObject* vehicle) {
  if (!vehicle) return false;
  // Walks up the parents, so a collider on any part below the vehicle counts as its own.
  for (bs::Transform* t = go->transform(); t; t = t->parent())
    if (t->gameObject() == vehicle) return true;
  return false;
}

}  // namespace

void BotRoutes::Map(bs::Engine& engine, bs::Vector3 from, bs::Vector3 to, float radius,
                    const bs::GameObject* vehicle) {
  x0_ = std::min(from.x, to.x) - kMargin;
  z0_ = std::min(from.z, to.z) - kMargin;
  // When the cell limit cuts the grid short, it is the far side that goes: the low corner stays in
  // place.
  w_ = std::min(kMaxCells, static_cast<int>((std::abs(from.x - to.x) + 2 * kMargin) / kCell) + 1);
  h_ = std::min(kMaxCells, static_cast<int>((std::abs(from.z - to.z) + 2 * kMargin) / kCell) + 1);
  blocked_.assign(static_cast<size_t>(w_ * h_), 0);
  freed_.assign(static_cast<size_t>(w_ * h_), 0);
  for (bs::Collider* c : engine.FindObjectsOfType<bs::Collider>()) {
    // Triggers and colliders attached to a rigidbody are left out, so they never block a cell.
    if (c->isTrigger || !c->enabled() || c->attachedRigidbody()) continue;
    if (OnVehicle(c->gameObject(), vehicle)) continue;
    const bs::Bounds b = c->bounds();
    const bs::Vector3 lo = b.min(), hi = b.max();
    // These are world heights, not heights above the ground under the collider.
    if (hi.y < kKerb || lo.y > kOverhead) continue;
    if (hi.x - lo.x > kFloor || hi.z - lo.z > kFloor) continue;
    // Growing the box by the radius lets the search treat the vehicle as a point. A box wholly off
    // the grid ends up with an empty range, so its loops do not run.
    const int ax = std::max(0, static_cast<int>(std::floor((lo.x - radius - x0_) / kCell)));
    const int bx = std::min(w_ - 1, static_cast<int>(std::floor((hi.x + radius - x0_) / kCell)));
    const int az = std::max(0, static_cast<int>(std::floor((lo.z - radius - z0_) / kCell)));
    const int bz = std::min(h_ - 1, static_cast<int>(std::floor((hi.z + radius - z0_) / kCell)));
    for (int z = az; z <= bz; ++z)
      for (int x = ax; x <= bx; ++x) blocked_[static_cast<size_t>(Index(x, z))] = 1;
  }
}

bool BotRoutes::Cell(bs::Vector3 p, int& x, int& z) const {
  // Rounds down rather than cutting off: half a cell before the origin gives -1, which is outside,
  // where a plain cast would give 0.
  x = static_cast<int>(std::floor((p.x - x0_) / kCell));
  z = static_cast<int>(std::floor((p.z - z0_) / kCell));
  return x >= 0 && z >= 0 && x < w_ && z < h_;
}

bool BotRoutes::Blocked(int x, int z) const {
  // Cells off the grid count as blocked, which keeps the search inside its arrays.
  if (x < 0 || z < 0 || x >= w_ || z >= h_) return true;
  const auto i = static_cast<size_t>(Index(x, z));
  return blocked_[i] && !freed_[i];
}

bs::Vector3 BotRoutes::Centre(int x, int z) const {
  return {x0_ + (static_cast<float>(x) + 0.5f) * kCell, 0,
          z0_ + (static_cast<float>(z) + 0.5f) * kCell};
}

bool BotRoutes::Clear(bs::Vector3 a, bs::Vector3 b) const {
  if (w_ == 0) return true;
  const float len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
  const int steps = std::max(1, static_cast<int>(len / (kCell * 0.5f)));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    int x, z;
    if (!Cell(a + (b - a) * t, x, z)) continue;
    if (Blocked(x, z)) return false;
  }
  return true;
}

// Gives just the target when either end is off the grid. An empty result means that no way was
// found or that both ends lie in one cell.
std::vector<bs::Vector3> BotRoutes::Way(bs::Vector3 from, bs::Vector3 to) {
  std::vector<bs::Vector3> out;
  int sx, sz, gx, gz;
  if (!Cell(from, sx, sz) || !Cell(to, gx, gz)) return {to};
  // Clears the last call's freed cells, then frees 5 by 5 round each end; an end close to an
  // obstacle would otherwise be shut in by the grown boxes.
  std::fill(freed_.begin(), freed_.end(), 0);
  for (auto [cx, cz] : {std::pair{sx, sz}, std::pair{gx, gz}})
    for (int z = cz - kEndFree; z <= cz + kEndFree; ++z)
      for (int x = cx - kEndFree; x <= cx + kEndFree; ++x)
        if (x >= 0 && z >= 0 && x < w_ && z < h_) freed_[static_cast<size_t>(Index(x, z))] = 1;

  // A* over the cells, eight ways.
  const size_t n = static_cast<size_t>(w_ * h_);
  std::vector<float> cost(n, 1e30f);
  std::vector<int> came(n, -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  auto guess = [&](int x, int z) {
    const float dx = static_cast<float>(std::abs(x - gx)),
                dz = static_cast<float>(std::abs(z - gz));
    // The cost on an empty grid: 3 cells across and 1 along gives 3.4142, one diagonal and two
    // straight steps. It must not exceed the real cost, or the first way to reach the goal might
    // not be the shortest.
    return std::max(dx, dz) + 0.4142f * std::min(dx, dz);
  };
  const int start = Index(sx, sz), goal = Index(gx, gz);
  cost[static_cast<size_t>(start)] = 0;
  open.push({guess(sx, sz), start});
  while (!open.empty()) {
    const auto [f, i] = open.top();
    open.pop();
    if (i == goal) break;
    const int x = i % w_, z = i / w_;
    // A cell is pushed again when a cheaper way to it turns up, so older entries are passed over
    // here. The small allowance absorbs float rounding.
    if (f - guess(x, z) > cost[static_cast<size_t>(i)] + 1e-3f) continue;
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dz) continue;
        const int nx = x + dx, nz = z + dz;
        if (Blocked(nx, nz)) continue;
        // No cutting a blocked corner.
        if (dx && dz && (Blocked(x + dx, z) || Blocked(x, z + dz))) continue;
        const int j = Index(nx, nz);
        const float c = cost[static_cast<size_t>(i)] + (dx && dz ? 1.4142f : 1.0f);
        if (c < cost[static_cast<size_t>(j)]) {
          cost[static_cast<size_t>(j)] = c;
          came[static_cast<size_t>(j)] = i;
          open.push({c + guess(nx, nz), j});
        }
      }
  }
  if (came[static_cast<size_t>(goal)] < 0 && goal != start) return {};
  std::vector<bs::Vector3> cells;
  for (int i = goal; i != start && i >= 0; i = came[static_cast<size_t>(i)])
    cells.push_back(Centre(i % w_, i / w_));
  std::reverse(cells.begin(), cells.end());
  // Only the corners: from each point on, the farthest cell still in plain sight.
  bs::Vector3 at = from;
  size_t i = 0;
  while (i < cells.size()) {
    // Starting from i takes at least one cell each round, so the loop ends even when nothing is in
    // sight.
    size_t far = i;
    for (size_t j = i; j < cells.size(); ++j)
      if (Clear(at, cells[j])) far = j;
    out.push_back(cells[far]);
    at = cells[far];
    i = far + 1;
  }
  // The last corner is the centre of the goal's cell; the exact target replaces it.
  if (!out.empty()) out.back() = to;
  return out;
}

}  // namespace game
