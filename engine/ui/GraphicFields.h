// The scene-file fields every graphic shares, registered by each concrete graphic.
#pragma once

#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"

namespace bs {

template <class T>
void RegisterGraphicFields(TypeBuilderFor<T>& r) {
  r.Field("color", static_cast<Color T::*>(&Graphic::color));
  r.Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
}

}  // namespace bs
