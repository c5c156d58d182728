/*
 * Registers DialogueManager without fields or ops, so there is nothing to configure.
 */
#include "level/dialogue_manager.h"

PLAT_REGISTER(DialogueManager, r) {}
