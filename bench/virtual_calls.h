#pragma once
// The baseline for the engine's per-frame steps: the same virtual calls made
// from a plain loop. Kept in its own file so the compiler cannot see which
// class the calls land in.
#include <vector>

namespace plat {
class Component;
}

namespace plat::bench {

void callOnFrameOfEach(const std::vector<Component*>& components);

}  // namespace plat::bench
