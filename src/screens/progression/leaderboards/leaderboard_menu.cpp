/*
 * Builds the category buttons in two layouts, a column and a row, with a marker line that slides
 * to the tapped button. A tap goes through SetCategory, which starts the marker moving and then
 * passes the category to the handler given at construction. The menus keep no record of the chosen
 * category, and leave it to their owner to grey the buttons out while it is busy. The markers
 * start clear and come in with Appear.
 */
#include "screens/progression/leaderboards/leaderboard_menu.h"

#include <fmt/core.h>

#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"

namespace Tavro::UI::Leaderboard {
namespace {

constexpr float kTextSize = 0.035f;
/// A button's own cool-down, shorter than the usual.
constexpr float kCoolDown = 0.35f;
constexpr float kSideLineSeconds = 0.25f;
// Alpha 0 keeps the line clear until Appear fades its opacity to 1; the tint stays the same.
constexpr Rgba kSideLineColor{0.4862f, 0.8784f, 0.9411f, 0};

}  // namespace

VerticalLeaderboardMenu::VerticalLeaderboardMenu(Handler<BoardCategory> menuAction)
    : menuAction_(std::move(menuAction)) {
    Style("w:0.375sh;h:0.8sh;t:0sh;l:0sh;z-index:2;").SetName("LeaderboardMenu");
    using enum BoardCategory;
    // The tops step by 0.11sh, which is also a button's height, so the five plates touch and end
    // at 0.55sh of the menu's 0.8sh. The order on screen is not the enum's: clans stand third but
    // have the value 4.
    quartereBtn_ = AddButton("button.quarter", "leaderboard.category.bestTimeShort", 0, playerQuarter, true);
    ratingBtn_ = AddButton("button.rating", "leaderboard.category.globalRating", 0.11f, playerRating, true);
    // The clan plate is opaque from the start; only its label fades in with the others.
    clanBtn_ = AddButton("button.clan", "leaderboard.category.clanRating", 0.22f, clanRating, false);
    speedBtn_ = AddButton("button.speed", "leaderboard.category.speed", 0.33f, playerSpeed, true);
    donationBtn_ = AddButton("button.donation", "leaderboard.category.donation", 0.44f, playerDonation, true);
    sideline_ =
        Add<StretchVertical>({"sideline", "pc:-0.014,0,-0.014,0#sh;r:0sh;h:0.112sh;"}, ScreenHeight(0.04f),
                             Atlas::Get("main")["leaderboard.menu.sideline"], Unit(24));
    sideline_->SetColor(kSideLineColor);
    // Rests on the quarter mile without calling the handler. The screen loads that board first by
    // itself, so the two must change together.
    sideline_->Top(quartereBtn_->top());
}

Ref<LabelButton> VerticalLeaderboardMenu::AddButton(std::string_view name, std::string_view textKey,
                                                    float top, BoardCategory category, bool transparent) {
    const Ref<LabelButton> button =
        Add<LabelButton>({name, fmt::format("z-index:10;t:{}sh;w:0.35sh;h:0.11sh;", top)},
                         ButtonStyles::BlueButton(), kTextSize, textKey, true);
    button->controller().actionCoolDown = kCoolDown;
    if (transparent) {
        button->SetOpacity(0);
    }
    // The button holds this action, so the action captures it as a plain pointer; a Ref would keep
    // the button alive through its own action.
    button->SetAction({this, [this, category, button = button.get()] { SetCategory(category, *button); }});
    return button;
}

LabelButton& VerticalLeaderboardMenu::button(BoardCategory category) const {
    switch (category) {
        case BoardCategory::playerQuarter: return *quartereBtn_;
        case BoardCategory::playerRating: return *ratingBtn_;
        case BoardCategory::playerSpeed: return *speedBtn_;
        case BoardCategory::playerDonation: return *donationBtn_;
        case BoardCategory::clanRating: return *clanBtn_;
    }
    // Reached only by a value outside the enum; the named categories return above.
    return *quartereBtn_;
}

void VerticalLeaderboardMenu::SetCategory(BoardCategory category, Element& button) {
    // Animations on one element queue, so a running slide is dropped first: clans and then speed
    // tapped within 0.25 s turn the line towards 0.33sh from where it stands, instead of letting
    // it reach 0.22sh first.
    sideline_->StopAnimation().Animate(kSideLineSeconds, Anim::Top(button.top().value));
    if (menuAction_) {
        menuAction_(category);
    }
}

void VerticalLeaderboardMenu::ActivateMenu(bool active) {
    for (LabelButton* each : {&*quartereBtn_, &*ratingBtn_, &*clanBtn_, &*speedBtn_, &*donationBtn_}) {
        each->SetActive(active, true);
    }
}

// The fades queue behind a slide still running, so that a screen left mid-slide keeps its line on the button.
void VerticalLeaderboardMenu::Appear() {
    sideline_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    AppearAll(ratingBtn_, quartereBtn_, clanBtn_, speedBtn_, donationBtn_);
}

void VerticalLeaderboardMenu::Desappear() {
    sideline_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    DesappearAll(ratingBtn_, quartereBtn_, clanBtn_, speedBtn_, donationBtn_);
}

HorizontalLeaderboardMenu::HorizontalLeaderboardMenu(Handler<BoardCategory> menuAction)
    : menuAction_(std::move(menuAction)) {
    Style("w:100%;h:0.15sh;t:0.15sh;c:0sh;z-index:2;").SetName("LeaderboardMenu");
    struct Choice {
        const char* name;
        const char* textKey;
        float center;
        BoardCategory category;
    };
    // Centres 0.4sh apart leave gaps of 0.05sh between buttons 0.35sh wide: the left one ends at
    // -0.225sh, the middle one starts at -0.175sh.
    static constexpr Choice kChoices[] = {
        {"button.quarter", "leaderboard.category.bestTimeShort", -0.4f, BoardCategory::playerQuarter},
        {"button.rating", "leaderboard.category.globalRating", 0, BoardCategory::playerRating},
        {"button.clan", "leaderboard.category.clanRating", 0.4f, BoardCategory::clanRating},
    };
    for (const Choice& choice : kChoices) {
        const Ref<LabelButton> button =
            Add<LabelButton>({choice.name, "z-index:10;t:0sh;w:0.35sh;h:0.11sh;"}, ButtonStyles::BlueButton(),
                             kTextSize, choice.textKey, true);
        button->Center(ScreenHeight(choice.center));
        button->controller().actionCoolDown = kCoolDown;
        button->SetAction({this, [this, category = choice.category, button = button.get()] {
                               SetCategory(category, *button);
                           }});
        buttons_.push_back(button);
    }
    underline_ =
        Add<StretchHorizontal>({"underline", "b:0sh;w:0.35sh;color:#fff0;"}, ScreenHeight(0.022222223f),
                               Atlas::Get("main")["tuning.button.underline"], Unit(24));
    // Starts under the first choice, so reordering kChoices moves the underline's start as well.
    underline_->Center(ScreenHeight(kChoices[0].center));
}

void HorizontalLeaderboardMenu::SetCategory(BoardCategory category, Element& button) {
    // Moves by centre, not by top as the side line does: these buttons differ only sideways, and
    // the underline is as wide as a button.
    underline_->StopAnimation().Animate(kSideLineSeconds, Anim::Center(button.center().value));
    if (menuAction_) {
        menuAction_(category);
    }
}

void HorizontalLeaderboardMenu::ActivateMenu(bool active) {
    for (const Ref<LabelButton>& button : buttons_) {
        button->SetActive(active, true);
    }
}

void HorizontalLeaderboardMenu::Appear() {
    FadeToOpaque(*underline_);
    AppearAll(buttons_);
}

void HorizontalLeaderboardMenu::Desappear() {
    FadeToClear(*underline_);
    DesappearAll(buttons_);
}

}  // namespace Tavro::UI::Leaderboard
