#pragma once

#include <cstring>
#include <type_traits>
#include <utility>

#include "core/object.h"

namespace YarroSDK {
namespace Detail {

/// A stored function, shared by the copies of its callback.
class Closure {
public:
    virtual ~Closure() = default;
    /// Whether this calls the member function whose pointer has these bytes.
    virtual bool Calls(const void* method, std::size_t size) const = 0;

private:
    friend class SharedClosure;
    std::uint32_t holders_ = 0;
};

class SharedClosure {
public:
    SharedClosure() = default;
    explicit SharedClosure(Closure* closure) noexcept;
    SharedClosure(const SharedClosure& other) noexcept : SharedClosure(other.closure_) {}
    SharedClosure(SharedClosure&& other) noexcept : closure_(std::exchange(other.closure_, nullptr)) {}
    SharedClosure& operator=(SharedClosure other) noexcept {
        std::swap(closure_, other.closure_);
        return *this;
    }
    ~SharedClosure() {
        if (closure_) {
            Release();
        }
    }

    Closure* get() const { return closure_; }

private:
    void Release() noexcept;

    Closure* closure_ = nullptr;
};

template <class Result, class... Args>
class ClosureOf : public Closure {
public:
    virtual Result Call(Args... args) = 0;
};

/// Whether `Function`, a callable or a method of `Owner`, accepts these arguments.
template <class Owner, class Function, class... Args>
constexpr bool kAccepts =
    std::is_member_function_pointer_v<Function> ? std::is_invocable_v<Function, Owner*, Args...>
                                                : std::is_invocable_v<Function&, Args...>;

template <class Owner, class Function, class Result, class... Args>
class BoundClosure final : public ClosureOf<Result, Args...> {
public:
    BoundClosure(Owner* owner, Function function) : owner_(owner), function_(std::move(function)) {}

    Result Call([[maybe_unused]] Args... args) override {
        if constexpr (kAccepts<Owner, Function, Args...>) {
            return static_cast<Result>(Invoke(std::forward<Args>(args)...));
        } else {
            static_assert(kAccepts<Owner, Function>, "A handler takes all of its arguments, or none");
            return static_cast<Result>(Invoke());
        }
    }

    bool Calls(const void* method, std::size_t size) const override {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return size == sizeof function_ && std::memcmp(method, &function_, sizeof function_) == 0;
        }
        return false;
    }

private:
    template <class... Passed>
    decltype(auto) Invoke(Passed&&... passed) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return (owner_->*function_)(std::forward<Passed>(passed)...);
        } else {
            return function_(std::forward<Passed>(passed)...);
        }
    }

    Owner* owner_;
    Function function_;
};

/// A function and its owner, without the signature.
template <class OwnerPointer>
class Binding {
public:
    Object* owner() const { return owner_.get(); }

    /// Whether this was made from that owner and method.
    template <class Method>
    bool Is(const Object* owner, Method method) const {
        return closure_.get() && owner_ == owner && closure_.get()->Calls(&method, sizeof method);
    }

    /// Whether it would run: a `Callback` as long as it is set, a `Handler` until its owner is removed.
    explicit operator bool() const {
        return std::is_same_v<OwnerPointer, Ref<Object>> ? static_cast<bool>(owner_) : owner_.inPlay();
    }

    /// Calls it with arguments of exactly the types that it was made for.
    template <class Result, class... Args>
    Result CallAs(std::type_identity_t<Args>... args) const {
        if (!*this) {
            return Result();
        }
        // The function may empty or overwrite this very callback.
        const SharedClosure running = closure_;
        return static_cast<ClosureOf<Result, Args...>*>(running.get())->Call(std::forward<Args>(args)...);
    }

protected:
    OwnerPointer owner_;
    SharedClosure closure_;
};

template <class OwnerPointer, class Result, class... Args>
class OwnedFunction : public Binding<OwnerPointer> {
public:
    OwnedFunction() = default;
    OwnedFunction(std::nullptr_t) {}

    template <class Owner, class Function>
    OwnedFunction(Owner* owner, Function function) {
        this->owner_ = owner;
        this->closure_ =
            SharedClosure(new BoundClosure<Owner, Function, Result, Args...>(owner, std::move(function)));
    }

    template <class Owner, bool Strong, class Function>
    OwnedFunction(const Pointer<Owner, Strong>& owner, Function function)
        : OwnedFunction(&*owner, std::move(function)) {}

    /// Does nothing, and gives a default result, when there is nothing to run.
    Result operator()(Args... args) const {
        return this->template CallAs<Result, Args...>(std::forward<Args>(args)...);
    }

    /// Empties itself and then runs, so that it runs once whatever it leads to.
    Result RunOnce(Args... args) { return std::exchange(*this, {})(std::forward<Args>(args)...); }
};

}  // namespace Detail

// Every stored function names its owner, which makes `[this]` safe:
//     {this, &Garage::Close}        {this, [this, slot] { Open(slot); }}
// The function takes all of the arguments, or none of them.

/// Keeps its owner alive and runs even after the owner's `Remove()`. Whoever stores one empties it when it
/// has finished, is cancelled or is removed.
template <class... Args>
using Callback = Detail::OwnedFunction<Ref<Object>, void, Args...>;
using Action = Callback<>;

/// Keeps nothing alive and falls silent at its owner's `Remove()`.
template <class... Args>
using Handler = Detail::OwnedFunction<Weak<Object>, void, Args...>;

/// A `Handler` that answers. Once silent, it answers `Result()`.
template <class Result, class... Args>
using Provider = Detail::OwnedFunction<Weak<Object>, Result, Args...>;

}  // namespace YarroSDK
