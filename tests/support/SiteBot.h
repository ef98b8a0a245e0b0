// A quick level player for the content tests: it finishes the current objective of a loaded
// game-play level by putting the vehicle's working part (its body, bed, carrier, hook, drum)
// on the objective's target, and by tapping the on-screen buttons the objective shows (tips,
// Pour, Paint, the interior choices, the slabs of a tap job). It reads the world to plan and
// never calls a task: every objective is completed by the task objects themselves, on the
// virtual clock. The game's own level bot drives through the controls; this one only proves
// that every objective of the shipped sites can be reached and is wired to complete.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/level/GSF_GameController.h"
#include "tests/support/LevelPlay.h"

namespace bs::test {

class SiteBot {
 public:
  SiteBot(Engine& engine, int finger = 9) : engine_(engine), finger_(finger) {}

  // Runs until `done` holds or `seconds` of game time pass; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds, int fps = 50) {
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
      if (done()) return true;
      engine_.Step(1.0 / fps);
    }
    return done();
  }

  GameObject* Find(const std::string& path) { return FindInActiveScene(engine_, path); }
  bool Active(const std::string& path) {
    GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }

  // Taps the centre of an active on-screen object; false when it is not shown.
  bool TapObject(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) return false;
    Canvas::ForceUpdateCanvases();
    Rect r = rt->screenRect();
    Vector2 p{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    Input::SimulateTouch(finger_, TouchPhase::Began, p);
    engine_.RunFrames(1, 50);
    Input::SimulateTouch(finger_, TouchPhase::Ended, p);
    engine_.RunFrames(1, 50);
    return true;
  }
  bool Tap(const std::string& path) { return TapObject(Find(path)); }

  // Closes the instruction box once its GO button shows.
  bool CloseInstructionBox() {
    if (!RunUntil([&] { return Active("Canvas/InstructionBox/Card/CloseButton"); }, 4.0))
      return false;
    return Tap("Canvas/InstructionBox/Card/CloseButton");
  }

  // Finishes the current objective; false (with the reason) when it could not.
  bool PlayObjective(GSF_GameController* gc, std::string& why) {
    GameObject* fp = gc->currentObj.Get();
    GameObject* vehicle = gc->PlayerMain.Get();
    if (!fp || !vehicle) {
      why = "no current objective or vehicle";
      return false;
    }
    const int left = GameManager::Instance().Objectives;
    auto done = [&] { return GameManager::Instance().Objectives < left; };
    const std::string name = fp->path();
    if (!Act(gc, fp, vehicle, done)) {
      why = "nothing to do at " + name;
      return false;
    }
    if (!RunUntil(done, 60.0)) {
      why = "objective " + name + " did not complete";
      return false;
    }
    return true;
  }

 private:
  static Vector3 Centre(GameObject* go) {
    if (auto* c = go->GetComponent<Collider>()) return c->bounds().center;
    return go->transform()->position();
  }

  // A part of the vehicle by tag or name, active or not.
  static GameObject* Part(GameObject* vehicle, const std::function<bool(GameObject*)>& is) {
    std::vector<Transform*> todo{vehicle->transform()};
    while (!todo.empty()) {
      Transform* t = todo.back();
      todo.pop_back();
      if (is(t->gameObject()) && t->gameObject()->activeInHierarchy()) return t->gameObject();
      for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
    }
    return nullptr;
  }
  static GameObject* Tagged(GameObject* vehicle, const char* tag) {
    return Part(vehicle, [&](GameObject* g) { return g != vehicle && g->CompareTag(tag); });
  }

  // Moves the vehicle so that `part` (its own body when null) sits on `target` in x and z;
  // a crane hook is also let down to the target's height with the rope slider.
  void Place(GSF_GameController* gc, GameObject* vehicle, GameObject* part, Vector3 target) {
    Vector3 root = vehicle->transform()->position();
    Vector3 off = part ? Centre(part) - root : Vector3{0, 0, 0};
    vehicle->transform()->SetPosition({target.x - off.x, root.y, target.z - off.z});
    if (auto* rb = vehicle->GetComponent<Rigidbody>()) {
      rb->SetVelocity({0, 0, 0});
      rb->SetAngularVelocity({0, 0, 0});
    }
    if (part && vehicle->name() == "Crane") {
      GameObject* s = Find("Canvas/Controls/CraneControls/RopeSlider");
      auto* slider = s ? s->GetComponent<Slider>() : nullptr;
      for (int i = 0; slider && i < 8; ++i) {
        float dy = Centre(part).y - target.y;
        if (std::abs(dy) < 0.2f) break;
        slider->SetValue(std::clamp(slider->value + dy, slider->minValue, slider->maxValue));
        engine_.RunFrames(2, 50);
      }
    }
    (void)gc;
    engine_.RunFrames(3, 50);
  }

  GameObject* Child(GameObject* fp, const std::string& name) {
    Transform* t = fp->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }

  bool Act(GSF_GameController* gc, GameObject* fp, GameObject* vehicle,
           const std::function<bool()>& done) {
    if (fp->GetComponentByName("GameTutorial")) {
      // Each tip's OK shows in turn; tap them as they come.
      for (int k = 1; k <= 6 && !done(); ++k) {
        bool tapped = RunUntil(
            [&] {
              for (GameObject* b : OkButtons())
                if (b->activeInHierarchy()) return TapObject(b);
              return done();
            },
            6.0);
        if (!tapped) return false;
      }
      return true;
    }
    if (fp->GetComponentByName("MoveManager")) {
      for (int i = 0; i < fp->transform()->childCount(); ++i) {
        GameObject* slab = fp->transform()->GetChild(i)->gameObject();
        if (!slab->activeSelf()) continue;
        Camera* cam = Camera::main();
        if (!cam) return false;
        Vector3 p = cam->WorldToScreenPoint(Centre(slab));
        Input::SimulateMouseMove({p.x, p.y});
        Input::SimulateMouseButton(0, true);
        engine_.RunFrames(1, 50);
        Input::SimulateMouseButton(0, false);
        engine_.RunFrames(1, 50);
        return true;
      }
      return false;
    }
    if (fp->GetComponentByName("InteriorSelection")) {
      return RunUntil([&] { return TapFirstShown("Choice"); }, 4.0) &&
             RunUntil([&] { return TapFirstShown("Done"); }, 4.0);
    }
    if (fp->GetComponentByName("Painter")) {
      Place(gc, vehicle, nullptr, Centre(fp));
      return RunUntil([&] { return TapFirstShown("_Paint"); }, 4.0);
    }
    if (fp->GetComponentByName("SteelRodsActivation") ||
        fp->GetComponentByName("FenceActivation")) {
      Place(gc, vehicle, Tagged(vehicle, "Nob"), Centre(fp));
      return true;
    }
    if (GameObject* pick = Child(fp, "PickZone")) {
      Place(gc, vehicle, Tagged(vehicle, "Pipe"), Centre(pick));
      return true;
    }
    if (GameObject* drop = Child(fp, "Drop")) {
      Place(gc, vehicle, Tagged(vehicle, "Nob"), Centre(drop));
      return true;
    }
    if (fp->GetComponentByName("BuildRoad") || fp->GetComponentByName("ParkingPoint") ||
        fp->GetComponentByName("PatchReplacement")) {
      Place(gc, vehicle, nullptr, Centre(fp));
      return true;
    }
    // Earth: the bucket's lip into the pile or over the drop place, the arm let down with the
    // joystick's boom axis until the lip is inside.
    for (const char* zoneName : {"ScoopZone", "TipZone"}) {
      GameObject* zone = Child(fp, zoneName);
      if (!zone) continue;
      GameObject* lip = Part(vehicle, [](GameObject* g) { return g->name() == "Lip"; });
      if (!lip) return false;
      auto* trigger = zone->GetComponent<Collider>();
      Place(gc, vehicle, lip, Centre(zone));
      for (int i = 0; i < 400 && !done() && !trigger->bounds().Contains(Centre(lip)); ++i) {
        VirtualInput::SetAxis("Vertical1", Centre(lip).y > Centre(zone).y ? -1.0f : 1.0f);
        engine_.RunFrames(1, 50);
        Place(gc, vehicle, lip, Centre(zone));
      }
      VirtualInput::SetAxis("Vertical1", 0.0f);
      return true;
    }
    // Tiles and dig cells: the drum or the dig edge over each one in turn.
    bool any = false;
    for (int i = 0; i < fp->transform()->childCount(); ++i) {
      GameObject* tile = fp->transform()->GetChild(i)->gameObject();
      if (!tile->CompareTag("Texture") && !tile->CompareTag("Digged")) continue;
      any = true;
      auto* box = tile->GetComponent<Collider>();
      if (!box || !box->enabled()) continue;
      GameObject* drum = Part(vehicle, [](GameObject* g) {
        return g->name() == "GrinderDrum" || g->name().rfind("DigEdge", 0) == 0;
      });
      Place(gc, vehicle, drum, Centre(tile));
      engine_.RunFrames(40, 50);
      if (done()) break;
    }
    if (any) return true;
    // The mixer's pour: its button shows once the mixer is parked.
    if (RunUntil([&] { return Active("Canvas/Controls/PourButton"); }, 3.0))
      return Tap("Canvas/Controls/PourButton");
    return false;
  }

  std::vector<GameObject*> OkButtons() {
    std::vector<GameObject*> out;
    GameObject* hints = Find("Canvas/Hints");
    if (!hints) return out;
    std::vector<Transform*> todo{hints->transform()};
    while (!todo.empty()) {
      Transform* t = todo.back();
      todo.pop_back();
      if (t->gameObject()->name() == "OK") out.push_back(t->gameObject());
      for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
    }
    return out;
  }

  // Taps the first shown object under the hints whose name holds `part`.
  bool TapFirstShown(const std::string& part) {
    GameObject* hints = Find("Canvas/Hints");
    if (!hints) return false;
    std::vector<Transform*> todo{hints->transform()};
    while (!todo.empty()) {
      Transform* t = todo.back();
      todo.pop_back();
      GameObject* g = t->gameObject();
      if (g->name().find(part) != std::string::npos && g->activeInHierarchy() &&
          g->GetComponent<RectTransform>() && g->GetComponentByName("Button"))
        return TapObject(g);
      for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
    }
    return false;
  }

  Engine& engine_;
  int finger_;
};

}  // namespace bs::test
