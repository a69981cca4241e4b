/*
 * Builds the night street on both sides of the strip: the pavement, then a row of buildings on
 * each side, then the street lamps. A building is finished before the next begins, from its box
 * and lit pictures to its shops and roof, and its width moves z on. Its choices come from the
 * place's one random stream, so a draw added, removed or moved changes what is drawn after it. The
 * far side, at negative x, alone gets signs and light on the road.
 */
#include "bake/places/arena_scenery.h"

namespace Tavro::Bake::Strips {

/// Towers with lit windows, shops and their signs in neon, and the lamps that light the road, all of it
/// mirrored in the wet asphalt.
void City(PlaceBuilder& place, const Lamps& lamps) {
    Random& random = place.random();
    const Sheet& sheet = place.sheets().surfaces;
    const Sheet& glows = place.sheets().glows;
    const float from = -kBehindStart - 100;
    const float to = kMile + kRunOff + 100;
    // One building mixes both tiles, since each panel of its face picks one anew; the body colour
    // shows on the box around them.
    struct Style {
        std::array<std::string_view, 2> tiles;
        Rgba body;
        Rgba light;  ///< What its windows throw on the road.
    };
    const std::array<Style, 3> styles{
        {{{"facade_glass_1", "facade_glass_2"}, Color("#1b2533"), Color("#bfe0ff")},
         {{"facade_brick_1", "facade_brick_2"}, Color("#4a2d26"), Color("#ffc98a")},
         {{"facade_concrete_1", "facade_concrete_2"}, Color("#3d4047"), Color("#ffd9a0")}}};
    constexpr std::array<std::string_view, 3> kShops{"shop_noodles", "shop_arcade", "shop_market"};
    // The picture itself is drawn in white, so the colour serves only the halo and the reflection
    // and has to be matched to the picture by hand. The name is looked up among the glows, not the
    // surfaces.
    struct Sign {
        std::string_view name;
        Rgba color;
    };
    const std::array<Sign, 7> signs{{{"neon_nova", Color("#ff3ad0")},
                                     {"neon_kiko", Color("#29e6ff")},
                                     {"neon_zephyr", Color("#ff5a3a")},
                                     {"neon_lumen", Color("#b4ff3a")},
                                     {"neon_pixel", Color("#ffc83a")},
                                     {"neon_orbit", Color("#7a8bff")},
                                     {"neon_market", Color("#3affa0")}}};
    // A facade's picture is three bays of 2.6 metres and three storeys of 3.4, over a shop's height.
    constexpr float kBay = 7.8f;
    constexpr float kStoreys = 10.2f;
    constexpr float kStreet = 4.4f;
    // The pavement, in flags.
    const Patch& pavement = sheet["pavement"];
    for (float z = from; z < to; z += 10) {
        // The last flag is cut at the wall's edge and its picture with it: one 4 metres wide takes
        // 0.4 of the patch, so the texture is not squeezed. The 1e-3 stops rounding from adding a
        // sliver when a flag ends just at the edge.
        for (float x = -22; x < -kBarrier - 0.5f - 1e-3f; x += 10) {
            const float x1 = std::min(x + 10, -kBarrier - 0.5f);
            place.Quad(Coat::lit,
                       {Vector3(x, 0.15f, z), Vector3(x, 0.15f, z + 10), Vector3(x1, 0.15f, z + 10),
                        Vector3(x1, 0.15f, z)},
                       {0, 1, 0}, Color("#3b3d44"), pavement.Part({0, 0}, {(x1 - x) / 10, 1}));
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = from; z < to;) {
            const int bays = 2 + random.Range(0, 4);
            const float width = bays * kBay;
            const float depth = 16 + random.Value() * 20;
            // A row is one picture, so three storeys. About a third of the buildings add a second
            // draw, which is what makes towers; one row stands 4.4 + 10.2 + 0.8 = 15.4 metres
            // high.
            const int rows = 1 + random.Range(0, 3) + (random.Chance(0.35f) ? random.Range(2, 9) : 0);
            const float height = kStreet + rows * kStoreys + 0.8f;
            const float front = side < 0 ? -22 : 24;
            const float back = front + side * depth;
            const Style& style = styles[random.Index(styles.size())];
            place.Box({std::min(front, back), 0, z}, {std::max(front, back), height, z + width}, style.body);
            // The face towards the strip, a picture for each three bays and three storeys, lit from within.
            const float face = front - side * 0.04f;
            // The picture's edge runs along +z on the far side and -z on the near one, which turns
            // both rows to the strip. So z0 is the bay's low end on one and its high end on the
            // other: with z at 100, the first bay runs from 100 to 107.8, or from 107.8 to 100.
            const Vector3 right(0, 0, -side * kBay);
            for (int row = 0; row < rows; ++row) {
                for (int bay = 0; bay < bays; ++bay) {
                    const float z0 = side < 0 ? z + bay * kBay : z + (bay + 1) * kBay;
                    const float shade = 0.8f + 0.2f * random.Value();
                    place.Panel(Coat::lamp, {face, kStreet + row * kStoreys, z0}, right, {0, kStoreys, 0},
                                sheet[style.tiles[random.Index(2)]], Rgba(Vector3(shade), 1));
                }
            }
            // Its windows, softly, on the road.
            if (side < 0) {
                Reflection(place, {face, z + width / 2}, -kBarrier, 2.5f, width * 0.6f, style.light * 0.22f);
            }
            // Shops at street level; on the far side, each with a sign in neon over it.
            const int shops = std::max(1, static_cast<int>(std::lround(width / 12)));
            const float shopWidth = width / static_cast<float>(shops);
            for (int shop = 0; shop < shops; ++shop) {
                const float z0 = side < 0 ? z + shop * shopWidth : z + (shop + 1) * shopWidth;
                place.Panel(Coat::lamp, {face - side * 0.01f, 0, z0}, {0, 0, -side * shopWidth},
                            {0, kStreet, 0}, sheet[kShops[random.Index(kShops.size())]],
                            Rgba(Vector3(0.78f), 1));
                const float middle = z + (static_cast<float>(shop) + 0.5f) * shopWidth;
                if (side < 0) {
                    Reflection(place, {face, middle}, -kBarrier, 1.5f, shopWidth * 0.5f,
                               Color("#ffdca0") * 0.4f);
                }
                if (side < 0 && random.Chance(0.75f)) {
                    const Sign& sign = signs[random.Index(signs.size())];
                    // At least half a metre stays free at each end of the shop, of which the board
                    // behind takes 0.2. The sign is four times as long as it is high, hence length
                    // / 4 below.
                    const float length = std::min(shopWidth - 1, 9.0f + random.Value() * 3);
                    const float y = kStreet + 0.5f + random.Value() * 1.5f;
                    place.Box({face, y + 0.2f, middle - length / 2 - 0.2f},
                              {face + 0.15f, y + length / 4 - 0.2f, middle + length / 2 + 0.2f},
                              Color("#15161a"));
                    place.Panel(Coat::glow, {face + 0.3f, y, middle - length / 2}, {0, 0, length},
                                {0, length / 4, 0}, glows[sign.name], kWhite);
                    place.RoundGlow({face + 0.1f, y + length / 8, middle}, {1, 0, 0},
                                    {length * 1.5f, length * 0.7f}, sign.color * 0.16f);
                    Reflection(place, {face, middle}, -kBarrier, 3.5f, length * 0.5f, sign.color);
                }
            }
            // On the roof: plant, a water tank, and on the tallest a mast with its warning light.
            const float roofX = front + side * depth * 0.5f;
            place.Box({roofX - 2, height, z + 2}, {roofX + 2, height + 1.6f, z + 5}, Color("#5a5e66"));
            if (random.Chance(0.5f)) {
                place.Pole({roofX + side * 3, height, z + width - 4}, 1.3f, 3, Color("#6a5a4a"), 8);
            }
            // Only the second draw of rows gets a building this far, so a mast stands at 66.4
            // metres or higher.
            if (rows > 5) {
                place.Pole({roofX, height, z + width / 2}, 0.15f, 12, Color("#8a8f99"));
                place.LampBox({roofX - 0.25f, height + 12, z + width / 2 - 0.25f},
                              {roofX + 0.25f, height + 12.5f, z + width / 2 + 0.25f}, Color("#ff3030"));
                place.Glow({roofX + 0.3f, height + 12.25f, z + width / 2}, {1, 0, 0}, {3, 3},
                           Color("#ff3030") * 0.4f);
            }
            z += width + 2 + random.Value() * 8;
        }
    }
    // These are the lamps that BuildArena's lighting also holds, so the posts are given the same
    // positions as the light baked into the road.
    StreetLamps(place, lamps, Color("#fff1d0"), Color("#ffc070"), Color("#ffb060") * 0.16f, Color("#ffd090"));
}

}  // namespace Tavro::Bake::Strips
