#pragma once
// Where the game's content lives: scenes, prefabs, assets, settings.
#include <string>

namespace plat {

struct Content {
  // --content DIR, else $LIFESIM_CONTENT, else "content" beside the working
  // folder or the program.
  static const std::string& root();
  static void setRoot(std::string dir);
  // A content-relative path made absolute; absolute paths pass unchanged.
  static std::string resolve(const std::string& relative);
};

}  // namespace plat
