#pragma once
// The game's log: a ring of recent lines kept in memory (tests and the
// headless runner read it), echoed to stderr when asked.
//
//   plat::Log::write("player saved the game");
//   plat::Log::engine("audio: device lost");   // stored as "[engine] audio: device lost"
//
// Writing is safe from any thread. lines() hands out the ring itself: read it
// from the thread that writes (tests do).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

class Log {
 public:
  static void write(std::string_view line);
  static void engine(std::string_view line);

  static const std::deque<std::string>& lines();  // oldest first
  static bool seen(std::string_view whole);
  static bool seenPrefix(std::string_view prefix);
  static size_t count(std::string_view whole);
  static void clear();

  static void setEcho(bool toStderr);
  static void setCapacity(size_t lines);  // default 10000; the oldest lines are dropped

  // Called with every line as it is stored; an empty listener removes it.
  using Listener = std::function<void(std::string_view)>;
  static void setListener(Listener);
};

}  // namespace plat
