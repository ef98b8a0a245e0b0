#include "engine/data/Types.h"

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/scene/Transform.h"

namespace bs {

// The scene layer sits below the registry, so the registry names its one scene-file type.
BS_REGISTER_COMPONENT(Transform) {}

void RegisterDataTypes() {
  BS_TYPE(Transform);
  SetSceneReaders({&LoadSceneFile, &LoadPrefabFile});
}

}  // namespace bs
