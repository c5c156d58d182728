/*
 * Hides the referenced scene object on request; with no object behind the reference, nothing
 * happens.
 */
#include "level/skipbutton.h"

PLAT_REGISTER(skipbutton, r) {
  r.field("dialogskip", &skipbutton::dialogskip);
  r.op("btnskip", &skipbutton::btnskip);
}

void skipbutton::btnskip() {
  if (plat::SceneObject* skip = dialogskip.get()) skip->setActive(false);
}
