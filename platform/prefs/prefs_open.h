#pragma once
// Opening the preferences file with recovery: a file that is not a usable
// store is kept aside and a fresh store begun; when no store can be had the
// caller keeps preferences in memory. Each problem is logged in one line.
#include <string>

#include "platform/prefs/prefs_store.h"

namespace plat {

// The returned store is null when preferences must stay in memory.
PrefsStore::Opened openOrRecoverStore(const std::string& path);

}  // namespace plat
