#pragma once
// A one-line text entry. A click opens the on-screen keyboard with the
// current text; when the keyboard is done the text takes what was typed and
// `onEndEdit(text)` is raised; when it is cancelled the text stays and
// `onEndEdit(text)` is raised all the same. `textComponent` shows the text,
// `placeholder` (an object, say a grey hint label) shows while it is empty.
#include <memory>
#include <string>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace plat {

class Text;
class KeyboardSession;

class InputField final : public Selectable {
  PLAT_COMPONENT(InputField)
 public:
  Ref<Text> textComponent;
  Ref<SceneObject> placeholder;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string t);
  bool editing() const;

  void onPointerClick(const PointerInfo&) override;
  void onStart() override { setText(text_); }
  void onFrame() override;

 private:
  std::string text_;
  std::shared_ptr<KeyboardSession> session_;
};

}  // namespace plat
