#pragma once
// Hands trigger and contact notices to the components of both objects of
// each pair (and of the body's object when the collider is on a child).
#include <vector>

#include "platform/physics/pair_tracker.h"

namespace plat {

enum class TriggerNotice { Enter, Stay, Leave };
enum class ContactNotice { Begin, End };

void deliverTrigger(TriggerNotice, const std::vector<TouchingPair>&);
void deliverContact(ContactNotice, const std::vector<TouchingPair>&);

}  // namespace plat
