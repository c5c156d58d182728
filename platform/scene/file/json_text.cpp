/*
 * Prepares JSON text for a parser in one pass and translates byte offsets into lines and columns.
 * Comments become spaces of equal length, so offsets in the result match the original. The scan
 * tracks whether it is inside a string and which brackets are open, noting where each kind of
 * problem occurs without stopping.
 */
#include "platform/scene/file/json_text.h"

#include <algorithm>
#include <vector>

namespace plat {
namespace {

void noteBrokenString(PreparedText& out, size_t at, const char* why) {
  // Keeps the first problem only; later ones are often its consequences.
  if (out.brokenString != PreparedText::npos) return;
  out.brokenString = at;
  out.brokenStringWhy = why;
}

// Blanks the comment starting at t[i] ("//" or "/*"); returns where it ends.
size_t blankComment(PreparedText& out, size_t i) {
  std::string& t = out.text;
  if (t[i + 1] == '/') {
    for (; i < t.size() && t[i] != '\n'; ++i) t[i] = ' ';
    return i;
  }
  const size_t start = i;
  size_t end = t.find("*/", i + 2);
  if (end == std::string::npos) {
    out.unclosedComment = start;
    end = t.size();
  } else {
    end += 2;
  }
  for (size_t j = start; j < end; ++j)
    if (t[j] != '\n') t[j] = ' ';
  return end;
}

}  // namespace

PreparedText prepareJsonText(std::string_view text, int maxDepth) {
  PreparedText out;
  out.text.assign(text);
  std::string& t = out.text;
  if (t.compare(0, 3, "\xEF\xBB\xBF") == 0) t.replace(0, 3, "   ");  // a byte order mark
  constexpr size_t outside = PreparedText::npos;
  size_t stringStart = outside;
  std::vector<size_t> open;  // offsets of the unclosed { and [, up to maxDepth of them
  int depth = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control characters
    // below.
    const auto c = static_cast<unsigned char>(t[i]);
    if (stringStart != outside) {
      if (c == '\n') {
        // JSON texts never span lines: end it here so the rest scans as it should.
        noteBrokenString(out, stringStart, "a text is not closed on its line");
        stringStart = outside;
      } else if (c == '\\' && i + 1 < t.size() && t[i + 1] != '\n') {
        if (std::string_view("\"\\/bfnrtu").find(t[i + 1]) == std::string_view::npos)
          noteBrokenString(out, i, "a text has a bad escape (a backslash itself is written \\\\)");
        ++i;  // an escaped character cannot end the text
      } else if (c == '"') {
        stringStart = outside;
      } else if (c < 0x20) {
        noteBrokenString(out, i, "a control character in a text must be written as an escape such as \\t");
      }
    } else if (c == '"') {
      stringStart = i;
    } else if (c == '/' && i + 1 < t.size() && (t[i + 1] == '/' || t[i + 1] == '*')) {
      // One less, because the loop's ++i then lands on the first character after the comment.
      i = blankComment(out, i) - 1;
    } else if (c == '{' || c == '[') {
      // Brackets past the limit are only counted. With maxDepth 2, "[[[" sets tooDeep to 2 and
      // keeps two offsets; the first "]" then lowers depth to 2 without popping.
      if (++depth > maxDepth) {
        if (out.tooDeep == outside) out.tooDeep = i;
      } else {
        open.push_back(i);
      }
    } else if (c == '}' || c == ']') {
      const char opener = c == '}' ? '{' : '[';
      if (depth <= maxDepth) {
        if ((open.empty() || t[open.back()] != opener) && out.strayBracket == outside) out.strayBracket = i;
        // Pops even for the wrong kind, so "[}" gives a stray bracket at 1 and no unclosed one as
        // well.
        if (!open.empty()) open.pop_back();
      }
      depth = std::max(0, depth - 1);
    }
  }
  if (stringStart != outside) noteBrokenString(out, stringStart, "a text is not closed");
  if (!open.empty()) out.unclosedBracket = open.back();
  return out;
}

TextPlace placeOf(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const size_t lineStart = before.rfind('\n') + 1;  // 0 when there is no line break before
  return {static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1,
          static_cast<int>(offset - lineStart) + 1};
}

// Counts only the line breaks since the last offset, so increasing requests scan the text once in
// total. In "a\nb\nc", line(4) is 3; line(2) then restarts and gives 2.
int LineCounter::line(size_t offset) {
  offset = std::min(offset, text_.size());
  if (offset < counted_) {  // backwards: count again from the start
    counted_ = 0;
    line_ = 1;
  }
  line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(counted_),
                                       text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
  counted_ = offset;
  return line_;
}

}  // namespace plat
