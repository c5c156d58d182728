#include "platform/core/suggest.h"

#include <algorithm>
#include <cctype>

namespace plat {

static size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diag = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t up = row[j];
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

std::string closestName(std::string_view name, const std::vector<std::string>& candidates) {
  std::string best;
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
