#pragma once
// Collecting the problems of one load: every one of them up to a cap, so a
// badly broken file gives a readable list instead of a flood.
#include <cstddef>
#include <vector>

#include "platform/scene/file/load_issue.h"

namespace plat {

constexpr size_t kMaxLoadIssues = 200;

// Adds `issue`; past the cap, adds one closing note instead and then nothing.
void addIssue(std::vector<LoadIssue>& issues, LoadIssue issue);
bool issuesFull(const std::vector<LoadIssue>& issues);
// Orders issues by file (in the order files were first named), then line.
void sortIssues(std::vector<LoadIssue>& issues);

}  // namespace plat
