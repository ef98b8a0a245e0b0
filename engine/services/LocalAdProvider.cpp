/*
 * Plays house ads through a queue of timed tasks: loads, consent, initialisation and ad events are
 * queued on the shared Impl and run by Poll, so their callbacks don't fire inside the call that
 * asked for them. Show puts an ad in the single `showing` slot; Poll or Close takes it out, which
 * queues any reward and then the closed event. Ads and banners hold Impl weakly, so they can
 * outlive the provider, and their calls then queue nothing.
 */
#include "engine/services/LocalAdProvider.h"

#include <algorithm>

namespace bs {

namespace {

AdError InternalError() {
  return {0, "Internal error: house ads were told to fail."};
}
AdError NoFill() {
  return {3, "No fill."};
}

}  // namespace

struct LocalAdProvider::Impl : std::enable_shared_from_this<Impl> {
  struct Task {
    double remaining;
    std::function<void()> run;
  };
  Settings* settings = nullptr;
  // Kept in request order, not by due time; Poll picks the first one that is due.
  std::deque<Task> tasks;
  std::shared_ptr<FullScreenAd> showing;
  int showingCreative = 0;
  double showingFor = 0;
  int nextCreative = 0;
  // Weak, so this list doesn't keep a banner alive; Poll drops the expired entries.
  std::vector<std::weak_ptr<BannerView>> banners;
  bool initialized = false;

  void After(double seconds, std::function<void()> run) {
    tasks.push_back({std::max(0.0, seconds), std::move(run)});
  }
  void Soon(std::function<void()> run) { After(0, std::move(run)); }
  // Hands out creatives in turn and wraps: with a count of 3, calls give 0, 1, 2, 0. Full-screen
  // ads take one on a successful load, banners when they are created.
  int TakeCreative() {
    int c = nextCreative;
    nextCreative = (nextCreative + 1) % kCreativeCount;
    return c;
  }
  void CloseShowing();
};

namespace {

std::string Response(const std::string& unit, int creative) {
  return "{ provider: house ads, unit: \"" + unit + "\", creative: " + std::to_string(creative) +
         " }";
}

class LocalFullScreenAd : public FullScreenAd,
                          public std::enable_shared_from_this<LocalFullScreenAd> {
 public:
  LocalFullScreenAd(std::weak_ptr<LocalAdProvider::Impl> impl, AdKind kind, std::string unit,
                    int creative)
      : impl_(std::move(impl)), kind_(kind), unit_(std::move(unit)), creative_(creative) {}

  AdKind kind() const override { return kind_; }
  const std::string& unitId() const override { return unit_; }
  std::string ResponseInfo() const override { return Response(unit_, creative_); }
  // Doesn't look at whether another ad is up; Show checks that itself.
  bool CanShowAd() const override { return !shown_ && !destroyed_ && !impl_.expired(); }
  int creative() const { return creative_; }

  void Show(std::function<void(const AdReward&)> onReward) override {
    auto impl = impl_.lock();
    if (!impl) return;
    auto self = shared_from_this();
    // A refusal reaches the caller through failedToOpen in a later task. It leaves shown_ alone,
    // so an ad refused because another is up can be shown afterwards.
    if (!CanShowAd() || impl->showing) {
      AdError e{1, impl->showing ? "Another ad is up." : "The ad was shown or destroyed already."};
      impl->Soon([self, e] {
        if (self->events.failedToOpen) self->events.failedToOpen(e);
      });
      return;
    }
    shown_ = true;
    onReward_ = std::move(onReward);
    impl->showing = self;
    impl->showingCreative = creative_;
    impl->showingFor = 0;
    // Handlers see opened, impression, paid, in that order. Each task holds `self`, so the ad
    // lives until they have run even if the caller lets go of it.
    impl->Soon([self] {
      if (self->events.opened) self->events.opened();
    });
    impl->Soon([self] {
      if (self->events.impression) self->events.impression();
    });
    // House ads earn nothing; the event still comes, as it would from a network.
    impl->Soon([self] {
      if (self->events.paid) self->events.paid(AdValue{0, "USD"});
    });
  }

  // Taking down a showing ad this way skips Closed, so no reward or closed event is queued.
  void Destroy() override {
    destroyed_ = true;
    auto impl = impl_.lock();
    if (impl && impl->showing.get() == this) impl->showing.reset();
  }

  // The card went away: a rewarded kind that was watched pays out, then "closed".
  void Closed(LocalAdProvider::Impl& impl) {
    auto self = shared_from_this();
    if ((kind_ == AdKind::Rewarded || kind_ == AdKind::RewardedInterstitial) && onReward_) {
      // Moved out so it pays at most once, and queued ahead of closed so the reward arrives first.
      auto reward = std::move(onReward_);
      impl.Soon([reward] { reward(AdReward{1, "Reward"}); });
    }
    impl.Soon([self] {
      if (self->events.closed) self->events.closed();
    });
  }

  void Clicked(LocalAdProvider::Impl& impl) {
    auto self = shared_from_this();
    impl.Soon([self] {
      if (self->events.clicked) self->events.clicked();
    });
  }

 private:
  std::weak_ptr<LocalAdProvider::Impl> impl_;
  AdKind kind_;
  std::string unit_;
  int creative_;
  bool shown_ = false;
  bool destroyed_ = false;
  std::function<void(const AdReward&)> onReward_;
};

class LocalBanner : public BannerView, public std::enable_shared_from_this<LocalBanner> {
 public:
  LocalBanner(std::weak_ptr<LocalAdProvider::Impl> impl, std::string unit, BannerSize size,
              BannerPosition position, int creative)
      : impl_(std::move(impl)),
        unit_(std::move(unit)),
        size_(size),
        position_(position),
        creative_(creative) {}

  const std::string& unitId() const override { return unit_; }
  BannerSize size() const override { return size_; }
  BannerPosition position() const override { return position_; }
  bool visible() const override { return shown_ && !destroyed_; }
  bool loaded() const override { return loaded_ && !destroyed_; }
  std::string ResponseInfo() const override { return Response(unit_, creative_); }
  int creative() const { return creative_; }

  void Load() override {
    auto impl = impl_.lock();
    if (!impl || destroyed_) return;
    // The weak pointer keeps a pending load from extending the banner's life. The settings are
    // copied, so changes made during the delay don't alter this load.
    std::weak_ptr<LocalBanner> weak = shared_from_this();
    LocalAdProvider::Settings s = *impl->settings;
    impl->After(s.loadDelay, [weak, s] {
      auto self = weak.lock();
      if (!self || self->destroyed_) return;
      if (s.failLoads || s.noFill) {
        if (self->onLoadFailed) self->onLoadFailed(s.failLoads ? InternalError() : NoFill());
        return;
      }
      self->loaded_ = true;
      if (self->onLoaded) self->onLoaded();
      // Covers a Show that came before the load finished; Show covers the other order.
      self->MaybeImpression();
    });
  }

  void Show() override {
    if (destroyed_) return;
    shown_ = true;
    MaybeImpression();
  }
  void Hide() override { shown_ = false; }
  void Destroy() override {
    destroyed_ = true;
    shown_ = false;
    loaded_ = false;
  }

 private:
  // The first time a loaded banner is on screen counts as its impression.
  void MaybeImpression() {
    // impressed_ is never cleared, so hiding and showing again, or loading again, raises no second
    // impression.
    if (!shown_ || !loaded_ || impressed_) return;
    impressed_ = true;
    auto impl = impl_.lock();
    if (!impl) return;
    std::weak_ptr<LocalBanner> weak = shared_from_this();
    impl->Soon([weak] {
      auto self = weak.lock();
      if (self && self->events.impression) self->events.impression();
    });
  }

  std::weak_ptr<LocalAdProvider::Impl> impl_;
  std::string unit_;
  BannerSize size_;
  BannerPosition position_;
  int creative_;
  bool loaded_ = false, shown_ = false, destroyed_ = false, impressed_ = false;
};

}  // namespace

void LocalAdProvider::Impl::CloseShowing() {
  // The cast holds because LocalFullScreenAd::Show is what fills the slot.
  auto ad = std::static_pointer_cast<LocalFullScreenAd>(showing);
  // Emptied before the queued events are delivered, so a closed handler can show the next ad at
  // once.
  showing.reset();
  showingFor = 0;
  if (ad) ad->Closed(*this);
}

LocalAdProvider::LocalAdProvider() : impl_(std::make_shared<Impl>()) {
  impl_->settings = &settings;
}

LocalAdProvider::~LocalAdProvider() = default;

void LocalAdProvider::SetTestDeviceIds(const std::vector<std::string>&) {}
void LocalAdProvider::SetRaiseEventsOnMainThread(bool) {}

void LocalAdProvider::Initialize(AdInitCallback done) {
  // Read at the call, not when the task runs, so a later change doesn't affect this attempt.
  bool fail = settings.failInitialize;
  impl_->Soon([this, done, fail] {
    if (fail) {
      if (done) done(nullptr);
      return;
    }
    impl_->initialized = true;
    std::vector<AdapterStatus> status{{"HouseAds", "Ready"}};
    if (done) done(&status);
  });
}

bool LocalAdProvider::CanRequestAds() const {
  return settings.canRequestAds;
}

void LocalAdProvider::GatherConsent(ConsentCallback done) {
  impl_->Soon([done] {
    if (done) done(std::nullopt);
  });
}

void LocalAdProvider::Load(AdKind kind, const std::string& unitId, AdLoadCallback done) {
  // Copied at the request, so a later change leaves a pending load alone. With failLoads and
  // noFill both set, failLoads wins and the error code is 0, not 3.
  Settings s = settings;
  std::weak_ptr<Impl> weak = impl_;
  impl_->After(s.loadDelay, [weak, kind, unitId, done, s] {
    auto impl = weak.lock();
    if (!impl || !done) return;
    if (s.failLoads) return done(nullptr, InternalError());
    if (s.noFill) return done(nullptr, NoFill());
    done(std::make_shared<LocalFullScreenAd>(weak, kind, unitId, impl->TakeCreative()),
         std::nullopt);
  });
}

std::shared_ptr<BannerView> LocalAdProvider::CreateBanner(const std::string& unitId,
                                                          BannerSize size,
                                                          BannerPosition position) {
  auto b = std::make_shared<LocalBanner>(impl_, unitId, size, position, impl_->TakeCreative());
  impl_->banners.push_back(b);
  return b;
}

void LocalAdProvider::Poll(double unscaledDt) {
  Impl& impl = *impl_;
  // Closing comes before the task run, so the reward and closed events of an ad that times out
  // arrive in this same Poll.
  if (impl.showing) {
    impl.showingFor += unscaledDt;
    if (impl.showingFor >= kAutoCloseAfter) impl.CloseShowing();
  }
  // Time comes off before any task runs, so one queued by a handler isn't charged for this frame:
  // a 0.5 s load queued below still has 0.5 s left after this Poll.
  for (auto& t : impl.tasks) t.remaining -= unscaledDt;
  // Run what is due in request order. A handler may queue more (a closed ad reloads); those
  // wait for their own delay, and ones due at once run in this same pass.
  for (size_t guard = 0; guard < 10000; ++guard) {
    // Searched from the front each time, as the last handler may have changed the deque. The
    // tolerance absorbs rounding: taking 0.1 off 1.0 ten times leaves about 1.4e-16, which counts
    // as due.
    auto it = std::find_if(impl.tasks.begin(), impl.tasks.end(),
                           [](const Impl::Task& t) { return t.remaining <= 1e-9; });
    if (it == impl.tasks.end()) break;
    // Moved out and erased before the call, because run may push to the deque and invalidate `it`.
    auto run = std::move(it->run);
    impl.tasks.erase(it);
    run();
  }
  std::erase_if(impl.banners, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
}

const FullScreenAd* LocalAdProvider::showing() const {
  return impl_->showing.get();
}

// Interstitial is also the answer when nothing is up, so showing() must be checked to tell the two
// apart.
AdKind LocalAdProvider::showingKind() const {
  return impl_->showing ? impl_->showing->kind() : AdKind::Interstitial;
}

// Keeps the last ad's creative after it closes, unlike showingFor, which CloseShowing resets to 0.
int LocalAdProvider::showingCreative() const {
  return impl_->showingCreative;
}

double LocalAdProvider::showingFor() const {
  return impl_->showingFor;
}

bool LocalAdProvider::Close() {
  if (!CanClose()) return false;
  impl_->CloseShowing();
  return true;
}

// Queues the clicked event and leaves the ad up; with no ad showing it does nothing.
void LocalAdProvider::Click() {
  if (auto ad = std::static_pointer_cast<LocalFullScreenAd>(impl_->showing)) ad->Clicked(*impl_);
}

std::vector<LocalAdProvider::VisibleBanner> LocalAdProvider::visibleBanners() const {
  std::vector<VisibleBanner> out;
  for (auto& w : impl_->banners) {
    auto b = w.lock();
    // A banner shown before its load has finished is left out until it is loaded.
    if (b && b->visible() && b->loaded())
      out.push_back({b->size(), b->position(), static_cast<LocalBanner*>(b.get())->creative()});
  }
  return out;
}

}  // namespace bs
