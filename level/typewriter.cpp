/*
 * Takes the label's text as the story on enabling, then a sequence puts it back letter by letter.
 */
#include "level/typewriter.h"

#include "level/typed_letters.h"

PLAT_REGISTER(typewriter, r) { r.sequence("PlayText", &typewriter::PlayText); }

void typewriter::onEnable() {
  txt = get<plat::Text>();
  plat::Text* label = txt.get();
  if (!label) return;
  story = label->text;
  label->setText("");
  startSequence(PlayText());
}

plat::Sequence typewriter::PlayText() {
  // The letters are views into this copy, which lives in the coroutine and so outlasts a change of
  // story.
  const std::string typing = story;
  for (std::string_view letter : typedLetters(typing)) {
    plat::Text* label = txt.get();
    if (!label) co_return;
    label->setText(label->text + std::string(letter));
    co_await plat::seconds(kSecondsPerLetter);
  }
}
