#pragma once
// Values that classes expose to playthrough scripts by name, for
//   expect static Door.instance == Root/Door
// A class registers a reader for each, typically where its static lives:
//   plat::ScriptStatics::add("Door.instance", [] {
//     return plat::Node::string(Door::instance ? Door::instance.get()->object().path() : "");
//   });
// The reader runs each time a script tests the value.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node.h"

namespace plat {

class ScriptStatics {
 public:
  using Reader = std::function<Node()>;
  // Adding a name again replaces its reader.
  static void add(std::string name, Reader);
  static void remove(std::string_view name);
  static const Reader* find(std::string_view name);
  static std::vector<std::string> names();
};

}  // namespace plat
