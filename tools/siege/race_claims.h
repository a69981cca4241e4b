#pragma once

namespace Tavro::Siege {

/// `spammers` accounts, each from an address of its own, claim races in batches of ten, back to back: test
/// races while their silver lasts, rated ones after. Meanwhile one player signs in, pings and races test
/// races to their end over UDP, as the game would. Prints what that player met.
void RunRaceClaims(int port, int spammers, double seconds);

}  // namespace Tavro::Siege
