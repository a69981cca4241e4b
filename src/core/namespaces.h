#pragma once

/// The game is written in the SDK's vocabulary, so it sees those names without a prefix.
namespace YarroSDK {}

namespace Tavro {
using namespace YarroSDK;
}
