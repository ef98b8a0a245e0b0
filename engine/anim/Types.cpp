/*
 * Passes the module's scene-file types to BS_TYPE one by one, in alphabetical order, within a
 * single function call.
 */
#include "engine/anim/Types.h"

#include "engine/data/TypeList.h"

namespace bs {

void RegisterAnimTypes() {
  BS_TYPE(AnimProperty);
  BS_TYPE(Animation);
  BS_TYPE(AnimationClip);
  BS_TYPE(AnimationCurve3);
  BS_TYPE(AnimationKey);
  BS_TYPE(Animator);
  BS_TYPE(AnimatorCondition);
  BS_TYPE(AnimatorParameter);
  BS_TYPE(AnimatorState);
  BS_TYPE(AnimatorTransition);
}

}  // namespace bs
