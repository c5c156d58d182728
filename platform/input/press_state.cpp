/*
 * Queues the changes of an on/off input and applies at most one a frame.
 */
#include "platform/input/press_state.h"

namespace plat {

void PressState::report(bool held) {
  bool last = queued_.empty() ? held_ : queued_.back();
  if (held != last) queued_.push_back(held);
}

void PressState::advance() {
  down_ = up_ = false;
  if (queued_.empty()) return;
  held_ = queued_.front();
  queued_.pop_front();
  // The queue holds only changes, so each entry taken is an edge.
  down_ = held_;
  up_ = !held_;
}

}  // namespace plat
