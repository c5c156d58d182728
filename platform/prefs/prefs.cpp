/*
 * Keeps preferences in one process-wide state: a cache that answers reads, a batch of unsaved
 * writes and an optional file store. A write that changes something goes to the cache at once and,
 * when a store is open, into the batch, which commit() hands over whole. Prefs and PlatformPrefs
 * are thin fronts over the same helpers and differ in the key space they pass. Opening a file or
 * switching to memory closes the current store first, so its batch gets a last chance to be saved.
 */
#include "platform/prefs/prefs.h"

#include <bit>
#include <filesystem>
#include <memory>

#include "platform/log/log.h"
#include "platform/prefs/prefs_open.h"
#include "platform/settings/user_dirs.h"

namespace plat {
namespace {

// What the store holds plus the pending writes always equals the cache.
struct PrefsState {
  PrefTables cache;
  PendingWrites pending;
  std::unique_ptr<PrefsStore> store;  // null: memory only
  bool saveFailing = false;           // logged once until saving works again
};

// Built on first use, so a call made during static initialisation finds it ready.
PrefsState& state() {
  static PrefsState s;
  return s;
}

size_t index(PrefSpace space) { return static_cast<size_t>(space); }
PrefTable& table(PrefSpace space) { return state().cache[index(space)]; }

// Bit for bit, so that writing -0.0f over 0.0f is not taken for no change.
bool sameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

// T comes from the fallback and must be one of the kinds PrefValue holds, which is why getString
// turns its view into a std::string first. The result is a copy, so later writes do not disturb
// it.
template <class T>
T read(PrefSpace space, std::string_view key, T fallback) {
  const PrefTable& t = table(space);
  const auto it = t.find(key);
  if (it == t.end()) return fallback;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : fallback;
}

// The last write to a key wins: setting 1, then 2, then removing it in one frame leaves a single
// removal. Without a store nothing is queued, since no commit would ever empty the batch.
void queue(PrefSpace space, std::string_view key, std::optional<PrefValue> value) {
  PrefsState& s = state();
  if (s.store) s.pending.spaces[index(space)].keys.insert_or_assign(std::string(key), std::move(value));
}

void write(PrefSpace space, std::string_view key, PrefValue value) {
  PrefTable& t = table(space);
  const auto it = t.find(key);
  if (it == t.end()) {
    t.emplace(std::string(key), value);
  } else if (sameValue(it->second, value)) {
    return;  // a frame that sets what is already there has nothing to save
  } else {
    it->second = value;
  }
  queue(space, key, std::move(value));
}

bool hasKey(PrefSpace space, std::string_view key) { return table(space).contains(key); }

void removeKey(PrefSpace space, std::string_view key) {
  PrefTable& t = table(space);
  const auto it = t.find(key);
  // An absent key needs no removal in the store, because a removal still pending is already in the
  // batch.
  if (it == t.end()) return;
  t.erase(it);
  queue(space, key, std::nullopt);
}

}  // namespace

void Prefs::setInt(std::string_view key, int32_t value) { write(PrefSpace::Game, key, value); }
int32_t Prefs::getInt(std::string_view key, int32_t fallback) { return read(PrefSpace::Game, key, fallback); }
void Prefs::setFloat(std::string_view key, float value) { write(PrefSpace::Game, key, value); }
float Prefs::getFloat(std::string_view key, float fallback) { return read(PrefSpace::Game, key, fallback); }
void Prefs::setString(std::string_view key, std::string_view value) {
  write(PrefSpace::Game, key, std::string(value));
}
std::string Prefs::getString(std::string_view key, std::string_view fallback) {
  return read(PrefSpace::Game, key, std::string(fallback));
}
bool Prefs::has(std::string_view key) { return hasKey(PrefSpace::Game, key); }
void Prefs::remove(std::string_view key) { removeKey(PrefSpace::Game, key); }

void Prefs::removeAll() {
  PrefsState& s = state();
  table(PrefSpace::Game).clear();
  // Replacing the whole entry drops key writes queued earlier. Set a, removeAll, set b ends as
  // removeAll with b alone, and the store clears the space before it writes b.
  if (s.store) s.pending.spaces[index(PrefSpace::Game)] = {.removeAll = true, .keys = {}};
}

void Prefs::commit() {
  PrefsState& s = state();
  if (!s.store || s.pending.empty()) return;
  std::string error;
  if (s.store->save(s.pending, error)) {
    // Cleared only after a successful save. A failed one applied nothing, so the same batch can be
    // sent again together with newer writes.
    s.pending = {};
    if (s.saveFailing) Log::engine("preferences: saving to " + s.store->path() + " works again");
    s.saveFailing = false;
    return;
  }
  if (!s.saveFailing)
    Log::engine("preferences: could not save to " + s.store->path() + " (" + error +
                "); the changes stay in memory and are tried again every frame");
  s.saveFailing = true;
}

bool Prefs::openFile(const std::string& path) {
  // Must run before the cache and batch are replaced, or writes still queued for the old store
  // would be lost.
  close();
  PrefsStore::Opened opened = openOrRecoverStore(path);
  PrefsState& s = state();
  s.cache = opened.store ? std::move(opened.values) : PrefTables{};
  s.pending = {};
  s.store = std::move(opened.store);
  return s.store != nullptr;
}

void Prefs::useMemory() {
  // Closing first also detaches the file, so emptying the cache removes nothing from it.
  close();
  state().cache = {};
}

void Prefs::close() {
  PrefsState& s = state();
  if (!s.store) return;
  commit();
  // commit() returns no result; a batch that is not empty afterwards means the save failed. This
  // is the last use of the store's path, so it comes before the reset.
  if (!s.pending.empty())
    Log::engine("preferences: closing " + s.store->path() + " with " +
                std::to_string(s.pending.changeCount()) + " changes unsaved");
  s.store.reset();
  s.pending = {};
  s.saveFailing = false;
}

std::string Prefs::defaultPath() {
  const std::string folder = userDataDir() + "/lifesim";
  std::error_code ignored;  // a folder that cannot be made shows when the store is opened
  std::filesystem::create_directories(folder, ignored);
  return folder + "/prefs.sqlite";
}

// These share the batch with the game's keys, so Prefs::commit() saves them too.
void PlatformPrefs::setInt(std::string_view key, int32_t value) { write(PrefSpace::Platform, key, value); }
int32_t PlatformPrefs::getInt(std::string_view key, int32_t fallback) {
  return read(PrefSpace::Platform, key, fallback);
}
void PlatformPrefs::setFloat(std::string_view key, float value) { write(PrefSpace::Platform, key, value); }
float PlatformPrefs::getFloat(std::string_view key, float fallback) {
  return read(PrefSpace::Platform, key, fallback);
}
void PlatformPrefs::setString(std::string_view key, std::string_view value) {
  write(PrefSpace::Platform, key, std::string(value));
}
std::string PlatformPrefs::getString(std::string_view key, std::string_view fallback) {
  return read(PrefSpace::Platform, key, std::string(fallback));
}
bool PlatformPrefs::has(std::string_view key) { return hasKey(PrefSpace::Platform, key); }
void PlatformPrefs::remove(std::string_view key) { removeKey(PrefSpace::Platform, key); }

}  // namespace plat
