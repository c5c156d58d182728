#pragma once
// Types the text of the label on its object letter by letter, each time the
// object is enabled: whatever the label holds at that moment is emptied and
// typed again, one character every 0.125 seconds. Disabling the object stops
// the typing where it is.
#include <string>

#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class typewriter : public plat::Component {
  PLAT_COMPONENT(typewriter)
 public:
  static constexpr float kSecondsPerLetter = 0.125f;

  void onEnable() override;

 private:
  plat::Sequence PlayText();

  plat::Ref<plat::Text> txt;
  std::string story;
};
