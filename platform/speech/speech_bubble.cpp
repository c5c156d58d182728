/*
 * Holds one line of text and its deadline per bubble, and works out visibility on demand from the
 * engine's clock, so no timer has to hide it.
 */
#include "platform/speech/speech_bubble.h"

#include "platform/engine/engine.h"
#include "platform/scene/transform.h"

namespace plat {
namespace {

double scaledNow() {
  Engine* e = Engine::currentOrNull();
  return e ? e->now() : 0;
}

}  // namespace

PLAT_REGISTER(SpeechBubble, r) {
  r.field("offset", &SpeechBubble::offset);
  r.property("text", &SpeechBubble::text, &SpeechBubble::setText);
  r.op("Hide", &SpeechBubble::hide);
}

SpeechBubble& SpeechBubble::show(SceneObject& speaker, std::string text, float seconds) {
  SpeechBubble* bubble = speaker.get<SpeechBubble>();
  if (!bubble) bubble = &speaker.add<SpeechBubble>();
  bubble->say(std::move(text), seconds);
  return *bubble;
}

void SpeechBubble::say(std::string text, float seconds) {
  text_ = std::move(text);
  shown_ = true;
  // The new deadline replaces the old one along with the text: a 2 s line said at 10, then a 5 s
  // line at 11, shows until 16.
  hideAt_ = seconds > 0 ? scaledNow() + seconds : std::numeric_limits<double>::infinity();
}

void SpeechBubble::hide() { shown_ = false; }

bool SpeechBubble::visible() const { return shown_ && activeAndEnabled() && scaledNow() < hideAt_; }

Vec3 SpeechBubble::anchor() const { return transform().position() + offset; }

}  // namespace plat
