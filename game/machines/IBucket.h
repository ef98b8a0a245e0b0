// What a bucket offers a dirt pile: a scoop and a tip. A pile that passes itself along has its
// scoop count raised by one when the load is in the bucket.
#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace game {

class IBucket {
 public:
  virtual ~IBucket() = default;

  // Starts a scoop from `pile` (any component with an int `pickedPile`); ignored while full.
  template <class Pile>
  void RearBucketPick(Pile* pile) {
    bs::Handle<Pile> handle(pile);
    StartPick([handle] {
      if (Pile* p = handle.Get()) p->pickedPile += 1;
    });
  }
  // A scoop from nothing in particular (scene bindings and piles that do not count).
  void RearBucketPick() { StartPick(nullptr); }
  // Starts a tip; ignored while empty.
  virtual void RearBucketDrop() = 0;

 protected:
  // `scooped` runs once, when the scoop is done.
  virtual void StartPick(std::function<void()> scooped) = 0;
};

}  // namespace game
