/*
 * Builds two badges from one recipe: the mark's own sprite with a label on top. The counting badge
 * is shown or hidden at once by its number, while the other one fades, and its label is faded
 * along with it.
 */
#include "game_ui/buttons/notice_mark.h"

#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// Gives the badge's label.
Ref<Label> DressAsBadge(TexturedRect& badge) {
    badge.SetSprite(Atlas::Get("main")["main.icon.countback"]).SetCropMode(Element::CropMode::none);
    auto label = badge.Add<Label>({"", "t:0sh;c:0sh;w:100%;"}, ScreenHeight(0.03f), TextAlign::center);
    label->SetMultyline(false).SetCropMode(Element::CropMode::none);
    return label;
}

}  // namespace

NoticeMark::NoticeMark() : label_(DressAsBadge(*this)) {
    SetName("NoticeMark").Hide();
}

void NoticeMark::SetNoticeCount(int noticeCount) {
    // The stored count starts at 0 with the mark hidden, so a first count of 0 changes nothing; 3
    // writes "3" and shows the mark, and a second 3 is skipped.
    if (std::exchange(noticeCount_, noticeCount) != noticeCount) {
        label_->SetText(std::to_string(noticeCount));
        SetVisible(noticeCount > 0);
    }
}

AttentionMark::AttentionMark() : label_(DressAsBadge(*this)) {
    SetName("AttentionMark").Style("center:0px;middle:0.1sh;");
    label_->SetText("!");
}

void AttentionMark::Appear() {
    FadeToOpaque(*this);
    FadeToOpaque(*label_);
}

void AttentionMark::Desappear() {
    FadeToClear(*this);
    FadeToClear(*label_);
}

}  // namespace Tavro::UI
