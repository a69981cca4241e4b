/*
 * Simulates particles and turns them into one mesh that faces the given camera. UpdateAll runs the
 * attached systems: in each step particles age and move first, then RunEmission adds new ones
 * through Emit. GeometryFor rebuilds drawn_ from particles_, as squares or as the meshes that were
 * set. Positions are kept in the space that the settings name, so Emit applies the emitter's
 * matrix for world particles and GeometryFor does so for local ones.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/numbers.h"
#include "core/random.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace YarroSDK::Engine {
namespace {

constexpr float kLongestStep = 1.0f / 30;

std::vector<ParticleSystem*> systems;

template <class T>
T Draw(const Between<T>& range) {
    return LerpUnclamped(range.min, range.max, Rng().Value());
}

struct Start {
    Vector3 position;
    Vector3 direction;
};

Start DrawStart(const EmitterShape& shape) {
    Random& random = Rng();
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vector3 outward(std::cos(turn), std::sin(turn), 0);
    // The roots spread particles evenly over a disc or a ball.
    const float reach = std::sqrt(random.Value());
    switch (shape.kind) {
        case EmitterKind::cone: {
            // The same reach sets both the place and the slant: with an angle of 30, a particle
            // that starts halfway to the rim leans 15 degrees.
            const float spread = shape.angle * kDegreesToRadians * reach;
            return {outward * (shape.radius * reach),
                    outward * std::sin(spread) + kForward * std::cos(spread)};
        }
        case EmitterKind::box:
            return {Vector3{random.Value(), random.Value(), random.Value()} - 0.5f, kForward};
        case EmitterKind::sphere: {
            // An evenly drawn height spreads directions evenly over the sphere, and the root below
            // keeps their length at 1: z = 0.6 leaves 0.8 for outward.
            const float z = random.Range(-1.0f, 1.0f);
            const Vector3 direction = outward * std::sqrt(1 - z * z) + kForward * z;
            return {direction * (shape.radius * std::cbrt(random.Value())), direction};
        }
        case EmitterKind::circle: return {outward * (shape.radius * reach), outward};
        case EmitterKind::edge: return {kRight * random.Range(-shape.radius, shape.radius), kUp};
    }
    return {};
}

/// A smooth flow from -1 to 1 on each axis. No axis depends on itself, so particles swirl and do not gather.
Vector3 Swirl(Vector3 at, float time) {
    const Vector3 phase = at * (2 * kPi);
    const Vector3 first(phase.y + phase.z * 0.6f, phase.z + phase.x * 0.8f, phase.x + phase.y * 0.7f);
    const Vector3 drift = Vector3(0.9f, 1.1f, 0.7f) * time;
    // The weights add up to 1, which keeps each axis between -1 and 1. The second wave is finer
    // and drifts the other way.
    return glm::sin(first + drift) * 0.65f + glm::sin(first * 2.3f - drift + 1.7f) * 0.35f;
}

const MeshData& UnitSquare() {
    static const MeshData square = [] {
        MeshData data;
        data.AddQuad({-0.5f, 0.5f}, {0.5f, -0.5f}, {0, 1}, {1, 0});
        return data;
    }();
    return square;
}

void AppendShape(MeshData& out, const MeshData& shape, Vector3 center, Vector3 right, Vector3 up,
                 Rgba color) {
    // Taken before the vertices are added: if out holds 4, the shape's index 0 becomes 4.
    const auto first = static_cast<std::uint32_t>(out.positions.size());
    for (std::size_t at = 0; at < shape.positions.size(); ++at) {
        out.positions.push_back(center + right * shape.positions[at].x + up * shape.positions[at].y);
        out.uvs.push_back(at < shape.uvs.size() ? shape.uvs[at] : Vector2());
        out.colors.push_back(color);
    }
    for (const std::uint32_t index : shape.indices) {
        out.indices.push_back(first + index);
    }
}

}  // namespace

template <class T>
T OverLife<T>::At(float time) const {
    if (keys.empty()) {
        return T(1);
    }
    // Finds the first key later than the time. With a value of 1 at time 0 and 0 at time 1, a time
    // of 0.25 gives 0.75. Keys that share a time make a jump, and the two keys blended below never
    // have equal times.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin() || after == keys.end()) {
        return after == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& before = after[-1];
    return LerpUnclamped(before.value, after->value, InverseLerp(before.time, after->time, time));
}

// At is defined here and not in the header, so a further T needs its own line to link elsewhere.
template struct OverLife<float>;
template struct OverLife<Rgba>;

ParticleSystem::ParticleSystem(ParticleSettings initial)
    : settings(std::move(initial)), drawn_(Make<Mesh>()) {
    if (settings.playOnStart) {
        Play();
    }
}

ParticleSystem::~ParticleSystem() {
    std::erase(systems, this);
}

void ParticleSystem::Attached() {
    Renderer::Attached();
    systems.push_back(this);
}

// The copy starts afresh: it takes the settings and shares the meshes, but gets no particles and
// no progress through a round.
void ParticleSystem::CopyTo(Node& instance) const {
    const Ref<ParticleSystem> copy = instance.AddComponent<ParticleSystem>(settings);
    copy->meshes_ = meshes_;
    CopySettingsTo(*copy);
}

void ParticleSystem::Play() {
    if (!std::exchange(emitting_, true)) {
        burstDue_ = true;
        roundTime_ = owed_ = 0;
    }
}

void ParticleSystem::Emit(int count) {
    // The cap keeps a huge count from looping for long; zero or less emits nothing.
    for (count = std::min(count, settings.maxParticles); count > 0; --count) {
        Emit(Overrides{});
    }
}

void ParticleSystem::Emit(const Overrides& overrides) {
    if (std::ssize(particles_) >= settings.maxParticles) {
        return;
    }
    const Start start = DrawStart(settings.shape);
    const Quaternion turn = EulerRotation(settings.shape.rotation);
    // Under shape scaling the node's scale stretches the starting places here. Under hierarchy it
    // is already part of EmitterToWorld, and would count twice.
    const Vector3 stretch = settings.scaling == ParticleScaling::shape ? WorldScale() : Vector3(1);
    const Matrix4 toParticles = settings.space == ParticleSpace::world ? EmitterToWorld() : Matrix4(1);
    const Vector3 position =
        TransformPoint(toParticles, turn * (start.position * settings.shape.scale) * stretch);

    // value_or evaluates its argument either way, so overrides do not change how many random
    // numbers a particle uses.
    particles_.push_back({
        .position = overrides.position.value_or(position),
        .velocity = TransformVector(toParticles, turn * start.direction) * Draw(settings.speed),
        .color = overrides.color.value_or(Draw(settings.color)),
        .size = overrides.size.value_or(Draw(settings.size)),
        .rotation = Draw(settings.rotation),
        .spin = Draw(settings.spin),
        .age = 0,
        .lifetime = overrides.lifetime.value_or(Draw(settings.lifetime)),
        .meshChoice = static_cast<std::uint32_t>(Rng().Next()),
    });
}

void ParticleSystem::UpdateAll(float deltaTime) {
    for (ParticleSystem* system : systems) {
        if (!system->removed()) {
            system->Update(deltaTime);
        }
    }
}

void ParticleSystem::Update(float deltaTime) {
    const bool active = node().activeInHierarchy();
    if (active) {
        Simulate(deltaTime);
    } else if (wasActive_) {
        // Happens once, on going inactive, so particles that Simulate makes in an inactive system
        // are not cleared each frame. A system that does not loop also stops emitting, and will
        // not resume without Play.
        Clear();
        emitting_ &= settings.loop;
    }
    wasActive_ = active;
}

void ParticleSystem::Simulate(float seconds) {
    // Splits the time into equal steps no longer than kLongestStep: 0.05 seconds run as two steps
    // of 0.025. Zero seconds run none.
    const int steps = CeilToInt(seconds / kLongestStep);
    for (int step = 0; step < steps; ++step) {
        // Moving comes first, so a particle emitted in this step ends it at age 0, where it
        // started.
        MoveParticles(seconds / static_cast<float>(steps));
        RunEmission(seconds / static_cast<float>(steps));
    }
}

void ParticleSystem::MoveParticles(float deltaTime) {
    clock_ += deltaTime;
    // Without the floor at 0 a strong drag would reverse the velocity: a drag of 60 over 1/30 of a
    // second gives 1 - 2 = -1.
    const float kept = std::max(1 - settings.drag * deltaTime, 0.0f);
    const ParticleNoise& noise = settings.noise;
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.rotation += particle.spin * deltaTime;
        particle.velocity = (particle.velocity + settings.force * deltaTime) * kept;
        particle.position += particle.velocity * deltaTime;
        if (noise.strength != Vector3()) {
            particle.position +=
                Swirl(particle.position * noise.frequency, clock_) * noise.strength * deltaTime;
        }
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float deltaTime) {
    if (!emitting_) {
        return;
    }
    if (std::exchange(burstDue_, false)) {
        Emit(settings.burst);
    }
    owed_ += settings.rate * deltaTime;
    Emit(Truncate(owed_));
    // A rate of 50 over 0.025 seconds owes 1.25: one particle now, with 0.25 kept. Those that Emit
    // refuses because the system is full are not owed again.
    owed_ -= std::trunc(owed_);

    roundTime_ += deltaTime;
    if (roundTime_ >= settings.duration) {
        // Carries the overshoot into the next round, so that rounds do not drift longer. A looping
        // system's next burst comes with the following step.
        roundTime_ -= settings.duration;
        emitting_ = burstDue_ = settings.loop;
    }
}

Vector3 ParticleSystem::WorldScale() const {
    const Matrix4& matrix = node().localToWorld();
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

Matrix4 ParticleSystem::EmitterToWorld() const {
    return settings.scaling == ParticleScaling::hierarchy
               ? node().localToWorld()
               : ComposeMatrix(node().position(), node().rotation(), Vector3(1));
}

Renderer::Geometry ParticleSystem::GeometryFor(const Matrix4& cameraToWorld, bool) {
    const Matrix4 toWorld = settings.space == ParticleSpace::local ? EmitterToWorld() : Matrix4(1);
    const Vector2 scale = settings.scaling == ParticleScaling::hierarchy ? WorldScale() : Vector3(1);
    const Vector3 right = cameraToWorld[0] * scale.x;
    const Vector3 up = cameraToWorld[1] * scale.y;

    MeshData& out = drawn_->Edit();
    out.Clear();
    for (const Particle& particle : particles_) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float size = particle.size * settings.sizeOverLife.At(life);
        // Rotation turns the camera's axes within its plane: at 90 degrees right becomes up, and
        // up becomes the opposite of right.
        const float cosine = std::cos(particle.rotation * kDegreesToRadians) * size;
        const float sine = std::sin(particle.rotation * kDegreesToRadians) * size;
        // The remainder maps the number drawn at birth to a mesh, so a particle keeps its mesh
        // from frame to frame while the list is unchanged.
        AppendShape(out,
                    meshes_.empty() ? UnitSquare() : meshes_[particle.meshChoice % meshes_.size()]->data(),
                    TransformPoint(toWorld, particle.position), right * cosine + up * sine,
                    up * cosine - right * sine, particle.color * settings.colorOverLife.At(life));
    }
    return {drawn_.get(), true};
}

}  // namespace YarroSDK::Engine
