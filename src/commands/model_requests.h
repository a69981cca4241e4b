#pragma once

#include "core/object.h"
#include "game/model_requests.h"

namespace Tavro {

/// The model's way to the commands that it sends by itself, for `Game::Init`.
Ref<ModelRequests> MakeModelRequests();

}  // namespace Tavro
