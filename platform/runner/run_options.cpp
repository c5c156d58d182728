/*
 * Turns command line words into RunOptions and checks that they fit together. A reader object
 * walks the arguments and hands out a name, then its value; each option is checked by itself as it
 * is read, and the combination is checked at the end. The first problem stops the parsing and
 * leaves one line in `error`. The options may then be partly filled.
 */
#include "platform/runner/run_options.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/core/suggest.h"
#include "platform/runner/script_args.h"

namespace plat {
namespace {

constexpr int kMinFps = 3;  // the engine caps a frame at 1/3 s
constexpr int kMaxFps = 1000;

template <class Int>
bool readWhole(std::string_view text, Int& out) {
  // The whole text has to be consumed: "30x" stops at the x and is refused, as are an empty text
  // and a number too large for Int. An unsigned Int also refuses "-1".
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

class ArgReader {
 public:
  // Keeps references to the caller's arguments and error text, so both must outlive the reader.
  ArgReader(int argc, const char* const* argv, std::string& error) : argc_(argc), argv_(argv), error_(error) {}
  bool more() const { return i_ < argc_; }
  // The next option's name; its value, when written --name=value, waits in `inline_`.
  std::string_view option() {
    // Call only while more() is true; the index is not checked here.
    std::string_view arg = argv_[i_++];
    inline_.reset();
    // Cuts at the first '=' only: "--map=Town=town.json" becomes the name "--map" and the value
    // "Town=town.json".
    if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inline_ = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    return arg;
  }
  bool value(std::string_view option, std::string& out) {
    if (inline_) {
      out = std::string(*inline_);
      inline_.reset();
      return true;
    }
    if (i_ >= argc_) return fail(std::string(option) + " needs a value");
    // The next argument is taken as it stands, even with leading dashes. "--seconds -1" therefore
    // reaches the range check instead of being seen as an option.
    out = argv_[i_++];
    return true;
  }
  bool hasInlineValue() const { return inline_.has_value(); }
  // Returns false so that a caller can report and leave in one statement.
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

 private:
  int argc_;
  const char* const* argv_;
  std::string& error_;
  int i_ = 0;
  std::optional<std::string_view> inline_;
};

// Serves both as the list of known names and as the source of suggestions. A new option needs a
// name here and a branch in readOption; with the name alone its value would be read and dropped.
const std::vector<std::string> kOptions = {"--scene",  "--scene-file", "--script", "--prefs", "--fps",    "--seed",
                                           "--frames", "--seconds",    "--trace",  "--map",   "--content"};

bool readOption(ArgReader& in, std::string_view name, RunOptions& out) {
  std::string v;
  // Handled before the others because it must not take the argument after it as a value.
  if (name == "--trace") {
    if (in.hasInlineValue()) return in.fail("--trace takes no value");
    out.trace = true;
    return true;
  }
  if (std::find(kOptions.begin(), kOptions.end(), name) == kOptions.end()) {
    std::string shown(name);
    return in.fail("unknown option '" + shown + "'" + suggestionText(shown, kOptions));
  }
  if (!in.value(name, v)) return false;
  if (name == "--scene")
    out.scene = v;
  else if (name == "--scene-file")
    out.sceneFile = v;
  else if (name == "--script")
    out.script = v;
  else if (name == "--prefs")
    out.prefs = v;
  else if (name == "--content")
    out.content = v;
  else if (name == "--fps") {
    if (!readWhole(v, out.fps) || out.fps < kMinFps || out.fps > kMaxFps)
      return in.fail("--fps takes a whole number from " + std::to_string(kMinFps) + " to " + std::to_string(kMaxFps) +
                     ", not '" + v + "'");
  } else if (name == "--seed") {
    if (!readWhole(v, out.seed)) return in.fail("--seed takes a whole number of 0 or more, not '" + v + "'");
  } else if (name == "--frames") {
    // The sign is tested here because -1 in RunOptions means that no limit was given.
    if (!readWhole(v, out.frames) || out.frames < 0)
      return in.fail("--frames takes a whole number of 0 or more, not '" + v + "'");
  } else if (name == "--seconds") {
    if (!readNumber(v, out.seconds) || out.seconds < 0)
      return in.fail("--seconds takes a number of 0 or more, not '" + v + "'");
  } else if (name == "--map") {
    size_t eq = v.find('=');
    // Both sides must be non-empty: "Town", "=town.json" and "Town=" are refused.
    if (eq == std::string::npos || eq == 0 || eq + 1 == v.size())
      return in.fail("--map takes NAME=FILE, not '" + v + "'");
    // Each --map adds an entry, in the order given; for the other options a later value replaces
    // an earlier one.
    out.maps.emplace_back(v.substr(0, eq), v.substr(eq + 1));
  }
  return true;
}

}  // namespace

bool parseRunArgs(int argc, const char* const* argv, RunOptions& out, std::string& error) {
  ArgReader in(argc, argv, error);
  while (in.more()) {
    std::string_view name = in.option();
    if (!name.starts_with("--")) return in.fail("unexpected argument '" + std::string(name) + "'");
    if (!readOption(in, name, out)) return false;
  }
  return checkRunOptions(out, error);
}

bool checkRunOptions(const RunOptions& o, std::string& error) {
  // The two are equal when both names are empty or both are given, and either case is an error.
  if (o.scene.empty() == o.sceneFile.empty())
    error = "give one of --scene NAME and --scene-file FILE";
  else if (o.fps < kMinFps || o.fps > kMaxFps)
    error = "the frame rate must lie in " + std::to_string(kMinFps) + ".." + std::to_string(kMaxFps);
  else if (o.frames >= 0 && o.seconds >= 0)
    error = "give --frames or --seconds, not both";
  else
    return true;
  return false;
}

}  // namespace plat
