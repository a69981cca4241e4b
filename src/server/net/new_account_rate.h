#pragma once

#include <map>
#include <string>

namespace Tavro::Server {

/// How many new players each address may make: as many as an hour allows at once, and then one more each
/// time that a share of the hour has passed. An address that has its whole allowance again is forgotten.
class NewAccountRate {
public:
    /// At least one an hour.
    explicit NewAccountRate(int perHour);

    /// Whether the address may make one now, in server seconds.
    bool Allows(const std::string& address, int now) const;
    /// Counts one that it has made.
    void Count(const std::string& address, int now);

private:
    struct Allowance {
        double left = 0;
        int since = 0;
    };

    double LeftAt(const Allowance& allowance, int now) const;
    void ForgetFull(int now);

    double perHour_;
    std::map<std::string, Allowance> allowances_;
};

}  // namespace Tavro::Server
