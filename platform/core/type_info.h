#pragma once
// Registration of component classes: one per class, next to the class.
//
//   class Door : public plat::Component {
//     PLAT_COMPONENT(Door)
//    public:
//     float speed = 1;
//     plat::Ref<plat::Animator> anim;
//     void Open();
//     plat::Sequence Close();
//   };
//
//   PLAT_REGISTER(Door, r) {            // in door.cpp
//     r.field("speed", &Door::speed);
//     r.field("anim", &Door::anim);
//     r.op("Open", &Door::Open);
//     r.sequence("Close", &Door::Close);
//   }
//
// The same registration drives the scene loader, template copies, the
// validator, named calls and the inspector.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/codec.h"
#include "platform/time/sequence.h"

namespace plat {

class Component;

struct FieldInfo {
  std::string name;
  std::string kind;  // for messages
  std::function<void(void* owner, const Node&, ReadContext&)> read;
  std::function<Node(const void* owner, WriteContext&)> write;
  std::function<void(void* dst, const void* src, CopyContext&)> copy;
};

struct OpInfo {
  std::string name;
  std::string argKind;  // "" for none
  std::function<bool(Component&, const Arg&)> call;  // false when the argument does not fit
};

struct SequenceInfo {
  std::string name;
  std::function<Sequence(Component&)> make;
};

namespace detail {
bool argTo(const Arg& a, bool& out);
bool argTo(const Arg& a, int& out);
bool argTo(const Arg& a, float& out);
bool argTo(const Arg& a, std::string& out);
bool argTo(const Arg& a, Ref<SceneObject>& out);
bool argTo(const Arg& a, SceneObject*& out);
template <class A>
const char* argKindName() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>) return "bool";
  else if constexpr (std::is_same_v<D, int>) return "int";
  else if constexpr (std::is_same_v<D, float>) return "float";
  else if constexpr (std::is_same_v<D, std::string>) return "text";
  else return "object";
}
}  // namespace detail

// Builds the field list of a record or a component.
template <class T>
class Fields {
 public:
  explicit Fields(std::vector<FieldInfo>& out) : out_(out) {}

  template <class F>
  Fields& field(std::string name, F T::*member) {
    out_.push_back(FieldInfo{
        std::move(name), Codec<F>::name,
        [member](void* o, const Node& n, ReadContext& c) { Codec<F>::read(n, static_cast<T*>(o)->*member, c); },
        [member](const void* o, WriteContext& c) { return Codec<F>::write(static_cast<const T*>(o)->*member, c); },
        [member](void* d, const void* s, CopyContext& c) {
          Codec<F>::copy(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, c);
        }});
    return *this;
  }

  // A value reached through a getter and a setter (engine components).
  template <class G, class S>
  Fields& property(std::string name, G getter, S setter) {
    using F = std::decay_t<std::invoke_result_t<G, const T*>>;
    out_.push_back(FieldInfo{
        std::move(name), Codec<F>::name,
        [getter, setter](void* o, const Node& n, ReadContext& c) {
          F value = std::invoke(getter, static_cast<const T*>(o));
          Codec<F>::read(n, value, c);
          std::invoke(setter, static_cast<T*>(o), value);
        },
        [getter](const void* o, WriteContext& c) {
          return Codec<F>::write(std::invoke(getter, static_cast<const T*>(o)), c);
        },
        [getter, setter](void* d, const void* s, CopyContext&) {
          std::invoke(setter, static_cast<T*>(d), std::invoke(getter, static_cast<const T*>(s)));
        }});
    return *this;
  }

 protected:
  std::vector<FieldInfo>& out_;
};

class TypeInfo {
 public:
  TypeInfo(std::string name, std::function<Component*()> factory, bool (*isInstance)(const Component*))
      : name_(std::move(name)), factory_(std::move(factory)), isInstance_(isInstance) {}

  std::string_view name() const { return name_; }
  bool creatable() const { return static_cast<bool>(factory_); }
  std::unique_ptr<Component> create() const;
  bool isInstance(const Component* c) const { return isInstance_(c); }
  int priority() const { return priority_; }
  const TypeInfo* base() const { return base_; }

  const std::vector<FieldInfo>& fields() const { return fields_; }
  const FieldInfo* field(std::string_view) const;
  std::vector<std::string> fieldNames() const;
  const OpInfo* op(std::string_view) const;
  std::vector<std::string> opNames() const;
  const SequenceInfo* sequence(std::string_view) const;

 private:
  template <class T>
  friend class Registration;
  std::string name_;
  std::function<Component*()> factory_;
  bool (*isInstance_)(const Component*);
  int priority_ = 0;
  const TypeInfo* base_ = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<OpInfo> ops_;
  std::vector<SequenceInfo> sequences_;
};

struct TypeRegistry {
  static void add(TypeInfo*);
  static const TypeInfo* find(std::string_view name);
  static std::vector<std::string> names();
};

// Names Component in a way that waits for T (Component is complete only
// where a class is registered).
template <class T>
struct ComponentBaseOf {
  using type = Component;
};

template <class T>
class Registration : public Fields<T> {
 public:
  explicit Registration(TypeInfo& info) : Fields<T>(info.fields_), info_(info) {}

  // Fields, operations and sequences of a registered base class.
  template <class B>
  Registration& base() {
    const TypeInfo& b = B::staticType();
    info_.base_ = &b;
    info_.fields_.insert(info_.fields_.end(), b.fields_.begin(), b.fields_.end());
    info_.ops_.insert(info_.ops_.end(), b.ops_.begin(), b.ops_.end());
    info_.sequences_.insert(info_.sequences_.end(), b.sequences_.begin(), b.sequences_.end());
    info_.priority_ = b.priority_;
    return *this;
  }

  // Lower runs first, for start and per-frame steps alike; for the classes
  // that others reach through a static instance. Default 0.
  Registration& priority(int p) {
    info_.priority_ = p;
    return *this;
  }

  Registration& op(std::string name, void (T::*fn)()) {
    info_.ops_.push_back(OpInfo{std::move(name), "", [fn](Component& c, const Arg&) {
                                  (static_cast<T&>(c).*fn)();
                                  return true;
                                }});
    return *this;
  }
  template <class A>
  Registration& op(std::string name, void (T::*fn)(A)) {
    info_.ops_.push_back(OpInfo{std::move(name), detail::argKindName<A>(), [fn](Component& c, const Arg& a) {
                                  std::decay_t<A> v{};
                                  if (!detail::argTo(a, v)) return false;
                                  (static_cast<T&>(c).*fn)(v);
                                  return true;
                                }});
    return *this;
  }

  // Every component's enabled flag is a field like any other (scripts,
  // inspector), listed first. Called once the class's own fields are in.
  void addEnabledField() {
    if (info_.field("enabled")) return;
    using Base = typename ComponentBaseOf<T>::type;
    this->property("enabled", &Base::enabled, &Base::setEnabled);
    std::rotate(info_.fields_.begin(), info_.fields_.end() - 1, info_.fields_.end());
  }

  Registration& sequence(std::string name, Sequence (T::*fn)()) {
    info_.sequences_.push_back(
        SequenceInfo{std::move(name), [fn](Component& c) { return (static_cast<T&>(c).*fn)(); }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
TypeInfo& registerType(const char* name, void (*describe)(Registration<T>&)) {
  std::function<Component*()> factory;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) factory = [] { return new T(); };
  static TypeInfo info(name, factory, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
  Registration<T> r(info);
  describe(r);
  r.addEnabledField();
  TypeRegistry::add(&info);
  return info;
}

// Records: plain structs with a describe function found by argument lookup.
//   struct Objectives { std::string name; float time = 0; };
//   inline void describe(plat::Fields<Objectives>& f) { f.field("name", &Objectives::name); ... }
template <class T>
  requires(std::is_class_v<T> && requires(Fields<T>& f) { describe(f); })
struct Codec<T> {
  static constexpr const char* name = "record";
  static const std::vector<FieldInfo>& fields() {
    static const std::vector<FieldInfo> list = [] {
      std::vector<FieldInfo> out;
      Fields<T> f(out);
      describe(f);
      return out;
    }();
    return list;
  }
  static void read(const Node& n, T& v, ReadContext& ctx) {
    if (!n.isObject()) {
      ctx.error(n, "expected a record {...}, found " + std::string(Node::kindName(n.kind())));
      return;
    }
    for (auto& [key, value] : n.members()) {
      const FieldInfo* f = nullptr;
      for (auto& fi : fields())
        if (fi.name == key) f = &fi;
      if (!f) {
        std::vector<std::string> names;
        for (auto& fi : fields()) names.push_back(fi.name);
        ctx.error(value, "unknown field '" + key + "'" + suggestionText(key, names));
        continue;
      }
      f->read(&v, value, ctx);
    }
  }
  static Node write(const T& v, WriteContext& ctx) {
    Node out = Node::object();
    for (auto& fi : fields()) out.set(fi.name, fi.write(&v, ctx));
    return out;
  }
  static void copy(T& d, const T& s, CopyContext& ctx) {
    for (auto& fi : fields()) fi.copy(&d, &s, ctx);
  }
};

}  // namespace plat

// In the class body: declares the registration hooks.
#define PLAT_COMPONENT(T)                                                            \
 public:                                                                              \
  static const ::plat::TypeInfo& staticType();                                        \
  const ::plat::TypeInfo& type() const override { return staticType(); }              \
  static void describeType(::plat::Registration<T>&);                                 \
                                                                                      \
 private:

#define PLAT_CONCAT_INNER(a, b) a##b
#define PLAT_CONCAT(a, b) PLAT_CONCAT_INNER(a, b)

// In the class's .cpp: the registration body. The type's name in content is
// the class name as written.
#define PLAT_REGISTER(T, r)                                                                  \
  const ::plat::TypeInfo& T::staticType() {                                                  \
    static ::plat::TypeInfo& info = ::plat::registerType<T>(#T, &T::describeType);          \
    return info;                                                                             \
  }                                                                                          \
  [[maybe_unused]] static const bool PLAT_CONCAT(plat_registered_, __LINE__) = (T::staticType(), true); \
  void T::describeType([[maybe_unused]] ::plat::Registration<T>& r)
