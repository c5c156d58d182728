#pragma once
// Scene JSON text made ready for the parser: "//" and "/* */" comments
// outside strings are blanked with spaces and every line break is kept, so
// positions stay true to the file. The same pass notes the problems that the
// parser reports without a place.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Limits for any JSON content file: bigger or deeper files are refused.
constexpr size_t kMaxJsonBytes = size_t(64) << 20;
constexpr int kMaxJsonDepth = 64;

struct PreparedText {
  static constexpr size_t npos = std::string::npos;
  std::string text;
  size_t unclosedComment = npos;  // a "/*" with no "*/"
  size_t brokenString = npos;     // a text not closed on its line, or holding a raw control character
  const char* brokenStringWhy = "";
  size_t tooDeep = npos;  // the first bracket nested deeper than allowed
  size_t strayBracket = npos;     // the first } or ] that closes nothing or the wrong kind
  size_t unclosedBracket = npos;  // the innermost { or [ still open at the end
};

PreparedText prepareJsonText(std::string_view text, int maxDepth);

// Line and column (both from 1) of a byte offset in a text.
class LineIndex {
 public:
  explicit LineIndex(std::string_view text);
  int line(size_t offset) const;
  int column(size_t offset) const;

 private:
  std::vector<size_t> starts_;  // offset of the first byte of each line
};

}  // namespace plat
