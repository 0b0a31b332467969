#pragma once
// InlineCallback<void(Args...)>: a move-only callable, held in place when it is small.
//
// Nearly every callback the frame loop keeps (a timer's callable, the end of a stepped action) is
// a lambda holding a weak handle to its owner and perhaps a few more handles or numbers.
// std::function keeps such a lambda on the heap (it stores in place only what is trivially
// copyable, which a weak pointer is not), so every one made cost an allocation and a release.
// This type keeps any callable of up to kInlineBytes that moves without throwing in its own
// storage, and a larger one through a unique_ptr held in that storage.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace eng {

template <class Signature>
class InlineCallback;

template <class... Args>
class InlineCallback<void(Args...)> {
 public:
  // Room for four handles (shared or weak pointers) or the like.
  static constexpr std::size_t kInlineBytes = 64;

  InlineCallback() = default;
  InlineCallback(std::nullptr_t) {}

  // Takes any callable of `void(Args...)`. An empty one (a null function pointer, an empty
  // std::function) gives an empty callback.
  template <class F, class Stored = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<Stored, InlineCallback> && std::is_invocable_v<Stored&, Args...>>>
  InlineCallback(F&& callable) {
    if constexpr (std::is_constructible_v<bool, const Stored&>) {
      if (!static_cast<bool>(callable)) return;
    }
    if constexpr (fitsInPlace<Stored>()) {
      ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(callable));
      ops_ = &kOpsOf<Stored>;
    } else {
      ::new (static_cast<void*>(storage_)) Boxed<Stored>{std::make_unique<Stored>(std::forward<F>(callable))};
      ops_ = &kOpsOf<Boxed<Stored>>;
    }
  }

  InlineCallback(InlineCallback&& other) noexcept { takeFrom(other); }
  InlineCallback& operator=(InlineCallback&& other) noexcept {
    if (this != &other) {
      reset();
      takeFrom(other);
    }
    return *this;
  }
  InlineCallback(const InlineCallback&) = delete;
  InlineCallback& operator=(const InlineCallback&) = delete;
  ~InlineCallback() { reset(); }

  explicit operator bool() const { return ops_ != nullptr; }

  // Calls the callable (which may change its own state, as through std::function). Calling an
  // empty callback is a caller's error, as for std::function; it does nothing here.
  void operator()(Args... args) const {
    if (ops_) ops_->invoke(storage_, std::forward<Args>(args)...);
  }

  // The callable lives in this object's own storage, with no allocation of its own.
  bool isHeldInPlace() const { return ops_ != nullptr && !ops_->boxed; }

 private:
  struct Ops {
    void (*invoke)(void* target, Args... args);
    // Moves the callable from `from` into the raw storage `to` and destroys what is left at `from`.
    void (*relocate)(void* from, void* to) noexcept;
    void (*destroy)(void* target) noexcept;
    bool boxed = false;
  };

  // A callable too large for the storage, kept on the heap.
  template <class F>
  struct Boxed {
    std::unique_ptr<F> callable;
    void operator()(Args... args) { (*callable)(std::forward<Args>(args)...); }
  };
  template <class T>
  struct IsBoxed : std::false_type {};
  template <class F>
  struct IsBoxed<Boxed<F>> : std::true_type {};

  template <class F>
  static constexpr bool fitsInPlace() {
    return sizeof(F) <= kInlineBytes && alignof(F) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<F>;
  }

  template <class F>
  static constexpr Ops kOpsOf{
      [](void* target, Args... args) { (*static_cast<F*>(target))(std::forward<Args>(args)...); },
      [](void* from, void* to) noexcept {
        F* source = static_cast<F*>(from);
        ::new (to) F(std::move(*source));
        source->~F();
      },
      [](void* target) noexcept { static_cast<F*>(target)->~F(); },
      IsBoxed<F>::value,
  };

  void takeFrom(InlineCallback& other) noexcept {
    if (!other.ops_) return;
    other.ops_->relocate(other.storage_, storage_);
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }
  void reset() noexcept {
    if (!ops_) return;
    ops_->destroy(storage_);
    ops_ = nullptr;
  }

  // Mutable as std::function's target is: calling may change the callable's own state.
  alignas(std::max_align_t) mutable unsigned char storage_[kInlineBytes] = {};
  const Ops* ops_ = nullptr;
};

}  // namespace eng
