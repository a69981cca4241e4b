#pragma once

#include "tests/journeys/support/journey.h"

namespace Tavro {

/// The career, the season, the ladder, the boards and the championships, against the server's tables.
/// Each area of it adds its cases in a file of its own; what several of them need lives here.
class ProgressionJourney : public Journey {};

}  // namespace Tavro
