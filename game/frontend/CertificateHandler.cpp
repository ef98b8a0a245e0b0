/*
 * Shows which site certificates are earned and enlarges the one that is picked. OnEnable puts the
 * gallery back to its unpicked state and reads each certificate's stored flag; SelectCertificate
 * then swaps the hint for the large picture.
 */
#include "game/frontend/CertificateHandler.h"

#include <string>

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

namespace {
void ShowImage(const bs::Handle<bs::Image>& img, bool shown) {
  if (bs::Image* i = img.Get()) i->gameObject()->SetActive(shown);
}
}  // namespace

// Runs on every opening, so a certificate earned since the last visit opens now and the earlier
// pick is forgotten.
void CertificateHandler::OnEnable() {
  ShowImage(certificateImg, false);
  SetShown(hint, true);
  for (size_t i = 0; i < certificateBtns.size(); ++i) {
    // The button list sets the count; the highlighter and lock lists may be shorter, hence the
    // size checks.
    if (i < selectedHighlighters.size()) SetShown(selectedHighlighters[i], false);
    // Button 2 reads the key "ModeCertificate2"; a missing key counts as not earned.
    bool earned = bs::PlayerPrefs::GetInt("ModeCertificate" + std::to_string(i), 0) == 1;
    if (bs::Button* b = certificateBtns[i].Get()) b->SetEnabled(earned);
    if (i < certificateLocks.size()) SetShown(certificateLocks[i], !earned);
  }
}

void CertificateHandler::SelectCertificate(int i) {
  if (i < 0 || i >= static_cast<int>(modeCertificateImgs.size())) return;
  // The sprite is set before the image is shown, so the previous certificate does not appear
  // first.
  if (bs::Image* img = certificateImg.Get()) img->sprite = modeCertificateImgs[i];
  ShowOnly(selectedHighlighters, i);
  SetShown(hint, false);
  ShowImage(certificateImg, true);
}

BS_REGISTER_COMPONENT(CertificateHandler) {
  using C = CertificateHandler;
  r.Base<bs::Behaviour>();
  r.Field("certificateBtns", &C::certificateBtns)
      .Field("certificateImg", &C::certificateImg)
      .Field("modeCertificateImgs", &C::modeCertificateImgs)
      .Field("selectedHighlighters", &C::selectedHighlighters)
      .Field("certificateLocks", &C::certificateLocks)
      .Field("hint", &C::hint);
  r.Op("SelectCertificate", &C::SelectCertificate);
}

}  // namespace game
