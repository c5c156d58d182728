#pragma once
// The file that keeps the preferences: one SQLite database (WAL journal,
// synchronous=NORMAL, so a killed process loses nothing it committed) with a
// single table of (space, key, kind, value).
#include <memory>
#include <string>

#include "platform/prefs/pref_types.h"
#include "platform/prefs/sqlite_statement.h"

namespace plat {

class PrefsStore {
 public:
  enum class Problem {
    None,
    BadFile,      // the file is there but is no usable store (garbage, another schema, damaged)
    Unavailable,  // no store can be had now (no folder, disk full, locked); the file is left alone
  };
  struct Opened {
    std::unique_ptr<PrefsStore> store;  // null when it failed
    PrefTables values;
    Problem problem = Problem::None;
    std::string reason;  // why it failed, for the log
  };
  // Opens the store at `path`, making a new one where there is no file.
  static Opened open(const std::string& path);

  const std::string& path() const { return path_; }

  // Applies the writes in one transaction. On failure nothing is applied and
  // `error` says why.
  bool save(const PendingWrites& writes, std::string& error);

 private:
  PrefsStore(std::string path, SqliteDb db) : path_(std::move(path)), db_(std::move(db)) {}
  bool prepareWrites();
  bool applyTo(size_t space, const PendingWrites::Space& writes);

  std::string path_;
  SqliteDb db_;
  SqliteStatement upsert_, removeKey_, removeSpace_;
};

}  // namespace plat
