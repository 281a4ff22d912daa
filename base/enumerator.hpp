#pragma once
// A resumable sequence of steps written as a C++20 coroutine: the routine type
// shared by the ECS per-system runner and the platform's engine routines.
//
// A routine body is a coroutine returning `Enumerator` that suspends with
// `co_yield`. What it yields becomes `current()`:
//   co_yield nullptr;               nothing (a plain pause)
//   co_yield 0;                     any other value, held in a std::any
//   co_yield SomeRoutine(...);      a nested routine (an Enumerator), owned here
// Each runner decides what a yielded value means; the enumerator only steps.
//
// Write routines as free functions or member functions taking their inputs by
// value: a coroutine lambda's captures die with the lambda object.

#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace base {

class Enumerator;

/// The value a routine yielded last: none, a nested routine, or any other value.
class YieldValue {
 public:
  bool isNone() const { return nested_ == nullptr && !value_.has_value(); }
  /// The nested routine when one was yielded, else null.
  Enumerator* nested() const { return nested_.get(); }
  /// Any other yielded value (empty for none and for a nested routine).
  const std::any& value() const { return value_; }

  void setNone();
  void setNested(Enumerator&& e);
  void setValue(std::any v);

 private:
  std::unique_ptr<Enumerator> nested_;
  std::any value_;
};

class Enumerator {
 public:
  struct promise_type {
    YieldValue current;
    std::exception_ptr error;

    Enumerator get_return_object() {
      return Enumerator{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) {
      current.setNone();
      return {};
    }
    std::suspend_always yield_value(Enumerator&& nested) {
      current.setNested(std::move(nested));
      return {};
    }
    template <class T>
    std::suspend_always yield_value(T&& v) {
      current.setValue(std::any(std::forward<T>(v)));
      return {};
    }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Enumerator() = default;
  explicit Enumerator(Handle h) : handle_(h) {}
  Enumerator(Enumerator&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Enumerator& operator=(Enumerator&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Enumerator(const Enumerator&) = delete;
  Enumerator& operator=(const Enumerator&) = delete;
  ~Enumerator() { destroy(); }

  /// Runs the body up to its next yield. False once the body has ended (and
  /// on every later call: an ended routine is never resumed). An exception
  /// thrown by the body propagates out of this call; the routine then counts
  /// as ended.
  bool moveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (handle_.promise().error) {
      auto e = std::exchange(handle_.promise().error, nullptr);
      std::rethrow_exception(e);
    }
    if (handle_.done()) {
      handle_.promise().current.setNone();
      return false;
    }
    return true;
  }

  /// What the last step yielded; none before the first step and after the end.
  const YieldValue& current() const {
    static const YieldValue none;
    return handle_ ? handle_.promise().current : none;
  }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  /// Routines cannot be restarted.
  [[noreturn]] void reset() { throw std::logic_error("Enumerator::reset: a routine cannot be restarted"); }

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

inline void YieldValue::setNone() {
  nested_.reset();
  value_.reset();
}
inline void YieldValue::setNested(Enumerator&& e) {
  value_.reset();
  nested_ = std::make_unique<Enumerator>(std::move(e));
}
inline void YieldValue::setValue(std::any v) {
  nested_.reset();
  value_ = std::move(v);
}

}  // namespace base
