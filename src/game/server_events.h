#pragma once

#include <string_view>

#include "core/callback.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

/// Hands the "params" of a pushed event to the handler, until its owner is removed. Needs the server link.
void OnServerEvent(std::string_view name, Handler<const Json&> handler);

}  // namespace Tavro
