/*
 * Lists the render module's components and the enums their fields use, so that scene files can
 * name them.
 */
#include "engine/render/Types.h"

#include "engine/data/TypeList.h"

namespace bs {

void RegisterRenderTypes() {
  BS_TYPE(Camera);
  BS_TYPE(CameraClearFlags);
  BS_TYPE(Light);
  BS_TYPE(LightShadows);
  BS_TYPE(LightType);
  BS_TYPE(MeshFilter);
  BS_TYPE(MeshRenderer);
  BS_TYPE(ParticleSimulationSpace);
  BS_TYPE(ParticleSystem);
  BS_TYPE(RenderEnvironment);
  BS_TYPE(Renderer);
}

}  // namespace bs
