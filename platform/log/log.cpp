/*
 * Keeps recent lines in one LogState shared by the whole program. write and engine both go through
 * store, which echoes, appends and trims under the mutex and then calls the listener; the searches
 * and setters take the same mutex.
 */
#include "platform/log/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace plat {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<std::string> lines;
  size_t capacity = 10000;
  bool echo = false;
  Log::Listener listener;
};

// Built on first use, so that code running before main() can log.
LogState& state() {
  // A local static is built once even when several threads arrive together.
  static LogState s;
  return s;
}

void dropOverCapacity(LogState& s) {
  while (s.lines.size() > s.capacity) s.lines.pop_front();
}

void store(std::string line) {
  LogState& s = state();
  Log::Listener listener;
  {
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    // Copied under the lock, so that setListener can replace the original while this copy is being
    // called.
    listener = s.listener;
    s.lines.push_back(line);
    // With a capacity of 0 the new line is dropped at once, though the listener still gets it.
    dropOverCapacity(s);
  }
  // Outside the lock: a listener may itself write to the log.
  if (listener) listener(line);
}

}  // namespace

void Log::write(std::string_view line) { store(std::string(line)); }

void Log::engine(std::string_view line) {
  // The prefix becomes part of the line, so seen and count match an engine line only when given it
  // too.
  std::string stored = "[engine] ";
  stored += line;
  store(std::move(stored));
}

const std::deque<std::string>& Log::lines() { return state().lines; }

bool Log::seen(std::string_view whole) { return count(whole) > 0; }

bool Log::seenPrefix(std::string_view prefix) {
  std::lock_guard lock(state().mutex);
  const auto& lines = state().lines;
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.starts_with(prefix); });
}

size_t Log::count(std::string_view whole) {
  std::lock_guard lock(state().mutex);
  const auto& lines = state().lines;
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), whole));
}

void Log::clear() {
  std::lock_guard lock(state().mutex);
  state().lines.clear();
}

void Log::setEcho(bool toStderr) {
  std::lock_guard lock(state().mutex);
  state().echo = toStderr;
}

void Log::setCapacity(size_t lines) {
  std::lock_guard lock(state().mutex);
  state().capacity = lines;
  // Trims now rather than at the next write.
  dropOverCapacity(state());
}

void Log::setListener(Listener listener) {
  std::lock_guard lock(state().mutex);
  state().listener = std::move(listener);
}

}  // namespace plat
