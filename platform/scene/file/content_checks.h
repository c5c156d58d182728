#pragma once
// Checks of scene data that loads fine but is likely to misbehave in play
// (a combination of settings that can never fire, for example). The game
// registers checks per component class; they run on the objects of a file
// built without waking and give warnings, which never fail a load.
//
//   plat::addContentCheck("Door", [](const plat::Component& c, std::vector<plat::ContentWarning>& out) {
//     if (static_cast<const Door&>(c).speed == 0) out.push_back({"speed", "the door never opens"});
//   });
#include <string>
#include <vector>

#include "platform/scene/file/load_issue.h"

namespace plat {

class Component;
class SceneObject;

struct ContentWarning {
  std::string field;  // the field's name, without the class
  std::string message;
};

using ContentCheck = void (*)(const Component&, std::vector<ContentWarning>&);

// Adds a check for every component registered under `typeName`.
void addContentCheck(std::string typeName, ContentCheck check);

// Runs the checks on the components under `root` (inactive objects included).
// Each warning names `file`, the object's path below `root` and "Class.field".
void runContentChecks(const SceneObject& root, const std::string& file, std::vector<LoadIssue>& warnings);

// validateFile, also collecting the warnings of the content checks. Warnings
// do not change the result: true when the file is clean of issues.
bool validateFile(const std::string& file, std::vector<LoadIssue>& issues, std::vector<LoadIssue>& warnings);

}  // namespace plat
