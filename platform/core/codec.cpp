/*
 * Holds the non-template half of the field codecs: parsing of numbers, colours, layer masks and
 * time spans, and the component lookups behind references. The readers report a mismatch to the
 * ReadContext and return false, so a caller need not report it again. The lookups live here
 * because they need the full scene types, which the codec header only declares. nthComponent and
 * componentIndex are inverses and must keep counting in the same order, or a written reference
 * would read back as a different component.
 */
#include "platform/core/codec.h"

#include <cmath>
#include <cstdio>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace plat::detail {

bool readNumber(const Node& n, ReadContext& ctx, double& out) {
  if (!n.isNumber()) {
    ctx.error(n, "expected a number, found " + std::string(Node::kindName(n.kind())));
    return false;
  }
  out = n.asNumber();
  return true;
}

// Elements are stored as they are checked, so `out` may be partly filled when this returns false.
// Callers pass a temporary array and use it only on success.
bool readFloats(const Node& n, ReadContext& ctx, float* out, size_t count, const char* what) {
  if (!n.isArray() || n.items().size() != count) {
    ctx.error(n, std::string("expected ") + what + ", found " + toJson(n));
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    if (!n.items()[i].isNumber()) {
      ctx.error(n, std::string("expected ") + what + ", found " + toJson(n));
      return false;
    }
    out[i] = static_cast<float>(n.items()[i].asNumber());
  }
  return true;
}

Node floatsNode(const float* v, size_t count) {
  Node out = Node::array();
  for (size_t i = 0; i < count; ++i) out.push(Node::number(v[i]));
  return out;
}

static int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a hex text or a list of three or four numbers, and sets `out` only once the whole value
// has parsed. List values are not clamped to 0..1.
bool readColor(const Node& n, ReadContext& ctx, Color& out) {
  if (n.isString()) {
    const std::string& s = n.asString();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // Alpha starts at 255, so the short form is opaque.
      uint8_t bytes[4] = {0, 0, 0, 255};
      bool ok = true;
      // `i` steps over digit pairs after the '#', and `b` counts bytes: "#FF8000" gives 255, 128,
      // 0 and keeps alpha 255.
      for (size_t i = 1, b = 0; i < s.size(); i += 2, ++b) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) ok = false;
        else bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
      }
      if (ok) {
        out = Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
        return true;
      }
    }
    ctx.error(n, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
    return false;
  }
  if (n.isArray() && (n.items().size() == 3 || n.items().size() == 4)) {
    float f[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n.items().size(); ++i) {
      if (!n.items()[i].isNumber()) {
        ctx.error(n, "expected a colour [r, g, b, a] with numbers 0..1, found " + toJson(n));
        return false;
      }
      f[i] = static_cast<float>(n.items()[i].asNumber());
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  ctx.error(n, "expected a colour [r, g, b, a] or \"#RRGGBBAA\", found " + toJson(n));
  return false;
}

bool readLayerMask(const Node& n, ReadContext& ctx, LayerMask& out) {
  if (n.isString() && (n.asString() == "all" || n.asString() == "none")) {
    out = n.asString() == "all" ? LayerMask::all() : LayerMask::none();
    return true;
  }
  if (!n.isArray()) {
    ctx.error(n, "expected a list of layer names, \"all\" or \"none\", found " + toJson(n));
    return false;
  }
  // Bits are gathered aside so that an unknown name leaves `out` unchanged. With the built-in
  // names, ["Default", "UI"] sets bits 0 and 5, which is 33; an empty list gives 0.
  uint32_t bits = 0;
  for (auto& item : n.items()) {
    int layer = item.isString() ? Layers::index(item.asString()) : -1;
    if (layer < 0) {
      ctx.error(item, "unknown layer " + toJson(item) + suggestionText(item.isString() ? item.asString() : "", Layers::names()));
      return false;
    }
    bits |= 1u << layer;
  }
  out.bits = bits;
  return true;
}

Node layerMaskNode(LayerMask m) {
  // Tested first, since a full mask would otherwise be spelt out as 32 entries.
  if (m.bits == LayerMask::all().bits) return Node::string("all");
  Node out = Node::array();
  for (int i = 0; i < 32; ++i)
    if (m.bits & (1u << i)) {
      std::string name = Layers::name(i);
      out.push(name.empty() ? Node::number(i) : Node::string(name));
    }
  return out;
}

bool readTimeSpan(const Node& n, ReadContext& ctx, TimeSpan& out) {
  if (n.isNumber()) {
    out.seconds = n.asNumber();
    return true;
  }
  if (n.isString()) {
    int d = 0, h = 0, m = 0;
    double s = 0;
    char tail = 0;
    const char* txt = n.asString().c_str();
    // The trailing %c catches leftover text: it would raise the count and fail the comparison.
    // "1.02:30:00" gives 86400 + 7200 + 1800 = 95400 seconds. For "02:30:00" the first pattern
    // stores 2 in `d` before failing at the colon, so `d` is reset before the second pattern gives
    // 9000.
    if (std::sscanf(txt, "%d.%d:%d:%lf%c", &d, &h, &m, &s, &tail) == 4 ||
        (d = 0, std::sscanf(txt, "%d:%d:%lf%c", &h, &m, &s, &tail) == 3)) {
      out.seconds = d * 86400.0 + h * 3600.0 + m * 60.0 + s;
      return true;
    }
  }
  ctx.error(n, "expected seconds or \"[d.]hh:mm:ss\", found " + toJson(n));
  return false;
}

Component* nthComponent(SceneObject* o, int index, bool (*matches)(Component*)) {
  for (auto& c : o->components())
    if (matches(c.get()) && index-- == 0) return c.get();
  return nullptr;
}

// Counts the matching components ahead of `c`, which is the index nthComponent needs to find it
// again. It gives 0 if `c` is not in its object's list.
int componentIndex(const Component* c, bool (*matches)(Component*)) {
  int i = 0;
  for (auto& other : c->object().components()) {
    if (other.get() == c) return i;
    if (matches(other.get())) ++i;
  }
  return 0;
}

SceneObject* ownerOf(Component* c) { return &c->object(); }
Handled* asHandled(SceneObject* o) { return o; }
SceneObject* asObject(Handled* h) { return dynamic_cast<SceneObject*>(h); }
Transform* transformOf(SceneObject* o) { return &o->transform(); }

// {"id": 12, "index": 1} gives 1, and an index of 2.5 gives -1. A node without a numeric index
// means the first match, 0. The upper bound also keeps the cast within int.
int readRefIndex(const Node& n) {
  if (n.isObject())
    if (const Node* i = n.find("index"); i && i->isNumber()) {
      double d = i->asNumber();
      // Out of range or fractional: -1 names no component, and the loader says so.
      return d >= 0 && d <= 1e6 && d == std::floor(d) ? static_cast<int>(d) : -1;
    }
  return 0;
}

}  // namespace plat::detail
