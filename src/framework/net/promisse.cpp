/*
 * Reports what a result handler threw, both as an error and as an event. It reads the exception
 * being handled, so it has to be called from a catch block.
 */
#include "framework/net/promisse.h"

#include "framework/fault.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK {

void PromisseBase::ReportCurrentException(bool inSuccess) const {
    const Fault fault = Fault::Current();
    MetricsController::LogError((inSuccess ? "promisse success " : "promisse failed") + name_, fault.message,
                                fault.stackTrace);
    MetricsController::LogCustomEvent("issue",
                                      {inSuccess ? "promisse_s" : "promisse_f", {{name_, fault.message}}});
}

}  // namespace YarroSDK
