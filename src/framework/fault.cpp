/*
 * Describes the exception being handled by rethrowing it and catching it by type; with none in
 * flight, `throw;` ends the program.
 */
#include "framework/fault.h"

#include <exception>

#include "framework/type_name.h"

namespace YarroSDK {

Fault Fault::Current() {
    try {
        throw;
    } catch (const std::exception& exception) {
        return {exception.what(), TypeName(typeid(exception))};
    } catch (...) {
        return {"Unknown exception", ""};
    }
}

}  // namespace YarroSDK
