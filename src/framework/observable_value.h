#pragma once

#include <cmath>
#include <string>

#include "framework/event.h"

namespace YarroSDK {

/// A value that anyone may read and observe. Only the owner of the `Observable` behind it can change it.
template <class T>
class ObservableValuePrivate {
public:
    const T& value() const { return value_; }
    operator const T&() const { return value_; }

    /// Calls the observer now and after every change, until its owner is removed. It takes the value or
    /// nothing.
    void BindObserver(const Handler<const T&>& observer) const {
        onChanged_.Subscribe(observer);
        observer(value_);
    }

    template <class Owner, class Function>
    void BindObserver(const Owner& owner, Function function) const {
        BindObserver(Handler<const T&>(owner, std::move(function)));
    }

    template <class Method>
    void RemoveObserver(const Object* owner, Method method) const {
        onChanged_.Unsubscribe(owner, method);
    }

    /// Removes every observer of that owner.
    void RemoveObserver(const Object* owner) const { onChanged_.Unsubscribe(owner); }

protected:
    ObservableValuePrivate(const std::string& name, T initValue)
        : value_(std::move(initValue)), name_("ov." + name) {}

    void SetValue(T newValue) {
        if (!Holds(newValue)) {
            value_ = std::move(newValue);
            EvensManager::Execute(onChanged_, value_, name_);
        }
    }

private:
    bool Holds(const T& other) const {
        if constexpr (std::is_floating_point_v<T>) {
            const bool bothNaN = std::isnan(value_) && std::isnan(other);
            return value_ == other || bothNaN;
        } else if constexpr (requires { *value_; }) {
            // Setting an empty reference empty again is a change: it tells that an answer has come.
            return value_ && value_ == other;
        } else {
            return value_ == other;
        }
    }

    T value_;
    std::string name_;
    mutable Signal<const T&> onChanged_;
};

/// An observable field, which only `Owner` can set.
///
///     Observable<int, Consumables> Keys{"keys"};
///     void Consumables::AddKeys(int count) { Keys.SetValue(Keys + count); }
template <class T, class Owner>
class Observable final : public ObservableValuePrivate<T> {
public:
    explicit Observable(const std::string& name, T initValue = {})
        : ObservableValuePrivate<T>(name, std::move(initValue)) {}

private:
    friend Owner;

    /// Tells the observers, unless the value is the one it already has.
    using ObservableValuePrivate<T>::SetValue;
};

}  // namespace YarroSDK
