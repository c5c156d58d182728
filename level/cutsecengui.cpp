/*
 * Looks up the HUD_PopupManager on the object in `gm` at start and hides its HUD; does nothing
 * when either is missing.
 */
#include "level/cutsecengui.h"

#include "level/hud_popup_manager.h"

PLAT_REGISTER(cutsecengui, r) { r.field("gm", &cutsecengui::gm); }

void cutsecengui::onStart() {
  plat::SceneObject* carrier = gm.get();
  if (HUD_PopupManager* hud = carrier ? carrier->get<HUD_PopupManager>() : nullptr) hud->onHideHUD();
}
