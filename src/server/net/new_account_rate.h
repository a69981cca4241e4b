#pragma once

#include <map>
#include <string>

namespace Tavro::Server {

/// How many new players each address, and all addresses together, may make: as many as an hour allows at
/// once, and then one more each time that a share of the hour has passed. An address that has its whole
/// allowance again is forgotten.
class NewAccountRate {
public:
    /// At least one an hour, for each address and for all of them.
    NewAccountRate(int perHour, int overallPerHour);

    /// Whether the address may make one now, in server seconds, as far as its own allowance goes.
    bool Allows(const std::string& address, int now) const;
    /// Whether any address may, as far as the allowance of all of them goes.
    bool AllowsAnyone(int now) const;
    /// Counts one that it has made.
    void Count(const std::string& address, int now);

private:
    struct Allowance {
        double left = 0;
        int since = 0;
    };

    static double LeftAt(const Allowance& allowance, double perHour, int now);
    static void Take(Allowance& allowance, double perHour, int now);
    void ForgetFull(int now);

    double perHour_;
    double overallPerHour_;
    std::map<std::string, Allowance> allowances_;
    Allowance overall_;
};

}  // namespace Tavro::Server
