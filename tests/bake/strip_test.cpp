#include <algorithm>
#include <array>
#include <map>

#include <gtest/gtest.h>

#include "bake/places/arena_scenery.h"

namespace Tavro::Bake::Strips {
namespace {

/// Every picture that a strip asks for, all plain white, under a light that leaves colours as they are.
PlaceBuilder PlainPlace(const Look& look) {
    Sheet surfaces{.image = Image(2, 2, Pixel(255, 255, 255, 255))};
    for (const std::string_view name :
         std::array<std::string_view, 6>{"plain", "asphalt", "pad", "barrier", "lens", look.shoulder}) {
        surfaces.patches[std::string(name)] = {{0, 0}, {1, 1}};
        surfaces.patches[std::string(name) + std::string(kSmeared)] = {{0, 0}, {1, 1}};
    }
    Sheet glows{.image = Image(2, 2, Pixel(255, 255, 255, 255))};
    glows.patches["spot"] = {{0, 0}, {1, 1}};
    return {[](const Vector3&, const Vector3&) { return Vector3(1); }, 1,
            Sheets{.surfaces = surfaces, .glows = glows}};
}

struct Span {
    float from = 1e9f, to = -1e9f;
    bool empty() const { return from > to; }
    bool Within(float low, float high) const { return !empty() && from >= low && to <= high; }
    void Add(float z) {
        from = std::min(from, z);
        to = std::max(to, z);
    }
};

/// Where along the strip a gantry's legs stand on the camera's side, beyond its rail, and where the dark
/// squares of a chequered line lie on the road.
struct Finish {
    Span legs, chequer;
    bool shown = true;
};

struct Baked {
    std::map<std::string, Finish> finishes;  ///< The nodes of their own, by name.
    Finish stretches;                        ///< All the rest, past the start line.
    int legsAtTheStart = 0;
};

Baked Bake(const Json& source) {
    const Look look = LookOf(source);
    PlaceBuilder place = PlainPlace(look);
    BuildStrip(source, place, look);
    const Model model = place.Finish("arena", {});
    Baked baked;
    for (const Node& node : model.nodes.front().children) {
        const bool apart = node.name.starts_with("finish_");
        Finish& into = apart ? baked.finishes[node.name] : baked.stretches;
        into.shown = !node.extras.is_object() || node.extras.value("active", true);
        for (const Surface& surface : node.surfaces) {
            for (const Vertex& vertex : surface.mesh.vertices) {
                const Vector3& at = vertex.position;
                if (at.x > kCameraSide + 0.4f && at.y > 2) {
                    if (at.z < 0 && !apart) {
                        ++baked.legsAtTheStart;
                    } else {
                        into.legs.Add(at.z);
                    }
                }
                if (at.y > 0.015f && at.y < 0.017f && Vector3(vertex.color) == Vector3(Color("#1a1a1a"))) {
                    into.chequer.Add(at.z);
                }
            }
        }
    }
    return baked;
}

TEST(Strip, EachLengthHasItsOwnFinishAndOnlyTheArenasIsShownUntilTheGameChooses) {
    for (const float finish : {201.165f, 402.33f, 804.66f, kMile}) {
        SCOPED_TRACE(finish);
        const Baked baked = Bake(Json::Map{{"kind", "port"}, {"finish", finish}});
        EXPECT_GT(baked.legsAtTheStart, 0) << "the start keeps its gantry";
        EXPECT_TRUE(baked.stretches.legs.empty()) << "no gantry stands over the road apart from the finishes";
        EXPECT_TRUE(baked.stretches.chequer.empty());
        ASSERT_EQ(baked.finishes.size(), kFinishes.size());
        for (const float at : kFinishes) {
            const Finish& found = baked.finishes.at(FinishName(at));
            // The gantry stands a few metres past its line, where the camera that waits at the line sees it
            // span the road as the cars cross.
            EXPECT_TRUE(found.legs.Within(at + 4, at + 8))
                << at << ": " << found.legs.from << " to " << found.legs.to;
            EXPECT_TRUE(found.chequer.Within(at - 0.6f, at + 0.6f)) << at;
            EXPECT_EQ(found.shown, at == finish) << at;
        }
    }
    // Without a word from its file an arena ends at a quarter mile.
    const Baked plain = Bake(Json::Map{{"kind", "city"}});
    EXPECT_TRUE(plain.finishes.at("finish_402").shown);
    EXPECT_FALSE(plain.finishes.at("finish_1608").shown);
}

TEST(Strip, AFinishAtNoneOfTheLengthsIsRefused) {
    for (const float finish : {0.0f, -10.0f, 300.0f, kMile + 1}) {
        EXPECT_THROW(Bake(Json::Map{{"kind", "port"}, {"finish", finish}}), std::runtime_error) << finish;
    }
}

}  // namespace
}  // namespace Tavro::Bake::Strips
