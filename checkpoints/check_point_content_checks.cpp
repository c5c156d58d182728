// Load-time warnings for checkpoint settings that build fine but stall the
// chain in play.
#include "checkpoints/check_point_system.h"
#include "platform/scene/file/content_checks.h"

namespace {

// The cast is unchecked, so this must be registered only under the CheckPointSystem name.
void checkCheckPoint(const plat::Component& c, std::vector<plat::ContentWarning>& out) {
  const auto& cp = static_cast<const CheckPointSystem&>(c);
  if (cp.triggerType == TriggerType::Stay)
    out.push_back({"triggerType", "a Stay checkpoint never fires; use Enter or Exit"});
  const bool playerTask = cp.objectiveTaskType == ObjectiveTaskType::PickORPlace ||
                          cp.objectiveTaskType == ObjectiveTaskType::OnlyAnimation;
  // ObjectiveCompletion returns before scheduling TaskOK when the collider lacks the Player tag,
  // which is what a vehicle-fired checkpoint records.
  if (cp.checkPointType == CheckPoint::ObjectiveTask && playerTask && cp.trigger == Trigger::Vehicle)
    out.push_back({"objectiveTaskType",
                   "a vehicle-fired PickORPlace or OnlyAnimation task never completes; the chain stops here"});
}

// The initializer exists for its side effect: the check is added during static initialization.
const bool registered = [] {
  plat::addContentCheck("CheckPointSystem", &checkCheckPoint);
  return true;
}();

}  // namespace
