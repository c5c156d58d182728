/*
 * Registers the fields of the three prop components under the same names that the scene writer
 * puts in its JSON, so a field renamed here must be renamed there as well.
 */
#include "load_test_components.h"

namespace plat::bench {

PLAT_REGISTER(PropStats, r) {
  r.field("weight", &PropStats::weight);
  r.field("price", &PropStats::price);
  r.field("stock", &PropStats::stock);
  r.field("rating", &PropStats::rating);
  r.field("label", &PropStats::label);
}

PLAT_REGISTER(PropLink, r) {
  r.field("offset", &PropLink::offset);
  r.field("reach", &PropLink::reach);
  r.field("slots", &PropLink::slots);
  r.field("usable", &PropLink::usable);
  r.field("target", &PropLink::target);
}

PLAT_REGISTER(PropSound, r) {
  r.field("cue", &PropSound::cue);
  r.field("volume", &PropSound::volume);
  r.field("pitch", &PropSound::pitch);
  r.field("loops", &PropSound::loops);
}

}  // namespace plat::bench
