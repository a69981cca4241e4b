#include "server/net/new_account_rate.h"

#include <algorithm>

namespace Tavro::Server {
namespace {

constexpr double kHour = 3600;
/// Addresses are looked over for those to forget only once there are this many, so that this stays cheap.
constexpr std::size_t kAddressesBeforeForgetting = 256;

}  // namespace

NewAccountRate::NewAccountRate(int perHour, int overallPerHour)
    : perHour_(std::max(perHour, 1)),
      overallPerHour_(std::max(overallPerHour, 1)),
      overall_{overallPerHour_, 0} {}

bool NewAccountRate::Allows(const std::string& address, int now) const {
    const auto found = allowances_.find(address);
    return found == allowances_.end() || LeftAt(found->second, perHour_, now) >= 1;
}

bool NewAccountRate::AllowsAnyone(int now) const {
    return LeftAt(overall_, overallPerHour_, now) >= 1;
}

void NewAccountRate::Count(const std::string& address, int now) {
    if (allowances_.size() >= kAddressesBeforeForgetting) {
        ForgetFull(now);
    }
    Take(allowances_.try_emplace(address, Allowance{perHour_, now}).first->second, perHour_, now);
    Take(overall_, overallPerHour_, now);
}

// A clock that was set back gives nothing, rather than taking away.
double NewAccountRate::LeftAt(const Allowance& allowance, double perHour, int now) {
    const double passed = std::max(now - allowance.since, 0);
    return std::min(allowance.left + passed * perHour / kHour, perHour);
}

void NewAccountRate::Take(Allowance& allowance, double perHour, int now) {
    allowance = {std::max(LeftAt(allowance, perHour, now) - 1, 0.0), std::max(allowance.since, now)};
}

void NewAccountRate::ForgetFull(int now) {
    std::erase_if(allowances_,
                  [&](const auto& entry) { return LeftAt(entry.second, perHour_, now) >= perHour_; });
}

}  // namespace Tavro::Server
