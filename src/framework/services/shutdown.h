#pragma once

namespace YarroSDK {

/// Ends the managers of advertising, devices, sign-in, bundles and downloads, whether or not they were
/// started.
void ShutdownServices();

}  // namespace YarroSDK
