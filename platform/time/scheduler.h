#pragma once
// Resumes timed sequences and runs delayed calls. Owned by the Engine.
//
// Waits in scaled seconds live in one binary heap, waits in real seconds in
// another; next-frame, end-of-frame and condition waits in plain lists. Stale
// entries (a stopped sequence, a cancelled call) are recognised by a
// generation number and skipped, so nothing is searched when a sequence stops.
#include <coroutine>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/time/sequence.h"

namespace plat {

class Component;
class SceneObject;
struct OpInfo;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  SequenceHandle start(Component& owner, Sequence, std::string_view name = {});
  bool running(uint32_t slot, uint32_t generation) const;
  void stop(uint32_t slot, uint32_t generation);
  void stopAllOf(Component&);
  void stopNamed(Component&, std::string_view name);
  size_t liveSequences() const { return live_; }

  void waitScaled(uint32_t slot, double seconds);
  void waitReal(uint32_t slot, double seconds);
  void waitNextFrame(uint32_t slot);
  void waitEndOfFrame(uint32_t slot);
  void waitCondition(uint32_t slot, bool (*test)(void*), void* ctx);

  void callLater(Component&, const OpInfo&, double delay, double period);  // period <= 0: once
  void cancelCalls(const Component&, std::string_view op);  // empty op: all of its calls
  bool callPending(const Component&, std::string_view op) const;
  void removeLater(SceneObject&, double delay);
  void removeLater(Component&, double delay);

  // Phase "timed work": next-frame waits, due scaled work (unless frozen),
  // due real-time waits, then conditions.
  void setClock(double scaledNow, double realNow, uint64_t frame) {
    scaledNow_ = scaledNow;
    realNow_ = realNow;
    frame_ = frame;
  }
  void runDue(double scaledNow, double realNow, bool frozen, uint64_t frame);
  void runEndOfFrame();
  // Destroys every suspended sequence (engine shutdown).
  void clear();

 private:
  enum class Wait : uint8_t { None, Scaled, Real, NextFrame, EndOfFrame, Condition };
  // Kept small: 10,000 live sequences are walked by due time every frame.
  struct Slot {
    Sequence::Handle handle;
    Component* owner = nullptr;
    const char* name = nullptr;  // registered sequence name (stable storage), or null
    uint32_t nameLength = 0;
    uint32_t generation = 0;
    uint32_t prevOfOwner = UINT32_MAX, nextOfOwner = UINT32_MAX;
    bool inUse = false, running = false, stopRequested = false;
    Wait wait = Wait::None;
  };
  struct Call {
    Ref<Component> owner;
    const OpInfo* op = nullptr;
    double period = 0;
    Ref<SceneObject> removeObject;
    Ref<Component> removeComponent;
    uint32_t generation = 0;
    bool inUse = false;
  };
  struct Timer {
    double due;
    uint64_t order;
    uint32_t index;  // kCallBit set: a delayed call, else a sequence slot
    uint32_t generation;
  };
  static constexpr uint32_t kCallBit = 0x80000000u;
  struct Later {
    bool operator()(const Timer& a, const Timer& b) const {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
  };
  struct Pending {
    uint32_t slot;
    uint32_t generation;
    bool (*test)(void*) = nullptr;  // conditions only
    void* testCtx = nullptr;
    uint64_t frame = 0;  // conditions: the frame the wait began
  };

  uint32_t allocSlot();
  void resume(uint32_t slot);
  void finish(uint32_t slot);
  void push(std::vector<Timer>& heap, double due, uint32_t index, uint32_t gen, bool isCall);
  uint32_t allocCall();
  void runCall(uint32_t index, double now);
  void popDue(std::vector<Timer>& heap, double now, bool scaledClock);

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Call> calls_;
  std::vector<uint32_t> freeCalls_;
  std::vector<Timer> scaled_, real_;
  std::vector<Timer> heldScaled_, heldReal_;  // added while due work runs
  bool processing_ = false;
  std::vector<Pending> nextFrame_, endOfFrame_, conditions_;
  uint64_t order_ = 0;
  uint64_t frame_ = 0;
  double scaledNow_ = 0, realNow_ = 0;
  size_t live_ = 0;
};

}  // namespace plat
