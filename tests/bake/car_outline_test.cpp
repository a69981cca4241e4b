#include <algorithm>
#include <array>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/bodies/body_baker.h"
#include "bake/bodies/body_model.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

/// A car's outline as the player sees it side on: the body, without its shadow, and its wheels as discs.
/// Each is scaled by one factor so that its length fills the box, and stands on the box's floor, so that its
/// proportions count but not its size.
constexpr int kColumns = 240;
/// Taller than any outline at this length, a kit's roof load included; a taller one fails rather than be cut.
constexpr int kRows = 120;
/// Two cars whose outlines overlap by more than this, as the intersection of the two filled outlines over
/// their union, read as one car.
constexpr float kMostOverlap = 0.88f;

/// Two variants of one car that overlap by more than this wear the same kit, whatever its colours.
constexpr float kMostKitOverlap = 0.985f;

/// The most triangles that a body with its kit may have: two cars stand in every race.
constexpr std::size_t kMostTriangles = 15000;

using Silhouette = std::vector<bool>;
using Triangle = std::array<Vector2, 3>;

Json Asset(const char* name) {
    return Source{.path = Path(TAVRO_SOURCE_ASSETS) / name}.ReadJson();
}

/// The body's, and all that it carries; the shadow under it is a few hundred more, drawn apart.
std::size_t TrianglesOf(const Model& model) {
    std::size_t triangles = 0;
    for (const Node& node : model.nodes) {
        for (const Surface& surface : node.surfaces) {
            triangles += node.name == "shadow" ? 0 : surface.mesh.indices.size() / 3;
        }
    }
    return triangles;
}

/// Every triangle of the body seen from its right, as (z, height above the ground), and a fan for each wheel.
std::vector<Triangle> SideOn(const Model& model, const Chassis& chassis) {
    std::vector<Triangle> triangles;
    for (const Node& node : model.nodes) {
        if (node.name == "shadow") {
            continue;
        }
        for (const Surface& surface : node.surfaces) {
            const Mesh& mesh = surface.mesh;
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                Triangle& corners = triangles.emplace_back();
                for (int k = 0; k < 3; ++k) {
                    const Vector3 point = mesh.vertices[mesh.indices[i + k]].position + node.position;
                    corners[k] = {point.z, point.y + chassis.clearance};
                }
            }
        }
    }
    constexpr int kSteps = 32;
    for (const Axle& axle : chassis.axles) {
        const Vector2 centre(axle.z, axle.radius);
        for (int step = 0; step < kSteps; ++step) {
            const float from = 2 * kPi * static_cast<float>(step) / kSteps;
            const float to = 2 * kPi * static_cast<float>(step + 1) / kSteps;
            triangles.push_back({centre, centre + axle.radius * Vector2(std::cos(from), std::sin(from)),
                                 centre + axle.radius * Vector2(std::cos(to), std::sin(to))});
        }
    }
    return triangles;
}

float Side(Vector2 from, Vector2 to, Vector2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

Silhouette Filled(std::vector<Triangle> triangles) {
    float rear = 1e9f;
    float front = -1e9f;
    for (const Triangle& corners : triangles) {
        for (const Vector2& corner : corners) {
            rear = std::min(rear, corner.x);
            front = std::max(front, corner.x);
        }
    }
    const float scale = kColumns / (front - rear);
    Silhouette filled(kColumns * kRows);
    for (Triangle& corners : triangles) {
        for (Vector2& corner : corners) {
            corner = Vector2(corner.x - rear, corner.y) * scale;
            EXPECT_LE(corner.y, kRows) << "the outline is cut at its top";
        }
        const float area = Side(corners[0], corners[1], corners[2]);
        if (area == 0) {
            continue;
        }
        const Vector2 low = min(corners[0], min(corners[1], corners[2]));
        const Vector2 high = max(corners[0], max(corners[1], corners[2]));
        for (int y = std::max(0, FloorToInt(low.y)); y < std::min(kRows, CeilToInt(high.y)); ++y) {
            for (int x = std::max(0, FloorToInt(low.x)); x < std::min(kColumns, CeilToInt(high.x)); ++x) {
                const Vector2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (Side(corners[1], corners[2], centre) / area >= 0 &&
                    Side(corners[2], corners[0], centre) / area >= 0 &&
                    Side(corners[0], corners[1], centre) / area >= 0) {
                    filled[y * kColumns + x] = true;
                }
            }
        }
    }
    return filled;
}

float Overlap(const Silhouette& one, const Silhouette& other) {
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        both += one[i] && other[i];
        either += one[i] || other[i];
    }
    return static_cast<float>(both) / static_cast<float>(std::max(either, 1));
}

struct Pair {
    int one;
    int other;
    float overlap;
};

struct VariantOutline {
    int car = 0;
    int variant = 0;
    Silhouette filled;
    std::size_t triangles = 0;
};

/// Every variant of every car; baking them takes a few seconds, so the tests share them.
const std::vector<VariantOutline>& Outlines() {
    static const std::vector<VariantOutline> outlines = [] {
        std::vector<VariantOutline> all;
        for (const CarBody& body : CarBodies(Asset("cars/bodies.json"), Asset("cars/features.json"),
                                             Asset("catalogue/cars.json"))) {
            const Chassis chassis = body.FittedChassis();
            const Model model = BuildBodyModel(body.design, body.StockChassis(), chassis);
            all.push_back({body.car, body.variant, Filled(SideOn(model, chassis)), TrianglesOf(model)});
        }
        return all;
    }();
    return outlines;
}

std::string Listed(const std::vector<Pair>& pairs) {
    std::string listed;
    for (std::size_t i = 0; i < std::min<std::size_t>(10, pairs.size()); ++i) {
        listed += fmt::format(" {} and {} {:.3f};", pairs[i].one, pairs[i].other, pairs[i].overlap);
    }
    return listed;
}

TEST(CarOutline, NoTwoCarsShareAnOutlineSideOn) {
    std::vector<const VariantOutline*> stock;
    for (const VariantOutline& outline : Outlines()) {
        if (outline.variant == 0) {
            stock.push_back(&outline);
        }
    }
    ASSERT_GT(stock.size(), 1u);

    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < stock.size(); ++i) {
        for (std::size_t j = i + 1; j < stock.size(); ++j) {
            pairs.push_back({stock[i]->car, stock[j]->car, Overlap(stock[i]->filled, stock[j]->filled)});
        }
    }
    std::ranges::sort(pairs, std::greater(), &Pair::overlap);
    std::cout << fmt::format("Median pair {:.3f}; most alike:{}\n", pairs[pairs.size() / 2].overlap,
                             Listed(pairs));
    EXPECT_LE(pairs.front().overlap, kMostOverlap) << "Most alike:" << Listed(pairs);
}

/// A body kit is seen side on: a wing, a splitter, a fin or wide arches, not only a colour.
TEST(CarOutline, EveryKitChangesTheOutline) {
    std::vector<Pair> pairs;
    for (const VariantOutline& one : Outlines()) {
        for (const VariantOutline& other : Outlines()) {
            if (one.car == other.car && one.variant < other.variant) {
                pairs.push_back({one.car * 10 + one.variant, other.car * 10 + other.variant,
                                 Overlap(one.filled, other.filled)});
            }
        }
    }
    std::ranges::sort(pairs, std::greater(), &Pair::overlap);
    // The pairs are named by car and variant: 92 is car 9's third variant.
    std::cout << fmt::format("Kits most alike:{}\n", Listed(pairs));
    EXPECT_LE(pairs.front().overlap, kMostKitOverlap) << "Most alike:" << Listed(pairs);
}

TEST(CarOutline, NoBodyOrKitCostsMoreThanACarMay) {
    std::vector<const VariantOutline*> heaviest;
    for (const VariantOutline& outline : Outlines()) {
        heaviest.push_back(&outline);
    }
    std::ranges::sort(heaviest, std::greater(), &VariantOutline::triangles);
    std::string listed;
    for (std::size_t i = 0; i < std::min<std::size_t>(5, heaviest.size()); ++i) {
        listed += fmt::format(" car {} variant {} {};", heaviest[i]->car, heaviest[i]->variant,
                              heaviest[i]->triangles);
    }
    std::cout << "Most triangles:" << listed << "\n";
    EXPECT_LE(heaviest.front()->triangles, kMostTriangles) << "Most triangles:" << listed;
}

// A body that a fitting misses is a design's fault, which the baker names instead of failing on an empty hit.
TEST(CarOutline, AnExhaustBesideTheBodyIsNamed) {
    const std::vector<CarBody> bodies =
        CarBodies(Asset("cars/bodies.json"), Asset("cars/features.json"), Asset("catalogue/cars.json"));
    CarBody body = bodies.front();
    body.design["exhausts"] = Json(Json::List{Json(5.0f)});
    EXPECT_THAT([&] { BuildBodyModel(body.design, body.StockChassis(), body.FittedChassis()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("an exhaust misses the body")));
}

}  // namespace
}  // namespace Tavro::Bake
