// Registers the tools' stand-ins for this test program.
#include "tests/game/tasks/task_standins.h"

namespace tasks_test {

BS_REGISTER_COMPONENT(BucketStandIn) {
  r.Op("RearBucketPick", &BucketStandIn::RearBucketPick);
  r.Op("RearBucketDrop", &BucketStandIn::RearBucketDrop);
}

BS_REGISTER_COMPONENT(CutterStandIn) {
  r.Op("RearTreePick", &CutterStandIn::RearTreePick);
}

}  // namespace tasks_test
