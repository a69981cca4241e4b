#include "bake/sound/engine_note.h"

#include <cmath>

#include "bake/sound/signal_tools.h"
#include "core/numbers.h"
#include "core/random.h"

namespace Tavro::Bake {
namespace {

constexpr float kLoopSeconds = 1.6f;

/// The pressure at the exhaust valves over a whole number of cycles. No two cylinders are alike, which gives
/// the growl below the firing note, and no two firings, which keeps the note alive.
Samples FiringPulses(const Json& engine, int rpm, Random& random) {
    const Json& cylinders = engine["cylinders"];
    const float cycleTime = 120.0f / static_cast<float>(rpm);
    const float firingTime = cycleTime / static_cast<float>(cylinders.size());
    const int firings = CeilToInt(kLoopSeconds / cycleTime) * cylinders.size();
    const float roughness = engine.GetFloat("roughness");
    const float rasp = engine.GetFloat("rasp");

    const std::size_t length = SampleCount(firingTime * static_cast<float>(firings));
    Samples pressure(length);
    for (int firing = 0; firing < firings; ++firing) {
        const Json& cylinder = cylinders.GetJSON(firing % cylinders.size());
        const float late = cylinder.GetFloat("late") + random.Normal(0, roughness * 0.1f);
        const float strength = cylinder.GetFloat("strength") * random.Normal(1, roughness);
        const float start = (static_cast<float>(firing + 1) + late) * firingTime * kSampleRate;
        const float rise = firingTime * kSampleRate * engine.GetFloat("pulseWidth");

        for (int i = CeilToInt(start); static_cast<float>(i) < start + 10 * rise; ++i) {
            const float age = (static_cast<float>(i) - start) / rise;
            const float turbulence = 1 + rasp * random.Range(-1.0f, 1.0f);
            pressure[static_cast<std::size_t>(i) % length] += strength * age * std::exp(1 - age) * turbulence;
        }
    }
    return pressure;
}

}  // namespace

Sound RunEngine(const Json& engine, int rpm) {
    Random random(static_cast<std::uint64_t>(rpm));
    const Samples pulses = FiringPulses(engine, rpm, random);

    Filter steadyFlow(Filter::Pass::high, 35, 0.7f);
    // An open end reflects the wave upside down.
    Echo pipe(engine.GetFloat("pipeSeconds"), -engine.GetFloat("pipeReflection"), 0.6f);
    Filter muffler(Filter::Pass::low, engine.GetFloat("mufflerHertz") + 0.45f * static_cast<float>(rpm),
                   0.6f);
    std::vector<std::pair<Filter, float>> resonances;
    for (const Json& each : engine["resonances"]) {
        resonances.emplace_back(
            Filter(Filter::Pass::band, each.GetFloat("hertz"), each.GetFloat("sharpness")),
            each.GetFloat("level"));
    }

    // The second lap starts with the filters as the end of a lap leaves them, so it has no seam.
    Samples samples(pulses.size());
    for (std::size_t i = 0; i < 2 * pulses.size(); ++i) {
        const float piped = pipe.Process(steadyFlow.Process(pulses[i % pulses.size()]));
        float sound = piped * 0.3f;
        for (auto& [resonance, level] : resonances) {
            sound += resonance.Process(piped) * level;
        }
        samples[i % pulses.size()] = muffler.Process(sound);
    }
    Normalize(samples, 0.7f, engine.GetFloat("drive"));
    return {kSampleRate, 1, std::move(samples)};
}

}  // namespace Tavro::Bake
