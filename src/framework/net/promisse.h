#pragma once

#include <string>

#include "core/callback.h"

namespace YarroSDK {

/// The part of Promisse that does not depend on its result.
class PromisseBase : public Object {
protected:
    explicit PromisseBase(std::string name) : name_(std::move(name)) {}

    /// Tells analytics of the exception being handled, which the success or the failure handler threw.
    void ReportCurrentException(bool inSuccess) const;

private:
    std::string name_;
};

/// The result of a direct request, on its way. Whoever made the request settles it, once; the caller chains
/// `Then` at once, since a result that finds no handler is lost. A throwing handler is only reported.
template <class T>
class Promisse final : public PromisseBase {
public:
    explicit Promisse(std::string name) : PromisseBase(std::move(name)) {}

    Promisse& Then(Callback<const T&> success, Action failed = {}) {
        onSuccess_ = std::move(success);
        onFailed_ = std::move(failed);
        return *this;
    }

    void Success(const T& result) {
        onFailed_ = {};
        try {
            onSuccess_.RunOnce(result);
        } catch (...) {
            ReportCurrentException(true);
        }
    }

    void Failed() {
        onSuccess_ = {};
        try {
            onFailed_.RunOnce();
        } catch (...) {
            ReportCurrentException(false);
        }
    }

private:
    Callback<const T&> onSuccess_;
    Action onFailed_;
};

}  // namespace YarroSDK
