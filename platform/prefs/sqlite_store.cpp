#include "platform/prefs/prefs_store.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

namespace plat {
namespace {

// Marks a SQLite file as this game's preferences ("LSIM").
constexpr int64_t kApplicationId = 0x4C53494D;
constexpr int64_t kSchemaVersion = 1;
// Opening may wait for a moment on another connection; saving never waits
// (a busy store is simply tried again at the next frame).
constexpr int kOpenBusyTimeoutMs = 1000;

// Space 0 holds the game's keys, space 1 the engine's own.
constexpr std::string_view kCreateTable = R"(
  CREATE TABLE prefs (
    space INTEGER NOT NULL CHECK (space IN (0, 1)),
    key   TEXT    NOT NULL,
    kind  TEXT    NOT NULL CHECK (kind IN ('int', 'float', 'text')),
    value,
    PRIMARY KEY (space, key)
  ) WITHOUT ROWID)";

struct Failure {
  PrefsStore::Problem problem;
  std::string reason;
};
using Check = std::optional<Failure>;

// Problems met while reading a file that is there.
PrefsStore::Problem problemOf(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_CANTOPEN:
      return PrefsStore::Problem::BadFile;
    default:  // busy, out of memory, I/O: nothing says the file is bad
      return PrefsStore::Problem::Unavailable;
  }
}

Failure readFailure(sqlite3* db, int code) { return {problemOf(code), sqliteError(db)}; }
Failure readFailure(sqlite3* db) { return readFailure(db, sqlite3_errcode(db)); }
Failure badFile(std::string reason) { return {PrefsStore::Problem::BadFile, std::move(reason)}; }
Failure unavailable(sqlite3* db) { return {PrefsStore::Problem::Unavailable, sqliteError(db)}; }

// Runs a statement of one row and one column and returns that value.
Check queryInt(sqlite3* db, std::string_view sql, int64_t& out) {
  SqliteStatement st(db, sql);
  if (!st.ok()) return readFailure(db);
  const int rc = st.step();
  if (rc != SQLITE_ROW) return readFailure(db, rc);
  out = sqlite3_column_int64(st.get(), 0);
  return {};
}

Check checkIntegrity(sqlite3* db) {
  SqliteStatement st(db, "PRAGMA integrity_check(1)");
  if (!st.ok()) return readFailure(db);
  const int rc = st.step();
  if (rc != SQLITE_ROW) return readFailure(db, rc);
  if (st.text(0) == "ok") return {};
  std::string found(st.text(0));  // may run over several lines; the log wants one
  std::replace(found.begin(), found.end(), '\n', ' ');
  return badFile("integrity check failed: " + found);
}

// Tells an empty database from one of ours, and refuses anything else.
Check checkIdentity(sqlite3* db, bool& isEmpty) {
  int64_t tables = 0, applicationId = 0, version = 0;
  if (Check c = queryInt(db, "SELECT count(*) FROM sqlite_schema", tables)) return c;
  if (Check c = checkIntegrity(db)) return c;
  if (Check c = queryInt(db, "PRAGMA application_id", applicationId)) return c;
  if (Check c = queryInt(db, "PRAGMA user_version", version)) return c;
  isEmpty = tables == 0;
  if (isEmpty) return {};
  if (applicationId != kApplicationId) return badFile("it is a SQLite database of another kind");
  if (version != kSchemaVersion)
    return badFile("its schema version is " + std::to_string(version) + ", this game reads " +
                   std::to_string(kSchemaVersion));
  return {};
}

std::optional<PrefValue> rowValue(const SqliteStatement& st) {
  sqlite3_stmt* row = st.get();
  const std::string_view kind = st.text(2);
  if (kind == "int") return static_cast<int32_t>(sqlite3_column_int64(row, 3));
  if (kind == "float") {
    // SQLite keeps a NaN as NULL.
    if (sqlite3_column_type(row, 3) == SQLITE_NULL) return std::nanf("");
    return static_cast<float>(sqlite3_column_double(row, 3));
  }
  if (kind == "text") return std::string(st.text(3));
  return std::nullopt;
}

Check loadValues(sqlite3* db, PrefTables& out) {
  SqliteStatement st(db, "SELECT space, key, kind, value FROM prefs");
  if (!st.ok()) return badFile("it has no preferences table of the expected shape");
  int rc;
  while ((rc = st.step()) == SQLITE_ROW) {
    const int64_t space = sqlite3_column_int64(st.get(), 0);
    std::optional<PrefValue> value = rowValue(st);
    if (space < 0 || space >= static_cast<int64_t>(kPrefSpaceCount) || !value)
      return badFile("it holds a row that is no preference");
    out[static_cast<size_t>(space)].emplace(std::string(st.text(1)), std::move(*value));
  }
  if (rc != SQLITE_DONE) return readFailure(db, rc);
  return {};
}

// Reads a file that is there through a read-only connection, so that a file
// then kept aside stays exactly as it was found: closing a read-write
// connection may fold the -wal side file into it, or delete it.
Check readExisting(const std::string& path, PrefTables& values, bool& isEmpty) {
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  SqliteDb db(handle);  // SQLite hands back a handle to close even when opening fails
  if (rc != SQLITE_OK) return readFailure(db.get(), rc);
  sqlite3_busy_timeout(db.get(), kOpenBusyTimeoutMs);
  if (Check c = checkIdentity(db.get(), isEmpty)) return c;
  if (isEmpty) return {};
  return loadValues(db.get(), values);
}

bool exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

Check useWriteAheadLog(sqlite3* db) {
  SqliteStatement st(db, "PRAGMA journal_mode = WAL");
  if (!st.ok() || st.step() != SQLITE_ROW) return unavailable(db);
  if (st.text(0) != "wal")
    return Failure{PrefsStore::Problem::Unavailable, "cannot keep a write-ahead log beside it"};
  if (!exec(db, "PRAGMA synchronous = NORMAL")) return unavailable(db);
  return {};
}

Check createSchema(sqlite3* db) {
  const std::string sql = "BEGIN IMMEDIATE;" + std::string(kCreateTable) +
                          ";PRAGMA application_id = " + std::to_string(kApplicationId) +
                          ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
  if (!exec(db, sql)) return unavailable(db);
  return {};
}

void bindValue(SqliteStatement& st, int kindIndex, const PrefValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) {
    st.bind(kindIndex, std::string_view("int"));
    st.bind(kindIndex + 1, static_cast<int64_t>(*i));
  } else if (const auto* f = std::get_if<float>(&value)) {
    st.bind(kindIndex, std::string_view("float"));
    st.bind(kindIndex + 1, static_cast<double>(*f));
  } else {
    st.bind(kindIndex, std::string_view("text"));
    st.bind(kindIndex + 1, std::string_view(std::get<std::string>(value)));
  }
}

}  // namespace

PrefsStore::Opened PrefsStore::open(const std::string& path) {
  auto failed = [](Failure f) {
    Opened result;
    result.problem = f.problem;
    result.reason = std::move(f.reason);
    return result;
  };

  Opened opened;
  std::error_code ignored;
  bool isEmpty = true;
  if (std::filesystem::exists(path, ignored))
    if (Check c = readExisting(path, opened.values, isEmpty)) return failed(std::move(*c));

  // The file is good (or new) from here on: a failure leaves it as it is.
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
  SqliteDb db(handle);
  if (rc != SQLITE_OK) return failed(unavailable(db.get()));
  sqlite3_busy_timeout(db.get(), kOpenBusyTimeoutMs);
  if (Check c = useWriteAheadLog(db.get())) return failed(std::move(*c));
  if (isEmpty)
    if (Check c = createSchema(db.get())) return failed(std::move(*c));
  sqlite3_busy_timeout(db.get(), 0);

  opened.store.reset(new PrefsStore(path, std::move(db)));
  if (!opened.store->prepareWrites()) return failed(unavailable(opened.store->db_.get()));
  return opened;
}

bool PrefsStore::prepareWrites() {
  sqlite3* db = db_.get();
  upsert_ = SqliteStatement(db, "INSERT OR REPLACE INTO prefs (space, key, kind, value) VALUES (?1, ?2, ?3, ?4)");
  removeKey_ = SqliteStatement(db, "DELETE FROM prefs WHERE space = ?1 AND key = ?2");
  removeSpace_ = SqliteStatement(db, "DELETE FROM prefs WHERE space = ?1");
  return upsert_.ok() && removeKey_.ok() && removeSpace_.ok();
}

bool PrefsStore::applyTo(size_t space, const PendingWrites::Space& writes) {
  const auto spaceId = static_cast<int64_t>(space);
  if (writes.removeAll) {
    removeSpace_.bind(1, spaceId);
    if (!removeSpace_.run()) return false;
  }
  for (const auto& [key, value] : writes.keys) {
    SqliteStatement& st = value ? upsert_ : removeKey_;
    st.bind(1, spaceId);
    st.bind(2, std::string_view(key));
    if (value) bindValue(st, 3, *value);
    if (!st.run()) return false;
  }
  return true;
}

bool PrefsStore::save(const PendingWrites& writes, std::string& error) {
  sqlite3* db = db_.get();
  bool ok = exec(db, "BEGIN IMMEDIATE");
  for (size_t space = 0; ok && space < kPrefSpaceCount; ++space) ok = applyTo(space, writes.spaces[space]);
  if (ok) ok = exec(db, "COMMIT");
  if (ok) return true;
  error = sqliteError(db);
  if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");  // only when a transaction is open
  return false;
}

}  // namespace plat
