// The gallery of site certificates: earned ones are open buttons, the rest sit behind locks;
// tapping one shows its certificate large.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace bs {
class Button;
class Image;
}  // namespace bs

namespace game {

class CertificateHandler : public bs::Behaviour {
  BS_COMPONENT(CertificateHandler)

 public:
  // Parallel lists, one entry per certificate (its place in the sites' unlock chain).
  std::vector<bs::Handle<bs::Button>> certificateBtns;
  bs::Handle<bs::Image> certificateImg;
  std::vector<bs::Sprite> modeCertificateImgs;
  std::vector<bs::Handle<bs::GameObject>> selectedHighlighters;
  std::vector<bs::Handle<bs::GameObject>> certificateLocks;
  // Shown while no certificate is picked (optional).
  bs::Handle<bs::GameObject> hint;

  void SelectCertificate(int i);

  void OnEnable() override;
};

}  // namespace game
