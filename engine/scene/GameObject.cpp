/*
 * Keeps a scene node's components and active flag, and looks objects up by name, path or tag.
 * Changes are recorded on the object first and then reported to the Engine, which handles
 * activation. Lookups scan Engine::AllGameObjects(false), so they see active objects only and the
 * earliest created match wins. Component types named by string are resolved through the Registry,
 * and messages go out through Engine::CallOperation.
 */
#include "engine/scene/GameObject.h"

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TypeRegistry.h"

namespace bs {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() {
  // Components go before the transform, so none of them sees a missing transform.
  for (size_t i = components_.size(); i-- > 1;) {
    // The id is read from the component, so its slot is released before the object is deleted.
    // With three components the loop handles 2 and 1 and leaves 0 for last.
    detail::ReleaseSlot(components_[i]->id());
    components_[i].reset();
  }
  if (!components_.empty()) {
    detail::ReleaseSlot(components_[0]->id());
    components_[0].reset();
  }
}

GameObject* GameObject::Create(const std::string& name) {
  return Engine::Get().CreateGameObject(name);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // RefreshActivation runs after the flag has changed; without an engine only the flag changes.
  if (Engine::Exists()) Engine::Get().RefreshActivation(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  if (auto* t = dynamic_cast<Transform*>(raw)) {
    if (transform_) {
      Log::Error("A GameObject has one Transform; \"" + name_ + "\" already has it");
      return;
    }
    transform_ = t;
  }
  components_.push_back(std::move(c));
  // Told last, when the owner and the list are already set, so code run from here can find the
  // component.
  if (Engine::Exists()) Engine::Get().OnComponentAdded(raw);
}

Component* GameObject::AddComponent(const std::string& typeName) {
  const TypeInfo* ti = Registry::Find(typeName);
  if (!ti || !ti->isComponent || !ti->create) return nullptr;
  Component* c = ti->create();
  AttachComponent(std::unique_ptr<Component>(c));
  return c;
}

Component* GameObject::GetComponentByName(const std::string& typeName) const {
  const TypeInfo* ti = Registry::Find(typeName);
  if (!ti || !ti->fromComponent) return nullptr;
  for (auto& c : components_)
    if (!c->destroyRequested() && ti->fromComponent(c.get())) return c.get();
  return nullptr;
}

void GameObject::SendMessage(const std::string& op) const {
  // Indexed, with the size read again each pass, because an operation may add components and
  // reallocate the vector. Components added this way get the message too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyRequested()) Engine::CallOperation(*c, op, nullptr);
  }
}

void GameObject::SendMessage(const std::string& op, const OpArg& arg) const {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyRequested()) Engine::CallOperation(*c, op, &arg);
  }
}

namespace {
GameObject* FindByPath(const std::vector<GameObject*>& all, const std::string& path) {
  std::string first = path, rest;
  size_t slash = path.find('/');
  if (slash != std::string::npos) {
    first = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  for (GameObject* go : all) {
    if (go->transform()->parent() || go->name() != first) continue;
    // A name alone, or one with a trailing slash, ends at the root itself.
    if (rest.empty()) return go;
    Transform* t = go->transform()->Find(rest);
    // An inactive match doesn't end the search: another root of the same name may still hold an
    // active one.
    if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
  auto all = Engine::Get().AllGameObjects(false);
  std::string p = nameOrPath;
  if (!p.empty() && p[0] == '/') return FindByPath(all, p.substr(1));
  if (p.find('/') != std::string::npos) {
    // A path may start at a root or anywhere in the hierarchy.
    if (auto* go = FindByPath(all, p)) return go;
    size_t slash = p.find('/');
    std::string first = p.substr(0, slash), rest = p.substr(slash + 1);
    // "Panel/Button" gets here when no root called Panel has such a child, and can then match
    // below Canvas/Panel.
    for (GameObject* go : all) {
      if (go->name() != first) continue;
      Transform* t = go->transform()->Find(rest);
      if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
  }
  for (GameObject* go : all)
    if (go->name() == p) return go;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* go : Engine::Get().AllGameObjects(false))
    if (go->tag() == tag) return go;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::Get().AllGameObjects(false))
    if (go->tag() == tag) out.push_back(go);
  return out;
}

std::string GameObject::path() const {
  std::string p = name_;
  for (Transform* t = transform_ ? transform_->parent() : nullptr; t; t = t->parent())
    p = t->gameObject()->name() + "/" + p;
  return p;
}

}  // namespace bs
