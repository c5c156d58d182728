#pragma once
// Speech bubbles: a line of text shown above a speaking object for a time.
// The engine keeps what is said and for how long; the host draws it.
//
//   plat::SpeechBubble::show(npc, "Hello!", 2);   // hidden again after 2 s
//
// Times are scaled seconds (a bubble waits while the game is paused). A
// bubble shows only while its speaker is active and it is enabled.
#include <limits>
#include <string>

#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

class SpeechBubble : public Component {
  PLAT_COMPONENT(SpeechBubble)
 public:
  Vec3 offset{0, 2, 0};  // from the speaker's position, in world units

  // The speaker's bubble (added on first use) showing `text` for `seconds`;
  // a newer line replaces the one showing. Seconds of 0 or less: until hide().
  static SpeechBubble& show(SceneObject& speaker, std::string text, float seconds);

  void say(std::string text, float seconds);
  void hide();
  bool visible() const;
  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  // Where the bubble points: the speaker's position plus the offset.
  Vec3 anchor() const;

 private:
  std::string text_;
  bool shown_ = false;
  double hideAt_ = std::numeric_limits<double>::infinity();
};

}  // namespace plat
