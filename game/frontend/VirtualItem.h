// One item of the coin store.
#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace bs {
class Button;
}

namespace game {

struct VirtualItem {
  std::string Name;
  // "Paint..." items colour the vehicles, "Sky..." items change the levels' sky; the look's
  // number is AmountToGive (see game/core/Looks.h).
  std::string ItemKey;
  int Price = 0;
  int AmountToGive = 0;
  bs::Sprite Icon;
  // Has children "Name" (text), "Price" (text) and "Icon" (image); an optional child "Owned"
  // is shown once the item is bought.
  bs::Handle<bs::Button> ItemButton;
};

}  // namespace game
