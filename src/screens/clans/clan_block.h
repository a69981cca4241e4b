#pragma once

#include <string_view>

#include "game_ui/windows/canvas.h"

namespace YarroSDK::UI {
class Label;
class StretchHorizontal;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class SpriteButton;

/// The title of a wide clan canvas: a gradient strip with a lit underline, and the title on it. All three are
/// transparent until `Appear`.
class ClanTitle {
public:
    ClanTitle(Canvas& canvas, std::string_view title);

    void Appear() const;
    void Desappear() const;

private:
    Ref<StretchHorizontal> titleGradientBack_;
    Ref<TexturedRect> titleBackUnderline_;
    Ref<Label> titleLabel_;
};

/// A titled gradient canvas of a fixed size, for a clan view of its own.
class ClanBlock : public Canvas {
public:
    /// In screen heights.
    static constexpr float kWidth = 1.72f;
    static constexpr float kHeight = 0.84f;

    explicit ClanBlock(std::string_view title);

    void Appear() override;
    void Desappear() override;

private:
    ClanTitle title_;
};

/// A `ClanBlock` with a loupe in its title that shows the player's own clan, on an older sprite button.
class ClanChatBlock final : public ClanBlock {
public:
    explicit ClanChatBlock(std::string_view title);

    void Appear() override;
    void Desappear() override;

    SpriteButton& loupeButton() const { return *loupeButton_; }

private:
    void OpenClanInfo();

    Ref<SpriteButton> loupeButton_;
};

}  // namespace Tavro::UI
