#pragma once

#include <string>
#include <typeinfo>

#include "core/namespaces.h"

namespace YarroSDK {

/// The type's name as it is written in code, for reports.
std::string TypeName(const std::type_info& type);

}  // namespace YarroSDK
