/*
 * Collects animated values as a flat list of channels and writes them to scene objects. `sample`
 * and `overlay` go through `set`, which keeps one channel per path and property; `blendTowards`
 * and `applyTo` rely on that. Nothing touches the scene until `applyTo`, which groups the channels
 * by path and handles one object at a time.
 */
#include "platform/anim/pose.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace plat {
namespace {

// Walks down one name per '/': "Door/Handle" is the child "Handle" of the child "Door". An empty
// path is the root itself; a name that is not found gives null.
SceneObject* objectAt(SceneObject& root, std::string_view path) {
  SceneObject* o = &root;
  while (o && !path.empty()) {
    size_t slash = path.find('/');
    o = o->childByName(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return o;
}

// The local pose of one object with the animated parts replaced.
struct LocalPose {
  Vec3 position, euler, scale;
  // Record which parts have a channel, so that applyTo writes back only those.
  bool movesPosition = false, movesEuler = false, movesScale = false;

  // The axis is the distance from the X property, so X, Y and Z of each part must stay consecutive
  // in AnimProperty. `Active` returns before `target`, still null, is used.
  void take(AnimProperty p, float v) {
    int axis = 0;
    Vec3* target = nullptr;
    switch (p) {
      case AnimProperty::PositionX: case AnimProperty::PositionY: case AnimProperty::PositionZ:
        target = &position, movesPosition = true, axis = static_cast<int>(p) - static_cast<int>(AnimProperty::PositionX);
        break;
      case AnimProperty::EulerX: case AnimProperty::EulerY: case AnimProperty::EulerZ:
        target = &euler, movesEuler = true, axis = static_cast<int>(p) - static_cast<int>(AnimProperty::EulerX);
        break;
      case AnimProperty::ScaleX: case AnimProperty::ScaleY: case AnimProperty::ScaleZ:
        target = &scale, movesScale = true, axis = static_cast<int>(p) - static_cast<int>(AnimProperty::ScaleX);
        break;
      case AnimProperty::Active: return;
    }
    (axis == 0 ? target->x : axis == 1 ? target->y : target->z) = v;
  }
};

}  // namespace

void Pose::set(std::string_view path, AnimProperty property, float value) {
  for (Channel& c : channels_)
    if (c.path == path && c.property == property) {
      c.value = value;
      return;
    }
  channels_.push_back({path, property, value});
}

// Channels the clip has no curve for keep their values, which lets LayerMachine sample one clip
// over another.
void Pose::sample(const AnimClip& clip, float seconds) {
  for (const AnimCurve& curve : clip.curves) set(curve.path, curve.property, curve.sample(seconds));
}

void Pose::overlay(const Pose& upper) {
  for (const Channel& c : upper.channels_) set(c.path, c.property, c.value);
}

// A weight of 0.25 takes a value from 2 to 3 when the target is 6. The weight is not clamped here;
// callers keep it within 0..1.
void Pose::blendTowards(const Pose& to, float weight) {
  for (const Channel& target : to.channels_) {
    auto mine = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) {
      return c.path == target.path && c.property == target.property;
    });
    if (mine == channels_.end()) channels_.push_back(target);
    else if (target.property == AnimProperty::Active) mine->value = weight >= 0.5f ? target.value : mine->value;
    else mine->value += (target.value - mine->value) * weight;
  }
}

void Pose::applyTo(SceneObject& root) const {
  std::vector<const Channel*> order;
  for (const Channel& c : channels_) order.push_back(&c);
  // Brings the channels of one object together, so it is looked up once and each part of its
  // transform is set at most once.
  std::stable_sort(order.begin(), order.end(), [](const Channel* a, const Channel* b) { return a->path < b->path; });

  std::vector<std::pair<SceneObject*, bool>> activations;
  for (size_t i = 0; i < order.size();) {
    std::string_view path = order[i]->path;
    SceneObject* target = objectAt(root, path);
    Transform* t = target ? &target->transform() : nullptr;
    LocalPose local;
    // Starts from the present values, so a clip that moves only X leaves Y and Z as they are.
    if (t) local = {t->localPosition(), t->localEulerAngles(), t->localScale()};
    for (; i < order.size() && order[i]->path == path; ++i) {
      // Goes on through the channels of a missing object, since `i` has to reach the next path.
      if (!t) continue;
      if (order[i]->property == AnimProperty::Active) activations.emplace_back(target, order[i]->value >= 0.5f);
      else local.take(order[i]->property, order[i]->value);
    }
    if (!t) continue;
    if (local.movesPosition) t->setLocalPosition(local.position);
    if (local.movesEuler) t->setLocalEulerAngles(local.euler);
    if (local.movesScale) t->setLocalScale(local.scale);
  }
  // Flags that already match are skipped, so setActive is called only for a real change.
  for (auto& [object, active] : activations)
    if (object->activeSelf() != active) object->setActive(active);
}

}  // namespace plat
