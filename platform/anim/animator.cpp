/*
 * Keeps parameter values and one LayerMachine per controller layer, both built on demand by
 * ready(), on which the parameter, state and frame calls depend. Parameter setters only write
 * values, and play() and crossFade() only leave a request on a layer. advance() then updates the
 * layers in order, samples them into one pose, applies it and sends the clip events. A failed
 * lookup is logged once per key and changes nothing else.
 */
#include "platform/anim/animator.h"

#include "platform/anim/animation_module.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace plat {

PLAT_REGISTER(Animator, r) {
  r.property("controller", &Animator::controller, &Animator::setController);
  r.property("avatar", &Animator::avatarAsset, &Animator::setAvatar);
}

void Animator::onCreate() {
  if (Engine* e = Engine::currentOrNull())
    if (AnimationModule* m = AnimationModule::of(*e)) m->add(*this);
}

void Animator::onDestroy() {
  if (Engine* e = Engine::currentOrNull())
    if (AnimationModule* m = AnimationModule::of(*e)) m->remove(*this);
}

void Animator::setController(Asset<AnimatorController> c) {
  controller_ = std::move(c);
  // Forgetting the built controller makes the next ready() set everything up again, even when the
  // same asset is set twice; a latched trigger is lost with the other values.
  built_ = nullptr;
  layers_.clear();
  parameters_.clear();
}

bool Animator::ready() const {
  const AnimatorController* c = controller_.get();
  // A match means the layers and values already belong to this controller. With no controller both
  // pointers are null and the answer is false.
  if (c == built_) return c != nullptr;
  built_ = c;
  layers_.clear();
  parameters_.clear();
  if (!c) return false;
  for (const AnimParameter& p : c->parameters) parameters_.push_back(p.defaultValue);
  for (const AnimLayer& l : c->layers) layers_.emplace_back(l);
  return true;
}

static std::string withArticle(ParamKind k) {
  return (k == ParamKind::Int ? "an " : "a ") + std::string(paramKindName(k));
}

std::string Animator::label() const { return "Animator on '" + object().path() + "'"; }

void Animator::reportOnce(const std::string& key, const std::string& line) const {
  // insert() tells whether the key is new, so a repeat stays silent. Callers prefix the key with
  // "?", "p", "k" or "s" so that one kind of problem with a name does not hide another.
  if (reported_.insert(key).second) Log::engine(label() + ": " + line);
}

int Animator::parameterIndex(std::string_view name, ParamKind wanted, bool boolRead) const {
  if (!ready()) {
    reportOnce("?" + std::string(name), "no controller; parameter '" + std::string(name) + "' ignored");
    return -1;
  }
  int i = built_->findParameter(name);
  if (i < 0) {
    reportOnce("p" + std::string(name), "no parameter '" + std::string(name) + "'");
    return -1;
  }
  ParamKind kind = built_->parameters[static_cast<size_t>(i)].kind;
  // A trigger passes a bool read but not a bool write: getBool() may look at a latch, while
  // setBool() on a trigger is reported and ignored.
  bool fits = kind == wanted || (boolRead && kind == ParamKind::Trigger);
  if (!fits) {
    reportOnce("k" + std::string(name), "parameter '" + std::string(name) + "' is " + withArticle(kind) + ", not " +
                                            withArticle(wanted));
    return -1;
  }
  return i;
}

void Animator::setBool(std::string_view name, bool v) {
  if (int i = parameterIndex(name, ParamKind::Bool); i >= 0) parameters_[static_cast<size_t>(i)] = v ? 1 : 0;
}

bool Animator::getBool(std::string_view name) const {
  int i = parameterIndex(name, ParamKind::Bool, true);
  return i >= 0 && parameters_[static_cast<size_t>(i)] != 0;
}

void Animator::setInteger(std::string_view name, int v) {
  if (int i = parameterIndex(name, ParamKind::Int); i >= 0) parameters_[static_cast<size_t>(i)] = v;
}

int Animator::getInteger(std::string_view name) const {
  int i = parameterIndex(name, ParamKind::Int);
  return i >= 0 ? static_cast<int>(parameters_[static_cast<size_t>(i)]) : 0;
}

void Animator::setFloat(std::string_view name, float v) {
  if (int i = parameterIndex(name, ParamKind::Float); i >= 0) parameters_[static_cast<size_t>(i)] = v;
}

float Animator::getFloat(std::string_view name) const {
  int i = parameterIndex(name, ParamKind::Float);
  return i >= 0 ? static_cast<float>(parameters_[static_cast<size_t>(i)]) : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
  if (int i = parameterIndex(name, ParamKind::Trigger); i >= 0) parameters_[static_cast<size_t>(i)] = 1;
}

void Animator::resetTrigger(std::string_view name) {
  if (int i = parameterIndex(name, ParamKind::Trigger); i >= 0) parameters_[static_cast<size_t>(i)] = 0;
}

// A negative layer searches from 0 up and the first match wins: if layers 1 and 3 both have the
// state, the result is 1. On failure both the result and stateIndex are -1.
int Animator::layerWithState(std::string_view state, int layer, int& stateIndex) const {
  stateIndex = -1;
  if (!ready()) return -1;
  if (layer >= 0) {
    if (layer >= layerCount()) return -1;
    stateIndex = layers_[static_cast<size_t>(layer)].layer().findState(state);
    return stateIndex >= 0 ? layer : -1;
  }
  for (int l = 0; l < layerCount(); ++l)
    if ((stateIndex = layers_[static_cast<size_t>(l)].layer().findState(state)) >= 0) return l;
  return -1;
}

bool Animator::hasState(std::string_view state, int layer) const {
  int stateIndex;
  return layerWithState(state, layer, stateIndex) >= 0;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  int stateIndex;
  int l = layerWithState(state, layer, stateIndex);
  if (l < 0) {
    std::string where = layer < 0 ? "on any layer" : "on layer " + std::to_string(layer);
    reportOnce("s" + std::to_string(layer) + std::string(state), "no state '" + std::string(state) + "' " + where);
    return;
  }
  layers_[static_cast<size_t>(l)].request({stateIndex, normalizedTime, -1});
}

void Animator::crossFade(std::string_view state, float fixedSeconds, int layer) {
  int stateIndex;
  int l = layerWithState(state, layer, stateIndex);
  if (l < 0) {
    play(state, layer);  // reports it
    return;
  }
  // The duration is clamped so that a cross-fade of -0.5 seconds goes in as 0 and cannot be
  // mistaken for the -1 that play() passes.
  layers_[static_cast<size_t>(l)].request({stateIndex, NAN, std::max(fixedSeconds, 0.0f)});
}

int Animator::layerCount() const { return ready() ? static_cast<int>(layers_.size()) : 0; }

static Animator::StateInfo infoOf(const StatePlayback* p, const AnimLayer& layer) {
  // No playback or a negative state index gives an empty name and time 0. The name is a view into
  // the layer's states, so copy it to keep it past a controller change.
  if (!p || p->state < 0) return {};
  return {layer.states[static_cast<size_t>(p->state)].name, p->clip.normalizedTime()};
}

Animator::StateInfo Animator::currentState(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerMachine& m = layers_[static_cast<size_t>(layer)];
  return infoOf(&m.current(), m.layer());
}

Animator::StateInfo Animator::nextState(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerMachine& m = layers_[static_cast<size_t>(layer)];
  return infoOf(m.next(), m.layer());
}

bool Animator::isInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next();
}

void Animator::advance(float seconds) {
  if (!ready()) return;
  std::vector<const AnimEvent*> events;
  Pose pose;
  // Events are only collected here and sent after the loop, because a handler may call
  // setController(), which clears the vector being walked.
  for (LayerMachine& layer : layers_) {
    layer.update(seconds, *built_, parameters_, events);
    layer.sampleInto(pose);
  }
  pose.applyTo(object());
  // The clips stay in the asset cache, so the events outlive a controller
  // swap made by one of them.
  for (const AnimEvent* e : events) {
    // Asked again before each event, since a handler may deactivate the object: if the first of
    // three does, the other two are dropped.
    if (!object().activeInScene()) break;
    object().sendMessage(e->op, e->arg);
  }
}

}  // namespace plat
