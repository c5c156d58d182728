// Dialogue boxes and typed text: the typing label, the dialogue box with its
// continue and exit buttons, the talking character and the cut-scene HUD
// switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "level/cutsecengui.h"
#include "level/hud_popup_manager.h"
#include "level/newdialogue.h"
#include "level/talktrigger.h"
#include "level/typewriter.h"
#include "platform/anim/animator.h"
#include "platform/character/player_controller.h"
#include "platform/input/input_module.h"
#include "platform/engine_fixture.h"
#include "platform/input/virtual_joystick.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace {

using plat::SceneObject;
using plat::Vec3;

// --- The typing label ---------------------------------------------------------

class TypewriterTest : public plat::testing::EngineTest {
 protected:
  // The label is switched off before the typewriter is added, so typing starts when a test enables
  // it and not during construction.
  TypewriterTest() : label(world().createObject("Label")), text(label.add<plat::Text>()) {
    label.setActive(false);
    label.add<typewriter>();
  }
  // One letter per frame.
  void letters(int n) { frames(n, typewriter::kSecondsPerLetter); }

  // Must stay declared before text: members are initialised in declaration order, and text is
  // added to this object.
  SceneObject& label;
  plat::Text& text;
};

// The first expected string is checked right after enabling, with no frame run, and each later one
// after one more letter's wait. "Hey" is listed twice to show that a further wait adds nothing.
// The two bytes \xC3\xA9 are one UTF-8 letter and must appear in the same step, since half of it
// would be invalid text.
TEST_F(TypewriterTest, EnablingTypesWhatTheLabelHoldsOneLetterAtATime) {
  struct Case {
    const char* what;
    std::string story;
    std::vector<std::string> shown;  // at enabling, then after each letter's wait
  };
  const Case cases[] = {
      {"plain text", "Hey", {"H", "He", "Hey", "Hey"}},
      {"a letter of two bytes stays whole", "Caf\xC3\xA9!", {"C", "Ca", "Caf", "Caf\xC3\xA9", "Caf\xC3\xA9!"}},
      {"an empty label", "", {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Switched off before the text changes, so that enabling it again starts on the new story.
    label.setActive(false);
    text.setText(c.story);
    label.setActive(true);
    for (const std::string& expected : c.shown) {
      EXPECT_EQ(text.text, expected);
      letters(1);
    }
  }
}

// The label's own text is the only source when typing starts. Stopped at "He", it has lost "llo",
// so enabling it again types "H", then "He", and four waits bring nothing more.
TEST_F(TypewriterTest, DisablingStopsTheTypingAndReEnablingTypesOnlyWhatWasShown) {
  text.setText("Hello");
  label.setActive(true);
  letters(1);
  ASSERT_EQ(text.text, "He");
  label.setActive(false);
  letters(3);
  EXPECT_EQ(text.text, "He");

  label.setActive(true);
  EXPECT_EQ(text.text, "H");
  letters(4);
  EXPECT_EQ(text.text, "He");
}

// --- The dialogue box ----------------------------------------------------------

// A HUD with its player controls and joystick, a dialogue box with a 4 m
// trigger volume at the origin, and a player standing outside it. Tests set
// the sentences before the first frame.
class DialogueBoxTest : public plat::testing::EngineTest {
 protected:
  // The volume reaches 2 m from the origin on each side, so a player at x = 10 is well outside.
  // The player's body is kinematic, so tests move it by setting its position and gravity does not
  // disturb it.
  DialogueBoxTest() {
    SceneObject& hudObject = world().createObject("HUDRoot");
    hud = &hudObject.add<HUD_PopupManager>();
    hud->HUD = &child("HUD", &hudObject).add<plat::Canvas>();
    hud->PlayerControls = &child("PlayerControls", &hudObject).add<plat::Canvas>();
    hud->controlss = &child("Stick", &hud->PlayerControls.get()->object());
    joystick = &hud->controlss.get()->add<plat::VirtualJoystick>();

    SceneObject& boxObject = world().createObject("DialogueVolume");
    boxObject.add<plat::BoxCollider>().setSize({4, 4, 4});
    boxObject.get<plat::BoxCollider>()->setTrigger(true);
    box = &boxObject.add<newdialogue>();
    box->typespeed = 0.1f;  // one letter per frame
    box->system = &child("System", nullptr, false);
    box->textDisplay = &child("Text", box->system.get()).add<plat::Text>();
    box->continuebutton = &child("Continue", box->system.get(), false);
    box->exitButton = &child("Exit", box->system.get(), false);
    box->sprint = &child("Sprint", nullptr);
    box->pausebtn = &child("Pause", nullptr);
    box->gm = &hudObject;
    box->dialobj = &child("Talker", nullptr);

    player = &world().createObject("Player");
    player->setTag("Player");
    player->transform().setPosition({10, 0, 0});
    player->add<plat::RigidBody>().setKinematic(true);
    player->add<plat::BoxCollider>();
  }

  SceneObject& child(const std::string& name, SceneObject* parent, bool active = true) {
    SceneObject& o = world().createObject(name, parent);
    o.setActive(active);
    return o;
  }
  // Setting the position alone reports nothing; the frame lets physics find the overlap and send
  // the trigger event.
  void walkIn() {
    player->transform().setPosition({0, 0, 0});
    frames(1);
  }
  void walkOut() {
    player->transform().setPosition({10, 0, 0});
    frames(1);
  }
  std::string shown() const { return box->textDisplay.get()->text; }
  static bool on(const plat::Ref<SceneObject>& o) { return o.get()->activeSelf(); }
  // Opening the box affects two things, the controls canvas and the joystick's domove flag, and
  // both must be back before the controls count as shown.
  bool controlsShown() const { return hud->PlayerControls.get()->enabled() && !joystick->domove; }

  HUD_PopupManager* hud = nullptr;
  plat::VirtualJoystick* joystick = nullptr;
  newdialogue* box = nullptr;
  SceneObject* player = nullptr;
};

TEST_F(DialogueBoxTest, ThePlayerWalkingInOpensTheBoxTakesTheControlsAndTypesTheFirstSentence) {
  box->sentences = {"Hi", "Bye"};
  // Has the same body and collider as the player and lacks only the tag, so the tag alone explains
  // why the box stays shut.
  SceneObject& stranger = world().createObject("Stranger");
  stranger.transform().setPosition({10, 0, 10});
  stranger.add<plat::RigidBody>().setKinematic(true);
  stranger.add<plat::BoxCollider>();
  frames(1);
  stranger.transform().setPosition({0, 0, 0});
  frames(1);
  EXPECT_FALSE(on(box->system)) << "only the player opens it";
  EXPECT_FALSE(plat::Log::seen("uioff"));

  walkIn();
  EXPECT_TRUE(plat::Log::seen("uioff"));
  EXPECT_TRUE(on(box->system));
  EXPECT_FALSE(on(box->sprint));
  EXPECT_FALSE(on(box->pausebtn));
  EXPECT_FALSE(controlsShown());
  EXPECT_EQ(shown(), "H");
  EXPECT_FALSE(on(box->continuebutton)) << "typing has not finished";
  // The first letter appeared in the frame of entry; two more frames finish "Hi" and bring up the
  // continue button.
  frames(2);
  EXPECT_EQ(shown(), "Hi");
  EXPECT_TRUE(on(box->continuebutton));
  EXPECT_FALSE(on(box->exitButton));
}

TEST_F(DialogueBoxTest, TheExitButtonShowsAsSoonAsTheLastSentenceStartsAndTheContinueButtonNeverReturns) {
  box->sentences = {"One", "Two", "Six"};
  walkIn();
  frames(4);
  ASSERT_TRUE(on(box->continuebutton));

  // Takes effect within the call: with no frame run, the button is gone and the first letter of
  // "Two" has replaced the old text.
  box->nextsentence();
  EXPECT_FALSE(on(box->continuebutton));
  EXPECT_EQ(shown(), "T");
  frames(4);
  EXPECT_EQ(shown(), "Two");
  EXPECT_TRUE(on(box->continuebutton));
  EXPECT_FALSE(on(box->exitButton));

  box->nextsentence();
  // One frame leaves "Six" at two letters, which separates showing the exit button at the start of
  // the sentence from showing it at the end.
  frames(1);
  EXPECT_EQ(shown(), "Si") << "still typing";
  EXPECT_TRUE(on(box->exitButton));
  frames(4);
  EXPECT_EQ(shown(), "Six");
  EXPECT_FALSE(on(box->continuebutton));
  // The index counts from zero, so 2 is the third sentence.
  EXPECT_EQ(box->currentSentence(), 2);
}

TEST_F(DialogueBoxTest, OneSentenceOrNoneShowsOnlyTheExitButton) {
  struct Case {
    const char* what;
    std::vector<std::string> sentences;
    std::string typed;
  };
  const Case cases[] = {{"one sentence", {"Go"}, "Go"}, {"no sentences", {}, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box->sentences = c.sentences;
    walkIn();
    EXPECT_TRUE(on(box->exitButton)) << "at once";
    // Checked in every frame, because a continue button that flashed up briefly would be missed by
    // a single look at the end.
    for (int frame = 0; frame < 4; ++frame) {
      EXPECT_FALSE(on(box->continuebutton));
      frames(1);
    }
    EXPECT_EQ(shown(), c.typed);
    box->exitdialogue();
    // The player must leave the volume, or the next pass would have no entry to report.
    walkOut();
    // Both passes share one box. Without resetting the button and the text, the second pass could
    // succeed on what the first left behind: an exit button already on, or "Go" where nothing
    // should be typed.
    box->exitButton.get()->setActive(false);
    box->textDisplay.get()->setText("");
  }
}

// The player leaves and returns soon after typing began. A second start would type over the first
// and could lose the continue button, leaving no way forward; the text, the button and the single
// "uioff" entry together rule that out.
TEST_F(DialogueBoxTest, WalkingInAgainWhileTheBoxIsOpenChangesNothing) {
  box->sentences = {"Hello", "Bye"};
  walkIn();
  frames(2);
  walkOut();
  walkIn();
  frames(5);
  EXPECT_EQ(shown(), "Hello") << "typed once only";
  EXPECT_TRUE(on(box->continuebutton)) << "the player is not stuck";
  EXPECT_EQ(plat::Log::count("uioff"), 1u);
}

TEST_F(DialogueBoxTest, LeavingTheDialogueGivesTheControlsBackAndSwitchesTheBoxOff) {
  box->sentences = {"Hi"};
  walkIn();
  frames(2);
  // The checks that follow run without a frame, so everything must be given back inside this call.
  box->exitdialogue();
  EXPECT_TRUE(controlsShown());
  EXPECT_FALSE(on(box->system));
  EXPECT_FALSE(on(box->dialobj));
  EXPECT_TRUE(on(box->sprint));
  EXPECT_TRUE(on(box->pausebtn));

  // Closing the box leaves the player standing in the volume, so it takes a step out and back in
  // to cause a new entry.
  walkOut();
  walkIn();
  EXPECT_TRUE(on(box->system)) << "a closed box opens again";
  EXPECT_EQ(plat::Log::count("uioff"), 2u);
}

TEST_F(DialogueBoxTest, TheOpenBoxStopsTheWalkingPlayerAndLeavingItLetsItWalkAgain) {
  box->sentences = {"Hi"};
  // The floor's centre is at -1 and its height is 1, so its top lies at -0.5. Without it the
  // character would fall, and the distances below, which include height, would measure the drop.
  SceneObject& floor = world().createObject("Floor");
  floor.transform().setPosition({0, -1, 0});  // its top under the player's feet
  floor.add<plat::BoxCollider>().setSize({40, 1, 40});
  // The fixture's kinematic body makes way for a character body, which the player controller
  // moves.
  world().remove(*player->get<plat::RigidBody>());
  player->add<plat::CharacterBody>();
  plat::PlayerController& walker = player->add<plat::PlayerController>();
  // The controller watches the same canvas that the dialogue box switches off, which links the
  // open box to the stopped player.
  walker.controls = hud->PlayerControls;
  auto& input = plat::InputModule::ensure(engine);
  frames(1);

  walkIn();
  // Held down from here to the end, so walking resumes after the exit without a new key press.
  input.setKey(plat::Key::W, true);
  // Copied by value, so it stays the reference point for both distance checks while the player
  // moves.
  const Vec3 stopped = player->transform().position();
  frames(10);
  EXPECT_LT(plat::distance(player->transform().position(), stopped), 0.05f) << "the keys do not walk either";
  box->exitdialogue();
  frames(10);
  EXPECT_GT(plat::distance(player->transform().position(), stopped), 0.5f);
}

// --- The talking character and the cut-scene HUD switch --------------------------

class TalkTest : public plat::testing::EngineTest {
 protected:
  ~TalkTest() override { std::filesystem::remove_all(dir_); }
  // Writes a minimal controller with the two triggers the tests read. Its one state has no
  // transitions that could consume a trigger, so a trigger that was set can still be read later
  // with getBool.
  std::string controllerFile() {
    std::filesystem::create_directories(dir_);
    std::string path = (dir_ / "talker.controller.json").string();
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path) << R"({ "parameters": [ { "name": "talk", "kind": "trigger" },
                                  { "name": "notalk", "kind": "trigger" } ],
                 "layers": [ { "name": "Base", "states": [ { "name": "Idle" } ] } ] })";
    return path;
  }
  SceneObject& mover(const char* name, const char* tag) {
    SceneObject& o = world().createObject(name);
    o.setTag(tag);
    o.transform().setPosition({10, 0, 0});
    o.add<plat::RigidBody>().setKinematic(true);
    o.add<plat::BoxCollider>();
    return o;
  }
  // The process id keeps test processes running at the same time from sharing the directory, which
  // the destructor deletes.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("lifesim_talk_" + std::to_string(getpid()));
};

// Starting and stopping follow different rules. The dog's entry sets nothing and the player's sets
// "talk", but the dog's departure sets "notalk" even though the player is still inside.
TEST_F(TalkTest, ThePlayerNearbyMakesTheCharacterTalkAndAnyoneLeavingStopsIt) {
  SceneObject& character = world().createObject("Grandma");
  plat::Animator& anim = character.add<plat::Animator>();
  anim.setController(plat::Asset<plat::AnimatorController>(controllerFile()));
  SceneObject& volume = world().createObject("TalkVolume");
  volume.add<plat::BoxCollider>().setSize({4, 4, 4});
  volume.get<plat::BoxCollider>()->setTrigger(true);
  volume.add<talktrigger>().dummy = &character;
  SceneObject& dog = mover("Dog", "Untagged");
  SceneObject& player = mover("Player", "Player");
  frames(1);

  dog.transform().setPosition({0, 0, 0});
  frames(1);
  EXPECT_FALSE(anim.getBool("talk")) << "only the player starts the talk";
  player.transform().setPosition({0, 0, 0});
  frames(1);
  EXPECT_TRUE(anim.getBool("talk"));
  EXPECT_FALSE(anim.getBool("notalk"));
  dog.transform().setPosition({10, 0, 10});
  frames(1);
  EXPECT_TRUE(anim.getBool("notalk"));
}

TEST_F(TalkTest, ACutSceneHidesTheHudWhenFirstEnabledOnly) {
  SceneObject& hudObject = world().createObject("HUDRoot");
  HUD_PopupManager& hud = hudObject.add<HUD_PopupManager>();
  hud.HUD = &world().createObject("HUD", &hudObject).add<plat::Canvas>();
  SceneObject& cutScene = world().createObject("CutScene");
  // Switched off before the component is added, so its first enabling happens later, under the
  // test's control.
  cutScene.setActive(false);
  cutScene.add<cutsecengui>().gm = &hudObject;
  frames(1);
  // The HUD has to be showing beforehand, or finding it hidden afterwards would prove nothing.
  hud.onShowHUD();

  cutScene.setActive(true);
  frames(1);
  EXPECT_FALSE(hud.HUD.get()->enabled());

  // Shown again before the cut scene is switched off and on, so a second hiding would be noticed.
  hud.onShowHUD();
  cutScene.setActive(false);
  cutScene.setActive(true);
  frames(1);
  EXPECT_TRUE(hud.HUD.get()->enabled());
}

}  // namespace
