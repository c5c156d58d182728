/*
 * Exercises the preference store through its static calls and checks the same file from outside
 * through raw SQLite. Prefs, PlatformPrefs and the log are process-wide, so the fixture resets the
 * store to memory around each test and gives it a temporary folder of its own. A typical test
 * opens a file there, writes, then commits or reopens, and compares the values read back, the rows
 * a second connection sees and the engine lines in the log. Unusable files come from small maker
 * functions that run as parameters of one recovery test.
 */
#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/log.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string: the stream fails to open and its iterator equals the
// end iterator at once.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The temporary stream is destroyed at the end of the statement, so the
// bytes are flushed before the caller goes on.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A second connection to a store file, as another process would have.
class OtherConnection {
 public:
  explicit OtherConnection(const std::string& path) {
    // SQLITE_OPEN_CREATE lets this class also make a database from nothing, which
    // sqliteOfAnotherKind() needs. The check is an EXPECT because a fatal assertion returns from
    // its function, which a constructor does not allow.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
  }
  ~OtherConnection() { sqlite3_close(db_); }

  bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  // Counts the rows of both key spaces together. It returns -1 when the table does not exist, so a
  // missing table can't pass for an empty one.
  int64_t rowCount(const char* table = "prefs") {
    // An SQL parameter can't stand for a table name, so the name is joined into the text. Pass
    // only fixed names from the tests.
    const std::string sql = std::string("SELECT count(*) FROM ") + table;
    sqlite3_stmt* st = nullptr;
    int64_t n = -1;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
  }

  // The stored value of a game key, as text.
  std::optional<std::string> value(const std::string& key) {
    sqlite3_stmt* st = nullptr;
    std::optional<std::string> result;
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE space = 0 AND key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // No row gives nullopt. SQLite converts a number to text here, so 120 reads as "120". The
    // string is built from a C string and ends at the first NUL, so don't use this for values that
    // contain one.
    if (sqlite3_step(st) == SQLITE_ROW)
      result = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // Finalizing also ends the statement's read transaction, so a later call sees newer commits
    // and this connection keeps no lock in between.
    sqlite3_finalize(st);
    return result;
  }

 private:
  sqlite3* db_ = nullptr;
};

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() writes the unique name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char name[] = "/tmp/lifesim-prefs-test-XXXXXX";
    dir_ = mkdtemp(name);
    path_ = dir_ + "/prefs.sqlite";
    Prefs::useMemory();
    // Several tests count engine lines exactly, so the log is emptied last, after the switch to
    // memory.
    Log::clear();
  }
  void TearDown() override {
    // The store leaves the file before its folder is deleted, so the shared Prefs doesn't go on
    // using a path that is gone.
    Prefs::useMemory();
    fs::remove_all(dir_);
  }

  // Several tests call this with uncommitted writes, so they also require close() to save what is
  // pending. A failed ASSERT here returns only from this helper, and the test itself continues.
  void reopen() {
    Prefs::close();
    ASSERT_TRUE(Prefs::openFile(path_));
  }

  std::vector<std::string> engineLines() const {
    std::vector<std::string> found;
    for (const std::string& line : Log::lines())
      if (line.starts_with("[engine] preferences:")) found.push_back(line);
    return found;
  }

  // Files named "prefs.sqlite.corrupt-yyyymmddThhmmss".
  std::vector<std::string> keptAsideFiles() const {
    const std::string prefix = "prefs.sqlite.corrupt-";
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(prefix)) continue;
      const std::string stamp = name.substr(prefix.size());
      // The stamp has 8 digits, a T and 6 digits, 15 characters in all, with the T at index 8. A
      // side file such as one ending in "-wal" is longer and is not counted. The size is tested
      // first so that stamp[8] is in range.
      bool wellFormed = stamp.size() == 15 && stamp[8] == 'T';
      for (size_t i = 0; wellFormed && i < stamp.size(); ++i) wellFormed = i == 8 || std::isdigit(stamp[i]);
      if (wellFormed) found.push_back(entry.path().string());
    }
    return found;
  }

  std::string dir_, path_;
};

// Where the store is: only in memory, or saved and read back from a file.
enum class Store { Memory, FileReopened };

class PrefsReadTest : public PrefsTest, public ::testing::WithParamInterface<Store> {};

// The memory case needs no setup, because SetUp() has already selected memory. The file case
// repeats the same expectations after a round trip through disk.
TEST_P(PrefsReadTest, AbsentKeysAndOtherKindsReadAsTheFallback) {
  if (GetParam() == Store::FileReopened) {
    ASSERT_TRUE(Prefs::openFile(path_));
  }
  Prefs::setInt("i", 7);
  Prefs::setFloat("f", 2.5f);
  Prefs::setString("s", "text");
  if (GetParam() == Store::FileReopened) reopen();

  EXPECT_EQ(Prefs::getInt("absent"), 0);
  EXPECT_EQ(Prefs::getFloat("absent"), 0.0f);
  EXPECT_EQ(Prefs::getString("absent"), "");

  struct Case {
    const char* key;
    int32_t asInt;
    float asFloat;
    const char* asString;
  };
  const Case cases[] = {
      // Read with the fallbacks -1, -1.5f and "fallback".
      {"absent", -1, -1.5f, "fallback"},
      {"i", 7, -1.5f, "fallback"},
      {"f", -1, 2.5f, "fallback"},
      {"s", -1, -1.5f, "text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Prefs::getInt(c.key, -1), c.asInt);
    EXPECT_EQ(Prefs::getFloat(c.key, -1.5f), c.asFloat);
    EXPECT_EQ(Prefs::getString(c.key, "fallback"), c.asString);
  }
}

TEST_P(PrefsReadTest, SettingAnotherKindReplacesTheValue) {
  if (GetParam() == Store::FileReopened) {
    ASSERT_TRUE(Prefs::openFile(path_));
  }
  Prefs::setInt("k", 3);
  Prefs::setString("k", "three");
  // Both writes hold the number one, so only the kind differs. The float read below must still
  // give its fallback, which shows that numbers are not converted between kinds.
  Prefs::setFloat("j", 1.0f);
  Prefs::setInt("j", 1);
  if (GetParam() == Store::FileReopened) reopen();

  EXPECT_EQ(Prefs::getString("k"), "three");
  EXPECT_EQ(Prefs::getInt("k", -1), -1);
  EXPECT_EQ(Prefs::getInt("j"), 1);
  EXPECT_EQ(Prefs::getFloat("j", -1.0f), -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsReadTest, ::testing::Values(Store::Memory, Store::FileReopened),
                         [](const auto& info) { return info.param == Store::Memory ? "Memory" : "FileReopened"; });

TEST_F(PrefsTest, ReadingNeverCreatesAKey) {
  ASSERT_TRUE(Prefs::openFile(path_));
  Prefs::getInt("ghost");
  Prefs::getFloat("ghost", 1.0f);
  Prefs::getString("ghost", "boo");
  PlatformPrefs::getInt("ghost");
  EXPECT_FALSE(Prefs::has("ghost"));
  EXPECT_FALSE(PlatformPrefs::has("ghost"));
  // The commit would push any row left pending by the reads into the file. A count of 0 covers the
  // game's keys and the platform's.
  Prefs::commit();
  EXPECT_EQ(OtherConnection(path_).rowCount(), 0);
}

TEST_F(PrefsTest, ValuesSurviveCloseAndReopenExactly) {
  ASSERT_TRUE(Prefs::openFile(path_));
  // The length is given because construction from the literal alone would stop at the NUL and keep
  // just "a".
  const std::string withNul("a\0b", 3);
  Prefs::setInt("min", std::numeric_limits<int32_t>::min());
  Prefs::setInt("max", std::numeric_limits<int32_t>::max());
  // 0.1f has no exact binary form, and it is compared with plain equality below, so a store that
  // rounds through a short decimal text would fail.
  Prefs::setFloat("tenth", 0.1f);
  Prefs::setFloat("tiny", std::numeric_limits<float>::denorm_min());
  Prefs::setFloat("inf", std::numeric_limits<float>::infinity());
  // SQLite stores a bound NaN double as NULL, so NaN needs care in the store. It is checked with
  // isnan() because NaN is unequal even to itself.
  Prefs::setFloat("nan", std::nanf(""));
  Prefs::setString("empty", "");
  Prefs::setString("unicode", "Grüße, 世界");
  Prefs::setString("nul", withNul);
  Prefs::setInt("removed", 1);
  // "removed" is committed first so that its removal has a saved row to delete. That removal is
  // still pending when reopen() closes the store.
  Prefs::commit();
  Prefs::remove("removed");
  reopen();

  EXPECT_EQ(Prefs::getInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Prefs::getInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Prefs::getFloat("tenth"), 0.1f);
  EXPECT_EQ(Prefs::getFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(Prefs::getFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(Prefs::getFloat("nan")));
  // A saved empty string has to stay distinct from an absent key, hence has() and a non-empty
  // fallback.
  EXPECT_TRUE(Prefs::has("empty"));
  EXPECT_EQ(Prefs::getString("empty", "fallback"), "");
  EXPECT_EQ(Prefs::getString("unicode"), "Grüße, 世界");
  EXPECT_EQ(Prefs::getString("nul"), withNul);
  EXPECT_FALSE(Prefs::has("removed"));
}

TEST_F(PrefsTest, CommitMakesWritesVisibleToAnotherConnectionBeforeClose) {
  ASSERT_TRUE(Prefs::openFile(path_));
  // This connection stays open throughout, so each check sees what another process would see while
  // the store is in use.
  OtherConnection other(path_);
  Prefs::setInt("coins", 120);
  Prefs::setString("name", "Ada");
  EXPECT_EQ(other.value("coins"), std::nullopt) << "written before the frame's commit";

  Prefs::commit();
  EXPECT_EQ(other.value("coins"), "120");
  EXPECT_EQ(other.value("name"), "Ada");

  Prefs::remove("coins");
  Prefs::commit();
  EXPECT_EQ(other.value("coins"), std::nullopt);
}

TEST_F(PrefsTest, KilledProcessKeepsWhatItCommitted) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Prefs::openFile(path_);
    Prefs::setInt("saved", 1);
    Prefs::commit();
    Prefs::setInt("unsaved", 2);  // never committed
    // SIGKILL can't be caught, so no destructor or exit handler runs and close() gets no chance to
    // save the pending write.
    raise(SIGKILL);
  }
  int status = 0;
  // Waiting until the child is gone means its file locks are released before the parent opens the
  // store.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  ASSERT_TRUE(Prefs::openFile(path_));
  EXPECT_EQ(Prefs::getInt("saved"), 1);
  EXPECT_FALSE(Prefs::has("unsaved"));
}

TEST_F(PrefsTest, RemoveAllClearsTheGameKeysButNotTheEngines) {
  ASSERT_TRUE(Prefs::openFile(path_));
  Prefs::setInt("a", 1);
  Prefs::setInt("b", 2);
  PlatformPrefs::setFloat("volume", 0.5f);
  Prefs::commit();
  // The wipe and the later write are pending together and must be applied in order. Wiping after
  // writing would lose "c".
  Prefs::removeAll();
  Prefs::setInt("c", 3);  // written after the wipe, in the same frame
  reopen();

  EXPECT_FALSE(Prefs::has("a"));
  EXPECT_FALSE(Prefs::has("b"));
  EXPECT_EQ(Prefs::getInt("c"), 3);
  EXPECT_EQ(PlatformPrefs::getFloat("volume"), 0.5f);
}

TEST_F(PrefsTest, PlatformAndGameKeysNeverCollide) {
  ASSERT_TRUE(Prefs::openFile(path_));
  Prefs::setInt("volume", 3);
  PlatformPrefs::setString("volume", "engine");
  PlatformPrefs::setInt("engineOnly", 1);
  reopen();

  EXPECT_EQ(Prefs::getInt("volume"), 3);
  EXPECT_EQ(PlatformPrefs::getString("volume"), "engine");
  EXPECT_FALSE(Prefs::has("engineOnly"));

  // Removing a key in one space must leave the key of the same name in the other.
  PlatformPrefs::remove("volume");
  reopen();
  EXPECT_EQ(Prefs::getInt("volume"), 3);
  EXPECT_FALSE(PlatformPrefs::has("volume"));
}

TEST_F(PrefsTest, KeysAndValuesWithQuotesAndSqlAreStoredLiterally) {
  const std::vector<std::string> keys = {
      "it's", "say \"hi\"", "'); DROP TABLE prefs; --", "a%", "_", "x' OR '1'='1", "semi;colon", "",
  };
  ASSERT_TRUE(Prefs::openFile(path_));
  Prefs::setInt("abc", 1);  // what "a%" and "_" would match as patterns
  for (const std::string& key : keys) Prefs::setString(key, key + " = 'value'; DELETE FROM prefs;");
  reopen();

  // Eight odd keys, the empty one among them, and "abc" make 9 rows. A lower count means that a
  // key was merged or that its text ran as SQL.
  EXPECT_EQ(OtherConnection(path_).rowCount(), static_cast<int64_t>(keys.size() + 1));
  EXPECT_EQ(Prefs::getInt("abc"), 1);
  for (const std::string& key : keys)
    EXPECT_EQ(Prefs::getString(key), key + " = 'value'; DELETE FROM prefs;") << key;

  // Taken as a pattern, "a%" would delete "abc" too.
  Prefs::remove("a%");
  Prefs::remove("_");
  reopen();
  EXPECT_EQ(Prefs::getInt("abc"), 1);
  EXPECT_FALSE(Prefs::has("a%"));
}

// A file that is no usable store, made by one of these.
struct BadStore {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  void (*make)(const std::string& path);
};
// GoogleTest finds this by argument type and prints the short name in place of the struct's raw
// bytes.
void PrintTo(const BadStore& store, std::ostream* out) { *out << store.name; }

void garbageWithSideFiles(const std::string& path) {
  std::string bytes(4096, '\0');
  // A repeatable pattern of 11, 48, 85 and so on. It doesn't begin with SQLite's header text, so
  // the file can't be taken for a database.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
  writeBytes(path, bytes);
  writeBytes(path + "-wal", "not a log either");
}

void sqliteOfAnotherKind(const std::string& path) {
  // The connection closes at the end of the function, leaving a valid database that has no prefs
  // table.
  OtherConnection other(path);
  other.exec("CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('ada', 9)");
}

void damagedStore(const std::string& path) {
  Prefs::openFile(path);  // a store of ours with a few pages of rows
  for (int i = 0; i < 400; ++i) Prefs::setString("key" + std::to_string(i), std::string(40, 'v'));
  // Closing comes before reading the bytes so that the rows are in the file. The 400 values of 40
  // characters take at least 16000 bytes, so the file reaches well past the range damaged below.
  Prefs::close();
  std::string bytes = readBytes(path);
  // Overwrites 192 bytes from offset 4104 and leaves the first 4096 alone. The SQLite header stays
  // valid, so the damage has to be found beyond it.
  for (size_t i = 4096 + 8; i < 4096 + 200 && i < bytes.size(); ++i) bytes[i] = '\xA5';
  writeBytes(path, bytes);
  // Building the store must not add to the single engine line the test expects.
  Log::clear();
}

class BadStoreTest : public PrefsTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(BadStoreTest, IsKeptAsideAndAFreshStoreBegins) {
  GetParam().make(path_);
  // The bytes are read before openFile(), which moves the bad file away and puts a new store at
  // the same path.
  const std::string original = readBytes(path_);
  const std::string originalWal = fs::exists(path_ + "-wal") ? readBytes(path_ + "-wal") : "";

  ASSERT_TRUE(Prefs::openFile(path_));

  const std::vector<std::string> kept = keptAsideFiles();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readBytes(kept[0]), original);
  if (!originalWal.empty()) {
    EXPECT_EQ(readBytes(kept[0] + "-wal"), originalWal);
  }

  const std::vector<std::string> lines = engineLines();
  ASSERT_EQ(lines.size(), 1u);
  // The line quotes a reason in brackets, and that text must not split the log entry.
  EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
  EXPECT_TRUE(lines[0].starts_with("[engine] preferences: " + path_ + " is not a readable store (")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("; kept it as " + kept[0] + " and started with defaults")) << lines[0];

  // The damaged store did hold "key1", so this shows that rows are not salvaged from it.
  EXPECT_FALSE(Prefs::has("key1"));
  Prefs::setInt("fresh", 1);
  reopen();
  EXPECT_EQ(Prefs::getInt("fresh"), 1);
  // Reopening the fresh store must log nothing and set nothing aside, so the count stays at one.
  EXPECT_EQ(engineLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BadStoreTest,
                         ::testing::Values(BadStore{"Garbage", garbageWithSideFiles},
                                           BadStore{"AnotherSchema", sqliteOfAnotherKind},
                                           BadStore{"DamagedPage", damagedStore}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, KeptAsideDatabaseOfAnotherKindStillHoldsItsData) {
  sqliteOfAnotherKind(path_);
  ASSERT_TRUE(Prefs::openFile(path_));
  ASSERT_EQ(keptAsideFiles().size(), 1u);
  EXPECT_EQ(OtherConnection(keptAsideFiles()[0]).rowCount("scores"), 1);
}

TEST_F(PrefsTest, StoreThatCannotBeMadeFallsBackToMemory) {
  writeBytes(dir_ + "/file", "a file, not a folder");
  // A regular file stands where a folder is needed, so creating the path fails whatever the user's
  // permissions.
  const std::string impossible = dir_ + "/file/prefs.sqlite";

  EXPECT_FALSE(Prefs::openFile(impossible));
  const std::vector<std::string> lines = engineLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(impossible), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("in memory"), std::string::npos) << lines[0];

  Prefs::setInt("still", 5);
  // With no file behind the store, a commit must neither log again nor drop the value.
  Prefs::commit();
  EXPECT_EQ(Prefs::getInt("still"), 5);
  EXPECT_EQ(engineLines().size(), 1u);
}

TEST_F(PrefsTest, FailedCommitLogsOnceAndRetriesWithTheSameWrites) {
  ASSERT_TRUE(Prefs::openFile(path_));
  OtherConnection locker(path_);
  ASSERT_TRUE(locker.exec("BEGIN IMMEDIATE"));  // holds the write lock

  Prefs::setInt("coins", 7);
  Prefs::commit();
  Prefs::setInt("gems", 2);
  Prefs::commit();
  // Two commits have failed but only the first is logged, so a lasting failure doesn't fill the
  // log each frame.
  ASSERT_EQ(engineLines().size(), 1u);
  EXPECT_TRUE(engineLines()[0].starts_with("[engine] preferences: could not save to " + path_)) << engineLines()[0];
  EXPECT_EQ(Prefs::getInt("coins"), 7);

  ASSERT_TRUE(locker.exec("ROLLBACK"));
  // Nothing new was set since the lock went, so both values must come from writes kept after the
  // failed commits.
  Prefs::commit();
  EXPECT_EQ(locker.value("coins"), "7");
  EXPECT_EQ(locker.value("gems"), "2");
  EXPECT_EQ(engineLines().size(), 2u);  // and one saying it works again
}

TEST_F(PrefsTest, DefaultPathFollowsXdgDataHomeAndMakesTheFolder) {
  const char* before = getenv("XDG_DATA_HOME");
  // Copied because setenv() may invalidate the pointer that getenv() returned.
  const std::string saved = before ? before : "";
  setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  const std::string path = Prefs::defaultPath();
  // Restored before the checks, so a failure can't leave later tests with the changed variable. An
  // unset variable is unset again and not made empty.
  if (before) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(path, dir_ + "/lifesim/prefs.sqlite");
  EXPECT_TRUE(fs::is_directory(dir_ + "/lifesim"));
}

}  // namespace
}  // namespace plat
