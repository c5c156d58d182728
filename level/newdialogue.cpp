/*
 * Runs a trigger-opened dialogue. onTriggerEnter opens the box and starts Type, which appends
 * letters to the label; onFrame compares the label with the current sentence to decide when the
 * continue button returns. nextsentence moves index and count on together, and exitdialogue closes
 * the box and restores the controls.
 */
#include "level/newdialogue.h"

#include "level/hud_popup_manager.h"
#include "level/typed_letters.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"

PLAT_REGISTER(newdialogue, r) {
  using D = newdialogue;
  r.field("textDisplay", &D::textDisplay);
  r.field("sentences", &D::sentences);
  r.field("typespeed", &D::typespeed);
  r.field("continuebutton", &D::continuebutton);
  r.field("exitButton", &D::exitButton);
  r.field("system", &D::system);
  r.field("sprint", &D::sprint);
  r.field("pausebtn", &D::pausebtn);
  r.field("gm", &D::gm);
  r.field("dialobj", &D::dialobj);
  r.op("nextsentence", &D::nextsentence);
  r.op("exitdialogue", &D::exitdialogue);
  r.op("charstop", &D::charstop);
  r.op("charresume", &D::charresume);
  r.sequence("Type", &D::Type);
}

namespace {
void switchObject(const plat::Ref<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* object = o.get()) object->setActive(on);
}
}  // namespace

void newdialogue::onStart() { count = 1; }

HUD_PopupManager* newdialogue::hud() const {
  plat::SceneObject* carrier = gm.get();
  return carrier ? carrier->get<HUD_PopupManager>() : nullptr;
}


bool newdialogue::open() const {
  if (!boxOpen_) return false;
  plat::SceneObject* box = system.get();
  // With no box object assigned, boxOpen_ alone decides. A box switched off from elsewhere counts
  // as closed, so walking in can open it again.
  return !box || box->activeSelf();
}

void newdialogue::onTriggerEnter(plat::Collider& other) {
  if (!other.object().hasTag("Player")) return;
  // Typing the sentence a second time would leave the shown text unequal to
  // it for good, and the continue button would never come back.
  if (open()) return;
  boxOpen_ = true;
  plat::Log::write("uioff");
  switchObject(sprint, false);
  switchObject(pausebtn, false);
  if (HUD_PopupManager* h = hud()) h->onhideControl();
  switchObject(system, true);
  startTyping();
}

void newdialogue::startTyping() {
  if (index < 0 || index >= static_cast<int>(sentences.size())) return;
  startSequence(Type());
}

plat::Sequence newdialogue::Type() {
  if (index < 0 || index >= static_cast<int>(sentences.size())) co_return;
  // A copy owned by the sequence: the letters are views into it and must stay valid across the
  // waits, even if sentences changes meanwhile.
  const std::string sentence = sentences[index];
  for (std::string_view letter : typedLetters(sentence)) {
    if (plat::Text* label = textDisplay.get()) label->setText(label->text + std::string(letter));
    co_await plat::seconds(typespeed);
  }
}

// With no sentences, count (1) never equals their number; the box still
// needs its way out.
void newdialogue::onFrame() {
  const int total = static_cast<int>(sentences.size());
  // count starts at 1 and grows with each press of continue, so with three sentences the exit
  // button appears after the second press, while the last sentence is still being typed. With a
  // single sentence it appears at once.
  if (count == total || total == 0) {
    switchObject(exitButton, true);
    switchObject(continuebutton, false);
    return;
  }
  plat::Text* label = textDisplay.get();
  if (label && index >= 0 && index < total && label->text == sentences[index]) switchObject(continuebutton, true);
}

void newdialogue::nextsentence() {
  switchObject(continuebutton, false);
  if (index < static_cast<int>(sentences.size()) - 1) {
    ++index;
    // Type only appends, so the old sentence must be cleared first; otherwise the label would not
    // equal the new sentence and continue would stay hidden.
    if (plat::Text* label = textDisplay.get()) label->setText("");
    startTyping();
  }
  ++count;
}

void newdialogue::exitdialogue() {
  boxOpen_ = false;
  if (HUD_PopupManager* h = hud()) h->onshowcontrol();
  switchObject(system, false);
  switchObject(dialobj, false);
  switchObject(sprint, true);
  switchObject(pausebtn, true);
}
