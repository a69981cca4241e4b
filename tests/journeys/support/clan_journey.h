#pragma once

#include "tests/journeys/support/journey.h"

namespace Tavro {

/// The clan screens, against the server's clans and their members.
/// Each area of it adds its cases in a file of its own; what several of them need lives here.
class ClanJourney : public Journey {};

}  // namespace Tavro
