#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace YarroSDK {

struct ProcessState;

namespace Detail {

/// One value of the process that belongs to a run of the game. Each links itself into one list when the
/// program starts, so that no run's end can forget it.
class ProcessWideBase {
public:
    ProcessWideBase(const ProcessWideBase&) = delete;
    ProcessWideBase& operator=(const ProcessWideBase&) = delete;

    /// Where it was declared, as "file:line".
    std::string Where() const;

protected:
    ProcessWideBase(const char* file, int line);
    ~ProcessWideBase();

private:
    friend struct YarroSDK::ProcessState;

    virtual void Reset() = 0;
    virtual bool AtStart() const = 0;

    const char* file_;
    int line_;
    ProcessWideBase* next_ = nullptr;
};

template <class T>
concept Clearable = requires(T& value) {
    value.Clear();
    { value.empty() } -> std::convertible_to<bool>;
};

}  // namespace Detail

/// The state that a run of the game keeps beyond its objects: one-window flags, the ways between layers,
/// signals that anyone may hear. A run begins with every such value as it was declared and leaves it so,
/// because the game's end calls `Reset`. Anything that one run sets and the next must not see is declared as
/// a `ProcessWide`; a cache that the next run may reuse, a constant or the engine's own state is not.
///
/// Main thread only, like the objects that it holds.
struct ProcessState {
    /// Gives every value its declared start again: a scalar its initial value, a signal no subscriber, any
    /// other class a default-constructed value.
    static void Reset();
    /// Where each value that is not at its start was declared; empty between two runs.
    static std::vector<std::string> Changed();
};

/// A scalar (a flag, a count, a function pointer) that starts at the value it is declared with.
///
///     static inline ProcessWide<bool> windowOpenned = false;
template <class T>
class ProcessWide final : private Detail::ProcessWideBase {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): it stands for the value that it holds.
    ProcessWide(T initial = T{}, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : ProcessWideBase(file, line), value_(initial), initial_(initial) {}

    ProcessWide& operator=(T value) {
        value_ = value;
        return *this;
    }
    ProcessWide& operator++() {
        ++value_;
        return *this;
    }
    ProcessWide& operator--() {
        --value_;
        return *this;
    }
    // NOLINTNEXTLINE(google-explicit-constructor)
    operator T() const { return value_; }

private:
    void Reset() override { value_ = initial_; }
    bool AtStart() const override { return value_ == initial_; }

    T value_;
    const T initial_;
};

/// A class-typed value (a signal, a function, a reference, a container) that starts empty, which its
/// declaration says with `= nullptr`. It is the value itself, so that it is used as one.
///
///     static inline ProcessWide<std::function<void()>> OpenExitWindow = nullptr;
template <class T>
requires std::is_class_v<T>
class ProcessWide<T> final : public T, private Detail::ProcessWideBase {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): the declaration reads as the value's start.
    ProcessWide(std::nullptr_t, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : ProcessWideBase(file, line) {}

    using T::operator=;

private:
    void Reset() override {
        if constexpr (Detail::Clearable<T>) {
            T::Clear();
        } else {
            static_cast<T&>(*this) = T{};
        }
    }

    bool AtStart() const override {
        if constexpr (Detail::Clearable<T>) {
            return T::empty();
        } else if constexpr (std::is_constructible_v<bool, const T&>) {
            return !static_cast<bool>(static_cast<const T&>(*this));
        } else {
            return static_cast<const T&>(*this) == T{};
        }
    }
};

}  // namespace YarroSDK
