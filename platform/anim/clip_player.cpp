/*
 * Plays one clip at a time through a ClipPlayback. play() finds a clip and restarts the playback,
 * advance() moves it on, applies the pose and then sends the events passed, and stop() merely
 * clears the playing flag, leaving the object as last posed.
 */
#include "platform/anim/clip_player.h"

#include <algorithm>

#include "platform/anim/animation_module.h"
#include "platform/anim/pose.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace plat {

PLAT_REGISTER(ClipPlayer, r) {
  r.field("clip", &ClipPlayer::clip);
  r.field("clips", &ClipPlayer::clips);
  r.field("playAutomatically", &ClipPlayer::playAutomatically);
  r.field("wrapMode", &ClipPlayer::wrapMode);
}

void ClipPlayer::onCreate() {
  if (Engine* e = Engine::currentOrNull())
    if (AnimationModule* m = AnimationModule::of(*e)) m->add(*this);
}

void ClipPlayer::onDestroy() {
  if (Engine* e = Engine::currentOrNull())
    if (AnimationModule* m = AnimationModule::of(*e)) m->remove(*this);
}

void ClipPlayer::onEnable() {
  // A player still in the middle of a clip goes on when enabled again, while a stopped one starts
  // `clip` afresh. An empty clip is passed over without the log line play() would write.
  if (playAutomatically && !playing_ && clip.get()) play();
}

const AnimClip* ClipPlayer::findState(std::string_view name) const {
  if (const AnimClip* c = clip.get(); c && c->name == name) return c;
  for (const Asset<AnimClip>& a : clips)
    if (const AnimClip* c = a.get(); c && c->name == name) return c;
  return nullptr;
}

void ClipPlayer::start(const AnimClip& c) {
  // Once and ClampForever both turn looping off, even for a clip that loops; they differ only at
  // the end, in advance().
  bool loop = wrapMode == WrapMode::Loop || (wrapMode == WrapMode::Default && c.loop);
  playback_.start(&c, c.length, loop, 1, 0);
  playing_ = true;
}

bool ClipPlayer::play() {
  const AnimClip* c = clip.get();
  if (!c) {
    Log::engine("ClipPlayer on '" + object().path() + "': no clip to play");
    return false;
  }
  start(*c);
  return true;
}

bool ClipPlayer::play(std::string_view state) {
  const AnimClip* c = findState(state);
  if (!c) {
    Log::engine("ClipPlayer on '" + object().path() + "': no clip '" + std::string(state) + "'");
    return false;
  }
  start(*c);
  return true;
}

void ClipPlayer::stop() { playing_ = false; }

bool ClipPlayer::isPlaying(std::string_view state) const { return playing_ && playingState() == state; }

std::string_view ClipPlayer::playingState() const {
  return playing_ && playback_.clip() ? std::string_view(playback_.clip()->name) : std::string_view();
}

std::vector<std::string> ClipPlayer::stateNames() const {
  std::vector<std::string> names;
  auto addName = [&names](const Asset<AnimClip>& a) {
    const AnimClip* c = a.get();
    // findState() returns the first clip of a name, so a later duplicate could not be played by
    // name and is left out.
    if (c && std::find(names.begin(), names.end(), c->name) == names.end()) names.push_back(c->name);
  };
  addName(clip);
  for (const Asset<AnimClip>& a : clips) addName(a);
  return names;
}

void ClipPlayer::advance(float seconds) {
  if (!playing_ || !playback_.clip()) return;
  std::vector<const AnimEvent*> events;
  playback_.advance(seconds, events);
  Pose pose;
  pose.sample(*playback_.clip(), playback_.seconds());
  pose.applyTo(object());
  // Must come before the events: a handler may call play(), and clearing the flag afterwards would
  // stop the clip it just started.
  if (playback_.atEnd() && wrapMode != WrapMode::ClampForever) playing_ = false;
  for (const AnimEvent* e : events) {
    if (!object().activeInScene()) break;
    object().sendMessage(e->op, e->arg);
  }
}

}  // namespace plat
