/*
 * Finds the candidate nearest to a mistyped name and words it, with the valid names, for an error
 * message.
 */
#include "platform/core/suggest.h"

#include <algorithm>
#include <cctype>

namespace plat {

// Edits between two names, ignoring case; swapping two neighbouring letters
// counts as one edit (the commonest typing slip).
static size_t editDistance(std::string_view a, std::string_view b) {
  auto same = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  };
  // d[i][j] holds the cost of turning the first i letters of a into the first j of b.
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
      // "Opne" against "Open" costs 1 through this case; as two replaced letters it would cost 2.
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

std::string closestName(std::string_view name, const std::vector<std::string>& candidates) {
  std::string best;
  // One above the largest accepted distance, because the test below is strict: a name of up to 8
  // letters allows 2 edits, one of 12 allows 4. On a tie the earlier candidate stays.
  size_t bestDistance = std::max<size_t>(2, name.size() / 3) + 1;
  for (const auto& c : candidates) {
    size_t d = editDistance(name, c);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

std::string suggestionText(std::string_view name, const std::vector<std::string>& candidates) {
  std::string out = " (";
  std::string close = closestName(name, candidates);
  if (!close.empty()) out += "did you mean '" + close + "'? ";
  out += "valid: ";
  size_t shown = 0;
  for (const auto& c : candidates) {
    if (shown == 40) {
      out += ", ...";
      break;
    }
    if (shown++) out += ", ";
    out += c;
  }
  if (candidates.empty()) out += "none";
  return out + ")";
}

}  // namespace plat
