// Small steps the level controller's files share.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/LevelStats.h"
#include "game/level/Level_Data.h"

namespace game::level {

inline void Show(const bs::Handle<bs::GameObject>& h, bool on) {
  if (bs::GameObject* go = h.Get()) go->SetActive(on);
}

inline bool IsShown(const bs::Handle<bs::GameObject>& h) {
  bs::GameObject* go = h.Get();
  return go && go->activeInHierarchy();
}

// What a panel says when it is read aloud: its shown texts in order, without the captions of
// its buttons.
inline std::string PanelLine(const bs::GameObject* panel) {
  std::string line;
  if (!panel) return line;
  for (bs::Text* t : panel->GetComponentsInChildren<bs::Text>()) {
    if (t->GetComponentInParent<bs::Button>()) continue;
    if (!line.empty()) line += ' ';
    line += t->text;
  }
  return line;
}

inline void SetText(const bs::Handle<bs::Text>& t, const std::string& s) {
  if (bs::Text* tx = t.Get()) tx->text = s;
}

inline bs::Transform* FirstChild(bs::Transform* t) {
  return t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

// The camera framing of a level: the LevelStats on its level object.
inline LevelStats* StatsOf(const Level_Data& rec) {
  bs::GameObject* lo = rec.LevelObject.Get();
  return lo ? lo->GetComponent<LevelStats>() : nullptr;
}

inline void Progression(const std::string& text) {
  // The game reports every progression step with the start status; the text says which.
  bs::Analytics::ProgressionEvent(bs::ProgressionStatus::Start, text);
}

}  // namespace game::level
