#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/prefs/prefs_store.h"

namespace plat {
namespace {

// Marks a SQLite file as this game's preferences ("LSIM").
constexpr int64_t kApplicationId = 0x4C53494D;
constexpr int64_t kSchemaVersion = 1;
// Opening may wait for a moment on another connection; saving never waits
// (a busy store is simply tried again at the next frame).
constexpr int kOpenBusyTimeoutMs = 1000;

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

PrefsStore::Problem problemOf(int code, bool fileExisted) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return PrefsStore::Problem::BadFile;
    case SQLITE_CANTOPEN:
      return fileExisted ? PrefsStore::Problem::BadFile : PrefsStore::Problem::Unavailable;
    default:
      return PrefsStore::Problem::Unavailable;
  }
}

Failure sqliteFailure(sqlite3* db, int code, bool fileExisted) {
  return {problemOf(code, fileExisted), sqliteError(db)};
}

Failure badFile(std::string reason) { return {PrefsStore::Problem::BadFile, std::move(reason)}; }

// Runs a statement of one row and one column and returns that value.
Check queryInt(sqlite3* db, std::string_view sql, bool fileExisted, int64_t& out) {
  SqliteStatement st(db, sql);
  if (!st.ok()) return sqliteFailure(db, sqlite3_errcode(db), fileExisted);
  const int rc = st.step();
  if (rc != SQLITE_ROW) return sqliteFailure(db, rc, fileExisted);
  out = sqlite3_column_int64(st.get(), 0);
  return {};
}

Check checkIntegrity(sqlite3* db, bool fileExisted) {
  SqliteStatement st(db, "PRAGMA integrity_check(1)");
  if (!st.ok()) return sqliteFailure(db, sqlite3_errcode(db), fileExisted);
  const int rc = st.step();
  if (rc != SQLITE_ROW) return sqliteFailure(db, rc, fileExisted);
  if (st.text(0) != "ok") return badFile("integrity check failed: " + std::string(st.text(0)));
  return {};
}

// Tells a new, empty database from one of ours, and refuses anything else.
// Only reads, so that a file of another kind is kept aside unchanged.
Check inspect(sqlite3* db, bool fileExisted, bool& isNew) {
  int64_t tables = 0, applicationId = 0, version = 0;
  if (Check c = queryInt(db, "SELECT count(*) FROM sqlite_schema", fileExisted, tables)) return c;
  if (Check c = checkIntegrity(db, fileExisted)) return c;
  if (Check c = queryInt(db, "PRAGMA application_id", fileExisted, applicationId)) return c;
  if (Check c = queryInt(db, "PRAGMA user_version", fileExisted, version)) return c;
  isNew = tables == 0;
  if (isNew) return {};
  if (applicationId != kApplicationId) return badFile("it is a SQLite database of another kind");
  if (version != kSchemaVersion)
    return badFile("its schema version is " + std::to_string(version) + ", this game reads " +
                   std::to_string(kSchemaVersion));
  return {};
}

Check exec(sqlite3* db, const std::string& sql, bool fileExisted) {
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return sqliteFailure(db, rc, fileExisted);
  return {};
}

Check useWriteAheadLog(sqlite3* db, bool fileExisted) {
  SqliteStatement st(db, "PRAGMA journal_mode = WAL");
  if (!st.ok()) return sqliteFailure(db, sqlite3_errcode(db), fileExisted);
  const int rc = st.step();
  if (rc != SQLITE_ROW) return sqliteFailure(db, rc, fileExisted);
  if (st.text(0) != "wal")
    return Failure{PrefsStore::Problem::Unavailable, "cannot keep a write-ahead log beside it"};
  return exec(db, "PRAGMA synchronous = NORMAL", fileExisted);
}

Check createSchema(sqlite3* db, bool fileExisted) {
  return exec(db,
              "BEGIN IMMEDIATE;" + std::string(kCreateTable) +
                  ";PRAGMA application_id = " + std::to_string(kApplicationId) +
                  ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;",
              fileExisted);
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

Check loadValues(sqlite3* db, bool fileExisted, PrefTables& out) {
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
  if (rc != SQLITE_DONE) return sqliteFailure(db, rc, fileExisted);
  return {};
}

void bindValue(SqliteStatement& st, int kindIndex, const PrefValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) {
    st.bind(kindIndex, "int");
    st.bind(kindIndex + 1, static_cast<int64_t>(*i));
  } else if (const auto* f = std::get_if<float>(&value)) {
    st.bind(kindIndex, "float");
    st.bind(kindIndex + 1, static_cast<double>(*f));
  } else {
    st.bind(kindIndex, "text");
    st.bind(kindIndex + 1, std::string_view(std::get<std::string>(value)));
  }
}

}  // namespace

PrefsStore::Opened PrefsStore::open(const std::string& path) {
  std::error_code ignored;
  const bool existed = std::filesystem::exists(path, ignored);
  auto failed = [](Failure f) {
    Opened result;
    result.problem = f.problem;
    result.reason = std::move(f.reason);
    return result;
  };

  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
  SqliteDb db(handle);  // SQLite hands back a handle to close even when opening fails
  if (rc != SQLITE_OK) return failed(sqliteFailure(db.get(), rc, existed));
  sqlite3_busy_timeout(db.get(), kOpenBusyTimeoutMs);

  bool isNew = false;
  Opened opened;
  if (Check c = inspect(db.get(), existed, isNew)) return failed(std::move(*c));
  if (Check c = useWriteAheadLog(db.get(), existed)) return failed(std::move(*c));
  if (isNew)
    if (Check c = createSchema(db.get(), existed)) return failed(std::move(*c));
  if (Check c = loadValues(db.get(), existed, opened.values)) return failed(std::move(*c));
  sqlite3_busy_timeout(db.get(), 0);

  opened.store.reset(new PrefsStore(path, std::move(db)));
  if (!opened.store->prepareWrites())
    return failed({Problem::Unavailable, sqliteError(opened.store->db_.get())});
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
  bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    error = sqliteError(db);
    return false;
  }
  for (size_t space = 0; ok && space < kPrefSpaceCount; ++space) ok = applyTo(space, writes.spaces[space]);
  if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    error = sqliteError(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return ok;
}

}  // namespace plat
