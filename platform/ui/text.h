#pragma once
// A text label on a panel. With `raycastTarget` on it takes pointer hits
// (a button's label passes them on to the button).
#include <string>

#include "platform/core/type_info.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace plat {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text final : public Component {
  PLAT_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 14;
  Color color{0, 0, 0, 1};
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool raycastTarget = true;

  void setText(std::string t) { text = std::move(t); }
};

}  // namespace plat
