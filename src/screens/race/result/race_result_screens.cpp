/*
 * Builds the whole result screen in one constructor pass, then lets a timed sequence reveal it.
 * `Create` picks the subclass from the ended state's id, and a subclass adds two things: the
 * `Figures` flags it passes up and its own `CloseResult`. Car pictures are rendered first because
 * the racer cards take them, and the row labels must exist before `SetResults` fills them. The
 * next button ends in `CloseResult`, which either pops the race environment or fades this content
 * and puts a reward screen over it.
 */
#include "screens/race/result/race_result_screens.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "framework/action_sequence.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/icons/car_renderers.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "race/client/race_state.h"
#include "race/match/match_data.h"
#include "race/match/solo_player_reward.h"
#include "screens/race/result/player_info_blocks.h"
#include "screens/race/result/race_reward_screens.h"
#include "screens/race/result/result_figures.h"
#include "ui/environment.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Result {
namespace {

/// The car pictures, in pixels, on the colour of the window that the blocks stand on. A picture is wider than
/// its card, so the camera stands back until the longest car keeps clear of the card's edges.
const IconRenderParams kCarIconParams{600, 300, {0.0039f, 0.1294f, 0.1608f, 0}, 1.2f};

constexpr Rgba kScreenDarkening(0, 0, 0, 0.6f);
// The same grey as the `#94949400` that the titles start with (0x94 is 148, and 148 / 255 is
// 0.5804), so the animation changes only their opacity. Change both together.
constexpr Rgba kTitleColor(0.5804f, 0.5804f, 0.5804f, 1);
/// Where the figures end up, in screen heights from the middle: 0.13 nearer the titles than they start.
constexpr float kFigureCentre = 0.42f;
constexpr float kVsSeconds = 0.5f;

// `name` is the prefix of the row's widget names, and `middle` is the height shared by the title
// and both figures, in screen heights.
struct RowLook {
    std::string_view name;
    std::string_view titleKey;
    float middle;
};

// `SetResults` and `ShowAnimation` address the rows by index, so this order has to match theirs,
// or figures land under the wrong title. Rows are 0.085 apart.
constexpr std::array<RowLook, 3> kRows{{
    {"finishSpeed", "race.ending.title.finishSpeed", 0.058f},
    {"acTimeTo60", "race.ending.title.accel60", 0.143f},
    {"acTimeTo100", "race.ending.title.accel100", 0.228f},
}};

// Draws the car once and hands back the picture. The texture is taken over before the renderer is
// removed, as it has to outlast it: the cards go on showing it, and `RaceResultScreen::Remove`
// disposes of it.
Ref<Engine::Texture> RenderCarIcon(Car& car) {
    CarSkin& skin = car.GetSkin();
    skin.Configure({.loadPilot = false, .steerEnabled = true}).ResetEffects();
    const Ref<InstantCarRenderer> renderer = Make<InstantCarRenderer>(skin, OnScreen(kCarIconParams));
    renderer->TakeTextureControll();
    Ref<Engine::Texture> icon = renderer->icon.value();
    renderer->Remove();
    return icon;
}

// A null label is skipped, so `SetResults` can fill both columns without asking whether the
// opponent's was made.
void ShowFigure(Label* label, const std::string& text, FigureState state) {
    if (label) {
        label->SetText(text);
        label->SetColorFilling(FillOf(state));
    }
}

void FadeLabel(const Ref<Label>& label) {
    if (label) {
        label->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(kClearWhite));
    }
}

}  // namespace

// Reads the id through `race.ending`, which must be set.
Ref<RaceResultScreen> RaceResultScreen::Create(const EndedRace& race) {
    switch (race.ending->id) {
        case RaceStateID::ended_mmr: return Make<MMR_RaseResult>(race);
        case RaceStateID::ended_simple: return Make<Simple_RaseResult>(race);
        case RaceStateID::ended_custom: return Make<Custom_RaseResult>(race);
        case RaceStateID::ended_testing: return Make<TestRace_RaseResult>(race);
        default: break;
    }
    throw std::invalid_argument(fmt::format("No result screen for the state {}", EnumName(race.ending->id)));
}

// The order matters. Icons come before the cards that receive them, labels before the results
// written into them, and the animation last, when all that it moves exists.
RaceResultScreen::RaceResultScreen(EndedRace race, Figures figures) : race_(std::move(race)) {
    BaseInits();
    RenderCarIcons();
    CreatePlayersCards();
    ShowBlocks();
    // The owner is held weakly; if the environment has already gone, no back key action is
    // registered.
    if (Environment* owner = race_.owner.get()) {
        owner->PushEscapeAction({this, &RaceResultScreen::EscapeAction});
    }
    CreateBaseComponents(figures.opponent);
    SetResults(figures.neutral);
    ShowAnimation();
}

// Starts fully transparent, and `ShowAnimation` darkens it from there.
void RaceResultScreen::BaseInits() {
    SetName("RaseResult").Style("width:100%;height:100%;color:#0000;z-index:300;").AppendToRoot();
}

// A missing car leaves its icon null, and the card is then made with that null texture.
void RaceResultScreen::RenderCarIcons() {
    if (race_.playerCar) {
        playerCarIcon_ = RenderCarIcon(*race_.playerCar);
    }
    if (race_.opponentCar) {
        opponentCarIcon_ = RenderCarIcon(*race_.opponentCar);
    }
}

void RaceResultScreen::CreatePlayersCards() {
    const MatchData& match = *race_.match;
    playerInfoBlock_ = Make<PlayerInfoBlock>(playerCarIcon_);
    playerInfoBlock_->SetClaimData(match.PlayerClaim).Style("middle:-0.227sh;center:-0.48sh;");
    Append(*playerInfoBlock_);
    playerInfoBlock_->SetRaceData(race_.ending->playerResult());
    // Returning here leaves the opponent's card and both versus widgets null, which is why
    // `ShowBlocks` and `HideRaceResult` test them first.
    if (match.SoloRace || !match.OpponentClaim) {
        return;
    }
    opponentInfoBlock_ = Make<OpponentInfoBlock>(opponentCarIcon_);
    opponentInfoBlock_->SetClaimData(*match.OpponentClaim).Style("middle:-0.227sh;center:0.48sh;");
    Append(*opponentInfoBlock_);
    opponentInfoBlock_->SetRaceData(race_.ending->opponentResult());
    // The mark is split in two: the holder carries the scale and the icon inside it carries the
    // colour.
    VS_icon_holder_ = Add<Rect>({"VS_icon_holder", "width:1px;height:1px;center:0sh;middle:-0.28sh;"});
    VS_icon_ = VS_icon_holder_->Add<TexturedRect>({"VS_icon", "center:0sh;middle:0sh;color:#fff0;"},
                                                  Atlas::Get("main")["lobby.vs"]);
    VS_icon_->SetOuter();
}

void RaceResultScreen::ShowBlocks() {
    playerInfoBlock_->ShowAnimation();
    if (opponentInfoBlock_) {
        opponentInfoBlock_->ShowAnimation();
    }
    // The mark shrinks from double size to its own while it fades in.
    if (VS_icon_holder_) {
        VS_icon_holder_->SetScale(Vector2(2)).Animate(kVsSeconds, Anim::Scale(Vector2(1)));
        VS_icon_->Animate(kVsSeconds, Anim::Color(kWhite));
    }
}

// Builds each row transparent, with the figures outside their final places. Labels are 0.4 wide,
// so the title spans -0.2 to 0.2. Once in place at -0.42, the player's right-aligned figure ends
// at -0.22, and the opponent's left-aligned one starts at 0.22, which leaves a gap of 0.02 on each
// side.
void RaceResultScreen::CreateBaseComponents(bool opponentFigures) {
    const auto figure = [this](std::string_view name, std::string_view place, float middle, TextAlign align) {
        return Add<Label>({name, fmt::format("width:0.4sh;middle:{}sh;{};color:#fff0;", middle, place)},
                          ScreenHeight(0.051f), align, TextVAlign::top);
    };
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const RowLook& look = kRows[i];
        Row& row = rows_[i];
        row.title =
            Add<Label>({fmt::format("{}_label", look.name),
                        fmt::format("width:0.4sh;middle:{}sh;center:0sh;color:#94949400;", look.middle)},
                       ScreenHeight(0.051f), TextAlign::center, TextVAlign::top);
        row.title->SetMultyline(false).SetTextByID(look.titleKey);
        row.player =
            figure(fmt::format("{}_plValue", look.name), "center:-0.55sh", look.middle, TextAlign::right);
        if (opponentFigures) {
            row.opponent =
                figure(fmt::format("{}_opValue", look.name), "center:0.55sh", look.middle, TextAlign::left);
        }
    }
    buttonNEXT_ = Add<LabelButton>({"buttonNEXT", "w:0.445sh;h:0.154sh;c:0sh;b:0.037sh;z-index:10;"},
                                   ButtonStyles::BlueButton(), 0.039f, "button.next", true);
    // `CloseResult` is virtual, so a tap runs the version of the actual kind of screen.
    buttonNEXT_->SetAction({this, &RaceResultScreen::CloseResult}, true);
    buttonNEXT_->Hide();
}

// Writes texts and colours into labels that are still transparent. The opponent's result is read
// for every kind of race, even where its column is missing.
void RaceResultScreen::SetResults(bool neutral) {
    const RaceResult& player = race_.ending->playerResult();
    const RaceResult& opponent = race_.ending->opponentResult();
    // With `neutral` set the comparison is dropped and both sides get the tie colours; the texts
    // stay the same.
    const auto state = [neutral](std::pair<FigureState, FigureState> compared) {
        return neutral ? std::pair(FigureState::neutral, FigureState::neutral) : compared;
    };
    const auto speeds = state(CompareSpeeds(player.finishSpeed, opponent.finishSpeed));
    ShowFigure(rows_[0].player.get(), SpeedText(player.finishSpeed), speeds.first);
    ShowFigure(rows_[0].opponent.get(), SpeedText(opponent.finishSpeed), speeds.second);
    const auto to60 = state(CompareTimes(player.to60, opponent.to60));
    ShowFigure(rows_[1].player.get(), TimeText(player.to60), to60.first);
    ShowFigure(rows_[1].opponent.get(), TimeText(opponent.to60), to60.second);
    const auto to100 = state(CompareTimes(player.to100, opponent.to100));
    ShowFigure(rows_[2].player.get(), TimeText(player.to100), to100.first);
    ShowFigure(rows_[2].opponent.get(), TimeText(opponent.to100), to100.second);
}

// Each delay counts from the step before it, so the rows start at 1.1, 1.3 and 1.5 seconds and the
// button comes at 1.9, which is `kButtonDelay`. The last row, 0.3 long, has settled by 1.8. Keep
// the constant equal to the sum when a delay changes.
void RaceResultScreen::ShowAnimation() {
    Animate(0.2f, Anim::Color(kScreenDarkening));
    Make<ActionSequence>()
        ->Add(1.1f, {this, [this] { ShowRow(rows_[0]); }})
        .Add(0.2f, {this, [this] { ShowRow(rows_[1]); }})
        .Add(0.2f, {this, [this] { ShowRow(rows_[2]); }})
        .Add(0.4f, {this, &RaceResultScreen::ShowButton});
}

void RaceResultScreen::ShowRow(const Row& row) {
    row.title->Animate(strShowDuration, Anim::Color(kTitleColor));
    // White here only brings the opacity up; the win, lose or tie look comes from the filling that
    // `ShowFigure` set.
    row.player->Animate(strShowDuration, Anim::Color(kWhite), Anim::Center(-kFigureCentre));
    if (row.opponent) {
        row.opponent->Animate(strShowDuration, Anim::Color(kWhite), Anim::Center(kFigureCentre));
    }
}

// The back key is unlocked together with the button, so neither can cut the reveal short.
void RaceResultScreen::ShowButton() {
    buttonNEXT_->Show();
    buttonNEXT_->Appear();
    EnableEscape();
}

// Leaves directly and not through `CloseResult`, so pressing back before the next button skips the
// reward screen. The result is false whether or not it left.
bool RaceResultScreen::EscapeAction() {
    if (escapeEnabled_) {
        Environment::PopCurrentEnvironment(race_.owner.get());
    }
    return false;
}

// Only fades or hides the content. The screen object and its dark background stay under the reward
// screen, and so does the back key action.
void RaceResultScreen::HideRaceResult() {
    playerInfoBlock_->Desappear();
    if (opponentInfoBlock_) {
        opponentInfoBlock_->Desappear();
    }
    if (VS_icon_) {
        VS_icon_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(kClearWhite));
    }
    for (const Row& row : rows_) {
        FadeLabel(row.title);
        FadeLabel(row.player);
        FadeLabel(row.opponent);
    }
    buttonNEXT_->Hide();
}

// The screen goes before the pictures that its cards draw.
void RaceResultScreen::Remove() {
    TexturedRect::Remove();
    // Goes through pointers to the members, so that the members themselves are cleared and not
    // copies of them.
    for (Ref<Engine::Texture>* icon : {&playerCarIcon_, &opponentCarIcon_}) {
        if (icon->inPlay()) {
            (*icon)->Remove();
        }
        *icon = nullptr;
    }
}

// Each `CloseResult` calls this first: a second tap would otherwise leave twice or open a second
// reward screen.
void RaceResultScreen::ClearButton() {
    buttonNEXT_->SetAction({});
}

void RaceResultScreen::Leave() {
    Environment::PopCurrentEnvironment(race_.owner.get());
}

// The reward screen is already built and its timers are running when it arrives here, so the fade
// of the results overlaps its opening. The member keeps hold of it.
void RaceResultScreen::OpenReward(Ref<RaceRewardScreen> screen) {
    HideRaceResult();
    raseRewardWindow_ = std::move(screen);
}

MMR_RaseResult::MMR_RaseResult(const EndedRace& race)
    : RaceResultScreen(race, {.opponent = true, .neutral = false}) {}

// Only `isWinner` decides. A winner sees the reward screen even if the reward holds neither silver
// nor a chest.
void MMR_RaseResult::CloseResult() {
    ClearButton();
    if (!race_.ending->raceReward().isWinner) {
        Leave();
        return;
    }
    OpenReward(Make<RaceReward_Old>(race_));
}

Simple_RaseResult::Simple_RaseResult(const EndedRace& race)
    : RaceResultScreen(race, {.opponent = true, .neutral = false}) {}

void Simple_RaseResult::CloseResult() {
    ClearButton();
    Leave();
}

// `SoloRace` sets both flags in opposite ways: a solo race has no opponent column and neutral
// colours, any other has two columns that are compared.
Custom_RaseResult::Custom_RaseResult(const EndedRace& race)
    : RaceResultScreen(race, {.opponent = !race.match->SoloRace, .neutral = race.match->SoloRace}) {}

void Custom_RaseResult::CloseResult() {
    ClearButton();
    if (!CheckRewards()) {
        Leave();
    }
}

// Opens the reward screen itself when there is something to show. False, for no source or an empty
// list, tells the caller to leave the race instead.
bool Custom_RaseResult::CheckRewards() {
    if (!race_.rewardSource || race_.rewardSource->GetReward().empty()) {
        return false;
    }
    OpenReward(Make<RewardsListGUI>(race_, race_.rewardSource->GetReward()));
    return true;
}

// `opponent` removes only the column of figures; whether the opponent's card appears still depends
// on the match data.
TestRace_RaseResult::TestRace_RaseResult(const EndedRace& race)
    : RaceResultScreen(race, {.opponent = false, .neutral = true}) {}

void TestRace_RaseResult::CloseResult() {
    ClearButton();
    Leave();
}

}  // namespace Tavro::UI::Race::Result
