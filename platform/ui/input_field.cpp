/*
 * Edits text through a keyboard session: a click opens one, and onFrame() polls it until it is no
 * longer active, then takes over the text and raises onEndEdit.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/text.h"
#include "platform/ui/text_keyboard.h"

namespace plat {

PLAT_REGISTER(InputField, r) {
  describeSelectable(r);
  r.field("text", &InputField::text_);
  r.field("textComponent", &InputField::textComponent);
  r.field("placeholder", &InputField::placeholder);
  r.field("onEndEdit", &InputField::onEndEdit);
  r.op("SetText", &InputField::setText);
}

void InputField::setText(std::string t) {
  text_ = std::move(t);
  if (Text* shown = textComponent.get()) shown->text = text_;
  if (SceneObject* hint = placeholder.get())
    if (hint->activeSelf() != text_.empty()) hint->setActive(text_.empty());
}

bool InputField::editing() const { return session_ && session_->active(); }

void InputField::onPointerClick(const PointerInfo&) {
  if (isInteractable() && !editing()) session_ = TextKeyboard::open(text_);
}

void InputField::onFrame() {
  if (!session_ || session_->active()) return;
  // Moved out first, so the end is reported once and an onEndEdit listener finds no session left.
  auto finished = std::move(session_);
  if (finished->done()) setText(finished->text());
  // Raised even if the session was not done(), then with the unchanged text.
  onEndEdit.raise(text_);
}

}  // namespace plat
