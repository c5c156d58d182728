#pragma once
// The second pass of a build: every reference a field left waiting is
// pointed at its target, once every object of the build exists. In data a
// reference is an object id of the same file (12), a path from one of the
// file's roots ("Root/Child"), a path below an object with an id
// ("#3/Canvas/Score"), {"id": 12, "index": 1} or {"path": ..., "index": 1}
// for the second component of the wanted type, or null.
namespace plat {

class Build;

void resolveReferences(Build&);

}  // namespace plat
