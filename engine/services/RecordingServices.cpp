/*
 * Keeps requests in lists and answers them only when the test says so, so a test can hold a load
 * or a fetch open as long as it likes. Ad answers run the stored callback at once, inside the
 * answering call, while HTTPS answers wait in a queue for the next Poll. RecordingServices hands
 * the backends to Services, which owns them, and keeps plain pointers for the test.
 */
#include "engine/services/RecordingServices.h"

namespace bs {

void RecordingAdProvider::Load(AdKind kind, const std::string& unitId, AdLoadCallback done) {
  // `loads` is a deque because LoadRequest pointers are handed out: adding at its end leaves them
  // valid, where a growing vector would move the requests.
  loads.push_back({kind, unitId, std::move(done), false});
}

std::shared_ptr<BannerView> RecordingAdProvider::CreateBanner(const std::string& unitId,
                                                              BannerSize size,
                                                              BannerPosition position) {
  banners.push_back(std::make_shared<RecordedBanner>(unitId, size, position));
  return banners.back();
}

std::vector<RecordingAdProvider::LoadRequest*> RecordingAdProvider::Loads(AdKind kind) {
  std::vector<LoadRequest*> out;
  for (auto& l : loads)
    if (l.kind == kind) out.push_back(&l);
  return out;
}

// Searches from the newest back: with three loads of a kind and the last one answered, it returns
// the second.
RecordingAdProvider::LoadRequest* RecordingAdProvider::Pending(AdKind kind) {
  for (auto it = loads.rbegin(); it != loads.rend(); ++it)
    if (it->kind == kind && !it->answered) return &*it;
  return nullptr;
}

std::shared_ptr<RecordedAd> RecordingAdProvider::Fill(LoadRequest* r) {
  auto ad = std::make_shared<RecordedAd>(r->kind, r->unitId);
  // Marked before the callback runs, so a callback that loads again and asks for Pending doesn't
  // get this request back.
  r->answered = true;
  if (r->done) r->done(ad, std::nullopt);
  return ad;
}

void RecordingAdProvider::Fail(LoadRequest* r, const AdError& e) {
  r->answered = true;
  if (r->done) r->done(nullptr, e);
}

void RecordingAdProvider::AnswerWithNothing(LoadRequest* r) {
  r->answered = true;
  if (r->done) r->done(nullptr, std::nullopt);
}

void RecordingAdProvider::FinishInitialize(bool ok) {
  if (initRequests.empty()) return;
  // Taken out of the list before it is called, since the callback may call Initialize and grow the
  // vector. The status it receives lives only for the duration of the call.
  auto done = std::move(initRequests.front());
  initRequests.erase(initRequests.begin());
  std::vector<AdapterStatus> status{{"RecordedAdapter", "Ready"}};
  if (done) done(ok ? &status : nullptr);
}

std::shared_ptr<HttpsRequest> RecordingHttps::Get(const std::string& url, double timeoutSeconds) {
  auto r = std::make_shared<HttpsRequest>(url);
  fetches.push_back({r, timeoutSeconds});
  return r;
}

// The index is checked at Poll, not here, so an answer may be queued before its fetch is made; one
// still out of range at Poll is dropped.
void RecordingHttps::Answer(size_t index, HttpsResult r) {
  queued_.emplace_back(index, std::move(r));
}

void RecordingHttps::Poll() {
  // Emptying the queue first leaves an Answer made during delivery for the next Poll. Queued
  // answers go before the responder, which then sees only fetches still open.
  auto queued = std::move(queued_);
  queued_.clear();
  for (auto& [i, r] : queued)
    if (i < fetches.size()) fetches[i].request->Deliver(std::move(r));
  if (responder)
    for (auto& f : fetches)
      if (!f.request->done()) f.request->Deliver(responder(f.request->url()));
}

size_t RecordingHttps::Open() const {
  size_t n = 0;
  for (auto& f : fetches)
    if (!f.request->done()) ++n;
  return n;
}

RecordingServices::RecordingServices() {
  auto a = std::make_unique<RecordingAdProvider>();
  auto n = std::make_unique<RecordingNotifications>();
  auto l = std::make_unique<RecordingLinks>();
  auto h = std::make_unique<RecordingHttps>();
  auto an = std::make_unique<RecordingAnalytics>();
  auto c = std::make_unique<ManualClock>();
  // The pointers are taken before the moves below, which leave the unique_ptrs null. They stay
  // valid until a setter replaces that backend or Services::Reset runs.
  ads = a.get();
  notifications = n.get();
  links = l.get();
  https = h.get();
  analytics = an.get();
  clock = c.get();
  Services::SetAds(std::move(a));
  Services::SetNotifications(std::move(n));
  Services::SetLinks(std::move(l));
  Services::SetHttps(std::move(h));
  Services::SetAnalytics(std::move(an));
  Services::SetClock(std::move(c));
}

// Resets all the services, so a backend installed before this object was made does not return.
RecordingServices::~RecordingServices() {
  Services::Reset();
}

}  // namespace bs
