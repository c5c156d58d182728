#pragma once
// Scene JSON text made ready for the parser: "//" and "/* */" comments
// outside strings are blanked with spaces and every line break is kept, so
// positions stay true to the file. The same pass notes the problems that the
// parser reports without a place.
#include <cstddef>
#include <string>
#include <string_view>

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
struct TextPlace {
  int line;
  int column;
};
TextPlace placeOf(std::string_view text, size_t offset);

// Lines of offsets asked for in increasing order (as a parser meets values),
// counted on the way.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  int line(size_t offset);

 private:
  std::string_view text_;
  size_t counted_ = 0;  // line breaks before this offset are in line_
  int line_ = 1;
};

}  // namespace plat
