#pragma once

#include <string>
#include <string_view>

namespace YarroSDK {

/// The public id of the account that an authorisation code proves. The code cannot be worked out from it.
std::string AccountIdOf(std::string_view authCode);

}  // namespace YarroSDK
