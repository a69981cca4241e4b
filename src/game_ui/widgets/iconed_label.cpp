/*
 * Sets an icon into a line of text, in a gap that the text layout keeps for it. SetIconedText
 * turns the icon marker into an embed tag, EmbedProcess then gives the gap its width, and
 * EmbedPlaced computes the icon's corner once the gap has a position. The extended label keeps a
 * second icon at the same corner and fades one of the two.
 */
#include "game_ui/widgets/iconed_label.h"

#include "core/text.h"
#include "game_ui/fades.h"
#include "ui/gui.h"

namespace Tavro::UI {
namespace {

/// In icon widths: the room that the text leaves, and how much of it lies before the icon.
constexpr float kRoom = 1.2f;
// Of the 0.2 to spare, 0.11 lies before the icon and 0.09 after it.
constexpr float kLead = 0.11f;
/// How far below the line's top the icon's middle lies, in font sizes.
constexpr float kIconDepth = 0.68f;

}  // namespace

// The vertical offset comes first here, but is stored as y. It counts in screen heights, the
// horizontal one in screen widths.
IconedLabel::IconedLabel(const AtlasSprite& iconSprite, float iconVerticalOffset, float iconHorizontalOffset,
                         Unit size, TextAlign align, TextVAlign valign, Ref<Font> font,
                         Ref<Engine::Material> sharedMaterial)
    : Label(std::move(font), size, align, valign, std::move(sharedMaterial)),
      Icon(Add<TexturedRect>({"Icon", "opacity:0;"}, iconSprite)),
      iconOffset_(iconHorizontalOffset, iconVerticalOffset) {
    SetEmbedProcess({this, &IconedLabel::EmbedProcess}).SetName("IconedLabel");
    Icon->SetOuter();
}

IconedLabel& IconedLabel::SetIconedText(std::string_view text) {
    SetText(ReplaceAll(text, "<icon>", "<* e=icon;>"), true);
    return *this;
}

IconedLabel& IconedLabel::SetIconPos(float) {
    Icon->Center(0);
    return *this;
}

void IconedLabel::EmbedProcess(TextEmbed& embed) {
    embed.width = Icon->width() * kRoom;
    embed.finalProcessing = {this, &IconedLabel::EmbedPlaced};
}

void IconedLabel::EmbedPlaced(TextEmbed& embed) {
    // A length that has no value in pixels counts as zero.
    const auto pixels = [](Unit length) { return length.ToPixels().value_or(0); };
    // With an icon of 40 by 40 pixels and a font of 50, the corner lies 0.11 * 40 = 4.4 to the
    // right and 0.68 * 50 - 20 = 14 down.
    const Vector2 inRoom(kLead * pixels(Icon->width()),
                         kIconDepth * pixels(fontParams().charSize) - 0.5f * pixels(Icon->height()));
    PlaceIcon(embed.position + inRoom + iconOffset_ * Vector2(GUI::screenWidth(), GUI::screenHeight()));
}

void IconedLabel::PlaceIcon(Vector2 corner) {
    // Clipped as the text is, and not by the label's own rectangle, which often has no height.
    Icon->Left(corner.x).Top(corner.y).SetOuter(clippingBy());
}

// The icon has an opacity of its own, zero from the start, so it is faded along with the text.
IconedLabel& IconedLabel::Appear() {
    FadeToOpaque(*this);
    FadeToOpaque(*Icon);
    return *this;
}

void IconedLabel::Desappear(Action afterAnim) {
    FadeToClear(*this);
    // The action goes with one of the two fades, so that it isn't run twice.
    FadeToClear(*Icon, std::move(afterAnim));
}

void IconedLabel::Show(float time) {
    Animate(time, Anim::Opacity(1));
    Icon->Animate(time, Anim::Opacity(1));
}

ExtendedIconedLabel::ExtendedIconedLabel(const AtlasSprite& iconSprite, const AtlasSprite& inactiveIconSprite,
                                         float iconVerticalOffset, float iconHorizontalOffset, Unit size,
                                         TextAlign align, TextVAlign valign, Ref<Font> font)
    : IconedLabel(iconSprite, iconVerticalOffset, iconHorizontalOffset, size, align, valign, std::move(font)),
      inactiveIcon(Add<TexturedRect>({"InactiveIcon", "c:0sh;opacity:0;"}, inactiveIconSprite)) {
    SetName("ExtendedIconedLabel").SetOpacity(0);
    // Keeps this icon above the inactive one, which shares its corner.
    Icon->Style("c:0sh;z-index:2;");
    inactiveIcon->SetOuter();
}

ExtendedIconedLabel& ExtendedIconedLabel::SetIconedTextByID(std::string_view text) {
    SetIconedText(text);
    return *this;
}

// Moves both icons, so that either can be shown without a jump. The clipping stays as the
// constructors set it.
void ExtendedIconedLabel::PlaceIcon(Vector2 corner) {
    Icon->Left(corner.x).Top(corner.y);
    inactiveIcon->Left(corner.x).Top(corner.y);
}

void ExtendedIconedLabel::Appear(bool active) {
    FadeToOpaque(*this);
    FadeToOpaque(IconFor(active));
}

// Needs the same flag that Appear was given, or the icon on show would stay behind.
void ExtendedIconedLabel::Desappear(bool active) {
    FadeToClear(*this);
    FadeToClear(IconFor(active));
}

}  // namespace Tavro::UI
