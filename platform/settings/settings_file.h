#pragma once
// Reading one settings file: a JSON object, "//" comments allowed, whose
// nested objects become dotted keys ({"links": {"rateUs": "..."}} gives
// "links.rateUs") and whose arrays give one key per item ("hosts.0", ...).
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Values as written: strings unquoted, numbers in their own spelling, "true"
// or "false". A JSON null is kept as nullopt: it hides the key in lower layers.
using SettingsLayer = std::map<std::string, std::optional<std::string>, std::less<>>;

struct SettingsFile {
  enum class Status { Loaded, Missing, Failed };
  Status status = Status::Failed;
  SettingsLayer values;
  mode_t mode = 0;    // the file's permission bits
  std::string error;  // when Failed: "<path>:<line>:<column>: what is wrong", or why it could not be read
};

SettingsFile readSettingsFile(const std::string& path);

// The same for text already in memory; `name` stands for the file in errors.
SettingsFile parseSettings(std::string_view text, const std::string& name);

}  // namespace plat
