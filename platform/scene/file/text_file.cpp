/*
 * Reads a regular file into a string in one go, with its size checked before memory is reserved.
 * Each failure adds one issue and returns false.
 */
#include "platform/scene/file/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/content.h"
#include "platform/scene/file/issue_list.h"
#include "platform/scene/file/json_text.h"

namespace plat {

bool readTextFile(const std::string& file, std::string& text, std::vector<LoadIssue>& issues) {
  // Returns false itself, so an exit can report and leave in one statement.
  auto fail = [&](const std::string& why) {
    LoadIssue issue;
    issue.file = file;
    issue.message = why;
    addIssue(issues, std::move(issue));
    return false;
  };
  text.clear();
  const std::string path = Content::resolve(file);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(std::string("cannot read it (") + std::strerror(errno) + ")");
  struct stat info {};
  // Asks the open descriptor, not the path, so type and size belong to the very file that is read
  // below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail("cannot read it (not a regular file)");
  }
  if (static_cast<size_t>(info.st_size) > kMaxJsonBytes) {
    ::close(fd);
    return fail("the file is larger than " + std::to_string(kMaxJsonBytes >> 20) + " MB");
  }
  text.resize(static_cast<size_t>(info.st_size));
  size_t got = 0;
  // Keeps the error number past the close, which may overwrite errno. An interrupted read (EINTR)
  // does not count and is tried again.
  int readError = 0;
  // Stops at the size seen above even if the file grows meanwhile.
  while (got < text.size() && readError == 0) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n > 0) got += static_cast<size_t>(n);
    else if (n == 0) break;  // it shrank: taken as read
    else if (errno != EINTR) readError = errno;
  }
  ::close(fd);
  if (readError != 0) return fail(std::string("cannot read it (") + std::strerror(readError) + ")");
  // Cuts off the zero bytes that resize put in when fewer bytes arrived than expected.
  text.resize(got);
  return true;
}

}  // namespace plat
