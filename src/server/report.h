#pragma once

#include <cstdio>
#include <exception>

namespace Tavro::Server {

/// A fault of the server itself, such as a full disk, that costs one request and not the process.
inline void ReportFault(const std::exception& fault) {
    std::fprintf(stderr, "Server fault: %s\n", fault.what());
}

}  // namespace Tavro::Server
