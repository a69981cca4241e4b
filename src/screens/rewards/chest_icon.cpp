/*
 * Draws a chest as layers: the element itself is the soft back glow, a child holds the chest's
 * picture, and two kinds of chest add a coloured glow and particles. The constructor builds the
 * layers clear and sizes them from the picture; Appear fades them in, and Update pulses the
 * coloured glow only between the end of that fade and Desappear. A chest without a prefab or a
 * picture is reported and keeps just the back glow, with chestPrefab_ null.
 */
#include "screens/rewards/chest_icon.h"

#include <fmt/core.h>

#include "engine/time.h"
#include "framework/dev_tools.h"
#include "game/meta/chest_prefab.h"
#include "game_ui/effects/ui_particles.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

/// Full at both ends of its cycle, about half in the middle.
constexpr std::string_view kGlowPulse =
    "0:1.007019:-0.9449585:-0.9449585;0.5011455:0.5019836:0.01523936:0.01523936;1:1:0.567238:0.567238";
constexpr float kPulseSeconds = 5;

struct SpecialGlow {
    ChestType type;
    std::string_view sprite;
    Rgba color;
    std::string_view style;
    float sizeFactor;
};

// Chest kinds not listed here get neither coloured glow nor particles. The sizeFactor multiplies
// the icon's own scale: at a scale of 2, the first entry's sprite is drawn at 2.5.
constexpr SpecialGlow kSpecialGlows[] = {
    {ChestType::random_rare,
     "chest.specialglow.rare",
     {1, 0.9529f, 0.1373f, 1},
     "c:0sh;t:-0.01sh;opacity:0;",
     1.25f},
    {ChestType::random_mechanic, "chest.specialglow.legend", {1, 0, 1, 1}, "c:0sh;t:0sh;opacity:0;", 1.2f},
};

void ReportUnknown(ChestType type) {
    DevTools::Report("Unknown chest", fmt::format("ChestIcon: no chest of type {}", static_cast<int>(type)),
                     ReportLevel::error);
}

// Passes null on after reporting it; the constructor accepts null, and SetIcon then leaves the
// picture out.
const ChestPrefab* FindPrefab(ChestType type) {
    const ChestPrefab* prefab = ChestPrefab::Get(type);
    if (!prefab) {
        ReportUnknown(type);
    }
    return prefab;
}

std::string SpriteOf(ChestType type) {
    return fmt::format("chest.icon.small_{}", static_cast<int>(type));
}

}  // namespace

ChestIcon::ChestIcon(ChestType chestType, float scaleFactor)
    : ChestIcon(FindPrefab(chestType), scaleFactor) {}

ChestIcon::ChestIcon(const ChestPrefab* chestPrefab, float scaleFactor)
    : chestPrefab_(chestPrefab), glowOpacityCurve_(Common::CurveDeserealize(kGlowPulse)) {
    const Atlas& atlas = Atlas::Get("chests");
    SetSprite(atlas["chest.backglow"]);
    SetColor(kClearWhite).SetName("ChestIcon.glowback");
    // Created before SetIcon can return early, so that icon(), Appear and Desappear may use it
    // without a test.
    chestIcon_ = Add<TexturedRect>({"icon", "color:#fff0;"});
    SetIcon(scaleFactor);
}

void ChestIcon::SetIcon(float scaleFactor) {
    if (!chestPrefab_) {
        return;
    }
    // The catalogue's default entry, which stands in for a kind that it lacks, has no picture either.
    const ChestType shown = chestPrefab_->infoType();
    // The sprite is checked by the prefab's own infoType, not by the type asked for, because a
    // lookup may answer with a default entry.
    const Atlas& atlas = Atlas::Get("chests");
    if (!atlas.ContainsSprite(SpriteOf(shown))) {
        ReportUnknown(shown);
        chestPrefab_ = nullptr;
        return;
    }
    chestIcon_->SetSprite(atlas[SpriteOf(shown)]);
    chestIcon_->Center(ScreenHeight(scaleFactor * 0.003f)).Bottom(ScreenHeight(scaleFactor * 0.015f));
    // Read after the sprite is set and before either side is changed. The unit's type is carried
    // over, so the scaling holds whatever unit the size is in.
    const Unit width = chestIcon_->width();
    const Unit height = chestIcon_->height();
    chestIcon_->Width({width.value * scaleFactor, width.type})
        .Height({height.value * scaleFactor, height.type});
    chestIcon_->SetZIndex(5);
    // Read again because these are now the scaled sizes; the factor must not be applied twice. A
    // scaled width of 0.2 gives a back glow 0.264 wide.
    const Unit chestWidth = chestIcon_->width();
    const Unit chestHeight = chestIcon_->height();
    Width({chestWidth.value * 1.32f, chestWidth.type}).Height({chestHeight.value * 1.35f, chestHeight.type});
    CreateSpecialGlow(shown, scaleFactor);
}

void ChestIcon::CreateSpecialGlow(ChestType type, float scaleFactor) {
    for (const SpecialGlow& glow : kSpecialGlows) {
        if (glow.type != type) {
            continue;
        }
        specGlowIsSet_ = true;
        specGlowColor_ = glow.color;
        chestParticles_ = Add<ChestPS>({"", ""}, scaleFactor);
        specialGlow_ = Add<TexturedRect>({"specialglow", glow.style},
                                         Atlas::Get("chests")[glow.sprite] * (scaleFactor * glow.sizeFactor));
        specialGlow_->SetColor(WithAlpha(glow.color, 0)).SetOuter();
    }
}

void ChestIcon::Appear(float time) {
    Animate(time, CurvePrefab::smoothStop, Anim::Opacity(1));
    chestIcon_->Animate(time, CurvePrefab::smoothStop, Anim::Opacity(1));
    if (specialGlow_) {
        // The pulse waits for this fade to end, as both write the same alpha. The pulse's curve
        // begins at about 1, where the fade stops, so the change of hands doesn't show.
        specialGlow_->Animate(time, CurvePrefab::smoothStop, {this, [this] { isAppear_ = true; }},
                              Anim::Opacity(1));
    }
    if (chestParticles_) {
        chestParticles_->Play();
    }
}

void ChestIcon::Desappear(Action afterAnim) {
    TintOut(*this);
    // The callback hangs on the picture's fade because the picture element exists for every chest,
    // while the special glow may be null.
    chestIcon_->Animate(kFadeSeconds, CurvePrefab::smoothStart, std::move(afterAnim),
                        Anim::Color(kClearWhite));
    if (specialGlow_) {
        FadeToClear(*specialGlow_);
    }
    if (chestParticles_) {
        chestParticles_->Desappear();
    }
    // Stops the pulse, which would otherwise overwrite the fading glow's colour on each frame.
    isAppear_ = false;
}

void ChestIcon::Update() {
    TexturedRect::Update();
    // The second test also guards specialGlow_, which is null for ordinary chests.
    if (!isAppear_ || !specGlowIsSet_) {
        return;
    }
    glowOpacityProgress_ += Engine::Time::deltaTime() / kPulseSeconds;
    if (glowOpacityProgress_ > 1) {
        glowOpacityProgress_ -= 1;
    }
    specialGlow_->SetColor(WithAlpha(specGlowColor_, glowOpacityCurve_.Evaluate(glowOpacityProgress_)));
}

}  // namespace Tavro::UI
