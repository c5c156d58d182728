// Playthrough expectations on sound: `expect playing PATH` and
// `expect silent PATH` test the first AudioSource on the object at PATH
// (see docs/playtests.md).
#include "platform/audio/audio_source.h"
#include "platform/core/node.h"
#include "platform/runner/component_member.h"
#include "platform/runner/script_commands.h"

namespace plat {
namespace {

// What the source is doing, in the words of a failure message.
std::string stateOf(const AudioSource& s) {
  const AudioClip* clip = s.clip.get();
  const std::string name = clip ? " '" + clip->name() + "'" : "";
  if (s.paused()) return "paused" + name + " at " + formatFloat(s.time()) + " s";
  if (s.isPlaying()) return "playing" + name + " at " + formatFloat(s.time()) + " s";
  if (!s.activeAndEnabled()) return "silent (the source is disabled or its object inactive)";
  return "silent";
}

CheckParser playing(bool wantPlaying) {
  return [wantPlaying](ScriptArgs& args) -> Check {
    if (!args.wantCount(1, 1, wantPlaying ? "expect playing PATH" : "expect silent PATH")) return {};
    std::string path = args.word(0);
    return {"'" + path + "' AudioSource " + (wantPlaying ? "playing" : "silent"), [path, wantPlaying](ScriptContext& ctx) {
              Outcome problem;
              auto* source = static_cast<AudioSource*>(componentAt(ctx, path, AudioSource::staticType(), problem));
              if (!source) return problem;
              if (source->isPlaying() == wantPlaying) return Outcome::holds();
              return Outcome::differs(stateOf(*source));
            }};
  };
}

const bool registered = [] {
  ScriptExpectations::add("playing", playing(true));
  ScriptExpectations::add("silent", playing(false));
  return true;
}();

}  // namespace
}  // namespace plat
