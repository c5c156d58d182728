#pragma once
// A dialogue box that opens when the player walks into its trigger volume:
// it takes the player controls away, types its sentences one at a time with
// a continue button between them, and gives the controls back from its exit
// button. Entering the volume while the box is open changes nothing.
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class HUD_PopupManager;

class newdialogue : public plat::Component {
  PLAT_COMPONENT(newdialogue)
 public:
  plat::Ref<plat::Text> textDisplay;
  std::vector<std::string> sentences;
  float typespeed = 0.05f;  // seconds per letter
  plat::Ref<plat::SceneObject> continuebutton;
  plat::Ref<plat::SceneObject> exitButton;
  plat::Ref<plat::SceneObject> system;  // the box itself
  plat::Ref<plat::SceneObject> sprint;
  plat::Ref<plat::SceneObject> pausebtn;
  plat::Ref<plat::SceneObject> gm;       // carries the HUD
  plat::Ref<plat::SceneObject> dialobj;  // switched off when the dialogue is left

  void nextsentence();
  void exitdialogue();
  void charstop() {}
  void charresume() {}

  int currentSentence() const { return index; }
  // Opened by the player walking in, until the exit button or until
  // something switches `system` off.
  bool open() const;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(plat::Collider&) override;

 private:
  plat::Sequence Type();
  void startTyping();
  HUD_PopupManager* hud() const;  // the HUD on gm

  int index = 0;
  int count = 1;
  bool boxOpen_ = false;
};
