#pragma once
// Text is typed one letter at a time; letters are UTF-8 sequences, so an
// accented letter appears whole instead of as broken bytes.
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string_view> typedLetters(std::string_view text) {
  auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  std::vector<std::string_view> letters;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start + 1;
    while (end < text.size() && continues(text[end])) ++end;
    letters.push_back(text.substr(start, end - start));
    start = end;
  }
  return letters;
}
