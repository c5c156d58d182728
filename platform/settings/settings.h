#pragma once
// What the game calls settings: store links, the advertisement game id, the
// mail host and account, ... Keys are dotted paths into nested JSON objects
// ("links.rateUs").
//
// Three layers, the first that has a key decides:
//   1. set() at run time (command line, scripts)
//   2. the user's file, $XDG_CONFIG_HOME/lifesim/settings.json or ~/.config/lifesim/settings.json
//   3. the defaults shipped in content/settings.json
// A null in a file hides the key of the layers below it.
//
// Secrets (passwords, tokens) are read with secret() only, never from the
// defaults file, and never logged.
//
// Call from the game thread only.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Settings {
 public:
  // Loads both files; a missing user file is no error. On a malformed or
  // unreadable file: returns false and logs one line naming the file and the
  // line and column; what that file gave before stays loaded.
  static bool load(const std::string& defaultsPath, const std::string& userPath);
  static std::string defaultUserPath();

  // A value that does not read as the asked kind gives the fallback. Numbers
  // and "true"/"false" (or "1"/"0") read from strings too, as set() gives them.
  static std::string getString(std::string_view key, std::string_view fallback = {});
  static int getInt(std::string_view key, int fallback = 0);
  static float getFloat(std::string_view key, float fallback = 0);
  static bool getBool(std::string_view key, bool fallback = false);
  static bool has(std::string_view key);

  static void set(std::string_view key, std::string_view value);

  // The environment variable LIFESIM_<KEY> (upper case, dots and other
  // punctuation as underscores) first; else the user file, but only while no
  // one but its owner can read it (mode 0600 or stricter): a file open to
  // others gives nothing and one log line saying so.
  static std::optional<std::string> secret(std::string_view key);
  static std::string secretVariable(std::string_view key);  // "mail.password" -> "LIFESIM_MAIL_PASSWORD"

  static void clear();
};

}  // namespace plat
