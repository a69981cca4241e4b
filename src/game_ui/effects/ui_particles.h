#pragma once

#include <string_view>

#include "ui/widgets/particles.h"

namespace Tavro::UI {

/// A particle element that can fade its whole effect out, as a card's smoke or a chest's sparkles do.
class FadingParticles : public Particles {
public:
    /// Fades the particles out over 0.15 s; one started while another runs starts again from full.
    void HideParticles();
    void Update() override;

    bool fading() const { return animation_; }

protected:
    /// The effect's particles are drawn as the four sprites `spritePrefix` 1 to 4 of the atlas.
    FadingParticles(Ref<Engine::Node> instance, std::string_view atlas, std::string_view spritePrefix);

private:
    bool animation_ = false;
    float time_ = 0.15f;
    float progress_ = 0;
    Rgba startColor_ = kWhite;
    Rgba endColor_ = kClearWhite;
    static constexpr Rgba kClearWhite{1, 1, 1, 0};
};

enum class PS_Side { left, right };

/// One column of smoke beside a card of a high tier, drifting outwards from its side.
class CardSmokeParticles : public FadingParticles {
public:
    PS_Side side() const { return side_; }

protected:
    struct Family {
        const char* name;
        float maxSpeed;
        float force;
    };

    CardSmokeParticles(PS_Side side, const Family& family);

private:
    PS_Side side_;
};

class EpicSmokePS final : public CardSmokeParticles {
public:
    explicit EpicSmokePS(PS_Side side);
};

class LegendSmokePS final : public CardSmokeParticles {
public:
    explicit LegendSmokePS(PS_Side side);
};

/// The smoke on both sides of a card being revealed. Centre it on the card and `Play` it.
template <class Emitter>
class CardSmoke : public Element {
public:
    explicit CardSmoke(std::string_view name);

    void Play();
    void Stop();
    void Appear() {}
    void Desappear();

private:
    Ref<Emitter> left_PS;
    Ref<Emitter> right_PS;
};

class EpicCardSmoke final : public CardSmoke<EpicSmokePS> {
public:
    EpicCardSmoke() : CardSmoke("EpicCardSmoke") {}
};

class LegendCardSmoke final : public CardSmoke<LegendSmokePS> {
public:
    LegendCardSmoke() : CardSmoke("LegendCardSmoke") {}
};

/// Sparkles around the icon of a special chest, at `scaleFactor` times their usual size.
class ChestPS final : public FadingParticles {
public:
    explicit ChestPS(float scaleFactor);

    float scaleFactor() const { return scaleFactor_; }
    void Appear() {}
    void Desappear() { HideParticles(); }

private:
    float scaleFactor_;
};

}  // namespace Tavro::UI
