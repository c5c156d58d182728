#include "level/level_list.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"

int levelmanager::GetLevel() { return plat::Prefs::getInt("key", 0); }

void levelmanager::setLevel(int selectedLevel) {
  if (plat::Prefs::getInt("openlevel", 0) < selectedLevel) return;
  plat::Prefs::setInt("key", selectedLevel);
  if (plat::Engine* e = plat::Engine::currentOrNull()) e->scenes().load("characterselection");
}

void levelmanager::UpdateLevel(int levelNo) {
  if (plat::Prefs::getInt("openlevel", 0) >= levelNo) return;
  // The in-level money balance lives in "MoneyAmount" until the shop's
  // balance holder lives in the level scenes.
  plat::Prefs::setInt("MoneyAmount", plat::Prefs::getInt("MoneyAmount", 0) + 100);
  plat::Prefs::setInt("openlevel", levelNo);
  plat::Log::write(std::to_string(levelNo));
}
