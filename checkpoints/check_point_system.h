#pragma once
// One checkpoint of a level's mission chain. The checkpoints of a level are
// the children of one parent object, in chain order; only the running one
// (the parent's first child) is active. Its trigger volume fires for the
// player on foot or in the vehicle, on entering or leaving; it then acts at
// once or waits for the HUD's action button, runs its kind of action and
// finally activates the next checkpoint and removes itself. The last
// checkpoint of a chain stays and can fire again.
#include <string>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/ref.h"
#include "platform/core/type_info.h"
#include "platform/scene/component.h"
#include "platform/time/sequence.h"

namespace plat {
class Animator;
class Button;
class Canvas;
class Collider;
class MapMarker;
class Text;
}  // namespace plat
class LevelManager;
class HUD_PopupManager;

enum class CheckPoint { Simple = 0, ObjectiveTask = 1, Cutscene = 2, Dialogue = 3, SetActive = 4, animation = 5, fader = 6, waiting = 7 };
enum class ObjectiveTaskType { None = 0, PickORPlace = 1, OnlyAnimation = 2, CallAFunction = 3 };
enum class TriggerType { Enter = 0, Stay = 1, Exit = 2 };
enum class Trigger { Player = 0, Vehicle = 1 };

PLAT_ENUM(CheckPoint, {"Simple", CheckPoint::Simple}, {"ObjectiveTask", CheckPoint::ObjectiveTask},
          {"Cutscene", CheckPoint::Cutscene}, {"Dialogue", CheckPoint::Dialogue}, {"SetActive", CheckPoint::SetActive},
          {"animation", CheckPoint::animation}, {"fader", CheckPoint::fader}, {"waiting", CheckPoint::waiting});
PLAT_ENUM(ObjectiveTaskType, {"None", ObjectiveTaskType::None}, {"PickORPlace", ObjectiveTaskType::PickORPlace},
          {"OnlyAnimation", ObjectiveTaskType::OnlyAnimation}, {"CallAFunction", ObjectiveTaskType::CallAFunction});
PLAT_ENUM(TriggerType, {"Enter", TriggerType::Enter}, {"Stay", TriggerType::Stay}, {"Exit", TriggerType::Exit});
PLAT_ENUM(Trigger, {"Player", Trigger::Player}, {"Vehicle", Trigger::Vehicle});

// An object a SetActive checkpoint switches, and the state it gets.
struct SetActiveObjects {
  plat::Ref<plat::SceneObject> sceneObject;
  bool state = false;
};
void describe(plat::Fields<SetActiveObjects>& f);

class CheckPointSystem : public plat::Component {
  PLAT_COMPONENT(CheckPointSystem)
 public:
  // One line of a dialogue checkpoint.
  struct Dilouges {
    std::string dialoguestrng;
    float dialoguetime = 0;  // seconds the line stays up
    plat::Ref<plat::SceneObject> Speaker;  // none for narration
  };

  static plat::Ref<CheckPointSystem> instance;  // the checkpoint that became active last

  Trigger trigger = Trigger::Player;
  TriggerType triggerType = TriggerType::Enter;
  CheckPoint checkPointType = CheckPoint::Simple;
  bool AutoAction = false;
  std::string ObjectiveName;
  ObjectiveTaskType objectiveTaskType = ObjectiveTaskType::None;
  bool PostionToCheckpoint = false;
  bool RotationToCheckpoint = false;
  plat::Ref<plat::SceneObject> BeforeActionObject;
  plat::Ref<plat::SceneObject> AfterActionObject;
  float ActionDelay = 0;
  plat::Ref<plat::SceneObject> ActionParticle;  // must carry a ParticleEffect
  std::string ActionAnimationName;
  plat::Ref<plat::SceneObject> playercontrol;
  plat::Ref<plat::SceneObject> playercam;
  float ObjectiveCompletionDelay = 0;
  plat::Ref<plat::MapMarker> minimapMarker;  // not read by the checkpoint
  plat::Ref<plat::Canvas> dialogskip;        // not read by the checkpoint
  plat::Ref<plat::Canvas> nxtcp;
  plat::Ref<plat::SceneObject> ingamecutscene;
  int waittime = 0;  // seconds of the in-game cut-scene
  plat::Ref<plat::SceneObject> dropdown;
  plat::Ref<plat::SceneObject> map;
  bool usetimer = false;
  plat::Ref<plat::SceneObject> dialougeposimage;
  plat::Ref<plat::SceneObject> Tasskbarr;
  plat::Ref<plat::Text> diolugeopos;
  std::vector<Dilouges> dilogues;
  std::vector<SetActiveObjects> Objects;
  std::string funcionname;                          // not read by the checkpoint
  std::vector<plat::Ref<plat::SceneObject>> objects;  // not read by the checkpoint
  int layerno = 0;
  std::string animationname;
  int timebeforeanim = 0;
  int timeafteranim = 0;
  bool val = false;
  std::string paraname;  // empty: no animator parameter is set
  float waittimeval = 0;

  // --- Chain --------------------------------------------------------------------
  void Triggered();
  void PerformAction();
  // Does nothing on the last checkpoint of a chain.
  void ActivateNextCheckPoint();
  void TaskOK();
  void function1();
  void ItemBoughtBtnClicked();
  void OnSetActiveObjects();

  // --- Sequences of the kinds and their skips ---------------------------------
  plat::Sequence startdialogue();
  plat::Sequence playcutscene();
  plat::Sequence onanimplay();
  void sceneskip();
  void btnskip() {}
  plat::Sequence dialogueskip();
  void changescene();

  // Whether the action button currently carries this checkpoint's click binding.
  bool waitingForButton() const { return buttonBinding_ != 0; }

  void onEnable() override;
  void onStart() override;
  void onDestroy() override;
  void onTriggerEnter(plat::Collider& other) override;
  void onTriggerStay(plat::Collider& other) override;
  void onTriggerLeave(plat::Collider& other) override;

 private:
  bool CheckTriggerType(plat::Collider& other);
  plat::Sequence ObjectiveCompletion();
  plat::Sequence poscheck();
  plat::Sequence fade();
  plat::Sequence wait();

  void takeSharedObjects();
  void bindActionButton();
  void unbindActionButton();
  void withdrawActionButton();
  void turnToCheckpoint();
  void placeParticle();
  plat::Animator* playerAnimator();
  HUD_PopupManager* levelHud() const;  // the level controller's HUD
  HUD_PopupManager* gameHud() const;   // the HUD of the level controller's game manager
  void showControls(bool on) const;
  void endCutscene();

  plat::Ref<plat::Button> ActionTriggerButton;
  plat::Ref<LevelManager> LM;
  plat::Ref<plat::Animator> PlayerAnimator;
  plat::Ref<plat::Collider> otherTrigger;
  int buttonBinding_ = 0;
  bool acting_ = false;  // PerformAction ran; a second trigger or click starts nothing
  bool firstEnabled_ = false;
};

void describe(plat::Fields<CheckPointSystem::Dilouges>& f);
