/*
 * Compares the touching pairs of two successive steps by walking two sorted lists side by side.
 * Creation serials identify a pair, so both sides must first be put in order by orderedPair(), or
 * the same two colliders could count as two pairs.
 */
#include "platform/physics/pair_tracker.h"

#include <algorithm>
#include <utility>

#include "platform/physics/collider.h"

namespace plat {

namespace {
bool before(const TouchingPair& x, const TouchingPair& y) {
  return x.serialA != y.serialA ? x.serialA < y.serialA : x.serialB < y.serialB;
}
bool same(const TouchingPair& x, const TouchingPair& y) { return x.serialA == y.serialA && x.serialB == y.serialB; }
}  // namespace

// Point and velocities start empty and are not swapped; the caller fills them in afterwards, by
// the final order.
TouchingPair orderedPair(Collider& a, Collider& b, SceneObject* bodyObjectA, SceneObject* bodyObjectB) {
  TouchingPair p{&a, &b, bodyObjectA, bodyObjectB, {}, {}, {}, a.serial(), b.serial()};
  if (p.serialA > p.serialB) {
    std::swap(p.a, p.b);
    std::swap(p.bodyObjectA, p.bodyObjectB);
    std::swap(p.serialA, p.serialB);
  }
  return p;
}

PairTracker::Changes PairTracker::update(std::vector<TouchingPair> now) {
  std::sort(now.begin(), now.end(), before);
  // Removes only neighbours, hence the sort first. Which duplicate's point and velocities survive
  // is not defined.
  now.erase(std::unique(now.begin(), now.end(), same), now.end());
  Changes out;
  size_t i = 0, j = 0;
  while (i < last_.size() || j < now.size()) {
    // With last {1-2, 1-5} and now {1-5, 3-4}, 1-2 ends, 1-5 lasts and 3-4 begins.
    if (j == now.size() || (i < last_.size() && before(last_[i], now[j]))) {
      out.ended.push_back(last_[i++]);
    } else if (i == last_.size() || before(now[j], last_[i])) {
      out.begun.push_back(now[j++]);
    } else {
      // Keeps this step's record, whose data is fresh, and moves past the old one.
      out.lasting.push_back(now[j++]);
      ++i;
    }
  }
  last_ = std::move(now);
  return out;
}

void PairTracker::forget(const Collider& c) {
  std::erase_if(last_, [&](const TouchingPair& p) { return p.a == &c || p.b == &c; });
}

}  // namespace plat
