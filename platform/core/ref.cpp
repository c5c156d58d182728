/*
 * A dying target clears its anchor's pointer before dropping its own count, so surviving handles
 * read null, not freed memory.
 */
#include "platform/core/ref.h"

namespace plat {

Handled::~Handled() {
  if (anchor_) {
    anchor_->target = nullptr;
    detail::release(anchor_);
  }
}

Anchor* Handled::anchor() const {
  if (!anchor_) anchor_ = new Anchor{const_cast<Handled*>(this), 1};
  return anchor_;
}

namespace detail {
void release(Anchor* a) {
  if (a && --a->refs == 0) delete a;
}
}  // namespace detail

}  // namespace plat
