/*
 * Answers typed lookups from three in-memory layers of text values. load() fills the user and
 * defaults layers, set() writes the overrides, and the getters go through lookup() and convert the
 * text on each call. secret() bypasses lookup() and consults only the environment and the user
 * layer.
 */
#include "platform/settings/settings.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/log/log.h"
#include "platform/settings/settings_file.h"
#include "platform/settings/user_dirs.h"

namespace plat {
namespace {

struct SettingsState {
  SettingsLayer overrides, user, defaults;
  std::string userPath;
  mode_t userMode = 0;
};

SettingsState& state() {
  static SettingsState s;
  return s;
}

// The view points into the stored string, so it is good only until that layer changes.
std::optional<std::string_view> lookup(std::string_view key) {
  SettingsState& s = state();
  for (const SettingsLayer* layer : {&s.overrides, &s.user, &s.defaults}) {
    const auto it = layer->find(key);
    if (it == layer->end()) continue;
    // A stored null ends the search here, so the key reads as absent even if a lower layer has a
    // value.
    if (!it->second) return std::nullopt;
    return std::string_view(*it->second);
  }
  return std::nullopt;
}

// The whole text must be the number.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" stops at the p and is refused, as is a number out of range for T.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
T readNumber(std::string_view key, T fallback) {
  const std::optional<std::string_view> text = lookup(key);
  if (!text) return fallback;
  return parseNumber<T>(*text).value_or(fallback);
}

std::string octal(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
}

}  // namespace

// A file that fails leaves its layer as it was; a user file that is gone
// takes its values with it.
bool Settings::load(const std::string& defaultsPath, const std::string& userPath) {
  SettingsState& s = state();
  bool ok = true;
  SettingsFile defaults = readSettingsFile(defaultsPath);
  if (defaults.status == SettingsFile::Status::Loaded) {
    s.defaults = std::move(defaults.values);
  } else {
    Log::engine("settings: " + defaults.error);
    ok = false;
  }

  SettingsFile user;
  // An empty path counts as a missing file: the user layer is emptied and the result is still ok.
  user.status = SettingsFile::Status::Missing;
  if (!userPath.empty()) user = readSettingsFile(userPath);
  if (user.status == SettingsFile::Status::Failed) {
    Log::engine("settings: " + user.error);
    // Returns before the user layer, mode and path are touched, so those three stay matched.
    // Defaults loaded above remain in force.
    return false;
  }
  s.user = std::move(user.values);
  s.userMode = user.mode;
  s.userPath = userPath;
  return ok;
}

std::string Settings::defaultUserPath() { return userConfigDir() + "/lifesim/settings.json"; }

std::string Settings::getString(std::string_view key, std::string_view fallback) {
  return std::string(lookup(key).value_or(fallback));
}

int Settings::getInt(std::string_view key, int fallback) { return readNumber(key, fallback); }

float Settings::getFloat(std::string_view key, float fallback) { return readNumber(key, fallback); }

bool Settings::getBool(std::string_view key, bool fallback) {
  const std::optional<std::string_view> text = lookup(key);
  // The comparison is exact: "True" or an absent key matches neither line and gives the fallback.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return fallback;
}

bool Settings::has(std::string_view key) { return lookup(key).has_value(); }

void Settings::set(std::string_view key, std::string_view value) {
  // Overrides survive a later load(), which replaces only the other two layers.
  state().overrides.insert_or_assign(std::string(key), std::string(value));
}

std::string Settings::secretVariable(std::string_view key) {
  std::string name = "LIFESIM_";
  for (const char c : key) {
    // isalnum and toupper are undefined for negative values, which a plain char may hold.
    const auto byte = static_cast<unsigned char>(c);
    name += std::isalnum(byte) ? static_cast<char>(std::toupper(byte)) : '_';
  }
  return name;
}

std::optional<std::string> Settings::secret(std::string_view key) {
  // A variable that is set but empty still counts and gives an empty secret.
  if (const char* fromEnvironment = std::getenv(secretVariable(key).c_str())) return std::string(fromEnvironment);
  const SettingsState& s = state();
  const auto it = s.user.find(key);
  if (it == s.user.end() || !it->second) return std::nullopt;
  // 077 covers the group and other bits: 0640 leaves 040 and is refused, 0600 leaves 0 and passes.
  if ((s.userMode & 077) != 0) {
    Log::engine("settings: " + s.userPath + " is open to other users (mode " + octal(s.userMode) +
                "), so the secret " + std::string(key) + " in it is not used; make it private with chmod 600");
    return std::nullopt;
  }
  return *it->second;
}

void Settings::clear() { state() = {}; }

}  // namespace plat
