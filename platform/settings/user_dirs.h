#pragma once
// Where this user's files live, after the XDG base directory rules. Both are
// the base folders; the game keeps its files in a "lifesim" folder inside.
#include <string>

namespace plat {

std::string userDataDir();    // $XDG_DATA_HOME, else ~/.local/share
std::string userConfigDir();  // $XDG_CONFIG_HOME, else ~/.config

}  // namespace plat
