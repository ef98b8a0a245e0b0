/*
 * Lists the UI module's components and enums in one function; a type also needs its own
 * registration, as Text has in its source file.
 */
#include "engine/ui/Types.h"

#include "engine/data/TypeList.h"

namespace bs {

void RegisterUiTypes() {
  // Kept in alphabetical order, so a missing or doubled entry is easy to spot.
  BS_TYPE(Button);
  BS_TYPE(Canvas);
  BS_TYPE(CanvasGroup);
  BS_TYPE(CanvasScaleMode);
  BS_TYPE(EventTrigger);
  BS_TYPE(FillMethod);
  BS_TYPE(FontStyle);
  BS_TYPE(GridConstraint);
  BS_TYPE(GridCorner);
  BS_TYPE(GridLayoutGroup);
  BS_TYPE(HorizontalWrapMode);
  BS_TYPE(Image);
  BS_TYPE(ImageType);
  BS_TYPE(InputContentType);
  BS_TYPE(InputField);
  BS_TYPE(Joystick);
  BS_TYPE(JoystickAxes);
  BS_TYPE(RectTransform);
  BS_TYPE(SelectableTransition);
  BS_TYPE(Shadow);
  BS_TYPE(Slider);
  BS_TYPE(SliderDirection);
  BS_TYPE(Text);
  BS_TYPE(TextAnchor);
  BS_TYPE(TouchButton);
  BS_TYPE(TouchPad);
  BS_TYPE(VerticalWrapMode);
}

}  // namespace bs
