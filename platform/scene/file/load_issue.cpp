/*
 * Keeps the problems found while loading in one list with a ceiling. addIssue appends up to the
 * ceiling, then adds a single closing note and drops what follows; sortIssues relies on that note
 * being the last entry.
 */
#include "platform/scene/file/load_issue.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/scene/file/issue_list.h"

namespace plat {

std::string LoadIssue::text() const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line);
  if (line > 0 && column > 0) out += ":" + std::to_string(column);
  for (const std::string* part : {&objectPath, &field})
    if (!part->empty()) out += (out.empty() ? "" : ": ") + *part;
  return out + (out.empty() ? "" : ": ") + message;
}

// Full is one past the limit, because the entry at index kMaxLoadIssues is the closing note.
bool issuesFull(const std::vector<LoadIssue>& issues) { return issues.size() > kMaxLoadIssues; }

void addIssue(std::vector<LoadIssue>& issues, LoadIssue issue) {
  if (issuesFull(issues)) return;
  if (issues.size() == kMaxLoadIssues) {
    issue.message = "more problems follow; stopped listing after " + std::to_string(kMaxLoadIssues);
    issue.objectPath.clear();
    issue.field.clear();
  }
  issues.push_back(std::move(issue));
}

void sortIssues(std::vector<LoadIssue>& issues) {
  std::unordered_map<std::string, size_t> fileRank;
  // Files rank by first appearance: emplace ignores repeats, so A, B, A gives A 0 and B 1.
  for (const LoadIssue& i : issues) fileRank.emplace(i.file, fileRank.size());
  auto last = issues.end() - (issuesFull(issues) ? 1 : 0);  // the closing note stays last
  std::stable_sort(issues.begin(), last, [&](const LoadIssue& a, const LoadIssue& b) {
    return std::pair(fileRank[a.file], a.line) < std::pair(fileRank[b.file], b.line);
  });
}

}  // namespace plat
