#pragma once
// A prefab instance entry: {"prefab": "prefabs/hud.json", ...}. The prefab
// file's one root object is built with its own ids, then the entry's other
// keys apply to that root and its "overrides" to objects inside it:
//   {"path": "Canvas/Score", "component": "Counter", "index": 0, "fields": {"count": 5}}
//   {"path": "Canvas/Hint", "active": false}
namespace plat {

class Build;
struct BuildTask;

void buildPrefabInstance(Build&, const BuildTask&);

}  // namespace plat
