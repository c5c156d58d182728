#pragma once
// Reading the animation content files (controllers, clips, avatars): JSON
// with comments, parsed by plat::parseJsonFile; every problem becomes a
// LoadIssue naming the file, the line and where in the file it is
// ("layer 'Base', state 'Open'").
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node.h"
#include "platform/scene/file/load_issue.h"

namespace plat {

class ContentReader {
 public:
  ContentReader(std::string file, std::vector<LoadIssue>& issues);

  // Reads and parses the file; false (with issues) when it is missing or malformed.
  bool parse(Node& out);
  const std::string& file() const { return file_; }
  bool clean() const { return issues_.size() == issuesAtStart_; }

  void problem(const Node& at, std::string_view where, std::string message);

  // False (reported) unless `n` is an object; then reports every member
  // whose key is not in `allowed`, with the closest valid key.
  bool object(const Node& n, std::string_view where, std::initializer_list<std::string_view> allowed);
  // A member that must be a list; null when absent (reported if `required`) or not a list.
  const Node* list(const Node& object, std::string_view key, std::string_view where, bool required);

  // Optional members keep `out` when absent; required ones are reported.
  bool text(const Node& object, std::string_view key, std::string& out, std::string_view where, bool required = false);
  bool number(const Node& object, std::string_view key, float& out, std::string_view where, bool required = false);
  bool boolean(const Node& object, std::string_view key, bool& out, std::string_view where);

 private:
  std::string file_;
  std::vector<LoadIssue>& issues_;
  size_t issuesAtStart_;
};

// "layer 'Base'" and the like, for the `where` of a problem.
std::string placeName(std::string_view kind, std::string_view name);

// For asset loaders: each problem as one engine log line.
void logIssues(const std::vector<LoadIssue>& issues);

}  // namespace plat
