// The bot's way round things: a coarse map of what stops a wheel on the site (the solid,
// standing colliders: walls, fences, piles, trees, parked machines' bodies are left out as they
// move), and the shortest way across it for a vehicle of a given half width. The driver follows
// the way's corners and makes for the goal itself once nothing stands between.
#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace bs {
class Engine;
class GameObject;
}  // namespace bs

namespace game {

class BotRoutes {
 public:
  // Maps the ground around `from` and `to`; colliders on `vehicle` are not in the way.
  void Map(bs::Engine& engine, bs::Vector3 from, bs::Vector3 to, float radius,
           const bs::GameObject* vehicle);
  // The corners of the way from `from` to `to` (not `from` itself, `to` last); empty when the
  // map has no way there. Both ends may stand in a blocked cell (a machine against a wall, a
  // goal beside one): a few cells round them count as free.
  std::vector<bs::Vector3> Way(bs::Vector3 from, bs::Vector3 to);
  // Nothing mapped stands on the straight line between the two points.
  bool Clear(bs::Vector3 a, bs::Vector3 b) const;

 private:
  int Index(int x, int z) const { return z * w_ + x; }
  bool Cell(bs::Vector3 p, int& x, int& z) const;
  bool Blocked(int x, int z) const;
  bs::Vector3 Centre(int x, int z) const;

  static constexpr float kCell = 1.0f;
  float x0_ = 0, z0_ = 0;
  int w_ = 0, h_ = 0;
  std::vector<unsigned char> blocked_;
  std::vector<unsigned char> freed_;
};

}  // namespace game
