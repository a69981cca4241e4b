/*
 * Draws cars, paints and rims into small pictures and reads their pixels back to check that each
 * shows something and differs from the rest. A renderer is started, Take runs frames until its
 * icon is set, copies the pixels and removes it. The thumbnail renderer also keeps its pictures as
 * files in a folder under the cache path, and several tests read, spoil or delete those files
 * between two drawings. Others look for a car holder in the scene or a loaded bundle, which must
 * be gone once a renderer has finished or been removed.
 */
#include <algorithm>
#include <filesystem>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "catalogues/cars.h"
#include "core/files.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/assets/bundle_manager.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "game_ui/icons/car_renderers.h"
#include "game_ui/icons/sample_renderers.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "tests/engine/support/pictures.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using Engine::Image;

// Width and height in pixels. Pictures are compared byte by byte, which makes sense only between
// pictures of one size.
constexpr IconRenderParams kCard{340, 170};

/// The pictures in rows, on the colour of a card.
void SaveSheet(const std::vector<Image>& pictures, int columns, std::string_view step) {
    // The first picture sets the cell size for the whole sheet, so the list must not be empty and
    // its pictures must be equally large.
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    const int count = static_cast<int>(pictures.size());
    // Division rounded up, so a last row that is not full still gets its place: 13 pictures in 6
    // columns give (13 + 5) / 6 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Rgba card = HexColor(0x12404F);
    Image sheet(columns * width, rows * height, card);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba pixel = pictures[i].Pixel(x, y);
                // Rows are turned over because y counts from the bottom: with 3 rows, pictures 0
                // to 5 start at 2 * height and so come out on top. Each pixel is laid over the
                // card colour by its own alpha, which leaves the sheet opaque.
                sheet.SetPixel(i % columns * width + x, (rows - 1 - i / columns) * height + y,
                               mix(card, WithAlpha(pixel, 1), pixel.a));
            }
        }
    }
    Engine::SavePicture(sheet, step, "Cars");
}

/// Fails unless each picture shows something on a clear ground, and no two are the same.
void ExpectDistinct(const std::vector<Image>& pictures) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Image& picture = pictures[i];
        // For a card of 340 by 170 this is the pixel (170, 68), where the subject must be fully
        // opaque, while the corner (0, 169) must be fully clear.
        EXPECT_EQ(picture.Pixel(picture.width / 2, picture.height * 2 / 5).a, 1) << i;
        EXPECT_EQ(picture.Pixel(0, picture.height - 1).a, 0) << i;
        // Comparing with the earlier pictures only is enough to meet every pair once.
        for (std::size_t other = 0; other < i; ++other) {
            EXPECT_TRUE(picture.bytes != pictures[other].bytes) << i << " looks like " << other;
        }
    }
}

class IconRenderers : public GameTest {
protected:
    IconRenderers() {
        Car::AppStarted();
        Load();
    }

    // The prefab is dereferenced unchecked, so the number must be one the catalogue knows.
    static const CarPrefab& Model(int id) { return *Cars::GetPrefab(static_cast<CarPrefabID>(id)); }
    // File names are made of the model and the variant: "1_0.pic" is variant 0 of model 1.
    static std::string FileOf(std::string_view name) {
        return Game::cashPath() + "/carThumbs/" + std::string(name);
    }

    /// Waits for the picture, and removes the renderer.
    Image Take(IconRenderer& renderer) {
        // Keeps the renderer alive past Remove, as its icon is read once more to see that it was
        // given up.
        const Ref<IconRenderer> held = renderer;
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(renderer.icon.value()); }, 2));
        // The pixels are copied out first, because the icon is empty after Remove.
        Image picture = renderer.icon.value()->ReadPixels();
        renderer.Remove();
        EXPECT_FALSE(renderer.icon.value());
        return picture;
    }

    Image Photograph(const CarPrefab& model, const CarVisual& look, const IconRenderParams& params = kCard) {
        // The second BeginRender must do no harm: one picture still comes.
        return Take(Make<AsyncronedCarRenderer>(model, look, params)->BeginRender().BeginRender());
    }

    Image Thumbnail(int model, int variant, const IconRenderParams& params = kCard) {
        // Goes through the cache: a stored file may answer, and a new drawing may be stored.
        // Photograph above takes the look directly.
        return Take(Make<PlayerCashedRenderer>(Model(model), variant, params)->LoadOrBeginRender());
    }
};

TEST_F(IconRenderers, DrawEveryCarStockAndWithItsBestKit) {
    std::vector<Image> stock;
    std::vector<Image> kitted;
    for (const CarPrefab& model : Cars::prefabs()) {
        // The first variant serves as the stock look and the last one as the best kit.
        stock.push_back(Photograph(model, model.skinVariants.front().defaultVisual));
        kitted.push_back(Photograph(model, model.skinVariants.back().defaultVisual));
    }
    SaveSheet(stock, 6, "all-cars");
    SaveSheet(kitted, 6, "all-kits");
    // Both lists are compared as one, so a kit must also differ from the stock look of its own
    // car. A model with a single variant would fail here, its first and last being the same.
    stock.insert(stock.end(), kitted.begin(), kitted.end());
    ExpectDistinct(stock);
    EXPECT_FALSE(Engine::Scene::root().Find("CarHolder"));
}

TEST_F(IconRenderers, DrawOneCarInEachKindOfPaint) {
    using enum PaintID;
    std::vector<Image> pictures;
    for (const PaintID paint :
         {gloss_transRed, gloss_white, mate_brick, mate_azure, metallic_red, metallic_oil}) {
        // Only the body paint changes from picture to picture, so any difference between them
        // comes from the paint.
        const CarVisual look{1, paint, metallic_light_gray, 0, 19, 19};
        pictures.push_back(Photograph(Model(11), look, {800, 400}));
    }
    SaveSheet(pictures, 2, "gloss-matte-metallic");
    ExpectDistinct(pictures);
}

TEST_F(IconRenderers, DrawEveryPaintAndRim) {
    std::vector<Image> paints;
    for (const PaintPool pool : {PaintPool::gloss, PaintPool::mate, PaintPool::metallic}) {
        for (const PaintID paint : Paint::GetByPool(pool)) {
            const auto renderer = Make<PaintRenderer>(paint, IconRenderParams{155, 155});
            renderer->RenderSample();
            paints.push_back(Take(*renderer));
        }
    }
    // The sum over the three pools. A paint added to the catalogue or taken out of it changes this
    // number.
    EXPECT_EQ(paints.size(), 50u);
    SaveSheet(paints, 10, "paints");
    ExpectDistinct(paints);

    std::vector<Image> discs;
    // Each disc is drawn in both paints and all are compared together, so the paint has to show on
    // the rim as well as the shape.
    for (const PaintID paint : {PaintID::metallic_light_gray, PaintID::gloss_antracit}) {
        for (const DiscPrefab& disc : Cars::catalogue().discs()) {
            const auto renderer = Make<DiscRenderer>(disc, paint);
            renderer->RenderSample();
            discs.push_back(Take(*renderer));
        }
    }
    SaveSheet(discs, 8, "discs");
    ExpectDistinct(discs);

    const auto unknown = Make<DiscRenderer>(DiscPrefab{200}, PaintID::gloss_white);
    unknown->RenderSample();
    // Read directly, not through Take, which would wait for a picture and fail when none came.
    EXPECT_FALSE(unknown->icon.value());
}

TEST_F(IconRenderers, ALoadedCarIsDrawnAtOnceAndLeftWhereItStood) {
    const CarVisual look = Model(1).skinVariants.front().defaultVisual;
    const auto car = Make<Car>(CarInfo{&Model(1), look});
    car->GetSkin().SetTransform({2, 0, 400}, kRight).InitModel(false);
    StepFrames(5);

    const auto renderer = Make<InstantCarRenderer>(car->GetSkin(), kCard);
    // No frame runs between making the renderer and this check, so the picture must be ready when
    // the constructor returns.
    ASSERT_TRUE(renderer->icon.value());
    // Equal bytes show that neither the car's place on the track nor its heading gets into the
    // picture.
    EXPECT_TRUE(Take(*renderer).bytes == Photograph(Model(1), look).bytes);
    EXPECT_EQ(car->GetSkin().holderTransform().position(), Vector3(2, 0, 400));
    EXPECT_NEAR(car->GetSkin().holderTransform().forward().x, 1, 1e-5f);
    car->Remove();
}

TEST_F(IconRenderers, ACachedThumbnailLoadsNoModel) {
    const Image drawn = Thumbnail(1, 0);
    // Frames for the first renderer to let its bundle go, so that the check for "car_1" below
    // tells about the second one alone.
    StepFrames(2);

    // Built from the player's active car, which has to be model 1 in variant 0 for the bytes to
    // match the first drawing.
    const auto second = Make<PlayerCashedRenderer>(*Player().Cars->activeCar.value(), kCard);
    ASSERT_TRUE(second->LoadOrBeginRender().icon.value());
    EXPECT_FALSE(BundleManager::BundleExists("car_1"));
    EXPECT_TRUE(Take(*second).bytes == drawn.bytes);

    // A stored picture of another size does not serve: the car is drawn anew at 297 pixels and the
    // file is replaced.
    EXPECT_EQ(Thumbnail(1, 0, {297, 148}).width, 297);
    EXPECT_EQ(Image::FromPng(ReadFile(FileOf("1_0.pic")).value()).width, 297);

    PlayerCashedRenderer::RemoveCashedFile(Model(1), 0);
    EXPECT_FALSE(ReadFile(FileOf("1_0.pic")));
}

TEST_F(IconRenderers, AThumbnailIsDrawnWhateverIsWrongWithTheCache) {
    // A file that cannot be decoded counts as no file: the car is drawn and the file overwritten
    // with a real picture.
    WriteFile(FileOf("1_0.pic"), "no picture");
    const Image drawn = Thumbnail(1, 0);
    EXPECT_TRUE(Image::FromPng(ReadFile(FileOf("1_0.pic")).value()).bytes == drawn.bytes);

    // A directory in the file's place can be neither read nor written as a file, yet the picture
    // must still come.
    std::filesystem::create_directories(FileOf("3_0.pic"));
    ExpectDistinct({Thumbnail(3, 0), Thumbnail(20, 0), Thumbnail(1, 7)});
    EXPECT_FALSE(ReadFile(FileOf("20_0.pic"))) << "the player has no record of that car";
    EXPECT_FALSE(ReadFile(FileOf("1_7.pic")));
}

TEST_F(IconRenderers, ALookThatChangesWhileItLoadsIsNotKept) {
    const auto renderer = Make<PlayerCashedRenderer>(Model(1), 0, kCard);
    renderer->LoadOrBeginRender();
    // The paint changes after the drawing was asked for. Take still receives a picture, but
    // storing it would leave the old look in the cache under this variant's name.
    Player().Cars->GetVariant(Model(1).prefabID, 0)->SetPaintBody(PaintID::gloss_sky);
    Take(*renderer);
    EXPECT_FALSE(ReadFile(FileOf("1_0.pic")));
}

TEST_F(IconRenderers, OneRemovedWhileLoadingLeavesNothing) {
    // Removal after 0, 1 and 2 frames meets the loading at different moments. The 10 frames that
    // follow give a late result time to turn up if it were going to.
    for (int frames = 0; frames < 3; ++frames) {
        const auto renderer = Make<AsyncronedCarRenderer>(Model(5), CarVisual(), kCard);
        renderer->BeginRender();
        StepFrames(frames);
        renderer->Remove();
        StepFrames(10);
        EXPECT_FALSE(renderer->icon.value());
        EXPECT_FALSE(Engine::Scene::root().Find("CarHolder"));
        EXPECT_FALSE(BundleManager::BundleExists("car_5"));
    }
}

// A list of every car asks for all their pictures at once: they come a few in each frame, all of them, and
// one removed while it waits leaves nothing.
TEST_F(IconRenderers, ManyCarsArePhotographedAFewInEachFrame) {
    std::vector<Ref<AsyncronedCarRenderer>> renderers;
    for (const CarPrefab& model : Cars::prefabs()) {
        renderers.push_back(
            Make<AsyncronedCarRenderer>(model, model.skinVariants.front().defaultVisual, kCard));
        renderers.back()->BeginRender();
    }
    const auto done = [&] {
        return std::ranges::count_if(
            renderers, [](const auto& renderer) { return static_cast<bool>(renderer->icon.value()); });
    };
    // Held apart and taken off the list, so that done() does not count it and its icon can still
    // be read at the end.
    const Ref<AsyncronedCarRenderer> dropped = renderers.back();
    renderers.pop_back();
    long before = 0;
    int frames = 0;
    // The limit of 120 frames ends the loop if pictures stop coming, and the count after it then
    // fails.
    while (done() < static_cast<long>(renderers.size()) && frames++ < 120) {
        Step();
        // No more than 3 new pictures may come in one frame, which spreads the work of a long
        // list.
        EXPECT_LE(done() - before, 3) << "in frame " << frames;
        before = done();
        // Removed only once the first pictures are in. It was asked for last, so it is then still
        // waiting its turn.
        if (before > 0 && !dropped->removed()) {
            dropped->Remove();
        }
    }
    EXPECT_EQ(done(), static_cast<long>(renderers.size()));
    EXPECT_FALSE(dropped->icon.value());
    for (const Ref<AsyncronedCarRenderer>& renderer : renderers) {
        renderer->Remove();
    }
    StepFrames(2);
    EXPECT_FALSE(Engine::Scene::root().Find("CarHolder"));
}

}  // namespace
}  // namespace Tavro
