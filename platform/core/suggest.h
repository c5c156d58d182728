#pragma once
// "did you mean" help for unknown names in content.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The closest candidate by edit distance (ignoring case), or "" when none is close.
std::string closestName(std::string_view name, const std::vector<std::string>& candidates);
// " (did you mean 'x'? valid: a, b, c)" or " (valid: a, b, c)".
std::string suggestionText(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace plat
