#pragma once

#include "bake/sound/signal_tools.h"
#include "core/random.h"

namespace Tavro::Bake {

/// One note of an instrument, held for so many seconds and then left to die away. An instrument is a list of
/// layers, each an oscillator with its envelope and filters; docs/assets.md lists their keys.
Samples PlayNote(const Json& instrument, float frequency, float held, Random& random);

/// "A4" is 440 Hz; "C#5" and "Eb2" are notes too. Throws on any other text.
float NoteFrequency(std::string_view note);

}  // namespace Tavro::Bake
