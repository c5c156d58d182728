#pragma once
// Weak handles. Every reference that game code keeps to a scene object or a
// component is a Ref<T>: it reads as null once its target has been removed,
// so statics and scene fields can never dangle, and a call through a null
// handle does nothing.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace plat {

// The shared cell between a target and all handles to it. Single-threaded by
// design (all game work runs on the main thread), so the count is plain.
struct Anchor {
  class Handled* target;
  uint32_t refs;
};

// Base of everything a Ref can point at.
class Handled {
 public:
  Handled() = default;
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  virtual ~Handled();

  Anchor* anchor() const;  // made on first use

 private:
  mutable Anchor* anchor_ = nullptr;
};

namespace detail {
inline void retain(Anchor* a) {
  if (a) ++a->refs;
}
void release(Anchor* a);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : anchor_(target ? static_cast<const Handled*>(target)->anchor() : nullptr) {
    detail::retain(anchor_);
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref(const Ref& other) : anchor_(other.anchor_) { detail::retain(anchor_); }
  Ref(Ref&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(anchor_, other.anchor_);
    return *this;
  }
  ~Ref() { detail::release(anchor_); }

  T* get() const {
    if (!anchor_ || !anchor_->target) return nullptr;
    return static_cast<T*>(anchor_->target);
  }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  // Calls a member operation when the target exists; does nothing otherwise.
  template <class M, class... A>
  void call(M op, A&&... args) const {
    if (T* t = get()) (t->*op)(std::forward<A>(args)...);
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  Anchor* anchor_ = nullptr;
};

}  // namespace plat
