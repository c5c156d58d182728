#pragma once
// Building object entries: a file's list of root objects is queued, then
// each entry is built in file order (an object, its components, then its
// children), dormant until the whole build is woken.
#include <cstddef>
#include <string>

#include "platform/core/node.h"

namespace plat {

class Build;
class SceneObject;
struct BuildTask;
struct FileScope;

// The root object list of a parsed file: {"objects": [...]}. Null, with an
// issue, when the file does not have that shape (a prefab file holds exactly
// one root object).
const Node* fileObjects(Build&, FileScope&, const Node& root, bool prefab);
// Every object entry in a list, children included (for progress).
size_t countObjectEntries(const Node& list);

// Queues the entries of an "objects" or "children" list to be built in order.
void queueObjects(Build&, const Node& list, SceneObject* parent, bool top, FileScope&, bool fileRoots);
// Builds the next queued entry.
void buildNextObject(Build&);
// Builds queued entries until only `mark` of them are left (or building halts).
void buildQueuedDownTo(Build&, size_t mark);

// Shared with prefab instances: records the entry's "id" and, for a root of
// its file, the name the file gives it.
void registerObject(Build&, const BuildTask&, SceneObject&, const std::string& writtenName);
// Applies the keys that object entries and prefab instance entries share:
// the object's state, "components" and "children" (queued).
void applyEntryKeys(Build&, const BuildTask&, SceneObject&, bool prefabInstance);

}  // namespace plat
