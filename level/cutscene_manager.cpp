/*
 * Registers CutSceneManager without fields or ops, so there is nothing to configure.
 */
#include "level/cutscene_manager.h"

PLAT_REGISTER(CutSceneManager, r) {}
