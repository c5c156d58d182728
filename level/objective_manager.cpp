/*
 * Holds the level's ordered objective records and answers questions about them by index. The
 * getters go through record for the range check, and log and return an empty string or 0 when
 * there is nothing usable. setObjective overwrites an existing record and does not add new ones.
 */
#include "level/objective_manager.h"

#include "platform/log/log.h"

void describe(plat::Fields<ObjectiveManager::Objectives>& f) {
  f.field("ObjectiveName", &ObjectiveManager::Objectives::ObjectiveName);
  f.field("ObjectiveDescription", &ObjectiveManager::Objectives::ObjectiveDescription);
  f.field("ObjectiveTime", &ObjectiveManager::Objectives::ObjectiveTime);
  f.field("ObjectiveStatus", &ObjectiveManager::Objectives::ObjectiveStatus);
}

PLAT_REGISTER(ObjectiveManager, r) { r.field("objectives", &ObjectiveManager::objectives); }

namespace {
constexpr const char* kNotFound = "No Objective Found";
}

const ObjectiveManager::Objectives* ObjectiveManager::record(int i) const {
  // Valid indexes run from 0 to the count minus 1; with an empty list even 0 gives null.
  if (i < 0 || i >= getObjectivesCount()) return nullptr;
  return &objectives[static_cast<size_t>(i)];
}

std::string ObjectiveManager::getObjectiveName(int ObjectiveValue) const {
  const Objectives* o = record(ObjectiveValue);
  // A record with an empty name is treated like a missing one, so callers cannot tell the two
  // apart.
  if (o && !o->ObjectiveName.empty()) return o->ObjectiveName;
  plat::Log::write(kNotFound);
  return {};
}

std::string ObjectiveManager::getObjectiveDescription(int ObjectiveValue) const {
  const Objectives* o = record(ObjectiveValue);
  if (o && !o->ObjectiveDescription.empty()) return o->ObjectiveDescription;
  plat::Log::write(kNotFound);
  return {};
}

float ObjectiveManager::getObjectiveTime(int ObjectiveValue) const {
  const Objectives* o = record(ObjectiveValue);
  // Zero and negative times both come back as 0.
  if (o && o->ObjectiveTime > 0) return o->ObjectiveTime;
  plat::Log::write(kNotFound);
  return 0;
}

void ObjectiveManager::setObjective(int ObjectiveValue, const std::string& Name, const std::string& Descrition,
                                    float time) {
  if (!record(ObjectiveValue)) {
    plat::Log::write("setObjective: no objective " + std::to_string(ObjectiveValue) + " among " +
                     std::to_string(getObjectivesCount()) + "; nothing changed");
    return;
  }
  // record returns a const pointer, so it serves only as the range check and the entry is indexed
  // again for writing.
  Objectives& o = objectives[static_cast<size_t>(ObjectiveValue)];
  o.ObjectiveName = Name;
  o.ObjectiveDescription = Descrition;
  o.ObjectiveTime = time;
}

int ObjectiveManager::getObjectivesCount() const { return static_cast<int>(objectives.size()); }
