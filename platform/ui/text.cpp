/*
 * Registers the label's fields and the names of its alignments, so content can describe a label by
 * text.
 */
#include "platform/ui/text.h"

// Content refers to these strings, so renaming one breaks data that uses it.
PLAT_ENUM(plat::TextAlignment, {"UpperLeft", plat::TextAlignment::UpperLeft},
          {"UpperCenter", plat::TextAlignment::UpperCenter}, {"UpperRight", plat::TextAlignment::UpperRight},
          {"MiddleLeft", plat::TextAlignment::MiddleLeft}, {"MiddleCenter", plat::TextAlignment::MiddleCenter},
          {"MiddleRight", plat::TextAlignment::MiddleRight}, {"LowerLeft", plat::TextAlignment::LowerLeft},
          {"LowerCenter", plat::TextAlignment::LowerCenter}, {"LowerRight", plat::TextAlignment::LowerRight});

namespace plat {

PLAT_REGISTER(Text, r) {
  r.field("text", &Text::text);
  r.field("fontSize", &Text::fontSize);
  r.field("color", &Text::color);
  r.field("alignment", &Text::alignment);
  r.field("raycastTarget", &Text::raycastTarget);
  // Makes `setText` callable by name, besides the plain field of the same text.
  r.op("SetText", &Text::setText);
}

}  // namespace plat
