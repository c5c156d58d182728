/*
 * Calls onFrame through each pointer in list order; none may be null.
 */
#include "virtual_calls.h"

#include "platform/scene/component.h"

namespace plat::bench {

void callOnFrameOfEach(const std::vector<Component*>& components) {
  for (Component* c : components) c->onFrame();
}

}  // namespace plat::bench
