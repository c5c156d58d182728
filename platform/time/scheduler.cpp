/*
 * Runs coroutine sequences and delayed calls in step with the engine's frames. start() runs a
 * sequence up to its first wait; the wait functions file its slot in a heap or list, and runDue()
 * or runEndOfFrame() resumes it from there. Resumed code may start, stop or schedule more work, so
 * slots and calls are named by index and generation, and references into their vectors are not
 * used after a resume.
 */
#include "platform/time/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/type_info.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"

namespace plat {

// The scheduler of the running engine (one at a time), for the awaiters.
static Scheduler* g_active = nullptr;

Scheduler::Scheduler() { g_active = this; }

Scheduler::~Scheduler() {
  // Runs while g_active still points here; the check after it leaves a newer scheduler's
  // registration alone.
  clear();
  if (g_active == this) g_active = nullptr;
}

uint32_t Scheduler::allocSlot() {
  if (!freeSlots_.empty()) {
    uint32_t s = freeSlots_.back();
    freeSlots_.pop_back();
    return s;
  }
  slots_.emplace_back();
  return static_cast<uint32_t>(slots_.size() - 1);
}

SequenceHandle Scheduler::start(Component& owner, Sequence seq, std::string_view name) {
  Sequence::Handle h = seq.release();
  if (!h) return {};
  uint32_t s = allocSlot();
  Slot& slot = slots_[s];
  slot.handle = h;
  slot.owner = &owner;
  slot.name = name.data();
  slot.nameLength = static_cast<uint32_t>(name.size());
  slot.inUse = true;
  slot.stopRequested = false;
  slot.wait = Wait::None;
  slot.prevOfOwner = UINT32_MAX;
  // The new slot becomes the head of its owner's list, linked by index with UINT32_MAX as the end:
  // with head 4 and new slot 7, 7 points on to 4 and 4 back to 7.
  slot.nextOfOwner = owner.firstSequence_;
  if (owner.firstSequence_ != UINT32_MAX) slots_[owner.firstSequence_].prevOfOwner = s;
  owner.firstSequence_ = s;
  h.promise().slot = s;
  ++live_;
  // Made before the body runs, because the body may end at once, which frees the slot and raises
  // its generation.
  SequenceHandle handle(s, slot.generation);
  resume(s);
  return handle;
}

bool Scheduler::running(uint32_t s, uint32_t gen) const {
  return s < slots_.size() && slots_[s].inUse && slots_[s].generation == gen && !slots_[s].stopRequested;
}

void Scheduler::resume(uint32_t s) {
  Sequence::Handle h = slots_[s].handle;
  // While this is set, stop() only leaves a request, which is honoured below once the body
  // suspends.
  slots_[s].running = true;
  slots_[s].wait = Wait::None;
  h.resume();  // may start or stop other sequences: slots_ can grow, so look up again
  Slot& slot = slots_[s];
  slot.running = false;
  if (h.done() || slot.stopRequested) finish(s);
}

void Scheduler::finish(uint32_t s) {
  Slot& slot = slots_[s];
  // Without a previous entry this slot is the head, so the owner itself is written to and must
  // still be alive.
  if (slot.prevOfOwner != UINT32_MAX) slots_[slot.prevOfOwner].nextOfOwner = slot.nextOfOwner;
  else slot.owner->firstSequence_ = slot.nextOfOwner;
  if (slot.nextOfOwner != UINT32_MAX) slots_[slot.nextOfOwner].prevOfOwner = slot.prevOfOwner;
  Sequence::Handle h = slot.handle;
  // The count carries over the reset; starting again from 0 would let old handles match a later
  // sequence.
  uint32_t generation = slot.generation + 1;
  slot = Slot{};
  slot.generation = generation;
  freeSlots_.push_back(s);
  --live_;
  h.destroy();  // after the slot is free: destructors of locals may stop other sequences
}

void Scheduler::stop(uint32_t s, uint32_t gen) {
  if (s >= slots_.size() || !slots_[s].inUse || slots_[s].generation != gen) return;
  if (slots_[s].running) slots_[s].stopRequested = true;  // takes effect when it suspends
  else finish(s);
}

void Scheduler::stopAllOf(Component& owner) {
  uint32_t s = owner.firstSequence_;
  while (s != UINT32_MAX) {
    // Read before stop(), since finish() resets the slot's links.
    uint32_t next = slots_[s].nextOfOwner;
    stop(s, slots_[s].generation);
    s = next;
  }
}

void Scheduler::stopNamed(Component& owner, std::string_view name) {
  uint32_t s = owner.firstSequence_;
  while (s != UINT32_MAX) {
    uint32_t next = slots_[s].nextOfOwner;
    const Slot& slot = slots_[s];
    // A sequence started without a name has a null pointer here and matches nothing, not even an
    // empty name.
    if (slot.name && std::string_view(slot.name, slot.nameLength) == name) stop(s, slot.generation);
    s = next;
  }
}

void Scheduler::push(std::vector<Timer>& heap, double due, uint32_t index, uint32_t gen, bool isCall) {
  std::vector<Timer>* target = &heap;
  // Timers added during runDue() are set aside, so a repeating call with a tiny period cannot keep
  // popDue() looping within one frame.
  if (processing_) target = &heap == &scaled_ ? &heldScaled_ : &heldReal_;
  // order_ makes timers with equal due times run in the order they were added.
  target->push_back(Timer{due, order_++, isCall ? index | kCallBit : index, gen});
  if (target == &heap) std::push_heap(heap.begin(), heap.end(), Later{});
}

void Scheduler::waitScaled(uint32_t s, double seconds) {
  // A wait of 0 still suspends, until the next-frame list is next run.
  if (seconds <= 0) return waitNextFrame(s);
  slots_[s].wait = Wait::Scaled;
  // Counts from the frame's clock, so lateness adds up: a 0.5 s wait due at 1.0 but resumed at 1.2
  // makes the next one due at 1.7.
  push(scaled_, scaledNow_ + seconds, s, slots_[s].generation, false);
}

void Scheduler::waitReal(uint32_t s, double seconds) {
  if (seconds <= 0) return waitNextFrame(s);
  slots_[s].wait = Wait::Real;
  push(real_, realNow_ + seconds, s, slots_[s].generation, false);
}

void Scheduler::waitNextFrame(uint32_t s) {
  slots_[s].wait = Wait::NextFrame;
  nextFrame_.push_back({s, slots_[s].generation});
}

void Scheduler::waitEndOfFrame(uint32_t s) {
  slots_[s].wait = Wait::EndOfFrame;
  endOfFrame_.push_back({s, slots_[s].generation});
}

void Scheduler::waitCondition(uint32_t s, bool (*test)(void*), void* ctx) {
  slots_[s].wait = Wait::Condition;
  conditions_.push_back({s, slots_[s].generation, test, ctx, frame_});
}

uint32_t Scheduler::allocCall() {
  if (!freeCalls_.empty()) {
    uint32_t c = freeCalls_.back();
    freeCalls_.pop_back();
    return c;
  }
  calls_.emplace_back();
  return static_cast<uint32_t>(calls_.size() - 1);
}

void Scheduler::callLater(Component& owner, const OpInfo& op, double delay, double period) {
  uint32_t c = allocCall();
  Call& call = calls_[c];
  call.owner = &owner;
  call.op = &op;
  call.period = period;
  call.inUse = true;
  push(scaled_, scaledNow_ + std::max(0.0, delay), c, call.generation, true);
}

void Scheduler::removeLater(SceneObject& o, double delay) {
  uint32_t c = allocCall();
  // No op is set, so cancelCalls() and callPending() pass over removals.
  calls_[c].removeObject = &o;
  calls_[c].inUse = true;
  push(scaled_, scaledNow_ + std::max(0.0, delay), c, calls_[c].generation, true);
}

void Scheduler::removeLater(Component& comp, double delay) {
  uint32_t c = allocCall();
  calls_[c].removeComponent = &comp;
  calls_[c].inUse = true;
  push(scaled_, scaledNow_ + std::max(0.0, delay), c, calls_[c].generation, true);
}

static void freeCall(std::vector<uint32_t>& freeList, auto& call, uint32_t index) {
  // The call's timer may still be in the heap; the raised number stops it from firing whatever
  // takes this place next.
  uint32_t gen = call.generation + 1;
  call = {};
  call.generation = gen;
  freeList.push_back(index);
}

void Scheduler::cancelCalls(const Component& owner, std::string_view op) {
  for (uint32_t i = 0; i < calls_.size(); ++i) {
    Call& c = calls_[i];
    if (c.inUse && c.op && c.owner.get() == &owner && (op.empty() || c.op->name == op)) freeCall(freeCalls_, c, i);
  }
}

bool Scheduler::callPending(const Component& owner, std::string_view op) const {
  for (const Call& c : calls_)
    if (c.inUse && c.op && c.owner.get() == &owner && (op.empty() || c.op->name == op)) return true;
  return false;
}

void Scheduler::runCall(uint32_t index, double now) {
  Call& call = calls_[index];
  if (call.removeObject || call.removeComponent) {
    // Copied out first, since freeCall() clears both references.
    Ref<SceneObject> o = call.removeObject;
    Ref<Component> comp = call.removeComponent;
    freeCall(freeCalls_, call, index);
    if (o) o.get()->world().remove(*o.get());
    if (comp) comp.get()->object().world().remove(*comp.get());
    return;
  }
  Component* owner = call.owner.get();
  const OpInfo* op = call.op;
  // A repeating call whose owner is gone ends here, as it is not pushed again.
  if (!owner) {
    freeCall(freeCalls_, call, index);
    return;
  }
  // For scaled timers now is the time the call was due, so repeats do not drift: due at 1.0 with
  // period 0.5 and run at 1.2, it is next due at 1.5. This comes before the op, which may cancel
  // the call or grow calls_ and leave the reference dangling.
  if (call.period > 0) push(scaled_, now + call.period, index, call.generation, true);
  else freeCall(freeCalls_, call, index);
  op->call(*owner, Arg{});
}

void Scheduler::popDue(std::vector<Timer>& heap, double now, bool scaledClock) {
  while (!heap.empty() && heap.front().due <= now) {
    std::pop_heap(heap.begin(), heap.end(), Later{});
    Timer t = heap.back();
    heap.pop_back();
    if (t.index & kCallBit) {
      uint32_t c = t.index & ~kCallBit;
      if (c < calls_.size() && calls_[c].inUse && calls_[c].generation == t.generation)
        runCall(c, scaledClock ? t.due : now);
    } else {
      const Slot& slot = slots_[t.index];
      if (slot.inUse && slot.generation == t.generation && !slot.running) resume(t.index);
    }
  }
}

void Scheduler::runDue(double scaledNow, double realNow, bool frozen, uint64_t frame) {
  setClock(scaledNow, realNow, frame);
  processing_ = true;

  std::vector<Pending> due;
  // A sequence that waits for the next frame again lands in the emptied list, so this loop does
  // not resume it twice.
  due.swap(nextFrame_);
  for (const Pending& p : due)
    if (slots_[p.slot].inUse && slots_[p.slot].generation == p.generation && slots_[p.slot].wait == Wait::NextFrame)
      resume(p.slot);

  if (!frozen) popDue(scaled_, scaledNow, true);
  popDue(real_, realNow, false);

  due.clear();
  due.swap(conditions_);
  for (const Pending& p : due) {
    Slot& slot = slots_[p.slot];
    if (!slot.inUse || slot.generation != p.generation || slot.wait != Wait::Condition) continue;
    // A condition is first tested in the frame after its wait began: one begun in frame 7 is kept
    // in frame 7 and tested in 8. Those still false go back in the list.
    if (p.frame == frame || !p.test(p.testCtx)) conditions_.push_back(p);
    else resume(p.slot);
  }

  processing_ = false;
  for (Timer& t : heldScaled_) {
    scaled_.push_back(t);
    std::push_heap(scaled_.begin(), scaled_.end(), Later{});
  }
  for (Timer& t : heldReal_) {
    real_.push_back(t);
    std::push_heap(real_.begin(), real_.end(), Later{});
  }
  heldScaled_.clear();
  heldReal_.clear();
}

void Scheduler::runEndOfFrame() {
  std::vector<Pending> due;
  due.swap(endOfFrame_);
  for (const Pending& p : due)
    if (slots_[p.slot].inUse && slots_[p.slot].generation == p.generation && slots_[p.slot].wait == Wait::EndOfFrame)
      resume(p.slot);
}

void Scheduler::clear() {
  // finish() would destroy a coroutine that is still executing, so a running one is left out.
  for (uint32_t s = 0; s < slots_.size(); ++s)
    if (slots_[s].inUse && !slots_[s].running) finish(s);
  scaled_.clear();
  real_.clear();
  nextFrame_.clear();
  endOfFrame_.clear();
  conditions_.clear();
  calls_.clear();
  freeCalls_.clear();
}

// --- The glue that awaiters and handles call ---------------------------------

void Sequence::promise_type::unhandled_exception() {
  // Rethrown only to learn its type; the exception is logged and goes no further, so the sequence
  // ends and resume() then finds it done.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::engine(std::string("a sequence stopped on an exception: ") + e.what());
  } catch (...) {
    Log::engine("a sequence stopped on an exception");
  }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (h_) h_.destroy();
}

bool SequenceHandle::running() const {
  Engine* e = Engine::currentOrNull();
  return e && e->scheduler().running(slot_, gen_);
}

void SequenceHandle::stop() {
  if (Engine* e = Engine::currentOrNull()) e->scheduler().stop(slot_, gen_);
}

namespace detail {
// g_active is used unchecked, so a wait may begin only while a scheduler exists.
void waitScaled(uint32_t slot, double s) { g_active->waitScaled(slot, s); }
void waitReal(uint32_t slot, double s) { g_active->waitReal(slot, s); }
void waitNextFrame(uint32_t slot) { g_active->waitNextFrame(slot); }
void waitEndOfFrame(uint32_t slot) { g_active->waitEndOfFrame(slot); }
void waitCondition(uint32_t slot, bool (*test)(void*), void* ctx) { g_active->waitCondition(slot, test, ctx); }
}  // namespace detail

}  // namespace plat
