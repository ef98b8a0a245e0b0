/*
 * Checks how component types reach the registry. A type described by BS_REGISTER_COMPONENT stays
 * unknown until BS_TYPE runs for it, and running the engine and game lists a second time leaves
 * the field and operation counts as they were.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/data/Registry.h"
#include "engine/scene/Component.h"
#include "game/GameTypes.h"

using namespace bs;

namespace {

class Unlisted : public Behaviour {
  BS_COMPONENT(Unlisted)
 public:
  int count = 0;
};
BS_REGISTER_COMPONENT(Unlisted) {
  r.Field("count", &Unlisted::count);
}

std::map<std::string, std::pair<size_t, size_t>> Shapes() {
  std::map<std::string, std::pair<size_t, size_t>> out;
  for (const std::string& n : Registry::ComponentNames()) {
    const TypeInfo* ti = Registry::Find(n);
    out[n] = {ti->fields.size(), ti->ops.size()};
  }
  return out;
}

TEST(Registration, ATypeIsKnownOnlyOnceItsListRuns) {
  EXPECT_EQ(Registry::Find("Unlisted"), nullptr);
  BS_TYPE(Unlisted);
  const TypeInfo* ti = Registry::Find("Unlisted");
  ASSERT_NE(ti, nullptr);
  EXPECT_EQ(ti->fields.size(), 1u);
}

TEST(Registration, RegisteringAgainChangesNothing) {
  auto before = Shapes();
  // These two names guard the comparison below, which would also hold between two empty maps.
  ASSERT_TRUE(before.count("Button"));
  ASSERT_TRUE(before.count("GSF_GameController"));
  RegisterEngineTypes();
  game::RegisterGameTypes();
  EXPECT_EQ(Shapes(), before);
  // Records and enum names too.
  const TypeInfo* level = Registry::Find("Level_Data");
  ASSERT_NE(level, nullptr);
  // The same TypeInfo is read before and after, so fields appended by a second registration would
  // show here.
  size_t levelFields = level->fields.size();
  game::RegisterGameTypes();
  EXPECT_EQ(level->fields.size(), levelFields);
}

}  // namespace
