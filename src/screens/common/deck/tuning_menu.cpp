/*
 * Draws the two section buttons of a deck view and the underline beneath the chosen one. A tap
 * goes from a button's controller through onSelected_ to PartitionSelected, which moves the
 * selection and the underline and then tells the owner through changeSlotsBlock_. The menu keeps
 * the selected index and each button a flag of its own for its colours, so both must change
 * together. The badges that count new cards stay hidden until SetPlayerTuningMode is called.
 */
#include "screens/common/deck/tuning_menu.h"

#include <array>

#include <fmt/core.h>

#include "game/game.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_controller.h"
#include "game_ui/fades.h"
#include "screens/common/cards/card_sounds.h"
#include "screens/common/deck/tuning_sections.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr float kUnderlineSeconds = 0.3f;
constexpr Rgba kBorderColor{0.6118f, 0.8824f, 1, 1};
// The back has four colours, for selected or not and hovered or not; SetSelected, Hover and Out
// choose among them.
constexpr Rgba kBackColor{0, 0.0667f, 0.098f, 1};
constexpr Rgba kSelectedColor{0, 0.2f, 0.2667f, 1};
constexpr Rgba kHoveredColor{0.05f, 0.1167f, 0.148f, 1};
constexpr Rgba kHoveredSelectedColor{0.05f, 0.25f, 0.3167f, 1};
constexpr Rgba kAttentionTint{0.72f, 0.72f, 0.72f, 1};

// Indexed by section, so the order must be that of TuningSections: basic parts, then equipment. An
// index past the end makes at() throw.
constexpr std::array<const char*, 2> kSectionIcons = {"tuning.icon.section.main",
                                                      "tuning.icon.section.other"};

}  // namespace

const TuningMenu::UIStyle TuningMenu::UIStyle::regular{
    .block = "t:0.062sh;c:0sh;w:0.99sh;h:0.136sh;",
    .underline = "w:0.365sh;h:0.04sh;",
    .buttonSize = {0.35f, 0.095f},
    .buttonTop = 0.012f,
    .buttonIconFactor = 1,
    .buttonLabelFontSize = 0.032f,
    .buttonLabel = "c:0.04sh;m:0sh;w:0.24sh;h:0.04sh;",
    .buttonHOffset = 0.37f,
};

// The gap is 0.304 less 0.29, so 0.014 screen heights.
const TuningMenu::UIStyle TuningMenu::UIStyle::small{
    .block = "t:0sh;c:0sh;w:0.75sh;h:0.1sh;",
    .underline = "w:0.32sh;h:0.036sh;",
    .buttonSize = {0.29f, 0.075f},
    .buttonTop = 0,
    .buttonIconFactor = 0.8f,
    .buttonLabelFontSize = 0.026f,
    .buttonLabel = "c:0.034sh;m:0sh;w:0.2sh;h:0.032sh;",
    .buttonHOffset = 0.304f,
};

TuningMenuButton::TuningMenuButton(int index, const TuningMenu::UIStyle& style, bool selected,
                                   Handler<int> onSelected)
    : SimpleItemCanvas(style.buttonSize.x, style.buttonSize.y, kBorderColor, kBackColor),
      index(index),
      selected_(selected),
      onSelected_(std::move(onSelected)) {
    const Atlas& tuning = Atlas::Get("tuning");
    SetName("TuningMenuButton");
    // The base already has the plain back colour. SetSelected would not help here, as selected_
    // holds this value already and the call would return without painting.
    if (selected) {
        SetBackColor(kSelectedColor);
    }
    // Starts as transparent white, like the label, and is tinted in by Appear.
    icon_ =
        Add<TexturedRect>({"Icon", "left:0.015sh;middle:0.005sh;z-index:10;color:#fff0;"},
                          tuning[kSectionIcons.at(static_cast<std::size_t>(index))] * style.buttonIconFactor);
    label_ = Add<Label>({"buttonLabel", "z-index:10;color:#fff0;"}, ScreenHeight(style.buttonLabelFontSize),
                        TextAlign::center, TextVAlign::middle);
    label_->Style(style.buttonLabel);
    label_->SetMultyline(false).SetTextByID(TuningSections::TitleKey(index));
    attention_ = Add<TexturedRect>({"attention back", "right:-0.01sh;top:-0.005sh;z-index:20;"},
                                   Atlas::Get("main")["attention"]);
    // Dimmed, for the count to read on the badge's lit top.
    attention_->SetColor(kAttentionTint);
    // Stays hidden until CalculateNewCards finds a count above zero.
    attention_->SetOuter().Hide();
    attentionText_ = attention_->Add<Label>({"attention label", "width:100%;height:100%;top:0.0012sh;"},
                                            ScreenHeight(0.025f), TextAlign::center, TextVAlign::middle);
    attentionText_->SDF_SetThreshold(0.5f, 0.4f);
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    // Inside the constructor a plain `index` would name the parameter, which the lambda does not
    // capture, so the field is reached through `this`.
    controller_->SetAction({this, [this] { onSelected_(this->index); }});
}

void TuningMenuButton::SetSelected(bool selected) {
    if (selected_ != selected) {
        selected_ = selected;
        SetBackColor(selected ? kSelectedColor : kBackColor);
    }
}

void TuningMenuButton::Hover() {
    SetBackColor(selected_ ? kHoveredSelectedColor : kHoveredColor);
}

void TuningMenuButton::Out() {
    SetBackColor(selected_ ? kSelectedColor : kBackColor);
}

void TuningMenuButton::SetPlayerTuningMode() {
    // The opened card is not looked at: each opening counts the whole storage anew, so the number
    // cannot drift from the cards.
    PlayerOwnedCard::onAnyCardOpened.Subscribe(this, [this](PlayerOwnedCard&) { CalculateNewCards(); });
    CalculateNewCards();
}

void TuningMenuButton::CalculateNewCards() {
    int count = 0;
    for (const Ref<PlayerOwnedCard>& card : Player().Cards->storage.cards()) {
        // The prefab is tested first because SectionOf takes a reference. With two new basic cards
        // and one new equipment card, button 0 counts 2 and button 1 counts 1.
        if (card->prefab && card->isNew() && TuningSections::SectionOf(*card->prefab) == index) {
            ++count;
        }
    }
    newCards_ = count;
    // At zero the text is still set to "0", but the badge that carries it is hidden.
    attention_->SetVisible(count > 0);
    attentionText_->SetText(fmt::format("{}", count));
}

void TuningMenuButton::Appear() {
    SimpleItemCanvas::Appear();
    // The icon and the label have their own transparent colour, so they are tinted in apart from
    // the canvas.
    TintIn(*icon_);
    TintIn(*label_);
}

void TuningMenuButton::Desappear() {
    SimpleItemCanvas::Desappear();
    // Both ways on the curve of coming, as the menu has always done.
    icon_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kClearWhite));
    label_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kClearWhite));
}

TuningMenu::TuningMenu(Handler<int> changeSlotsBlock, const UIStyle& menuStyle)
    : changeSlotsBlock_(std::move(changeSlotsBlock)), buttonHOffset_(menuStyle.buttonHOffset) {
    SetName("TuningMenu").Style("z-index:6;").Style(menuStyle.block);
    for (int index = 0; index < static_cast<int>(menuButtons_.size()); ++index) {
        // selectedIndex_ is still 0 here, so the first button is made selected, and the underline
        // below is placed under it without a slide.
        menuButtons_[static_cast<std::size_t>(index)] =
            Add<TuningMenuButton>({"TuningMenuButton"}, index, menuStyle, index == selectedIndex_,
                                  Handler<int>(this, &TuningMenu::PartitionSelected));
        menuButtons_[static_cast<std::size_t>(index)]->Top(ScreenHeight(menuStyle.buttonTop));
        menuButtons_[static_cast<std::size_t>(index)]->Center(ScreenHeight(CenterOf(index)));
    }
    Ref<StretchHorizontal> underline =
        Add<StretchHorizontal>({"underline", "b:0sh;color:#fff0;"}, ScreenHeight(0.022222223f),
                               Atlas::Get("main")["button.underline"], 24);
    underline->Style(menuStyle.underline);
    underline->Center(ScreenHeight(CenterOf(selectedIndex_)));
    underline_ = underline;
}

float TuningMenu::CenterOf(int index) const {
    // Measured from the menu's middle: with an offset of 0.37 the buttons sit at -0.185 and 0.185.
    // The formula centres two buttons; a third would land at 0.555 and leave the row off centre.
    return -0.5f * buttonHOffset_ + static_cast<float>(index) * buttonHOffset_;
}

void TuningMenu::SetPlayerTuningMode() {
    for (const Ref<TuningMenuButton>& button : menuButtons_) {
        button->SetPlayerTuningMode();
    }
}

void TuningMenu::PartitionSelected(int partitionIndex) {
    // A tap on the section already shown plays no sound and does not make the owner rebuild its
    // slots.
    if (partitionIndex == selectedIndex_) {
        return;
    }
    // Must run before selectedIndex_ is overwritten, since that still names the old button.
    menuButtons_.at(static_cast<std::size_t>(selectedIndex_))->SetSelected(false);
    menuButtons_.at(static_cast<std::size_t>(partitionIndex))->SetSelected(true);
    selectedIndex_ = partitionIndex;
    PlayCardSound(CardSound::switchSection);
    // Stops a slide still under way, so that quick taps do not leave two animations pulling the
    // underline to different places.
    underline_->StopAnimation().Animate(kUnderlineSeconds, Anim::Center(CenterOf(selectedIndex_)));
    // Called last, so that an owner who asks for selectedIndex() in the handler gets the new
    // section.
    changeSlotsBlock_(selectedIndex_);
}

void TuningMenu::Appear() {
    // The underline is not part of a button, so the menu fades it itself, here and in Desappear.
    TintIn(*underline_);
    for (const Ref<TuningMenuButton>& button : menuButtons_) {
        button->Appear();
    }
}

void TuningMenu::Desappear() {
    TintOut(*underline_);
    for (const Ref<TuningMenuButton>& button : menuButtons_) {
        button->Desappear();
    }
}

}  // namespace Tavro::UI
