// Fuzzing the scene loader: any bytes are parsed and, when they parse, built
// into the world, with references, prefab instances and overrides. Problems
// must come back as issues: never a crash, a hang or a leak.
//
// Built by fuzz/build-and-run.sh; by hand, from the repository root:
//   CXX=clang++ cmake -S . -B build-fuzz -DLIFESIM_FUZZ=ON -DLIFESIM_TESTS=OFF -DLIFESIM_BENCH=OFF \
//       -DLIFESIM_SANITIZE=address,undefined,fuzzer-no-link
//   cmake --build build-fuzz --target scene_loader_fuzz
//   build-fuzz/scene_loader_fuzz -max_len=65536 fuzz/corpus
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/core/bound_calls.h"
#include "platform/core/content.h"
#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/file/scene_build.h"
#include "platform/scene/transform.h"

namespace {

class FuzzTarget : public plat::Component {
  PLAT_COMPONENT(FuzzTarget)
 public:
  int value = 0;
  void Add(int by) { value += by; }
};
PLAT_REGISTER(FuzzTarget, r) {
  r.field("value", &FuzzTarget::value);
  r.op("Add", &FuzzTarget::Add);
}

struct FuzzRecord {
  std::string name;
  float time = 0;
  plat::Ref<plat::SceneObject> where;
};
void describe(plat::Fields<FuzzRecord>& f) {
  f.field("name", &FuzzRecord::name).field("time", &FuzzRecord::time).field("where", &FuzzRecord::where);
}

// A field of most kinds, so that every codec meets hostile values.
class FuzzKinds : public plat::Component {
  PLAT_COMPONENT(FuzzKinds)
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  plat::Vec2 size;
  plat::Vec3 offset;
  plat::Quat turn;
  plat::Color tint;
  plat::LayerMask hits;
  plat::TimeSpan wait;
  plat::Ref<plat::SceneObject> other;
  plat::Ref<plat::Transform> anchor;
  plat::Ref<FuzzTarget> target;
  std::vector<plat::Ref<plat::SceneObject>> route;
  std::vector<FuzzRecord> records;
  plat::BoundCalls onDone;
  void onStart() override { onDone.invoke(); }
};
PLAT_REGISTER(FuzzKinds, r) {
  r.field("flag", &FuzzKinds::flag);
  r.field("count", &FuzzKinds::count);
  r.field("speed", &FuzzKinds::speed);
  r.field("label", &FuzzKinds::label);
  r.field("size", &FuzzKinds::size);
  r.field("offset", &FuzzKinds::offset);
  r.field("turn", &FuzzKinds::turn);
  r.field("tint", &FuzzKinds::tint);
  r.field("hits", &FuzzKinds::hits);
  r.field("wait", &FuzzKinds::wait);
  r.field("other", &FuzzKinds::other);
  r.field("anchor", &FuzzKinds::anchor);
  r.field("target", &FuzzKinds::target);
  r.field("route", &FuzzKinds::route);
  r.field("records", &FuzzKinds::records);
  r.field("onDone", &FuzzKinds::onDone);
}

// A content folder with one prefab, for "prefab": "prefabs/p.json".
void makeContent() {
  const auto dir = std::filesystem::temp_directory_path() / ("scene_loader_fuzz_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "prefabs");
  std::ofstream(dir / "prefabs/p.json") << R"({"objects": [{"id": 1, "name": "P",
    "components": [{"type": "FuzzKinds", "target": 2, "route": [1, "P/C"]}],
    "children": [{"id": 2, "name": "C", "components": [{"type": "FuzzTarget", "value": 1}]}]}]})";
  plat::Content::setRoot(dir.string());
}

plat::Engine& engine() {
  static plat::Engine* engine = [] {
    makeContent();
    plat::Prefs::useMemory();
    return new plat::Engine();  // lives for the whole run
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::Engine& e = engine();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  plat::Node tree;
  std::vector<plat::LoadIssue> issues;
  if (plat::parseJson(text, "fuzz.json", tree, issues)) {
    plat::SceneBuild build(e.world(), "fuzz.json", std::move(tree));
    while (!build.step(3)) {
    }
    build.finish();
    for (const plat::LoadIssue& issue : build.issues()) (void)issue.text();
  }
  for (const plat::LoadIssue& issue : issues) (void)issue.text();
  e.runFrame(0.02f);  // starts what woke; removes what a failed build left
  e.world().unloadScene();
  return 0;
}
