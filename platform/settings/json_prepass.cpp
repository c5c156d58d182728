/*
 * Copies the text and scans it once, with stringStart as the state: npos outside a string, else
 * the position of its opening quote. Blanking replaces characters one for one, so offsets into the
 * result also hold for the original.
 */
#include "platform/settings/json_prepass.h"

namespace plat {
namespace {

void noteBrokenString(JsonPrepass& out, size_t at, const char* why) {
  // The first problem wins; later ones may only follow from it.
  if (out.brokenStringAt != JsonPrepass::npos) return;
  out.brokenStringAt = at;
  out.brokenStringWhy = why;
}

}  // namespace

JsonPrepass prepareJson(std::string_view file) {
  JsonPrepass out;
  out.text.assign(file);
  std::string& t = out.text;
  constexpr size_t outside = JsonPrepass::npos;
  size_t stringStart = outside;
  for (size_t i = 0; i < t.size(); ++i) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters below.
    const auto c = static_cast<unsigned char>(t[i]);
    if (stringStart != outside) {
      if (c == '\n') {
        // JSON strings never span lines: end it here so the rest scans as it should.
        noteBrokenString(out, stringStart, "a string is not closed on its line");
        stringStart = outside;
      } else if (c == '\\' && i + 1 < t.size() && t[i + 1] != '\n') {
        // A backslash just before a line break does not get here, so the break still ends the
        // string.
        if (std::string_view("\"\\/bfnrtu").find(t[i + 1]) == std::string_view::npos)
          noteBrokenString(out, i, "a string has a bad escape (a backslash itself is written \\\\)");
        ++i;  // the escaped character cannot end the string
      } else if (c == '"') {
        stringStart = outside;
      } else if (c < 0x20) {
        noteBrokenString(out, i, "a control character in a string must be written as an escape");
      }
    } else if (c == '"') {
      stringStart = i;
    } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
      for (; i < t.size() && t[i] != '\n'; ++i) t[i] = ' ';
    }
  }
  if (stringStart != outside) noteBrokenString(out, stringStart, "a string is not closed");
  return out;
}

}  // namespace plat
