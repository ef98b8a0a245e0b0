// The load carrier on a vehicle: it shows what the vehicle holds (one child per kind of load),
// takes a load at a pick zone when empty and lets it go at the matching drop zone. Taking a
// load completes the pick-up objective.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Pipe : public bs::Behaviour {
  BS_COMPONENT(Pipe)

 public:
  // True while the carrier is empty.
  bool once = false;

  // The kinds of load, in the order of the carrier's children.
  struct LoadKind {
    const char* pickTag;
    const char* dropTag;
    bool pileGoes;  // the pick zone's parent (the pile) is switched off by the pick
  };
  static constexpr LoadKind kLoads[] = {
      {"rodPick", "rodDrop", false},               // 0 steel rods
      {"PickWood", "DropWood", true},              // 1 wood
      {"PickSteelFence", "DropSteelFence", true},  // 2 steel fence
      {"PickWoodFence", "DropWoodFence", true},    // 3 wooden fence
      {"PipePick", "PipeDrop", false},             // 4 pipe
      {"PickWalls", "DropWall", false},            // 5 walls
      {"PickRoof", "DropRoof", false},             // 6 roof
  };

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;

 private:
  void ShowLoad(int row, bool shown);
};

}  // namespace game
