/*
 * Plans the baking of sounds from JSON sources and leaves the rendering to functions handed to the
 * plan. PlanSounds takes the instrument file first, because the score steps have it as an input.
 * Scores are read while planning, since their entries decide which outputs there are; an engine
 * file is one step and is not read until it bakes.
 */
#include "bake/sound/sound_baker.h"

#include <fmt/core.h>

#include "bake/sound/engine_note.h"
#include "bake/sound/score.h"

namespace Tavro::Bake {
namespace {

void PlanScores(Plan& plan, const Source& file, const std::vector<Source>& instruments) {
    const Json scores = file.ReadJson();
    for (const auto& [clip, score] : scores.members()) {
        const std::string name = fmt::format("{}/{}.wav", WithoutSuffix(file.name, ".scores.json"), clip);
        // The score goes in as the settings, so the step carries its content without listing the
        // score file as an input. The captures are copies because scores ends with this call.
        plan.Add(
            {.name = name, .inputs = instruments, .settings = score.Encode(), .bake = [=, score = score] {
                 const Json named = instruments.empty() ? Json() : instruments.front().ReadJson();
                 return Outputs{{name, ToWav(PlayScore(score, named))}};
             }});
    }
}

Outputs BakeEngine(const Source& file) {
    const std::string folder = WithoutSuffix(file.name, ".engine.json");
    const Json engine = file.ReadJson();
    const Json& config = engine["config"];
    Outputs outputs{{folder + "/config.json", config.Encode()}};
    for (const Json& band : config["samples"]) {
        outputs.push_back({fmt::format("{}/{}.wav", folder, band.GetString("clip")),
                           ToWav(RunEngine(engine, band.GetInt("rpmNorm")))});
    }
    return outputs;
}

}  // namespace

void PlanSounds(Plan& plan) {
    const std::vector<Source> instruments = plan.Take("sound/instruments.json", "");
    for (const Source& file : plan.Take("", ".scores.json")) {
        PlanScores(plan, file, instruments);
    }
    for (const Source& file : plan.Take("", ".engine.json")) {
        plan.Add({.name = file.name, .inputs = {file}, .bake = [file] { return BakeEngine(file); }});
    }
}

}  // namespace Tavro::Bake
