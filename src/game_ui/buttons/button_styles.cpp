/*
 * Builds button looks from atlas sprites. The recipes look up a normal sprite and its pressed
 * partner by name, convert their numbers and pass both to the style constructors, which fill in
 * what the caller left out. A null click sound is replaced by the default one, so a silent style
 * needs its `clickSound` cleared after construction.
 */
#include "game_ui/buttons/button_styles.h"

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {

RectedButtonStyle::RectedButtonStyle(AtlasSprite active, AtlasSprite pressed, Unit slice, Unit border,
                                     Unit width, Unit height, Ref<Engine::AudioClip> buttonClick)
    : activeSprite(std::move(active)),
      pressedSprite(std::move(pressed)),
      inactiveSprite(Atlas::Get("buttons")["button.inactive"]),
      spriteWidth(slice),
      spriteBorderSize(border),
      defaultWidht(width),
      defaultHeight(height),
      clickSound(buttonClick ? std::move(buttonClick) : ButtonStyles::defaultClickSound()) {}

// The normal sprite doubles as the inactive one, so it is copied, not moved: both members need it.
SpriteButtonStyle::SpriteButtonStyle(const AtlasSprite& active, AtlasSprite pressed,
                                     Ref<Engine::AudioClip> buttonClick)
    : SpriteButtonStyle(active, std::move(pressed), active, std::move(buttonClick)) {}

SpriteButtonStyle::SpriteButtonStyle(AtlasSprite active, AtlasSprite pressed, AtlasSprite inactive,
                                     Ref<Engine::AudioClip> buttonClick)
    : activeSprite(std::move(active)),
      pressedSprite(std::move(pressed)),
      inactiveSprite(std::move(inactive)),
      clickSound(buttonClick ? std::move(buttonClick) : ButtonStyles::defaultClickSound()) {}

Ref<Engine::AudioClip> ButtonStyles::defaultClickSound() {
    return Engine::Resources::Load<Engine::AudioClip>("sound/gui/button_click");
}

RectedButtonStyle ButtonStyles::Sliced::operator()() const {
    const Atlas& sprites = Atlas::Get("buttons");
    // The name is a view, so the suffix is added to a temporary string: "button.blue" gives
    // "button.blue.hover".
    const AtlasSprite pressed = sprites[std::string(sprite).append(pressedSuffix)];
    return {sprites[sprite], pressed, slicePixels, Unit::SH(border), Unit::SH(width), Unit::SH(height)};
}

SpriteButtonStyle ButtonStyles::Whole::operator()() const {
    const Atlas& sprites = Atlas::Get(atlas);
    // Both sprites take the same factor, so a press does not change the picture's scale.
    return {sprites[sprite] * factor, sprites[std::string(sprite).append(pressedSuffix)] * factor};
}

}  // namespace Tavro::UI
