#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavro {

/// Where a race server listens. Its text is "ip4;ip6;port".
struct ServerSocketAddress {
    std::string ip4;
    std::string ip6;
    std::uint16_t port = 0;

    /// Throws std::invalid_argument, naming the token at fault.
    static ServerSocketAddress Parse(std::string_view text);
    std::string ToString() const;
};

}  // namespace Tavro
