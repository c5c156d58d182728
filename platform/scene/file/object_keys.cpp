/*
 * Applies one state key to a scene object and tells the caller whether the key was one of its own.
 * While the key is read, b.here.field holds its name, so issues raised by the codecs or the
 * readers can name the field; it is cleared on both ways out. A bad value still counts as handled,
 * so true means recognised, not valid.
 */
#include "platform/scene/file/object_keys.h"

#include "platform/core/codec.h"
#include "platform/core/layers.h"
#include "platform/scene/file/build.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace plat {
namespace {

void readName(Build& b, SceneObject& o, const Node& v) {
  if (!v.isString() || v.asString().empty()) b.issue(&v, "a name is a text that is not empty");
  else if (v.asString().find('/') != std::string::npos) b.issue(&v, "a name cannot hold '/' (it separates names in paths)");
  else o.setName(v.asString());
}

void readLayer(Build& b, SceneObject& o, const Node& v) {
  if (v.isString()) {
    const int layer = Layers::index(v.asString());
    if (layer < 0) b.issue(&v, "unknown layer '" + v.asString() + "'" + suggestionText(v.asString(), Layers::names()));
    else o.setLayer(layer);
    return;
  }
  // The range is tested before the cast, so the cast stays within int; 31.5 passes the range but
  // not the comparison with 31.
  if (v.isNumber() && v.asNumber() >= 0 && v.asNumber() < 32 && v.asNumber() == static_cast<int>(v.asNumber())) {
    o.setLayer(static_cast<int>(v.asNumber()));
    return;
  }
  b.issue(&v, "a layer is a layer name or a number 0..31" + suggestionText("", Layers::names()));
}

}  // namespace

const std::vector<std::string>& objectStateKeys() {
  static const std::vector<std::string> keys = {"name", "tag", "layer", "active", "position", "rotation", "scale"};
  return keys;
}

bool applyObjectKey(Build& b, SceneObject& o, std::string_view key, const Node& v) {
  b.here.field = std::string(key);
  Transform& t = o.transform();
  if (key == "name") {
    readName(b, o, v);
  } else if (key == "tag") {
    // Reading starts from the current value, here and in the keys below, so what the codec leaves
    // unwritten stays as it was.
    std::string tag = o.tag();
    Codec<std::string>::read(v, tag, b);
    o.setTag(std::move(tag));
  } else if (key == "layer") {
    readLayer(b, o, v);
  } else if (key == "active") {
    bool active = o.activeSelf();
    Codec<bool>::read(v, active, b);
    o.setActive(active);
  } else if (key == "position") {
    Vec3 p = t.localPosition();
    Codec<Vec3>::read(v, p, b);
    t.setLocalPosition(p);
  } else if (key == "rotation") {
    Quat q = t.localRotation();
    Codec<Quat>::read(v, q, b);
    t.setLocalRotation(q);
  } else if (key == "scale") {
    Vec3 s = t.localScale();
    Codec<Vec3>::read(v, s, b);
    t.setLocalScale(s);
  } else {
    // Cleared so that the caller's issue for an unknown key is not tied to this field.
    b.here.field.clear();
    return false;
  }
  b.here.field.clear();
  return true;
}

}  // namespace plat
