/*
 * Fills an avatar atlas of four slots and tells the slots apart by the first texture coordinate of
 * the one rect that shows them.
 */
#include "ui/sprites/avatar_atlas.h"

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
namespace {

using AvatarAtlasTest = UiTest;

TEST_F(AvatarAtlasTest, FullAtlasTakesBackItsOldestSlot) {
    constexpr int kSizeOfFourSlots = 400;
    constexpr Rgba kFace{1, 0, 0, 1};
    const auto placeholder = Make<Engine::Texture>(Engine::Image(kSizeOfFourSlots, kSizeOfFourSlots, kFace));
    EXPECT_THROW(AvatarAtlas(62, placeholder), std::invalid_argument);

    AvatarAtlas atlas(kSizeOfFourSlots, placeholder);
    const auto avatar = Add<TexturedRect>({"avatar", "size:100px;"});
    const auto slotOf = [&](const char* url) {
        // A frame passes before each request, which gives the slots different ages.
        Step();
        atlas.SetAvatar(url, *avatar);
        return avatar->mesh().data().uvs.at(0);
    };
    const Vector2 first = slotOf("a");
    const Vector2 second = slotOf("b");
    EXPECT_NE(first, second);
    EXPECT_EQ(Engine::CountPixels(Picture(), kFace), 100 * 100);
    EXPECT_EQ(slotOf("a"), first);

    slotOf("c");
    slotOf("d");
    // Age counts from when a slot was filled, not from its last use: "a" was asked for again after
    // "b", yet its slot goes first. When "a" returns, it takes the slot of "b", by then the
    // oldest.
    EXPECT_EQ(slotOf("e"), first);
    EXPECT_EQ(slotOf("a"), second);
}

}  // namespace
}  // namespace YarroSDK::UI
