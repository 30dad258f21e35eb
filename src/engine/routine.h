#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

/// A resumable routine. It does nothing until a component starts it (SceneComponent::StartRoutine) or
/// another routine awaits it. Take parameters by value: the caller's references are gone after the first
/// wait.
class [[nodiscard]] Routine {
public:
    enum class Phase { Frame, EndOfFrame };

    struct promise_type {
        std::function<bool()> ready;
        Phase phase = Phase::Frame;
        Routine* awaited = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool done() const { return !handle_ || handle_.done(); }

    /// Runs up to the next wait, when the present one is over.
    void advance(Phase phase = Phase::Frame);

    bool await_ready();
    void await_suspend(Handle outer) { outer.promise().awaited = this; }
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine can `co_await`. Every wait lasts at least until the loop next resumes routines.
class Wait {
public:
    static Wait nextFrame();
    static Wait endOfFrame();
    static Wait seconds(float scaledSeconds);
    static Wait realSeconds(float unscaledSeconds);
    static Wait until(std::function<bool()> condition);

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    Wait(std::function<bool()> ready, Routine::Phase phase) : ready_(std::move(ready)), phase_(phase) {}

    std::function<bool()> ready_;
    Routine::Phase phase_;
};

/// A value that arrives later; `co_await` gives it in the first frame after that. Copies share the value.
template <class T>
class Future {
public:
    void resolve(T value) const { *value_ = std::move(value); }
    bool ready() const { return value_->has_value(); }
    const T& value() const { return **value_; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const {
        Wait::until([value = value_] { return value->has_value(); }).await_suspend(routine);
    }
    T await_resume() const { return value(); }

private:
    std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};
