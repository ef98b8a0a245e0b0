// A class-wide event without arguments that any listener may join: the machines raise these at
// the end of a scoop, a tip, a cut or a fork hand-over. Joining and leaving swap the whole
// handler list in one compare-and-exchange, so a handler that joins or leaves while the list is
// being raised never disturbs the raise in progress.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class StaticEvent {
 public:
  using Handler = std::function<void()>;
  // Identifies one joined handler, for Remove.
  using Token = unsigned long long;

  // Adds a handler; the token takes it off again.
  Token Add(Handler h) {
    Token token = nextToken_.fetch_add(1) + 1;
    Swap([&](const List& old) {
      List next = old;
      next.emplace_back(token, h);
      return next;
    });
    return token;
  }

  // Takes the handler off; an unknown token changes nothing.
  void Remove(Token token) {
    Swap([&](const List& old) {
      List next;
      for (const auto& entry : old)
        if (entry.first != token) next.push_back(entry);
      return next;
    });
  }

  // Calls every handler of the list as it stands now, once each; nothing when it is empty.
  void Raise() const {
    std::shared_ptr<const List> list = handlers_.load();
    if (!list) return;
    for (const auto& entry : *list)
      if (entry.second) entry.second();
  }

  size_t count() const {
    std::shared_ptr<const List> list = handlers_.load();
    return list ? list->size() : 0;
  }

  // Drops every handler (between tests; a scene that unloads keeps listeners it never removed).
  void Clear() { handlers_.store(nullptr); }

 private:
  using List = std::vector<std::pair<Token, Handler>>;

  template <class Build>
  void Swap(Build build) {
    std::shared_ptr<const List> old = handlers_.load();
    for (;;) {
      auto next = std::make_shared<const List>(build(old ? *old : List{}));
      if (handlers_.compare_exchange_weak(old, next)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> handlers_;
  std::atomic<Token> nextToken_{0};
};

}  // namespace game
