#pragma once

#include <array>
#include <optional>

#include "core/json.h"
#include "race/effects/effect.h"

namespace YarroSDK {
class BundleDescriptor;
}

namespace Tavro {

/// A loop, and the band of engine speeds for which it is good.
struct EngineSoundSample {
    Ref<Engine::AudioClip> clip;
    /// Where it begins to fade in over the band below.
    float minRatio = 0;
    /// Where it plays at its own pitch.
    float normRatio = 0;
    float maxRatio = 0;
    float volume = 0;
};

/// Short pops at random intervals, within a window of engine speeds.
class Engine_Burble {
public:
    Engine_Burble(const Json& config, BundleDescriptor& bundle, Engine::Node& holder);

    void Update(float rpm, bool throttle, float masterVolume, float dT);
    Engine::AudioSource& source() const { return *source_; }

private:
    /// Two curves over the engine speed, to draw a value between.
    struct Spread {
        float Draw(float rpm) const;

        AnimationCurve min;
        AnimationCurve max;
    };

    /// How much of the level is lost off the throttle.
    float throttleKoef_;
    float lowMargin_;
    float hightMargin_;
    /// Seconds between two burbles.
    Spread pause_;
    Spread pitch_;
    Spread volume_;
    std::vector<Ref<Engine::AudioClip>> clips_;
    Ref<Engine::AudioSource> source_;
    /// Seconds until the next.
    float progress_ = 0;
};

/// The engine's note: the loops of two neighbouring bands, each pitched to the engine speed, and cross-faded
/// where the bands overlap. An update allocates nothing.
class EngineSound final : public Effect {
public:
    explicit EngineSound(Engine::Node& sourceHolder);

    void SetEnabled(bool enabled) override;
    void Update(float dT) override;

    const Engine::AudioSource& lowSource() const { return *engineEmitter_[0]; }
    const Engine::AudioSource& highSource() const { return *engineEmitter_[1]; }

private:
    /// Next to no band, so that both sources get a clip.
    static constexpr int kNoSample = -10;

    void SamplesLoaded(BundleDescriptor& bundle);
    void BurblesLoaded(BundleDescriptor& bundle);

    float TakePitchKoef(float rpm, float dT);
    void CheckSamplesSwap(int index);
    void CalculateSamplesPitch(float rpm, float pitchKoef, float load);
    const EngineSoundSample& lowSample() const;
    /// In the top band, the low one again.
    const EngineSoundSample& highSample() const;

    Ref<Engine::Node> sourceHolder_;
    /// The low sample's, then the high one's.
    std::array<Ref<Engine::AudioSource>, 2> engineEmitter_;
    Json config_;
    /// In rising order.
    std::vector<EngineSoundSample> samples_;
    std::optional<Engine_Burble> burble_;
    int currentSampleIndex_ = kNoSample;
    float pastRPM_ = 0;
    bool enabled_ = false;
};

}  // namespace Tavro
