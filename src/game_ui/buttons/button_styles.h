/*
 * Describes how buttons look, as plain values, and lists the game's ready-made looks. The list
 * holds only names and numbers fixed at compile time, so it touches no atlas; calling an entry
 * does the lookups and returns a new style. Changing that returned style therefore affects neither
 * the recipe nor styles made from it earlier.
 */
#pragma once

#include <string_view>

#include "ui/sprites/atlas_sprite.h"

namespace YarroSDK::Engine {
class AudioClip;
}

namespace Tavro::UI {

/// The look of a nine-slice button. A value.
struct RectedButtonStyle {
    static constexpr Rgba pressedGeneralColor = RgbaFromBytes(209, 201, 189);

    RectedButtonStyle(AtlasSprite active, AtlasSprite pressed, Unit slice, Unit border, Unit width,
                      Unit height, Ref<Engine::AudioClip> buttonClick = {});

    AtlasSprite activeSprite;
    AtlasSprite pressedSprite;
    // The constructor takes no sprite for this: it is "button.inactive" from the "buttons" atlas,
    // whatever the button's colour.
    AtlasSprite inactiveSprite;
    /// The border inside the sprite, and on the screen.
    Unit spriteWidth;
    Unit spriteBorderSize;
    Unit defaultWidht;
    Unit defaultHeight;
    Ref<Engine::AudioClip> clickSound;
};

/// The look of a button that is one sprite. A value.
struct SpriteButtonStyle {
    SpriteButtonStyle(const AtlasSprite& active, AtlasSprite pressed,
                      Ref<Engine::AudioClip> buttonClick = {});
    // Chosen when a third sprite is given, for a button that must look different while it is
    // inactive.
    SpriteButtonStyle(AtlasSprite active, AtlasSprite pressed, AtlasSprite inactive,
                      Ref<Engine::AudioClip> buttonClick = {});

    AtlasSprite activeSprite;
    AtlasSprite pressedSprite;
    AtlasSprite inactiveSprite;
    Ref<Engine::AudioClip> clickSound;
};

/// The game's styles. Each is a recipe that is called for the style, once the atlases are loaded:
///     Add<LabelButton>({"ok", "c:0sh;"}, ButtonStyles::BlueButton(), 0.045f, "button.ok", true);
namespace ButtonStyles {

Ref<Engine::AudioClip> defaultClickSound();

/// The pressed sprite's name is the normal one's with a suffix.
struct Sliced {
    // Looks up the "buttons" atlas on each call.
    RectedButtonStyle operator()() const;

    // A view that owns nothing: the text must outlive the recipe, as the literals below do.
    std::string_view sprite;
    // Measured in the sprite's own pixels, so unlike the next three it does not grow with the
    // screen.
    float slicePixels;
    /// These three are in screen heights.
    float border;
    float width;
    float height;
    std::string_view pressedSuffix = ".hover";
};

// Has no width or height of its own: the sprite and `factor` carry the size.
struct Whole {
    SpriteButtonStyle operator()() const;

    std::string_view sprite;
    float factor = 1;
    std::string_view atlas = "buttons";
    std::string_view pressedSuffix = ".hover";
};

// The numbers are slice, border, width and height. On a screen 1080 pixels high, the 49 sprite
// pixels of border are drawn about 45 high (0.042 * 1080), on a button of 432 by about 130.
inline constexpr Sliced BlueButton{"button.blue", 49, 0.042f, 0.4f, 0.12f};
inline constexpr Sliced RedButton{"button.red", 49, 0.042f, 0.4f, 0.12f};
inline constexpr Sliced GrimGold{"button.grim-gold", 49, 0.042f, 0.4f, 0.12f};
inline constexpr Sliced GreenButton{"button.green", 49, 0.042f, 0.3f, 0.12f};
inline constexpr Sliced SmallGreenButton{"button.small.green", 26, 0.0275f, 0.3f, 0.12f};
// Shares its normal sprite with `MainButton` and differs only when pressed, by the ".glow" sprite.
// Dividing by 1080 draws the 10 pixel border at its own size on a screen of that height.
inline constexpr Sliced MainButton_Bright{"button.main.small.black", 10, 10 / 1080.0f, 0.3f, 0.12f, ".glow"};
inline constexpr Sliced MainButton{"button.main.small.black", 10, 10 / 1080.0f, 0.3f, 0.12f};
inline constexpr Sliced OrangeButton{"button.orange", 49, 0.042f, 0.3f, 0.12f};
inline constexpr Sliced BrownButton{"button.brown", 57, 57 / 1080.0f, 0.3f, 0.12f};
inline constexpr Sliced LemonYellowButton{"button.lemon-yellow", 20, 0.0205f, 0.28f, 0.08f};
inline constexpr Sliced InfoButton{"button.info", 49, 0.042f, 0.1f, 0.1f};
inline constexpr Sliced BorderedGreenButton{"button.bordered_green", 49, 0.042f, 0.35f, 0.2f};

inline constexpr Whole RedCrossButton{"button.cross.red"};
inline constexpr Whole TopBackButton{"topbar.button.back"};
inline constexpr Whole TopHomeButton{"topbar.button.home"};
inline constexpr Whole TopExpandButton{"topbar.button.expand"};
inline constexpr Whole TopExpandRightButton{"topbar.button.right.expand"};
inline constexpr Whole AddCoinsButton{"topbar.button.addcoins"};
inline constexpr Whole RaceButton{"main.button.race"};
inline constexpr Whole ClanLoupeButton{"clan.button.loupe"};
inline constexpr Whole ClanChatDownButton{"clan.chat.button.down"};
inline constexpr Whole SmallInfoButton{"button.info.small.blue"};

inline constexpr float sizeStyleDiscsBTN = 0.85f;
inline constexpr float sizeStylePaintBTN = 0.85f;
// This one and the five below name their atlas and suffix: pressed, it shows
// "styling.discs.1.selected" from "styling".
inline constexpr Whole DisksStandartButton{"styling.discs.1", sizeStyleDiscsBTN, "styling", ".selected"};
inline constexpr Whole DisksSportButton{"styling.discs.2", sizeStyleDiscsBTN, "styling", ".selected"};
inline constexpr Whole DisksRetroButton{"styling.discs.3", sizeStyleDiscsBTN, "styling", ".selected"};
inline constexpr Whole PaintGlossButton{"styling.painting.1", sizeStylePaintBTN, "styling", ".selected"};
inline constexpr Whole PaintMattButton{"styling.painting.2", sizeStylePaintBTN, "styling", ".selected"};
inline constexpr Whole PaintMetallicButton{"styling.painting.3", sizeStylePaintBTN, "styling", ".selected"};

}  // namespace ButtonStyles
}  // namespace Tavro::UI
