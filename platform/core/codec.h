/*
 * Gives each field type a Codec specialisation with the same parts: a name for messages, read,
 * write and copy, so that code handling fields can treat them alike. Simple values convert
 * directly to and from a Node, and a list hands each element to that element's own codec, so lists
 * can nest. A simple value that fails to read is reported and keeps what it held, so defaults
 * survive bad data. References differ: reading only queues a callback that fills the field later,
 * so the field must stay at its address until the context has run it.
 */
#pragma once
// How each kind of field value is read from data, written back and copied.
// Supported: bool, int, float, double, text, enums (by name, see PLAT_ENUM),
// Vec2, Vec3, Quat (Euler degrees), Color, LayerMask, TimeSpan, references to
// objects, transforms and components (Ref<T>), assets (Asset<T>), lists
// (std::vector) and records (structs with a `describe(plat::Fields<T>&)`).
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/contexts.h"
#include "platform/core/layers.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/core/suggest.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/time/time_span.h"

namespace plat {

class SceneObject;
class Transform;
class Component;

// Enum names: PLAT_ENUM(CheckPoint, {"Default", CheckPoint::Default}, ...) at global scope.
template <class E>
struct EnumNames;
// Specialises plat::EnumNames, which is why it has to be used outside any other namespace. Order
// matters when two names share a value: both can be read, but the first one listed is the one
// written.
#define PLAT_ENUM(E, ...)                                                    \
  template <>                                                                \
  struct plat::EnumNames<E> {                                                \
    static constexpr std::pair<std::string_view, E> values[] = {__VA_ARGS__}; \
  }

// Left undefined, so a field of an unsupported type fails to compile instead of being skipped at
// run time.
template <class T>
struct Codec;

namespace detail {
// These readers report their own errors and return false, so callers only decide whether to store
// the result.
bool readNumber(const Node& n, ReadContext& ctx, double& out);
bool readFloats(const Node& n, ReadContext& ctx, float* out, size_t count, const char* what);
Node floatsNode(const float* v, size_t count);
bool readColor(const Node& n, ReadContext& ctx, Color& out);
bool readLayerMask(const Node& n, ReadContext& ctx, LayerMask& out);
Node layerMaskNode(LayerMask m);
bool readTimeSpan(const Node& n, ReadContext& ctx, TimeSpan& out);
// Component lookups for references, without including the scene headers here.
Component* nthComponent(SceneObject* o, int index, bool (*matches)(Component*));
int componentIndex(const Component* c, bool (*matches)(Component*));
SceneObject* ownerOf(Component* c);
Handled* asHandled(SceneObject* o);
SceneObject* asObject(Handled* h);
Transform* transformOf(SceneObject* o);
int readRefIndex(const Node& n);
}  // namespace detail

template <>
struct Codec<bool> {
  static constexpr const char* name = "true/false";
  static void read(const Node& n, bool& v, ReadContext& ctx) {
    if (n.isBool()) v = n.asBool();
    else ctx.error(n, "expected true or false, found " + std::string(Node::kindName(n.kind())));
  }
  static Node write(const bool& v, WriteContext&) { return Node::boolean(v); }
  static void copy(bool& d, const bool& s, CopyContext&) { d = s; }
};

template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
struct Codec<N> {
  static constexpr const char* name = std::is_integral_v<N> ? "whole number" : "number";
  // Whole-number types reject fractions and out-of-range values before the cast, so 2.5 or 300 for
  // an 8-bit field is an error and `v` keeps its value. Floating types skip that check.
  static void read(const Node& n, N& v, ReadContext& ctx) {
    double d;
    if (!detail::readNumber(n, ctx, d)) return;
    if constexpr (std::is_integral_v<N>) {
      if (d != std::floor(d) || d < double(std::numeric_limits<N>::min()) || d > double(std::numeric_limits<N>::max())) {
        ctx.error(n, "expected a whole number in range, found " + toJson(n));
        return;
      }
    }
    v = static_cast<N>(d);
  }
  static Node write(const N& v, WriteContext&) { return Node::number(static_cast<double>(v)); }
  static void copy(N& d, const N& s, CopyContext&) { d = s; }
};

template <>
struct Codec<std::string> {
  static constexpr const char* name = "text";
  static void read(const Node& n, std::string& v, ReadContext& ctx) {
    if (n.isString()) v = n.asString();
    else ctx.error(n, "expected a text, found " + std::string(Node::kindName(n.kind())));
  }
  static Node write(const std::string& v, WriteContext&) { return Node::string(v); }
  static void copy(std::string& d, const std::string& s, CopyContext&) { d = s; }
};

template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static constexpr const char* name = "name";
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto& [n, e] : EnumNames<E>::values) out.emplace_back(n);
    return out;
  }
  // Names must match exactly, including case. A miss lists suggestions drawn from the enum's names
  // and leaves `v` unchanged.
  static void read(const Node& n, E& v, ReadContext& ctx) {
    if (n.isString()) {
      for (auto& [nm, e] : EnumNames<E>::values)
        if (nm == n.asString()) {
          v = e;
          return;
        }
      ctx.error(n, "unknown value '" + n.asString() + "'" + suggestionText(n.asString(), names()));
      return;
    }
    ctx.error(n, "expected one of the names" + suggestionText("", names()));
  }
  // Searches by value and writes the first matching name; a value that has no name is written as
  // its underlying number.
  static Node write(const E& v, WriteContext&) {
    for (auto& [nm, e] : EnumNames<E>::values)
      if (e == v) return Node::string(std::string(nm));
    return Node::number(static_cast<double>(static_cast<std::underlying_type_t<E>>(v)));
  }
  static void copy(E& d, const E& s, CopyContext&) { d = s; }
};

template <>
struct Codec<Vec2> {
  static constexpr const char* name = "[x, y]";
  static void read(const Node& n, Vec2& v, ReadContext& ctx) {
    // Read into a temporary because readFloats may fail halfway; `v` is replaced as a whole or not
    // at all. Vec3 and Quat do the same.
    float f[2];
    if (detail::readFloats(n, ctx, f, 2, name)) v = {f[0], f[1]};
  }
  static Node write(const Vec2& v, WriteContext&) { float f[2] = {v.x, v.y}; return detail::floatsNode(f, 2); }
  static void copy(Vec2& d, const Vec2& s, CopyContext&) { d = s; }
};

template <>
struct Codec<Vec3> {
  static constexpr const char* name = "[x, y, z]";
  static void read(const Node& n, Vec3& v, ReadContext& ctx) {
    float f[3];
    if (detail::readFloats(n, ctx, f, 3, name)) v = {f[0], f[1], f[2]};
  }
  static Node write(const Vec3& v, WriteContext&) { float f[3] = {v.x, v.y, v.z}; return detail::floatsNode(f, 3); }
  static void copy(Vec3& d, const Vec3& s, CopyContext&) { d = s; }
};

template <>
struct Codec<Quat> {  // Euler degrees in data
  static constexpr const char* name = "[x, y, z] degrees";
  static void read(const Node& n, Quat& v, ReadContext& ctx) {
    float f[3];
    if (detail::readFloats(n, ctx, f, 3, name)) v = Quat::euler({f[0], f[1], f[2]});
  }
  // The angles written may differ from those read, since several Euler triples describe the same
  // rotation.
  static Node write(const Quat& v, WriteContext&) {
    Vec3 e = v.toEuler();
    float f[3] = {e.x, e.y, e.z};
    return detail::floatsNode(f, 3);
  }
  static void copy(Quat& d, const Quat& s, CopyContext&) { d = s; }
};

template <>
struct Codec<Color> {
  static constexpr const char* name = "[r, g, b, a] (0..1) or \"#RRGGBBAA\"";
  // The result can be ignored: on failure readColor has already reported the error and left `v`
  // alone. The layer mask and time span codecs rely on the same behaviour.
  static void read(const Node& n, Color& v, ReadContext& ctx) { detail::readColor(n, ctx, v); }
  static Node write(const Color& v, WriteContext&) { float f[4] = {v.r, v.g, v.b, v.a}; return detail::floatsNode(f, 4); }
  static void copy(Color& d, const Color& s, CopyContext&) { d = s; }
};

template <>
struct Codec<LayerMask> {
  static constexpr const char* name = "list of layer names";
  static void read(const Node& n, LayerMask& v, ReadContext& ctx) { detail::readLayerMask(n, ctx, v); }
  static Node write(const LayerMask& v, WriteContext&) { return detail::layerMaskNode(v); }
  static void copy(LayerMask& d, const LayerMask& s, CopyContext&) { d = s; }
};

template <>
struct Codec<TimeSpan> {
  static constexpr const char* name = "seconds or \"[d.]hh:mm:ss\"";
  static void read(const Node& n, TimeSpan& v, ReadContext& ctx) { detail::readTimeSpan(n, ctx, v); }
  // Written as plain seconds whichever form was read, so "00:01:30" comes back as 90.
  static Node write(const TimeSpan& v, WriteContext&) { return Node::number(v.seconds); }
  static void copy(TimeSpan& d, const TimeSpan& s, CopyContext&) { d = s; }
};

template <class T>
struct Codec<Asset<T>> {
  static constexpr const char* name = "asset path";
  // Null clears the asset, matching write, which turns an empty path into null. Only the path is
  // stored here; a missing file doesn't show until the asset is first fetched.
  static void read(const Node& n, Asset<T>& v, ReadContext& ctx) {
    if (n.isNull()) v = Asset<T>();
    else if (n.isString()) v = Asset<T>(n.asString());
    else ctx.error(n, "expected an asset path, found " + std::string(Node::kindName(n.kind())));
  }
  static Node write(const Asset<T>& v, WriteContext&) { return v.path().empty() ? Node::null() : Node::string(v.path()); }
  static void copy(Asset<T>& d, const Asset<T>& s, CopyContext&) { d = s; }
};

// References: an object id (number), a path ("Root/Child"), null, or
// {"id": 12, "index": 1} for the second component of that type.
template <class T>
struct Codec<Ref<T>> {
  static constexpr const char* name = "reference";
  // Passed as a plain function pointer, so the lookups in the source file can test for T without
  // being templates. A component derived from T also matches, and therefore counts towards the
  // index.
  static bool matches(Component* c) { return dynamic_cast<T*>(c) != nullptr; }
  static std::string wanted() {
    if constexpr (std::is_same_v<T, SceneObject>) return "an object";
    else return "a " + std::string(T::staticType().name());
  }
  // The named object may not exist yet, so the assignment is handed to the context. The callback
  // holds `v` by reference: the field must neither move nor be destroyed before it runs. The index
  // is taken now and captured by value.
  static void read(const Node& n, Ref<T>& v, ReadContext& ctx) {
    int index = detail::readRefIndex(n);
    ctx.deferReference(n, wanted(), [&v, index](SceneObject* o) {
      (void)index;  // used for component references only
      // Null is a legitimate value for a reference, so it counts as success.
      if (!o) {
        v = nullptr;
        return true;
      }
      if constexpr (std::is_same_v<T, SceneObject>) {
        v = o;
      } else if constexpr (std::is_same_v<T, Transform>) {
        // The transform comes straight from the object, so any index in the data is ignored.
        v = detail::transformOf(o);
      } else {
        // The static cast holds because nthComponent returns only components that passed
        // `matches`, or null.
        v = static_cast<T*>(detail::nthComponent(o, index, &matches));
      }
      // False here means the object exists but has no such component; the field is then null and
      // the context can report it using wanted().
      return static_cast<bool>(v);
    });
  }
  // Object references always use index 0. Component references are written as their owner plus
  // their position among its components of type T, the same count that read uses.
  static Node write(const Ref<T>& v, WriteContext& ctx) {
    T* t = v.get();
    if (!t) return Node::null();
    if constexpr (std::is_same_v<T, SceneObject>) return ctx.reference(t, 0);
    else return ctx.reference(detail::ownerOf(t), detail::componentIndex(t, &matches));
  }
  static void copy(Ref<T>& d, const Ref<T>& s, CopyContext& ctx) {
    T* t = s.get();
    // A target inside the copied subtree becomes its counterpart there, and one outside stays
    // shared. The cast relies on remap returning an object of the original's type.
    d = t ? static_cast<T*>(ctx.remap(t)) : nullptr;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static constexpr const char* name = "list";
  static void read(const Node& n, std::vector<T>& v, ReadContext& ctx) {
    if (!n.isArray()) {
      ctx.error(n, "expected a list, found " + std::string(Node::kindName(n.kind())));
      return;
    }
    // Sized first: deferred references keep the address of their element.
    v.clear();
    // Clearing beforehand makes every element start from its default, so an item that fails to
    // read doesn't show the list's earlier value.
    v.resize(n.items().size());
    for (size_t i = 0; i < v.size(); ++i) Codec<T>::read(n.items()[i], v[i], ctx);
  }
  static Node write(const std::vector<T>& v, WriteContext& ctx) {
    Node out = Node::array();
    for (auto& e : v) out.push(Codec<T>::write(e, ctx));
    return out;
  }
  // Copies element by element instead of assigning the vector, so references inside the elements
  // are remapped too. `d` and `s` must be different lists, as `d` is emptied first.
  static void copy(std::vector<T>& d, const std::vector<T>& s, CopyContext& ctx) {
    d.clear();
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) Codec<T>::copy(d[i], s[i], ctx);
  }
};

}  // namespace plat
