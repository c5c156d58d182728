#pragma once
// Whether the player walks or drives. Written by the boarding components,
// read by the HUD, the checkpoint chain and trigger components.
#include "platform/core/codec.h"

enum class PlayerState { onFoot = 0, onRide = 1 };

PLAT_ENUM(PlayerState, {"onFoot", PlayerState::onFoot}, {"onRide", PlayerState::onRide});
