#pragma once
#include <string>

namespace plat {

// One problem found in a content file.
struct LoadIssue {
  std::string file;        // as given (content-relative where possible)
  int line = 0;            // 0 when unknown
  int column = 0;          // 0 when unknown (set for malformed text)
  std::string objectPath;  // "Root/Door (#4)" when known
  std::string field;       // "Door.speed" when known
  std::string message;
  // "scenes/level.json:12: Root/Door (#4): Door.speed: expected a number"
  // ("scenes/level.json:12:7: ..." when the column is known)
  std::string text() const;
};

}  // namespace plat
