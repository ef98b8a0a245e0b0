// The shipped level content keeps its job buttons on the gamepad: every button that pours
// the mixer's cement or paints a wall answers the pad's X, on every site.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// Buttons whose click list calls `op` on `component`: counted, and those with padButton X.
void Count(const nlohmann::json& j, const std::string& component, const std::string& op,
           int& buttons, int& onPad) {
  if (j.is_object()) {
    if (j.value("type", "") == "Button" && j.contains("onClick")) {
      bool calls = false;
      for (auto& c : j["onClick"])
        calls = calls || (c.value("component", "") == component && c.value("op", "") == op);
      if (calls) {
        ++buttons;
        if (j.value("padButton", "") == "JoystickButton2") ++onPad;
      }
    }
    for (auto& [k, v] : j.items()) Count(v, component, op, buttons, onPad);
  } else if (j.is_array()) {
    for (auto& v : j) Count(v, component, op, buttons, onPad);
  }
}

nlohmann::json Read(const fs::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(in);
}

// The job buttons the scene keeps beside the control panels (Pour today; Lamp and Unload as
// the sites ask for them) are all on X: a child with a gamepad has no other way to press one
// while driving.
TEST(PadButtons, EveryJobButtonBesideThePanelsIsOnX) {
  nlohmann::json scene = Read(fs::path(BS_CONTENT_DIR) / "scenes/GamePlay.json");
  const nlohmann::json* controls = nullptr;
  for (auto& o : scene["objects"])
    if (o.value("name", "") == "Canvas")
      for (auto& c : o["children"])
        if (c.value("name", "") == "Controls") controls = &c;
  ASSERT_NE(controls, nullptr);
  int jobs = 0;
  for (auto& child : (*controls)["children"])
    for (auto& comp : child["components"])
      if (comp.value("type", "") == "Button") {
        ++jobs;
        EXPECT_EQ(comp.value("padButton", ""), "JoystickButton2") << child.value("name", "");
      }
  EXPECT_GE(jobs, 1);
}

TEST(PadButtons, PourAndPaintAnswerThePadsX) {
  int buttons = 0, onPad = 0;
  Count(Read(fs::path(BS_CONTENT_DIR) / "scenes/GamePlay.json"), "CementMachineWorking",
        "CementThrower", buttons, onPad);
  EXPECT_EQ(buttons, 1) << "the mixer's Pour button";
  EXPECT_EQ(onPad, buttons);
  int paint = 0, paintOnPad = 0;
  for (auto& e : fs::directory_iterator(fs::path(BS_CONTENT_DIR) / "sites")) {
    fs::path site = e.path() / "site.json";
    if (!fs::exists(site)) continue;
    int b = 0, p = 0;
    Count(Read(site), "Painter", "paintPaint", b, p);
    EXPECT_EQ(p, b) << site;
    paint += b;
    paintOnPad += p;
  }
  EXPECT_GT(paint, 0) << "the sites have painting jobs";
  EXPECT_EQ(paintOnPad, paint);
}

}  // namespace
