#pragma once
// The mouse, frame by frame: its three buttons, where it is, how far it
// moved and how far the wheel turned. With touch simulation on, the first
// finger also holds button 0 and places the pointer.
#include <array>
#include <optional>

#include "platform/input/input.h"
#include "platform/input/report_queue.h"

namespace plat {

class MouseTracker {
 public:
  static constexpr int kButtonCount = 3;

  void setButton(int button, bool held);  // other buttons are ignored
  void setPosition(Vec2);
  void report(Vec2 position, bool leftHeld);
  void addScroll(Vec2 notches) { pendingScroll_ += notches; }
  Vec2 reportedPosition() const { return reports_.latest().position; }

  // Moves to the next frame. `finger` is the first touch when touches drive
  // the mouse, else null.
  void advance(const Touch* finger);

  bool held(int button) const { return valid(button) && buttons_[button].held; }
  bool down(int button) const { return valid(button) && buttons_[button].down; }
  bool up(int button) const { return valid(button) && buttons_[button].up; }
  Vec2 position() const { return position_; }
  Vec2 delta() const { return delta_; }
  Vec2 scroll() const { return scroll_; }
  // The left button as the device holds it (touches not counted), when it
  // is held or was let go this frame.
  std::optional<Pointer> devicePointer() const;

 private:
  struct Report {
    Vec2 position;
    std::array<bool, kButtonCount> held{};
    bool operator==(const Report&) const = default;
  };
  struct Button {
    bool held = false, down = false, up = false;
  };
  static bool valid(int b) { return b >= 0 && b < kButtonCount; }

  ReportQueue<Report> reports_;
  std::array<Button, kButtonCount> buttons_;
  Button deviceLeft_;
  Vec2 position_, delta_, deviceDelta_, scroll_, pendingScroll_;
};

}  // namespace plat
