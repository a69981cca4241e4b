/*
 * Converts a race server's address between its text and a struct. Parse checks the token count,
 * then the port, then both addresses, and throws at the first that fails, so an address it returns
 * has passed them all. ToString joins the fields in the same order, ready for Parse.
 */
#include "rules/race/server_socket_address.h"

#include <limits>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"

namespace Tavro {
namespace {

bool IsIpAddress(const std::string& text) {
    // Large enough for either family. The parsed bytes are dropped, and either family passes for
    // either token.
    in6_addr ignored{};
    return inet_pton(AF_INET, text.c_str(), &ignored) == 1 ||
           inet_pton(AF_INET6, text.c_str(), &ignored) == 1;
}

}  // namespace

ServerSocketAddress ServerSocketAddress::Parse(std::string_view text) {
    const auto invalid = [text](std::string_view why) {
        return std::invalid_argument(fmt::format("Invalid address string '{}' {}", text, why));
    };
    const std::vector<std::string_view> tokens = Split(text, ';');
    if (tokens.size() != 3) {
        throw invalid("expect 3 tokens");
    }
    const std::optional<int> port = ParseNumber<int>(tokens[2]);
    // Checked as an int before the cast below, which would wrap 65536 to 0. Port 0 itself is
    // accepted.
    if (!port || *port < 0 || *port > std::numeric_limits<std::uint16_t>::max()) {
        throw invalid(fmt::format("Port token '{}'", tokens[2]));
    }
    ServerSocketAddress address{std::string(tokens[0]), std::string(tokens[1]),
                                static_cast<std::uint16_t>(*port)};
    if (!IsIpAddress(address.ip4)) {
        throw invalid(fmt::format("ip4 tocken '{}'", address.ip4));
    }
    if (!IsIpAddress(address.ip6)) {
        throw invalid(fmt::format("ip6 tocken '{}'", address.ip6));
    }
    return address;
}

std::string ServerSocketAddress::ToString() const {
    return fmt::format("{};{};{}", ip4, ip6, port);
}

}  // namespace Tavro
