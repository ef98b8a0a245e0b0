// Stand-ins for the machines' tools, answering the operations the task objects call on them,
// so that a test sees exactly which calls a task made.
#pragma once

#include "engine/data/Registry.h"
#include "engine/scene/Component.h"

namespace tasks_test {

// The excavator's bucket as a dirt pile sees it.
class BucketStandIn : public bs::Behaviour {
  BS_COMPONENT(BucketStandIn)

 public:
  int picks = 0;
  int drops = 0;
  void RearBucketPick() { ++picks; }
  void RearBucketDrop() { ++drops; }
};

// The tree cutter as a tree sees it.
class CutterStandIn : public bs::Behaviour {
  BS_COMPONENT(CutterStandIn)

 public:
  int cuts = 0;
  void RearTreePick() { ++cuts; }
};

}  // namespace tasks_test
