/*
 * Holds the one open keyboard session and applies the host's typing to it. The opener shares
 * ownership, so it can still read the text and the outcome after the keyboard lets go.
 */
#include "platform/ui/text_keyboard.h"

namespace plat {

namespace {
std::shared_ptr<KeyboardSession>& openSession() {
  static std::shared_ptr<KeyboardSession> session;
  return session;
}
}  // namespace

std::shared_ptr<KeyboardSession> TextKeyboard::open(std::string initial) {
  // Must come before the replacement: otherwise the earlier holder would poll a session that stays
  // open forever.
  cancel();
  openSession() = std::make_shared<KeyboardSession>(std::move(initial));
  return openSession();
}

std::shared_ptr<KeyboardSession> TextKeyboard::current() {
  auto& s = openSession();
  return s && s->active() ? s : nullptr;
}

bool TextKeyboard::visible() { return current() != nullptr; }

bool TextKeyboard::typeText(const std::string& text) {
  auto s = current();
  if (!s) return false;
  s->text_ += text;
  return true;
}

bool TextKeyboard::backspace() {
  auto s = current();
  if (!s) return false;
  std::string& t = s->text_;
  // Drop continuation bytes, then the lead byte.
  while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
  // For "é" (0xC3 0xA9) the loop drops 0xA9 and this drops 0xC3. Empty text still returns true.
  if (!t.empty()) t.pop_back();
  return true;
}

bool TextKeyboard::submit() {
  auto s = current();
  if (!s) return false;
  // The state is what the opener polls; the reset below releases just the keyboard's own
  // reference.
  s->state_ = KeyboardSession::State::Done;
  openSession().reset();
  return true;
}

bool TextKeyboard::cancel() {
  auto s = current();
  if (!s) return false;
  s->state_ = KeyboardSession::State::Cancelled;
  openSession().reset();
  return true;
}

}  // namespace plat
