#pragma once
// Reading a whole content file as text, refusing what is not a regular file
// or is larger than kMaxJsonBytes.
#include <string>
#include <vector>

#include "platform/scene/file/load_issue.h"

namespace plat {

// `file` is content-relative or absolute; issues name it as given.
bool readTextFile(const std::string& file, std::string& text, std::vector<LoadIssue>& issues);

}  // namespace plat
