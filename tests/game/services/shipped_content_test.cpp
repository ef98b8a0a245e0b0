// What the shipped scenes hold of the device services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

void CollectTypes(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    if (auto t = j.find("type"); t != j.end() && t->is_string()) out.push_back(*t);
    for (auto& [k, v] : j.items()) CollectTypes(v, out);
  } else if (j.is_array()) {
    for (auto& v : j) CollectTypes(v, out);
  }
}

// Our house ads need no network, so no shipped scene or prefab holds the connection check:
// its panel would cover an offline game that has every reason to be played.
TEST(ShippedContent, NoSceneHoldsTheConnectionCheckAndTheFacadeIsDefinedOnce) {
  int files = 0, facades = 0;
  for (const char* dir : {"scenes", "prefabs"}) {
    for (auto& e : fs::directory_iterator(fs::path(BS_CONTENT_DIR) / dir)) {
      if (e.path().extension() != ".json") continue;
      std::ifstream in(e.path());
      nlohmann::json j = nlohmann::json::parse(in);
      std::vector<std::string> types;
      CollectTypes(j, types);
      ++files;
      for (auto& t : types) {
        EXPECT_NE(t, "InternetCheck") << e.path();
        if (t == "AdsManager") ++facades;
      }
    }
  }
  EXPECT_GT(files, 2);
  EXPECT_EQ(facades, 1);  // the prefab; scenes refer to it
}

}  // namespace
