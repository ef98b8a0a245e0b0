#include "game/machines/MoveManager.h"

#include <charconv>

#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/machines/MoveObject.h"

namespace game {

BS_REGISTER_COMPONENT(MoveManager) {}

void MoveManager::Awake() {
  bs::Engine::Get().GetSystem<bs::InputSystem>();
}

void MoveManager::Update() {
  if (!bs::Input::GetMouseButtonDown(0)) return;
  bs::Camera* cam = bs::Camera::main();
  if (!cam) return;
  bs::RaycastHit hit;
  if (!bs::Physics::Raycast(cam->ScreenPointToRay(bs::Input::mousePosition()), hit)) return;
  bs::GameObject* slab = hit.gameObject();
  if (!slab || !slab->CompareTag("Paste")) return;
  // Slabs are named by their index; a slab named otherwise is a fault of the scene, and a tap
  // on it must not send some other slab.
  const std::string& name = slab->name();
  int index = -1;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (ec != std::errc{} || end != name.data() + name.size() || index < 0) {
    bs::Log::Warning("Slab \"" + slab->path() + "\" is not named by its index in the inspector !");
    return;
  }
  slab->SetActive(false);
  if (auto* mover = bs::FindObjectOfType<MoveObject>()) mover->MoveSlap(index);
}

}  // namespace game
