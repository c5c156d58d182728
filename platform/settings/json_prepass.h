#pragma once
// The pass over a settings file before the JSON parser sees it: blanks out
// "//" comments (outside strings) with spaces, keeping every line break so
// that the parser's error positions stay right in the file.
//
// It also notes the first broken string, which the parser reports without a
// position.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

struct JsonPrepass {
  std::string text;  // the file, comments blanked
  static constexpr size_t npos = std::string::npos;
  // The first string not closed on its line, or a bad escape or a raw
  // control character in one.
  size_t brokenStringAt = npos;
  const char* brokenStringWhy = "";
};

JsonPrepass prepareJson(std::string_view file);

}  // namespace plat
