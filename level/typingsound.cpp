/*
 * Forwards two scene operations to the referenced audio source; typingoff pauses rather than stops
 * it.
 */
#include "level/typingsound.h"

PLAT_REGISTER(typingsound, r) {
  r.field("typr", &typingsound::typr);
  r.op("typing", &typingsound::typing);
  r.op("typingoff", &typingsound::typingoff);
}

void typingsound::typing() { typr.call(&plat::AudioSource::play); }

void typingsound::typingoff() { typr.call(&plat::AudioSource::pause); }
