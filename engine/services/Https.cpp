/*
 * Keeps a fetch's first result and runs onDone at most once.
 */
#include "engine/services/Https.h"

namespace bs {

void HttpsRequest::Deliver(HttpsResult r) {
  if (done_) return;
  result_ = std::move(r);
  done_ = true;
  if (onDone) onDone(result_);
}

}  // namespace bs
