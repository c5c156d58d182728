#pragma once
// The level's objective records, in the order they are to be completed.
#include <string>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/scene/component.h"

class ObjectiveManager : public plat::Component {
  PLAT_COMPONENT(ObjectiveManager)
 public:
  struct Objectives {
    std::string ObjectiveName;         // what checkpoints and mini-games report
    std::string ObjectiveDescription;  // shown in the objective drop-down
    float ObjectiveTime = 0;           // seconds of the objective's countdown
    bool ObjectiveStatus = false;      // kept for the level designers; unused
  };

  std::vector<Objectives> objectives;

  // Index 0 <= i < count with a name (a description, a time above 0); else
  // "No Objective Found" is logged and "" (0) returned.
  std::string getObjectiveName(int ObjectiveValue) const;
  std::string getObjectiveDescription(int ObjectiveValue) const;
  float getObjectiveTime(int ObjectiveValue) const;
  // Overwrites record i; a bad index changes nothing and is logged.
  void setObjective(int ObjectiveValue, const std::string& Name, const std::string& Descrition, float time);
  int getObjectivesCount() const;

 private:
  const Objectives* record(int i) const;  // null unless 0 <= i < count
};

void describe(plat::Fields<ObjectiveManager::Objectives>& f);
