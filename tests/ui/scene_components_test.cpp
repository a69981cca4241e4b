/*
 * Checks scene components by what they leave behind: global shader values, pixels and the order of
 * a gizmo's points. The first test builds a place from in-memory assets, then applies its
 * environment and light by hand and reads the shader globals they set. The next two draw a small
 * scene and sample it; the last runs frames and reads the list back.
 */
#include "ui/scene/scene_components.h"

#include "engine/resources/resources.h"
#include "engine/scene/prefab.h"
#include "tests/engine/support/drawing_test.h"
#include "tests/framework/support/framework_test.h"
#include "ui/scene/flat_mirror.h"
#include "ui/scene/to_gizmo.h"

namespace YarroSDK::Engine {
namespace {

using PlaceTest = DrawingTest;

TEST_F(PlaceTest, ItsComponentsGiveEveryShaderTheirReflectionsAndLight) {
    RegisterSceneComponents();
    AddAsset("sky.png", Image(6, 1, kBlue).ToPng());
    AddAsset("place.json", R"({"components": {"SceneParams": {"configScenePath": "dusk"}}, "children": [
        {"position": [1, 1, 1], "components": {
            "CubemapVolume": {"cubemap": {"cube": "sky"}, "volumeSize": [2, 4, 8], "volumeType": "loopedTunnel"}}},
        {"name": "sun", "position": [0, 30, 40], "components": {"StaticLight": {"color": [1, 0, 0]}}}]})");
    const Ref<Node> place = Resources::Load<Prefab>("place")->Instantiate();
    EXPECT_EQ(place->GetComponent<SceneParams>()->configScenePath, "dusk");

    // The JSON names no EnvironmentMapController or LightConfig, so both have to be added while
    // the place is built.
    place->FindComponent<EnvironmentMapController>()->ApplyEnvironment();
    EXPECT_TRUE(Shader::GetGlobalTexture("_EnvCube")->isCube());
    // The volume is centred on its node: 1 minus half of 2, 4 and 8 gives 0, -1 and -3. The size
    // is stored as reciprocals, so 8 becomes 0.125.
    EXPECT_EQ(Shader::GetGlobalVector("_ReflectAABB_Min"), Vector4(0, -1, -3, 0));
    EXPECT_EQ(Shader::GetGlobalVector("_ReflectAABB_Max"), Vector4(2, 3, 5, 0));
    EXPECT_EQ(Shader::GetGlobalVector("_ReflectAABB_Size"), Vector4(0.5f, 0.25f, 0.125f, 0));
    EXPECT_TRUE(Shader::IsGlobalKeywordEnabled("TUNNEL_REFLECTION"));

    place->FindComponent<LightConfig>()->ApplyLight();
    EXPECT_EQ(Shader::GetGlobalVector("_Tavro_Light_Main_Color"), kRed);
    // The light's position scaled to length one: (0, 30, 40) is 50 long. At the origin there is no
    // direction, and the result must be zero.
    EXPECT_EQ(Shader::GetGlobalVector("_Tavro_Light_Main_Position"), Vector4(0, 0.6f, 0.8f, 0));
    place->Find("sun")->SetPosition({});
    place->FindComponent<LightConfig>()->ApplyLight();
    EXPECT_EQ(Shader::GetGlobalVector("_Tavro_Light_Main_Position"), Vector4());
}

TEST_F(PlaceTest, AMirrorShowsWhatStandsAboveItUpsideDownAndNothingBelow) {
    const Ref<Camera3D> view = Make<Camera3D>();
    view->engineCamera().fieldOfView = 90;
    view->SetPosition({0, 1.5f, 0});
    MaterialOf(AddSquare({0, 1.5f, 2}, kWhite)).SetMainTexture(Quadrants());
    AddSquare({1.2f, 0.4f, 2}, {1, 1, 0, 1});
    const Ref<FlatMirror> mirror = Make<FlatMirror>(0, 2, 0, 100);
    mirror->SetViewCamera(view).SetMirrorPlane({kUp, 1});

    Draw();
    const Image reflection = mirror->reflectionTexture()->ReadPixels();
    // Mirrored about height 1, the square's centre moves from 1.5 to 0.5 and its blue lower
    // quarter appears above the red one.
    EXPECT_TRUE(Shows(reflection, 28, 44, kBlue));
    EXPECT_TRUE(Shows(reflection, 28, 52, kRed));
    EXPECT_EQ(CountPixels(reflection, {1, 1, 0, 1}), 0);
    EXPECT_TRUE(Shows(mirror->mipLevels()[1]->ReadPixels(), 8, 12, Rgba(0.5f, 0.5f, 0.5f, 1), 0.35f));
    mirror->Remove();
}

TEST_F(PlaceTest, ABillboardFacesTheCameraHoweverItsNodeIsTurned) {
    AddWorldCamera();
    const Ref<Node> sign = AddRect({0, 0}, {1, 1}, kWhite, 2);
    sign->renderer()->SetMaterial(Resources::Load<Material>("material/gui/billboard")->Clone());
    MaterialOf(sign).SetMainTexture(Quadrants());
    // Without the billboard material, a quarter turn would leave the flat sign edge-on to the
    // camera.
    sign->SetLocalRotation(EulerRotation({0, 90, 0}));

    const Image picture = Picture();
    EXPECT_TRUE(Shows(picture, 33, 33, kRed));
    EXPECT_TRUE(Shows(picture, 46, 46, kWhite));
}

using GizmoTest = FrameworkTest;

TEST_F(GizmoTest, KeepsItsPointsInTheOrderOfDepth) {
    const Ref<ToGizmo> gizmo = Make<Node>("marks")->AddComponent<ToGizmo>();
    gizmo->Elements = {{kRed, {0, 0, 2}, 1}, {kBlue, {0, 0, -2}, 1}};
    gizmo->AddNewElem();
    StepFrames(2);

    // The list itself is reordered: blue at -2 moves ahead of red at 2, with the added green point
    // between them.
    EXPECT_EQ(gizmo->Elements[0].color, kBlue);
    EXPECT_EQ(gizmo->Elements[1].color, kGreen);
    gizmo->node().Remove();
}

}  // namespace
}  // namespace YarroSDK::Engine
