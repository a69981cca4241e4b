/*
 * Builds particle effects for cards and chests from nodes made in code, and fades them by tinting
 * the whole element. A template function supplies the emission, FadingParticles gives it the atlas
 * pictures and a material, and the derived constructors then fill in what depends on the screen,
 * the side or the scale. HideParticles only arms a fade, which Update carries out frame by frame.
 * CardSmoke passes its calls on to a left and a right emitter.
 */
#include "game_ui/effects/ui_particles.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "ui/element_pool.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

using Engine::EmitterKind;
using Engine::Node;
using Engine::ParticleSettings;
using Engine::ParticleSystem;

/// The interface's particles lie on a layer of their own, which only the interface's camera draws.
constexpr int kParticlesLayer = 20;
constexpr int kSpriteCount = 4;

/// What the templates leave to code: a gentle, endless emission that fades over each particle's life.
Ref<Node> Template(std::string_view name, ParticleSettings settings) {
    // Replaces any curve in the passed settings. A particle that lives 2 s is at its fullest after
    // 0.4 s and clear again when it dies.
    settings.colorOverLife.keys = {{0, {1, 1, 1, 0}}, {0.2f, kWhite}, {1, {1, 1, 1, 0}}};
    const Ref<Node> node = Make<Node>(std::string(name));
    node->AddComponent<ParticleSystem>(std::move(settings));
    return node;
}

Ref<Node> SmokeTemplate(std::string_view name) {
    return Template(name, {.rate = 14,
                           .shape{.kind = EmitterKind::cone, .angle = 25},
                           .lifetime{1.6f, 2.4f},
                           .rotation{0, 360},
                           .spin{-40, 40},
                           .color{{0.85f, 0.6f, 1, 0.55f}, {1, 0.85f, 1, 0.35f}}});
}

Ref<Node> ChestTemplate() {
    return Template("GUI/chest_particles", {.rate = 9,
                                            .shape{.kind = EmitterKind::circle},
                                            .lifetime{0.8f, 1.4f},
                                            .rotation{0, 360},
                                            .color{{1, 0.95f, 0.7f, 1}, kWhite}});
}

float ScreenHeights(float share) {
    return share * GUI::screenHeight();
}

}  // namespace

FadingParticles::FadingParticles(Ref<Engine::Node> instance, std::string_view atlas,
                                 std::string_view spritePrefix)
    : Particles(std::move(instance)) {
    gameObject().SetLayer(kParticlesLayer);
    const Atlas& sprites = Atlas::Get(atlas);
    std::vector<Ref<Engine::Mesh>> meshes;
    Ref<Engine::Texture> texture;
    for (int i = 1; i <= kSpriteCount; ++i) {
        const AtlasSprite sprite = sprites[fmt::format("{}{}", spritePrefix, i)];
        const Ref<Engine::Mesh> quad = Make<Engine::Mesh>();
        // One unit wide and centred on the origin, so that the particle's size alone scales it and
        // it spins about its middle.
        quad->Edit().AddQuad(Vector2(-0.5f), Vector2(0.5f), sprite.uv.topLeft(), sprite.uv.bottomRight());
        meshes.push_back(quad);
        // One material draws the four meshes, so their sprites have to lie on one texture; the
        // first one found is used.
        texture = texture ? texture : sprite.texture;
    }
    const Ref<Engine::Material> material = ElementPool::GetMaterial(ElementPool::shaderNormal());
    material->SetMainTexture(texture);
    material->EnableKeyword(Engine::Keywords::kMeshColor);
    particles().SetMaterial(material);
    particles().SetMeshes(std::move(meshes));
    SetSharedMaterial(material);
}

// Leaves the emission as it is; when the fade ends, the element's colour stays at endColor_.
void FadingParticles::HideParticles() {
    time_ = 0.15f;
    progress_ = 0;
    startColor_ = kWhite;
    endColor_ = kClearWhite;
    animation_ = true;
}

void FadingParticles::Update() {
    Particles::Update();
    if (!animation_) {
        return;
    }
    progress_ += Engine::Time::deltaTime() / time_;
    // Pinned to 1 so that the last step sets exactly endColor_. With steps of 0.05 s the alpha
    // goes through about 0.67 and 0.33 to 0.
    if (progress_ >= 1) {
        progress_ = 1;
        animation_ = false;
    }
    SetColor(startColor_ + (endColor_ - startColor_) * std::clamp(progress_, 0.0f, 1.0f));
}

CardSmokeParticles::CardSmokeParticles(PS_Side side, const Family& family)
    : FadingParticles(SmokeTemplate(family.name), "cards", "card.smoke.particle."), side_(side) {
    ParticleSettings& settings = particles().settings;
    settings.shape.rotation = {0, side == PS_Side::left ? -90.0f : 90.0f, 0};
    settings.shape.radius = ScreenHeights(0.118f);
    settings.force = {0, ScreenHeights(family.force), 0};
    SetParticleSize(ScreenHeight(0.014f), ScreenHeight(0.07f));
    SetParticleSpeed(ScreenHeight(0.0013f), ScreenHeight(family.maxSpeed));
}

// The Family is a temporary that lasts until the base constructor returns, so the base may read it
// but not keep a reference.
EpicSmokePS::EpicSmokePS(PS_Side side)
    : CardSmokeParticles(side, {.name = "GUI/epic_card_particles", .maxSpeed = 0.0194f, .force = -0.021f}) {}

LegendSmokePS::LegendSmokePS(PS_Side side)
    : CardSmokeParticles(side, {.name = "GUI/legend_card_particles", .maxSpeed = 0.014f, .force = -0.014f}) {}

template <class Emitter>
CardSmoke<Emitter>::CardSmoke(std::string_view name) {
    SetName(name);
    left_PS = Add<Emitter>({"left PS", "middle:0.005sh;center:-0.113sh;"}, PS_Side::left);
    right_PS = Add<Emitter>({"right PS", "middle:0.005sh;center:0.116sh;"}, PS_Side::right);
}

template <class Emitter>
void CardSmoke<Emitter>::Play() {
    left_PS->Play();
    right_PS->Play();
}

template <class Emitter>
void CardSmoke<Emitter>::Stop() {
    left_PS->Stop();
    right_PS->Stop();
}

template <class Emitter>
void CardSmoke<Emitter>::Desappear() {
    left_PS->HideParticles();
    right_PS->HideParticles();
}

// The members of CardSmoke are defined in this source file, so other sources can link only against
// the emitters instantiated here; a new emitter needs its own line.
template class CardSmoke<EpicSmokePS>;
template class CardSmoke<LegendSmokePS>;

ChestPS::ChestPS(float scaleFactor)
    : FadingParticles(ChestTemplate(), "chests", "chest.particle."), scaleFactor_(scaleFactor) {
    ParticleSettings& settings = particles().settings;
    settings.shape.radius = ScreenHeights(0.09f) * scaleFactor;
    settings.force = {0, ScreenHeights(-0.0014f) * scaleFactor, 0};
    SetName("RareChestParticles");
    Top(ScreenHeight(0.045f * scaleFactor)).Center(ScreenHeight(0)).SetZIndex(2);
    // The speed is left unscaled, unlike radius, force, offset and size: at scaleFactor 2 the
    // particles are 0.012 to 0.015 screen heights large but move as fast as at 1.
    SetParticleSpeed(ScreenHeight(0.0014f), ScreenHeight(0.003f));
    SetParticleSize(ScreenHeight(0.006f * scaleFactor), ScreenHeight(0.0075f * scaleFactor));
}

}  // namespace Tavro::UI
