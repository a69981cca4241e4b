/*
 * Runs the whole bake on small asset trees in a temporary folder and looks at the files that come
 * out. A test writes sources, runs the jobs and reads the results, often changing something and
 * running again, since what a later run does depends on what the earlier one left in the output
 * folder or the cache. Mistakes in single sources come back as a list in the report, while a clash
 * between shared drawings throws. The last test covers how many cores the bake takes.
 */
#include <algorithm>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/kinds.h"
#include "bake/pipeline/oven.h"
#include "bake/pipeline/parallel.h"
#include "bake/sheets/atlas_sheet.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"
#include "tests/core/support/temporary_folder.h"

namespace Tavro::Bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel kRed(255, 0, 0, 255);
constexpr Pixel kBlue(0, 0, 255, 255);

std::string Svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)" + body + "</svg>";
}

// The gradient has a single stop, so it paints one flat colour. Its id is fixed, so two shared
// files made with it define the same name.
std::string Paint(const std::string& color) {
    return Svg(R"(<linearGradient id="paint"><stop stop-color=")" + color + R"("/></linearGradient>)");
}

class Baking : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        WriteFile(folder_ / ("assets/" + name), text);
    }
    // Takes a path from the temporary folder's root, unlike `Write`, so that it can remove a
    // source or a baked file.
    void Erase(const std::string& name) { std::filesystem::remove(folder_ / name); }

    // Plans the jobs afresh on each call, so sources written or erased since the last run are
    // noticed.
    BakeReport Run(const std::string& into = "baked", const Cache& cache = Cache({})) {
        return RunJobs(PlanJobs(folder_ / "assets"), folder_ / into, cache);
    }

    // A missing file reads as "absent", so a test can compare for that as for any other content.
    std::string Baked(const std::string& name) {
        return ReadFile(folder_ / ("baked/" + name)).value_or("absent");
    }

    /// Cuts a sprite out of the atlas "main" by its line of the map, with one pixel around it.
    Image Sprite(const std::string& name) {
        const Image atlas = Image::FromPng(Baked("textures/gui/atlas/main/atlas.png"));
        const std::string map = Baked("textures/gui/atlas/main/map.txt");
        const auto fields = Split(std::string_view(map).substr(map.find(name + ":") + name.size() + 1), ' ');
        const auto texels = [&](int field, int size) {
            // The map holds fractions of the atlas's size; multiplying and rounding brings back
            // the whole texel that the printed decimals only come near.
            return RoundToEven(*ParseNumber<double>(fields[field]) * size);
        };
        const int left = texels(0, atlas.width());
        const int top = texels(1, atlas.height());
        // The map measures heights from the bottom and the image counts rows from the top, hence
        // the subtraction. A sprite of 20 by 10 comes out as 22 by 12, its own top left pixel at
        // (1, 1).
        return atlas.Cut(left - 1, atlas.height() - top - 1, texels(2, atlas.width()) - left + 2,
                         top - texels(3, atlas.height()) + 2);
    }

    TemporaryFolder folder_;
};

TEST_F(Baking, DoesOnlyWhatChangedAndRemovesWhatIsStale) {
    Write("shaders/sky.glsl", "one");
    Write("local/en/menu.json", "{}");
    EXPECT_THAT(Run().errors, IsEmpty());
    EXPECT_EQ(Baked("shaders/sky.glsl"), "one");
    EXPECT_EQ(Run().baked, 0);

    Write("shaders/sky.glsl", "two");
    EXPECT_EQ(Run().baked, 1);
    EXPECT_EQ(Baked("shaders/sky.glsl"), "two");

    // One run must both make again an output whose source is unchanged and clear away an output
    // whose source is gone, with the folders left empty by it.
    Erase("baked/shaders/sky.glsl");
    Erase("assets/local/en/menu.json");
    Run();
    EXPECT_EQ(Baked("shaders/sky.glsl"), "two");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "baked/local"));
}

TEST_F(Baking, SecondBuildTakesFromTheCacheUnlessItIsDamaged) {
    Write("my notes.txt", " 12 \n\nlines");
    const Cache cache(folder_ / "cache");
    const int jobs = Run("first", cache).baked;
    // A new output folder holds nothing up to date, so each job has to be met from the cache.
    EXPECT_EQ(Run("baked", cache).fromCache, jobs);
    EXPECT_EQ(Baked("my notes.txt"), " 12 \n\nlines");

    for (const Source& entry : ListSources(folder_ / "cache")) {
        // One byte short is enough to make an entry useless: all the jobs are baked again, into a
        // third folder, instead of copying a cut file.
        std::filesystem::resize_file(entry.path, file_size(entry.path) - 1);
    }
    EXPECT_EQ(Run("third", cache).baked, jobs);
}

TEST_F(Baking, MapLeadsToEachSpriteUprightWithItsColourBledOutward) {
    Write("textures/gui/atlas/main/icons/flag.top.svg", Svg(R"(<rect width="20" height="5" fill="red"/>)"));
    Write("textures/gui/atlas/main/panel.svg", Svg(R"(<rect width="20" height="10" fill="blue"/>)"));
    ASSERT_THAT(Run().errors, IsEmpty());

    const Image flag = Sprite("flag.top");
    ASSERT_EQ(flag.width(), 22);
    ASSERT_EQ(flag.height(), 12);
    // The red fills the upper five of ten rows, which are rows 1 to 5 of the cut. Row 6 is
    // transparent yet still red, so that filtering across the edge doesn't mix in another colour.
    EXPECT_EQ(flag.At(10, 5), kRed);
    EXPECT_EQ(flag.At(10, 6), Pixel(255, 0, 0, 0));
    // This pixel lies in the border outside the sprite, where the colour must have spread too.
    EXPECT_EQ(Sprite("panel").At(0, 0), kBlue);
    EXPECT_THAT(Baked("textures/gui/atlas/main/map.txt"), testing::EndsWith(" 20 10\n"));

    EXPECT_EQ(DrawAtlasSheet(folder_ / "baked/textures/gui/atlas/main", {"pan"}).At(20, 18), kBlue);
}

TEST_F(Baking, DrawingsFollowTheSharedFilesTheyUseAndNoOthers) {
    Write("shared/paints.svg", Paint("red"));
    Write("shared/shapes.svg", Svg(R"svg(<rect id="slab" width="20" height="10" fill="url(#paint)"/>)svg"));
    // The wall reaches the paint in two steps, through the slab in another shared file, so a
    // change of paint must be followed through both.
    Write("textures/wall.svg", Svg(R"(<use href="#slab"/>)"));
    Write("textures/plain.svg", Svg(""));
    ASSERT_THAT(Run().errors, IsEmpty());
    EXPECT_EQ(Image::FromPng(Baked("textures/wall.png")).At(3, 3), kRed);
    EXPECT_EQ(Baked("shared/paints.png"), "absent");

    Write("shared/paints.svg", Paint("blue"));
    // Only the wall is baked again; the plain drawing uses no shared file.
    EXPECT_EQ(Run().baked, 1);
    EXPECT_EQ(Image::FromPng(Baked("textures/wall.png")).At(3, 3), kBlue);

    Write("shared/twin.svg", Paint("red"));
    // Two shared files now define "paint", which leaves no telling which one a drawing means, so
    // the whole run stops.
    EXPECT_THROW(Run(), std::runtime_error);
}

TEST_F(Baking, BadSourcesAreNamedOnEveryRunAndTheRestIsBaked) {
    Write("textures/gui/atlas/main/torn.svg", "<svg");
    Write("textures/gui/atlas/race/a/twice.svg", Svg(""));
    Write("textures/gui/atlas/race/b/twice.svg", Svg(""));
    Write("textures/lost.svg", Svg(R"(<use href="#nowhere"/>)"));
    Write("textures/sky.svg", Svg(""));
    Write("textures/sky.png", "");
    Write("good.txt", "good");
    // The second run shows that a failed source isn't taken for finished and passed over in
    // silence.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("torn.svg"), HasSubstr("twice.svg"),
                                              AllOf(HasSubstr("lost.svg"), HasSubstr("#nowhere")),
                                              HasSubstr("sky.png is also made by")));
    }
    EXPECT_EQ(Baked("good.txt"), "good");
}

TEST_F(Baking, FontCarriesAPaddedDistanceFieldInAlpha) {
    // The characters are given as hexadecimal code points: 41E is 1054, the Cyrillic O that the
    // config must list.
    Write("fonts/fonts.json", R"({"characters": ["41E"], "fonts": {"Body": ["Roboto-Bold.ttf"]}})");
    ASSERT_THAT(Run().errors, IsEmpty());
    EXPECT_THAT(Baked("fonts/Body/config.txt"),
                AllOf(HasSubstr("chars count=1"), HasSubstr("char id=1054 x=0 y=0")));

    // Across the middle of an O, the field rises above one half in each side and falls in the hole.
    const Image page = Image::FromPng(Baked("fonts/Body/page_0.png"));
    const int middle = page.height() / 2;
    int edges = 0;
    for (int x = 1; x < page.width(); ++x) {
        edges += (page.At(x - 1, middle).a < 128) != (page.At(x, middle).a < 128);
        // A distance field slopes gently, so neighbours differ by little; a plain drawn glyph
        // would jump at its edges and fail here.
        EXPECT_NEAR(page.At(x, middle).a, page.At(x - 1, middle).a, 14);
    }
    // Each of the two sides of the O is entered and left once, which makes four crossings of the
    // half level.
    EXPECT_EQ(edges, 4);
    // The padding lets the field fall almost to nothing before the page's edge, rather than being
    // cut off there.
    EXPECT_LT(page.At(0, middle).a, 8);
}

TEST(BakingCores, FollowTheJobsSettingWhenItIsAWholeNumberAboveNought) {
    EXPECT_EQ(BakingCores("3"), 3U);
    // The library may answer 0 when it can't tell the number of cores, and the bake needs at least
    // one.
    const unsigned every = std::max(1U, std::thread::hardware_concurrency());
    // The whole setting must be a number: "3x" and " 3" are turned down, not read as 3. The cast
    // gives the list one element type, which a bare `nullptr` would prevent.
    for (const char* setting : {static_cast<const char*>(nullptr), "", "0", "-2", "3x", " 3", "many"}) {
        EXPECT_EQ(BakingCores(setting), every) << (setting ? setting : "no setting");
    }
}

}  // namespace
}  // namespace Tavro::Bake
