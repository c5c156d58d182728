#pragma once
// The pointers pressing one on-screen control: it counts as held from the
// first pointer down to the last pointer up, so two fingers on one button
// give one press.
#include <algorithm>
#include <vector>

namespace plat {

class OnScreenPress {
 public:
  // True when this pointer starts the press.
  bool down(int pointer) {
    if (std::find(pointers_.begin(), pointers_.end(), pointer) == pointers_.end()) pointers_.push_back(pointer);
    return pointers_.size() == 1;
  }
  // True when this pointer ends the press.
  bool up(int pointer) {
    auto before = pointers_.size();
    std::erase(pointers_, pointer);
    return before == 1 && pointers_.empty();
  }
  // True when a press was going on.
  bool clear() {
    bool was = !pointers_.empty();
    pointers_.clear();
    return was;
  }

 private:
  std::vector<int> pointers_;
};

}  // namespace plat
