/*
 * Describes particle effects in JSON, runs them and checks the number, the movement and the drawn
 * pixels of their particles. AddEffect turns the text into a prefab asset and hands back the
 * particle system of a new instance. The first two tests read the particles directly; the last two
 * count pixels of one colour in a rendered picture, once in the world and once in the interface.
 */
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/prefab.h"
#include "tests/engine/support/drawing_test.h"

namespace YarroSDK::Engine {
namespace {

class ParticlesTest : public DrawingTest {
protected:
    // The returned reference outlives the local handles because the instance stays in the scene,
    // so it holds only while its node does. Both arguments are pasted in as JSON objects.
    ParticleSystem& AddEffect(const std::string& particles, const std::string& material = "{}") {
        AddAsset("effect.json", R"({"particles": )" + particles + R"(, "material": )" + material + "}");
        return *Resources::Load<Prefab>("effect")->Instantiate()->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticlesTest, ARoundEmitsItsBurstAndItsRateAndCanBePlayedAgain) {
    ParticleSystem& effect =
        AddEffect(R"({"loop": false, "duration": 0.5, "burst": 7, "rate": 20, "lifetime": 1})");
    RunFor(0.9);
    // The burst of 7 and 20 per second for 0.5 s make 17, and none has reached its lifetime of 1
    // s. The last are born at 0.5 s and so are gone by 1.6 s.
    EXPECT_NEAR(effect.particles().size(), 17, 1);
    RunFor(0.7);
    EXPECT_TRUE(effect.particles().empty());

    effect.Play();
    Step();
    EXPECT_EQ(effect.particles().size(), 7u);

    // Hidden half way, it does not finish the old round when it shows again.
    effect.node().SetActive(false);
    Step();
    effect.node().SetActive(true);
    RunFor(0.3);
    EXPECT_TRUE(effect.particles().empty());

    // Emit works at once, without a step, and stops at 1000 living particles.
    effect.Emit(5000);
    EXPECT_EQ(effect.particles().size(), 1000u);
}

TEST_F(ParticlesTest, ShapeSpeedForceAndNoiseMoveThem) {
    ParticleSystem& effect =
        AddEffect(R"({"playOnStart": false, "lifetime": 9, "speed": [2, 3], "size": [4, 5],
        "force": [0, -2, 0], "shape": {"kind": "box", "rotation": [0, 90, 0], "scale": [1, 0, 0]}})");
    // The box is 1 long in x, which its rotation lays along z, where this scale stretches it to 50
    // either way. The 200 particles are enough for one to come near that edge.
    effect.node().SetLocalScale({1, 1, 100});
    effect.Emit(200);
    effect.Simulate(1);

    float furthest = 0;
    for (const ParticleSystem::Particle& particle : effect.particles()) {
        // A speed of 2 to 3 along the turned axis gives x = 2.5 ± 0.5 after one second. The force
        // of -2 gives y = -2 / 2 = -1.
        EXPECT_NEAR(particle.position.x, 2.5f, 0.501f);
        EXPECT_NEAR(particle.position.y, -1, 0.05f);
        EXPECT_NEAR(particle.size, 4.5f, 0.5f);
        furthest = std::max(furthest, std::abs(particle.position.z));
    }
    EXPECT_NEAR(furthest, 48, 2);

    // Neither speed nor force acts along z, so a change there can only come from the noise.
    const Vector3 before = effect.particles()[0].position;
    effect.settings.noise.strength = {0, 0, 1};
    effect.Simulate(0.1f);
    EXPECT_GT(std::abs(effect.particles()[0].position.z - before.z), 1e-3f);
}

TEST_F(ParticlesTest, SmokeStaysWhereItWasLeftAndFacesTheCamera) {
    AddWorldCamera()->node().SetLocalRotation(LookRotation(kRight));
    ParticleSystem& smoke = AddEffect(R"({"rate": 0, "space": "world", "sizeOverLife": [[0, 0], [0.1, 1]],
                                          "colorOverLife": [[0, [1, 1, 1]], [1, [0, 0, 0]]]})");
    smoke.Emit({.position = Vector3(2, 0, 0), .lifetime = 2, .size = 1, .color = kRed});
    // In world space the particle does not follow its node, so it stays in view.
    smoke.node().SetLocalPosition({0, 50, 0});
    RunFor(1);

    // After 1 s of 2 it is half way from white to black, which halves the red. Its size has been
    // full since a tenth of its life.
    EXPECT_EQ(CountPixels(Picture(), {0.5f, 0, 0, 1}), 16 * 16);
}

TEST_F(ParticlesTest, InTheInterfaceTheyAreMeshesMeasuredInPixels) {
    AddPixelCamera();
    ParticleSystem& sparks =
        AddEffect(R"({"rate": 0, "burst": 1, "size": 10, "color": [0, 1, 0]})",
                  R"({"shader": "YarroSDK/GUI/SharedNormal", "keywords": ["SGUI_MESH_COLOR_MULTIPLAY"]})");
    const Ref<Mesh> streak = Make<Mesh>();
    // A size of 10 makes this 20 by 5 pixels, from (20, 30) to (40, 35), which is 100 in all; (39,
    // 34) is its last pixel. The node's scale of 300 by 200 does not count.
    streak->Edit().AddQuad({0, 0}, {2, 0.5f});
    sparks.SetMeshes({streak});
    sparks.node().SetLocalPosition({20, 30, 0});
    sparks.node().SetLocalScale({300, 200, 0});

    const Image picture = Picture();
    EXPECT_TRUE(Shows(picture, 39, 34, kGreen));
    EXPECT_EQ(CountPixels(picture, kGreen), 100);
}

}  // namespace
}  // namespace YarroSDK::Engine
