#pragma once
// The on-screen text keyboard. A game (or an input field) opens it with the
// text to start from and polls the session each frame; the host types into
// it: on desktop from the window's keyboard, headless from a script
// (`keyboard type "text"`, `keyboard done`, `keyboard cancel`).
//
//   auto session = plat::TextKeyboard::open(name);
//   ... each frame: if (session->done()) name = session->text();
//
// One keyboard is shown at a time: opening another cancels the open one.
#include <memory>
#include <string>

namespace plat {

class KeyboardSession {
 public:
  explicit KeyboardSession(std::string initial) : text_(std::move(initial)) {}
  const std::string& text() const { return text_; }
  bool done() const { return state_ == State::Done; }
  bool cancelled() const { return state_ == State::Cancelled; }
  bool active() const { return state_ == State::Open; }

 private:
  friend class TextKeyboard;
  enum class State { Open, Done, Cancelled };
  std::string text_;
  State state_ = State::Open;
};

class TextKeyboard {
 public:
  static std::shared_ptr<KeyboardSession> open(std::string initial);
  // A session is open and not yet finished.
  static bool visible();
  static std::shared_ptr<KeyboardSession> current();  // null when none is visible

  // The host's side. Each does nothing (and returns false) while none is visible.
  static bool typeText(const std::string& text);  // appended
  static bool backspace();                        // one character (UTF-8 aware)
  static bool submit();
  static bool cancel();
};

}  // namespace plat
