#include "core/callback.h"

namespace YarroSDK::Detail {

SharedClosure::SharedClosure(Closure* closure) noexcept : closure_(closure) {
    if (closure_) {
        ++closure_->holders_;
    }
}

void SharedClosure::Release() noexcept {
    if (--closure_->holders_ == 0) {
        delete closure_;
    }
}

}  // namespace YarroSDK::Detail
