/*
 * Counts the holders of a shared closure and deletes it with the last one.
 */
#include "core/callback.h"

namespace YarroSDK::Detail {

SharedClosure::SharedClosure(Closure* closure) noexcept : closure_(closure) {
    if (closure_) {
#ifdef TAVRO_CHECK_THREADS
        OnOwningThread();
#endif
        // Plain arithmetic, not atomic, so holders must stay on one thread.
        ++closure_->holders_;
    }
}

void SharedClosure::Release() noexcept {
#ifdef TAVRO_CHECK_THREADS
    OnOwningThread();
#endif
    if (--closure_->holders_ == 0) {
        delete closure_;
    }
}

}  // namespace YarroSDK::Detail
