/*
 * Builds the user's data and config directories from the XDG variables, falling back to fixed
 * folders under the home directory.
 */
#include "platform/settings/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace plat {
namespace {

std::string homeDir() {
  // An empty HOME counts as unset; the password database is asked next, then the current directory
  // serves.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// The XDG rules ignore a relative path in the variable.
std::string baseDir(const char* envVar, const char* underHome) {
  if (const char* dir = std::getenv(envVar); dir && dir[0] == '/') return dir;
  return homeDir() + "/" + underHome;
}

}  // namespace

std::string userDataDir() { return baseDir("XDG_DATA_HOME", ".local/share"); }

std::string userConfigDir() { return baseDir("XDG_CONFIG_HOME", ".config"); }

}  // namespace plat
