/*
 * Opens the preferences store and, if the file proves unusable, moves it aside and tries once
 * more. The outcome is logged here, so the caller need only test the store.
 */
#include "platform/prefs/prefs_open.h"

#include "platform/log/log.h"
#include "platform/prefs/store_quarantine.h"

namespace plat {
namespace {

void logMemoryOnly(const std::string& path, const std::string& reason) {
  Log::engine("preferences: cannot use " + path + " (" + reason +
              "); preferences are kept in memory only this session");
}

}  // namespace

PrefsStore::Opened openOrRecoverStore(const std::string& path) {
  PrefsStore::Opened opened = PrefsStore::open(path);
  // Only a bad file is moved; one that is merely locked may be good and stays in place.
  if (opened.problem == PrefsStore::Problem::BadFile) {
    std::string moveError;
    const std::optional<std::string> keptAs = moveStoreAside(path, moveError);
    if (!keptAs) {
      logMemoryOnly(path, "it is not a readable store (" + opened.reason +
                              ") and could not be moved aside: " + moveError);
      // Problem reads None here, so failure shows only in the null store.
      return {};
    }
    Log::engine("preferences: " + path + " is not a readable store (" + opened.reason +
                "); kept it as " + *keptAs + " and started with defaults");
    opened = PrefsStore::open(path);
  }
  if (!opened.store) logMemoryOnly(path, opened.reason);
  return opened;
}

}  // namespace plat
