#pragma once
// Preferences: named values (a signed 32-bit integer, a float or a text) that
// outlive the game session.
//
//   plat::Prefs::setInt("tutorial.done", 1);
//   if (plat::Prefs::getInt("tutorial.done")) ...
//
// Reads come from a cache in memory and are cheap. Writes change the cache at
// once and are saved by commit(), which the engine calls at the end of every
// frame: the writes of one frame become durable together. An absent key, or a
// key holding another kind of value, reads as the fallback; reading never
// creates a key. Setting a key to another kind replaces its value.
//
// Call from the game thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

class Prefs {
 public:
  static void setInt(std::string_view key, int32_t value);
  static int32_t getInt(std::string_view key, int32_t fallback = 0);
  static void setFloat(std::string_view key, float value);
  static float getFloat(std::string_view key, float fallback = 0.0f);
  static void setString(std::string_view key, std::string_view value);
  static std::string getString(std::string_view key, std::string_view fallback = {});
  static bool has(std::string_view key);
  static void remove(std::string_view key);
  static void removeAll();  // the game's keys only; PlatformPrefs keeps its own

  // Saves the writes made since the last commit in one transaction. Without
  // writes it does nothing. When saving fails the writes stay queued and the
  // next commit tries again.
  static void commit();

  // Uses the SQLite file at `path`, loading what it holds. A file that is not
  // a usable store is kept aside under a new name and a fresh store is begun;
  // returns false when no file store could be had and preferences stay in
  // memory only. Values set before the call are replaced by the file's.
  static bool openFile(const std::string& path);
  // An empty store in memory, saved nowhere: the default, and what tests use.
  static void useMemory();
  // Commits and closes the file. The values stay readable; later writes are
  // kept in memory only.
  static void close();
  // $XDG_DATA_HOME/lifesim/prefs.sqlite, else ~/.local/share/lifesim/prefs.sqlite;
  // makes the folder.
  static std::string defaultPath();
};

// The engine's own preferences (platform sound volumes, advertisement state,
// ...), kept in the same store but apart from the game's keys, so that no
// game key can collide with them.
class PlatformPrefs {
 public:
  static void setInt(std::string_view key, int32_t value);
  static int32_t getInt(std::string_view key, int32_t fallback = 0);
  static void setFloat(std::string_view key, float value);
  static float getFloat(std::string_view key, float fallback = 0.0f);
  static void setString(std::string_view key, std::string_view value);
  static std::string getString(std::string_view key, std::string_view fallback = {});
  static bool has(std::string_view key);
  static void remove(std::string_view key);
};

}  // namespace plat
