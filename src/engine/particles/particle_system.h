#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/scene/renderer.h"

namespace YarroSDK::Engine {

/// Emits, moves and draws particles that face the camera, in the world or in the interface. When its node
/// goes inactive its particles vanish, and it waits.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Rgba color;
        float size;
        float rotation;
        float spin;
        float age;
        float lifetime;
        std::uint32_t meshChoice;
    };

    /// What one particle takes in place of the settings' values. The position is in the particles' space.
    struct Overrides {
        std::optional<Vector3> position;
        std::optional<float> lifetime;
        std::optional<float> size;
        std::optional<Rgba> color;
    };

    explicit ParticleSystem(ParticleSettings initial = {});
    ~ParticleSystem() override;

    /// Begins a round, unless one is running.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool emitting() const { return emitting_; }

    void Emit(int count);
    void Emit(const Overrides& overrides);
    /// Runs for that long at once, active or not.
    void Simulate(float seconds);

    std::span<const Particle> particles() const { return particles_; }
    /// Each particle is drawn as one of these in place of a unit square.
    void SetMeshes(std::vector<Ref<Mesh>> meshes) { meshes_ = std::move(meshes); }

    Geometry GeometryFor(const Matrix4& cameraToWorld, bool takesShapes) override;

    /// For the scene: moves every active system on.
    static void UpdateAll(float deltaTime);

    ParticleSettings settings;

private:
    void Attached() override;
    void CopyTo(Node& instance) const override;

    void Update(float deltaTime);
    void MoveParticles(float deltaTime);
    void RunEmission(float deltaTime);
    Matrix4 EmitterToWorld() const;
    Vector3 WorldScale() const;

    std::vector<Particle> particles_;
    std::vector<Ref<Mesh>> meshes_;
    Ref<Mesh> drawn_;
    bool emitting_ = false;
    bool burstDue_ = false;
    bool wasActive_ = false;
    float roundTime_ = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed_ = 0;
    float clock_ = 0;
};

}  // namespace YarroSDK::Engine
