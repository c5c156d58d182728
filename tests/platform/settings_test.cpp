/*
 * Checks Settings by writing small JSON files and reading them back through its static getters.
 * Tests that need files put them in a fresh temporary directory, call Settings::load and compare
 * values, and several also read the log to see what was reported. Settings, Log and the
 * environment belong to the whole process, so the fixture resets them around a test, and tests
 * sharing a process must run one after another. Values come from three layers: defaults, then the
 * user file, then what Settings::set stored. Secrets follow stricter rules about where they may
 * come from.
 */
#include "platform/settings/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log/log.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal. It returns a pointer into that array, which dir_ copies before the
    // array goes out of scope.
    char name[] = "/tmp/lifesim-settings-test-XXXXXX";
    dir_ = mkdtemp(name);
    // Only the paths are fixed here. Neither file exists until a test calls write.
    defaults_ = dir_ + "/defaults.json";
    user_ = dir_ + "/user.json";
    Settings::clear();
    Log::clear();
    // A password inherited from the shell would outrank the user file and change the results of
    // the secret tests.
    unsetenv("LIFESIM_MAIL_PASSWORD");
  }
  void TearDown() override {
    Settings::clear();
    unsetenv("LIFESIM_MAIL_PASSWORD");
    fs::remove_all(dir_);
  }

  // The temporary stream is destroyed at the end of its statement, so the text is on disk before
  // chmod runs. Setting the mode explicitly makes it independent of the umask and also changes a
  // file that already exists; the secret tests depend on the exact mode.
  static void write(const std::string& path, const std::string& text, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << text;
    chmod(path.c_str(), mode);
  }

  // Picks out the lines Settings wrote, so that a count of them is not upset by other modules
  // logging in between.
  std::vector<std::string> settingsLines() const {
    std::vector<std::string> found;
    for (const std::string& line : Log::lines())
      if (line.starts_with("[engine] settings:")) found.push_back(line);
    return found;
  }

  std::string dir_, defaults_, user_;
};

// The user's "links" object names only rateUs, yet privacy still reads from the defaults: nested
// objects are merged entry by entry, not replaced whole.
TEST_F(SettingsTest, UserFileOverridesDefaultsKeyByKey) {
  write(defaults_, R"({
    "links": {"rateUs": "https://shop/rate", "privacy": "https://shop/privacy"},
    "ads": {"gameId": "1234", "testMode": true}
  })");
  write(user_, R"({
    "links": {"rateUs": "https://mirror/rate"},
    "ads": {"gameId": null}
  })");
  ASSERT_TRUE(Settings::load(defaults_, user_));

  EXPECT_EQ(Settings::getString("links.rateUs"), "https://mirror/rate");
  EXPECT_EQ(Settings::getString("links.privacy"), "https://shop/privacy");  // the user left it alone
  EXPECT_FALSE(Settings::has("ads.gameId"));                                // null hides the default
  EXPECT_EQ(Settings::getString("ads.gameId", "none"), "none");
  EXPECT_TRUE(Settings::getBool("ads.testMode"));

  // A run-time value ranks above both files. The second load reads privacy from the defaults again
  // and must not let it win.
  Settings::set("links.privacy", "https://cli/privacy");
  EXPECT_EQ(Settings::getString("links.privacy"), "https://cli/privacy");
  ASSERT_TRUE(Settings::load(defaults_, user_));  // reloading keeps what was set at run time
  EXPECT_EQ(Settings::getString("links.privacy"), "https://cli/privacy");
}

TEST_F(SettingsTest, MissingUserFileLeavesTheDefaults) {
  write(defaults_, R"({"mail": {"host": "smtp.example.com"}})");
  EXPECT_TRUE(Settings::load(defaults_, dir_ + "/absent.json"));
  EXPECT_EQ(Settings::getString("mail.host"), "smtp.example.com");
  // Having no user file is a normal state, so load succeeds without a word in the log. A defaults
  // file that is not there is an error instead.
  EXPECT_TRUE(settingsLines().empty());
}

TEST_F(SettingsTest, DottedKeysReadAsEachKind) {
  write(defaults_, R"({
    "a": {"b": {"c": "deep"}},
    "mail": {"port": 587, "ratio": 1.5, "tls": false},
    "text": {"number": "42", "yes": "true", "word": "many"},
    "hosts": ["one", "two"],
    "flat.dotted": 7
  })");
  ASSERT_TRUE(Settings::load(defaults_, ""));
  // The value is stored as text, yet it must read as a number too, just as "42" from the file
  // does.
  Settings::set("cli.fps", "30");

  // One row reads the same key as all four kinds, and a column holding the fallback means the key
  // cannot be read as that kind. For mail.ratio, 1.5 reads as text and as a float, but getInt
  // gives -1 and does not cut it down to 1.
  struct Case {
    const char* key;
    const char* asString;
    int asInt;  // fallbacks: "fb", -1, -1.0f, and for bools both ways
    float asFloat;
    int asBool;  // 1, 0, or -1 for "gives the fallback"
  };
  // Array entries are reached by a number counted from zero, so hosts.1 is "two". The key
  // "flat.dotted" holds the dot in its own name and is found although there is no object called
  // "flat". Numbers do not turn into bools: mail.port gives the bool fallback.
  const Case cases[] = {
      {"a.b.c", "deep", -1, -1.0f, -1},
      {"mail.port", "587", 587, 587.0f, -1},
      {"mail.ratio", "1.5", -1, 1.5f, -1},
      {"mail.tls", "false", -1, -1.0f, 0},
      {"text.number", "42", 42, 42.0f, -1},
      {"text.yes", "true", -1, -1.0f, 1},
      {"text.word", "many", -1, -1.0f, -1},
      {"hosts.1", "two", -1, -1.0f, -1},
      {"flat.dotted", "7", 7, 7.0f, -1},
      {"cli.fps", "30", 30, 30.0f, -1},
      {"a.b", "fb", -1, -1.0f, -1},  // an object is no value
      {"absent", "fb", -1, -1.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Settings::getString(c.key, "fb"), c.asString);
    EXPECT_EQ(Settings::getInt(c.key, -1), c.asInt);
    EXPECT_EQ(Settings::getFloat(c.key, -1.0f), c.asFloat);
    if (c.asBool == -1) {
      // One call could not tell a stored true from the fallback true, so both fallbacks are tried
      // and each must come back.
      EXPECT_TRUE(Settings::getBool(c.key, true));
      EXPECT_FALSE(Settings::getBool(c.key, false));
    } else {
      // The fallback passed is the opposite of the expected answer: for asBool 1 it is false, for
      // 0 it is true. A getter that merely returned its fallback would fail.
      EXPECT_EQ(Settings::getBool(c.key, c.asBool == 0), c.asBool == 1);
    }
  }
}

// Comments stand before the object, behind a value and at the very end, where no line break closes
// the last one. The escaped quote in "say" does not end the string, so the slashes after it are
// still text.
TEST_F(SettingsTest, CommentsAreBlankedOnlyOutsideStrings) {
  write(defaults_,
        "// shipped defaults\n"
        "{\n"
        "  \"links\": {\"rateUs\": \"https://example.com//rate\"},  // a trailing note\n"
        "  \"say\": \"a \\\" // not a comment\"\n"
        "}\n"
        "// the end, without a line break");
  ASSERT_TRUE(Settings::load(defaults_, ""));
  EXPECT_EQ(Settings::getString("links.rateUs"), "https://example.com//rate");
  EXPECT_EQ(Settings::getString("say"), "a \" // not a comment");
}

TEST_F(SettingsTest, MalformedFileIsNamedWithLineAndColumnAndKeepsWhatWasLoaded) {
  struct Case {
    const char* text;
    const char* place;
  };
  const Case cases[] = {
      {"{\n  \"a\": 1\n  \"b\": 2\n}", "3:3"},                  // missing comma
      {"{\n  \"a\": 1,\n}", "3:1"},                             // trailing comma
      {"// it's \"quoted\n{\n  \"a\" 1\n}", "3:7"},             // a comment does not shift the place
      {"{\n  \"a\": \"abc\n}", "2:8"},                          // string not closed
      {"{\n  \"path\": \"C:\\game\"\n}", "2:14"},               // bad escape
      {"{\n  \"a\": tru\n}", "2:8"},                            // bad word
      {"{\n  \"a\": {\"b\": [1, 2]\n}", "1:1"},                 // the object left open
      {"{\n  \"a\": 1\n}\n}", "4:1"},                           // text after the end
      {"[1, 2]", "1:1"},                                        // not an object
      {"{\n  \"name\": \"caf\xE9\"\n}", "2:15"},                 // not UTF-8
      {"", "1:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Every row starts from nothing and loads a good pair first, so neither values nor log lines
    // of the previous row can satisfy the checks below.
    Settings::clear();
    Log::clear();
    write(defaults_, R"({"kept": "yes"})");
    write(user_, R"({"mine": "old"})");
    ASSERT_TRUE(Settings::load(defaults_, user_));

    write(user_, c.text);
    // The defaults file is still valid here, so the failure comes from the user file alone. A
    // failed load must leave the values of both files as they were.
    EXPECT_FALSE(Settings::load(defaults_, user_));
    const std::vector<std::string> lines = settingsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("[engine] settings: " + user_ + ":" + c.place + ": ")) << lines[0];
    EXPECT_EQ(Settings::getString("kept"), "yes");
    EXPECT_EQ(Settings::getString("mine"), "old") << "the user's values from before stay";
  }
}

TEST_F(SettingsTest, MissingDefaultsFileFailsNamingIt) {
  EXPECT_FALSE(Settings::load(dir_ + "/nowhere.json", ""));
  const std::vector<std::string> lines = settingsLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(dir_ + "/nowhere.json"), std::string::npos) << lines[0];
}

// The variable is set after load and still wins, so it is looked up when secret is called. The
// file has mode 0600 and would have been accepted, which makes this a test of precedence.
TEST_F(SettingsTest, SecretComesFromTheEnvironmentFirst) {
  write(defaults_, "{}");
  write(user_, R"({"mail": {"password": "from-file"}})", 0600);
  ASSERT_TRUE(Settings::load(defaults_, user_));
  setenv("LIFESIM_MAIL_PASSWORD", "from-env", 1);
  EXPECT_EQ(Settings::secretVariable("mail.password"), "LIFESIM_MAIL_PASSWORD");
  EXPECT_EQ(Settings::secret("mail.password"), "from-env");
}

TEST_F(SettingsTest, SecretComesFromAPrivateUserFile) {
  write(defaults_, "{}");
  write(user_, R"({"mail": {"password": "hunter2"}})", 0600);
  ASSERT_TRUE(Settings::load(defaults_, user_));
  EXPECT_EQ(Settings::secret("mail.password"), "hunter2");
  // A secret found nowhere is nullopt, not an empty string, and asking for it logs nothing.
  EXPECT_EQ(Settings::secret("mail.token"), std::nullopt);
  EXPECT_TRUE(settingsLines().empty());
}

// The content equals that of the private file above; only the mode differs. Loading still
// succeeds, and the refusal comes when the secret is asked for. The log line must give the path
// and the mode, but not the value.
TEST_F(SettingsTest, SecretIsRefusedFromAUserFileOthersCanRead) {
  write(defaults_, "{}");
  write(user_, R"({"mail": {"password": "hunter2"}})", 0644);
  ASSERT_TRUE(Settings::load(defaults_, user_));
  EXPECT_EQ(Settings::secret("mail.password"), std::nullopt);

  const std::vector<std::string> lines = settingsLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(user_), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("0644"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find("hunter2"), std::string::npos) << lines[0];
}

TEST_F(SettingsTest, SecretIsNeverTakenFromTheDefaults) {
  write(defaults_, R"({"mail": {"password": "shipped"}})");
  // The user file is private, so its mode cannot be the cause of the refusal.
  write(user_, "{}", 0600);
  ASSERT_TRUE(Settings::load(defaults_, user_));
  EXPECT_EQ(Settings::secret("mail.password"), std::nullopt);
}

TEST_F(SettingsTest, NoLogLineEverHoldsASecret) {
  write(defaults_, "{}");
  // The comma is left out right after the password, so parsing fails next to it, where an error
  // message quoting the text would give it away.
  write(user_, "{\"mail\": {\"password\": \"hunter2\" \"oops\": 1}}", 0644);  // malformed and open to others
  EXPECT_FALSE(Settings::load(defaults_, user_));
  write(user_, R"({"mail": {"password": "hunter2"}})", 0644);
  ASSERT_TRUE(Settings::load(defaults_, user_));
  Settings::secret("mail.password");

  // With an empty log the loop below would pass without checking anything.
  EXPECT_FALSE(Log::lines().empty());
  for (const std::string& line : Log::lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST_F(SettingsTest, DefaultUserPathFollowsXdgConfigHome) {
  const char* before = getenv("XDG_CONFIG_HOME");
  // setenv may invalidate the pointer getenv returned, so the text is copied first. After that,
  // before only serves to tell an unset variable from a set one. The fixture does not restore this
  // variable, so the test does.
  const std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", "/config/here", 1);
  const std::string path = Settings::defaultUserPath();
  setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
  const std::string fallback = Settings::defaultUserPath();
  if (before) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }

  EXPECT_EQ(path, "/config/here/lifesim/settings.json");
  // The part in front depends on the home directory of whoever runs the test, so only the end is
  // compared.
  EXPECT_TRUE(fallback.ends_with("/.config/lifesim/settings.json")) << fallback;
}

TEST_F(SettingsTest, ShippedDefaultsLoad) {
  const char* content = std::getenv("LIFESIM_CONTENT");
  const std::string folder =
      content ? content : (fs::path(__FILE__).parent_path() / "../../content").lexically_normal().string();
  ASSERT_TRUE(Settings::load(folder + "/settings.json", "")) << (Log::lines().empty() ? "" : Log::lines().back());
  EXPECT_TRUE(Settings::has("links.rateUs"));
  // The shipped file must not carry a password entry at all; secret would ignore it there anyway.
  EXPECT_FALSE(Settings::has("mail.password"));
}

}  // namespace
}  // namespace plat
