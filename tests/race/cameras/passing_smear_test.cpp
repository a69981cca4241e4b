#include "race/cameras/passing_smear.h"

#include <gtest/gtest.h>

#include "engine/render/shader.h"

namespace Tavro::UI::Camera {
namespace {

constexpr float kFrame = 1.0f / 60;

Vector4 Published() {
    return Engine::Shader::GetGlobalVector("_Passing");
}

// The smear follows the camera's own run along the track: a camera that keeps pace with a car at 60 m/s
// smears the scenery by a metre and the road's picture wholly, one cut to the finish line adds nothing, and
// one that waits there leaves the scenery sharp.
TEST(PassingSmear, FollowsTheCamerasRunAndNotItsCuts) {
    PassingSmear smear;
    Vector3 camera(6.1f, 1.6f, 0);
    smear.Follow(camera, kFrame);
    EXPECT_EQ(Published(), Vector4(0)) << "a first frame has no motion to measure";
    for (int frame = 0; frame < 60; ++frame) {
        camera += Vector3(0.01f * static_cast<float>(frame % 3), 0, 1);
        smear.Follow(camera, kFrame);
    }
    EXPECT_NEAR(smear.speed(), 60, 0.5f);
    EXPECT_NEAR(Published().x, 1, 0.01f);
    EXPECT_EQ(Published().y, 1);

    camera.z += 40;
    smear.Follow(camera, kFrame);
    EXPECT_NEAR(smear.speed(), 60, 0.5f) << "the cut to the finish";
    for (int frame = 0; frame < 60; ++frame) {
        smear.Follow(camera, kFrame);
    }
    EXPECT_LT(Published().x, 0.01f);
    EXPECT_EQ(Published().y, 0);

    smear.Follow(camera + Vector3(0, 0, 1), kFrame);
    smear.Stop();
    EXPECT_EQ(Published(), Vector4(0));
}

}  // namespace
}  // namespace Tavro::UI::Camera
