/*
 * Plays the engine from looped samples, each for a band of engine speeds, and scatters short
 * burbles over them. Loading takes two steps: the first bundle brings the config and the samples,
 * and its callback asks for the second, which is read with that config. Until the samples are in,
 * Update does nothing. From then on, while enabled, it picks the band, puts that sample and the
 * next into the two sources, and only then sets pitch and volume, which depend on the band chosen.
 */
#include "race/effects/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "framework/assets/bundle_manager.h"
#include "framework/dev_tools.h"
#include "framework/fault.h"
#include "race/client/car_physic_view.h"

namespace Tavro {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;

constexpr float kLoadOnThrottle = 1.2f;
constexpr float kLoadOffThrottle = 0.8f;
/// The pitch leads the engine speed: it would double at this many rpm a second, but for the limits.
constexpr float kBendRate = 3000;
// The limits are reached at 0.17 * 3000 = 510 rpm a second downwards and 0.2 * 3000 = 600 upwards.
constexpr float kMinBend = 0.83f;
constexpr float kMaxBend = 1.2f;

// The divisors come from the config, where a zero would make a pitch or a fade infinite or not a
// number.
float FiniteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

AnimationCurve CurveOf(const Json& config, std::string_view key, std::string_view fallback) {
    return Common::CurveDeserealize(config.GetString(key, fallback));
}

Ref<AudioSource> AddEngineSource(Engine::Node& holder) {
    const Ref<AudioSource> source = holder.AddComponent<AudioSource>();
    source->SetEnabled(false);
    source->spread = 25;
    source->minDistance = 5;
    source->maxDistance = 20;
    source->loop = true;
    source->volume = 0;
    source->priority = 160;
    // From close by the engine is all around; only a distant one comes from a point.
    source->spatialBlendCurve = {{4.030124f, 0.1986253f, 0.02765435f, 0.02765435f},
                                 {17.35539f, 1.006268f, 0.1152424f, 0.1152424f}};
    return source;
}

Json ReadConfig(BundleDescriptor& bundle) {
    std::string error;
    Json config = Json::Parse(bundle.GetObject<Engine::TextAsset>("config")->text(), &error);
    return error.empty() ? config : throw std::invalid_argument(error);
}

}  // namespace

// Each pair of curves gives the limits, at an engine speed, between which Draw picks a value.
Engine_Burble::Engine_Burble(const Json& config, BundleDescriptor& bundle, Engine::Node& holder)
    : throttleKoef_(config.GetFloat("throttle")),
      lowMargin_(config.GetFloat("start")),
      hightMargin_(config.GetFloat("end")),
      pause_{CurveOf(config, "freqMin", "0:0.8:0:0;12000:0.8:0:0"),
             CurveOf(config, "freqMax", "0:1:0:0;12000:1:0:0")},
      pitch_{CurveOf(config, "pitchMin", "0:0.9:0:0;12000:1.2:0:0"),
             CurveOf(config, "pitchMax", "0:1.1:0:0;12000:1.3:0:0")},
      volume_{CurveOf(config, "volMin", "0:0.8:0:0;12000:0.8:0:0"),
              CurveOf(config, "volMax", "0:1:0:0;12000:1:0:0")} {
    for (const Json* sample : config.GetArray("samples").IterateJSON()) {
        clips_.push_back(bundle.GetObject<AudioClip>(sample->GetString("clip")));
    }
    source_ = holder.AddComponent<AudioSource>();
    source_->spread = 30;
    source_->minDistance = 2;
    source_->maxDistance = 25;
    source_->volume = 0;
}

float Engine_Burble::Spread::Draw(float rpm) const {
    return Engine::Rng().Range(min.Evaluate(rpm), max.Evaluate(rpm));
}

void Engine_Burble::Update(float rpm, bool throttle, float masterVolume, float dT) {
    // Outside the margins the pause stands still too, so a burble that was nearly due comes soon
    // after the speed returns.
    if (rpm < lowMargin_ || rpm > hightMargin_) {
        return;
    }
    progress_ -= dT;
    if (progress_ >= 0) {
        return;
    }
    progress_ = pause_.Draw(rpm);
    // With a throttleKoef_ of 0.3 the load off the throttle is 0.7; with 1 there are burbles only
    // on the throttle.
    const float load = throttle ? 1 : 1 - throttleKoef_;
    if (load > 0 && !clips_.empty()) {
        source_->SetClip(Engine::Rng().Pick(clips_));
        source_->volume = load * volume_.Draw(rpm) * masterVolume;
        source_->pitch = pitch_.Draw(rpm);
        source_->Play();
    }
}

EngineSound::EngineSound(Engine::Node& sourceHolder)
    : sourceHolder_(sourceHolder),
      engineEmitter_{AddEngineSource(sourceHolder), AddEngineSource(sourceHolder)} {
    // Every car plays the same set, so it is never unloaded.
    BundleManager::LoadBundle("sound/engine/engine-default", "engine-default",
                              {this, &EngineSound::SamplesLoaded});
}

void EngineSound::SamplesLoaded(BundleDescriptor& bundle) {
    // Only the parsing is protected. A config that does not parse leaves samples_ empty, so the
    // engine stays silent, and the burbles are not asked for.
    if (const std::optional<Fault> fault = Protect([&] { config_ = ReadConfig(bundle); })) {
        return DevTools::Report("EngineSound parce exception: " + fault->message,
                                "Stack:" + fault->stackTrace, ReportLevel::warning);
    }
    for (const Json* sample : config_.GetArray("samples").IterateJSON()) {
        samples_.push_back({bundle.GetObject<AudioClip>(sample->GetString("clip")),
                            sample->GetFloat("rpmMin"), sample->GetFloat("rpmNorm"),
                            sample->GetFloat("rpmMax"), sample->GetFloat("volume")});
    }
    BundleManager::LoadBundle("sound/engine/burble-default", "burble-default",
                              {this, &EngineSound::BurblesLoaded});
}

void EngineSound::BurblesLoaded(BundleDescriptor& bundle) {
    // The bundle may arrive after the removal, when the holder must not get another source.
    if (removed()) {
        return;
    }
    const std::vector<const Json*> burbles = config_.GetArray("burbles").IterateJSON();
    if (burbles.empty()) {
        throw std::invalid_argument("The engine's config has no burbles");
    }
    // Only the first entry is used. SetEnabled may have been called while the bundle was loading,
    // so the new source catches up with it here.
    burble_.emplace(*burbles.front(), bundle, *sourceHolder_).source().SetEnabled(enabled_);
}

void EngineSound::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // Makes the next Update after enabling see a change of band, set both clips and start the
        // sources again.
        currentSampleIndex_ = kNoSample;
    }
    for (const Ref<AudioSource>& source : engineEmitter_) {
        source->SetEnabled(enabled);
    }
    if (burble_) {
        burble_->source().SetEnabled(enabled);
    }
}

void EngineSound::Update(float dT) {
    if (!enabled_ || samples_.empty()) {
        return;
    }
    const auto rpm = static_cast<float>(car().rpm());
    const bool throttle = car().throttleEnabled();
    // Takes the first sample whose upper limit is above the speed, so the config must list them in
    // rising order: with limits of 2000, 4000 and 8000, 3000 rpm gives index 1.
    const auto band =
        std::ranges::find_if(samples_, [rpm](const auto& sample) { return sample.maxRatio > rpm; });
    CheckSamplesSwap(band == samples_.end() ? 0 : static_cast<int>(band - samples_.begin()));
    CalculateSamplesPitch(rpm, TakePitchKoef(rpm, dT), throttle ? kLoadOnThrottle : kLoadOffThrottle);
    if (burble_) {
        burble_->Update(rpm, throttle, masterValume(), dT);
    }
}

// Call it once per update, because it replaces the speed that it compares with. From 3000 to 3010
// rpm in 0.02 s is 500 a second, and 500 / 3000 + 1 is about 1.17.
float EngineSound::TakePitchKoef(float rpm, float dT) {
    const float change = rpm - std::exchange(pastRPM_, rpm);
    return dT > 0 ? std::clamp(change / dT / kBendRate + 1, kMinBend, kMaxBend) : 1;
}

void EngineSound::CheckSamplesSwap(int index) {
    if (index == currentSampleIndex_) {
        return;
    }
    // Neighbouring bands have a loop in common, which goes on playing in the other slot.
    if (std::abs(index - currentSampleIndex_) == 1) {
        // On the way from band 1 to 2, sample 2 sits in the high slot and is now needed in the low
        // one.
        std::swap(engineEmitter_[0], engineEmitter_[1]);
    }
    currentSampleIndex_ = index;
    engineEmitter_[0]->SetClip(lowSample().clip);
    engineEmitter_[1]->SetClip(highSample().clip);
    for (const Ref<AudioSource>& source : engineEmitter_) {
        // A source that is still playing is left alone, so that the shared loop does not start
        // over.
        if (!source->isPlaying()) {
            source->Play();
        }
    }
}

void EngineSound::CalculateSamplesPitch(float rpm, float pitchKoef, float load) {
    const EngineSoundSample& low = lowSample();
    const EngineSoundSample& high = highSample();
    AudioSource& lowSource = *engineEmitter_[0];
    AudioSource& highSource = *engineEmitter_[1];
    const bool isTopBand = &low == &high;

    lowSource.pitch = FiniteOr(rpm / low.normRatio * pitchKoef, 1);
    // In the top band, or below the next sample's range, the low sample carries the sound and the
    // other is almost unheard.
    if (isTopBand || rpm <= high.minRatio) {
        lowSource.volume = masterValume() * low.volume * load;
        highSource.volume = lowSource.volume * (isTopBand ? 0.01f : 0.001f);
        return;
    }
    // Square roots keep the power of the two together constant.
    const float fade =
        std::min(FiniteOr((rpm - high.minRatio) / (low.maxRatio - high.minRatio), 0.3f), 0.999f);
    // With the overlap from 3000 to 4000 rpm, 3250 gives a fade of 0.25 and roots of 0.866 and
    // 0.5, whose squares add up to 1. The cap of 0.999 keeps 1 - fade above 0, so that its root
    // stays real.
    lowSource.volume = masterValume() * (std::sqrt(1 - fade) * load + 0.01f) * low.volume;
    highSource.volume = masterValume() * (std::sqrt(fade) * load + 0.01f) * high.volume;
    highSource.pitch = FiniteOr(rpm / high.normRatio * pitchKoef, 1);
}

const EngineSoundSample& EngineSound::lowSample() const {
    return samples_[static_cast<std::size_t>(currentSampleIndex_)];
}

const EngineSoundSample& EngineSound::highSample() const {
    // The last sample has no next one and is returned again, which is how CalculateSamplesPitch
    // knows the top band: of 3 samples, index 2 gives min(3, 2) = 2.
    return samples_[std::min(static_cast<std::size_t>(currentSampleIndex_) + 1, samples_.size() - 1)];
}

}  // namespace Tavro
