/*
 * Shows a pool's championships as tappable tiles that follow their own status on server time. The
 * section places the tiles in a grid of two rows and gives them the action that opens a
 * championship's screen. A tile picks its status at construction; `Update` then counts down, and
 * on expiry the status is picked again, which may start the next countdown. The entrant count
 * comes separately, through an observer that is dropped when the tile is removed.
 */
#include "screens/championships/pool_section.h"

#include <fmt/core.h>

#include "commands/meta/championship.h"
#include "core/enum_names.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/widgets/scroll_bars.h"
#include "screens/championships/car_selection.h"
#include "screens/championships/championship_screen.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Events {
namespace {

constexpr Rgba kTileBorder{0.5608f, 0.7647f, 1, 1};
constexpr Rgba kTileBack{0, 0, 0, 1};
constexpr Rgba kTitleTop{0.8275f, 0.902f, 0.9255f, 1};
constexpr Rgba kTitleBottom{0, 0.7176f, 0.9569f, 1};
/// Past six tiles the list scrolls, and shows it.
constexpr std::size_t kTilesWithoutBar = 6;

std::string DistanceKey(RaceLength length) {
    switch (length) {
        case RaceLength::quarter:
        case RaceLength::half:
        case RaceLength::mile:
        case RaceLength::eighth: return "track.distance." + EnumName(length);
    }
    return {};
}

}  // namespace

// The parts must exist before `SetStatus`, which writes to the status label and adds the timer and
// entrant labels when the championship isn't over.
ChampItemButton::ChampItemButton(Championship& championship)
    : SimpleItemCanvas(0.264f, 0.302f, kTileBorder, kTileBack), champ_(championship) {
    SetName("ChampItemButton");
    buttonController_ = Make<ButtonController>(*this, HoveringType::sizeOnly, false);
    buttonController_->SetAction({this, &ChampItemButton::Tapped});
    Own(*buttonController_);
    CreateComponents();
    SetStatus();
}

// The panels, labels and picture made here start transparent, by zero opacity or a colour with
// zero alpha. A part added here also belongs in the lists of `Appear` and `Desappear`, or it is
// left out of both.
void ChampItemButton::CreateComponents() {
    const Atlas& cards = Atlas::Get("cards");
    const Atlas& events = Atlas::Get("events");
    nameLabelBack_ = Add<Panel>(
        {"nameLabelBack", "w:100%;h:0.056sh;t:0sh;c:0sh;pc:0.002,0.003#sh;color:#0F355600;z-index:5;"},
        ScreenHeight(0.0096f), cards["card.detail.nameback"], 10);
    nameLabel_ = nameLabelBack_->Add<Label>({"nameLabel", "t:0.006sh;w:100%;opacity:0;"},
                                            ScreenHeight(0.036f), TextAlign::center);
    nameLabel_->SetColorFilling(kTitleTop, kTitleBottom);
    nameLabel_->SetTextByID("events.champs.type.drag");
    typeLabelBack_ = Add<Panel>(
        {"typeLabelBack", "w:100%;h:0.045sh;b:0sh;c:0sh;pc:0.002,0.003#sh;color:#0F355600;z-index:5;"},
        ScreenHeight(0.0096f), cards["card.detail.labelback"], 10);
    typeLabel_ = typeLabelBack_->Add<Label>({"typeLabel", "t:0sh;w:100%;color:#39C2EB00;"},
                                            ScreenHeight(0.034f), TextAlign::center);
    if (const std::string key = DistanceKey(champ_->raceInfo.length); !key.empty()) {
        typeLabel_->SetTextByID(key);
    }
    statusLabel_ = Add<Label>({"statusLabel", "m:0.025sh;w:100%;color:#39C2EB00;z-index:6;"},
                              ScreenHeight(0.038f), TextAlign::center);
    statusLabel_->SetTextByID("events.champs.status.ended");
    carClassIcon_ = Add<CarClassIcon>({"", "m:-0.047sh;c:0sh;z-index:6;"}, champ_->carClass, 1.0f);
    backImage_ = Add<TexturedRect>({"backImage", "t:0.038sh;c:0sh;z-index:4;opacity:0;"},
                                   events["champs.image.drag.small"]);
}

void ChampItemButton::SetAction(ChampAction action) {
    action_ = std::move(action);
}

void ChampItemButton::Tapped() {
    action_(*champ_);
}

// The start belongs to the running phase and the end to the finished one. With a start of 1000 and
// an end of 4600, 999 counts down to the start, 1000 to 4599 count down to the end, and 4600 shows
// the ended text.
void ChampItemButton::SetStatus() {
    const int now = Application::serverTime();
    if (now < champ_->startTime) {
        ShowParticipants();
        SetTimer("events.champs.status.startsin", champ_->startTime);
    } else if (now >= champ_->endTime()) {
        if (participantsLabel_) {
            participantsLabel_->Hide();
        }
        if (timerLabel_) {
            timerLabel_->Hide();
        }
        statusLabel_->SetTextByID("events.champs.status.ended");
        statusLabel_->Middle(ScreenHeight(0.02f));
        statusLabel_->SetFontSize(ScreenHeight(0.038f));
    } else {
        ShowParticipants();
        SetTimer("events.champs.status.finishedin", champ_->endTime());
    }
}

// Called for the waiting and the running phase alike; the early return keeps the label and its
// observer single when one turns into the other.
void ChampItemButton::ShowParticipants() {
    if (participantsLabel_) {
        return;
    }
    participantsLabel_ =
        Add<IconedLabel>({"participantsLabel", "size:0sh;c:0.088sh;m:-0.075sh;z-index:7;opacity:0;"},
                         Atlas::Get("events")["participants.icon"] * 1.1f, 0.011f, 0.01f,
                         ScreenHeight(0.044f), TextAlign::center, TextVAlign::middle);
    champ_->participantsCount.BindObserver(this, &ChampItemButton::ParticipantsChanged);
    // A label made after `Appear` has run missed that call's list and must appear by itself; at
    // construction it waits for `Appear`.
    if (appeared_) {
        participantsLabel_->Appear();
    }
}

void ChampItemButton::ParticipantsChanged(const int& count) {
    participantsLabel_->SetIconedText(fmt::format("<icon> {}", count));
}

// The label is made once and reused for the second countdown. It must exist before `StartTimer`,
// as `Update` writes to it.
void ChampItemButton::SetTimer(std::string_view statusKey, int time) {
    statusLabel_->SetTextByID(statusKey);
    statusLabel_->Middle(ScreenHeight(0.03f));
    statusLabel_->SetFontSize(ScreenHeight(0.03f));
    if (!timerLabel_) {
        timerLabel_ = Add<IconedLabel>({"timerLabel", "m:0.065sh;w:100%;z-index:6;opacity:0;"},
                                       Atlas::Get("main")["icon.timer"], -0.001f, ScreenHeight(0.026f),
                                       TextAlign::center);
        if (appeared_) {
            timerLabel_->Appear();
        }
    }
    StartTimer(time);
}

void ChampItemButton::StartTimer(int expireTime) {
    expireTime_ = expireTime;
    runTimer_ = true;
}

void ChampItemButton::Update() {
    SimpleItemCanvas::Update();
    if (!runTimer_ || removed()) {
        return;
    }
    const int remaining = expireTime_ - Application::serverTime();
    // The text is rebuilt only when the remaining time has changed. With an expiry of 500, server
    // time 440 gives 60, and further updates at 440 stop here.
    if (remaining == deltaTime_) {
        return;
    }
    deltaTime_ = remaining;
    if (remaining > 0) {
        timerLabel_->SetIconedText("<icon> " + ExpireTimer::GetOpenTime(remaining, false));
        return;
    }
    // Both are reset before `SetStatus`, which may start the next countdown; clearing `runTimer_`
    // afterwards would stop it at once. A tile whose start has come thus goes on to count down to
    // its end.
    deltaTime_ = 0;
    runTimer_ = false;
    SetStatus();
}

void ChampItemButton::Appear() {
    appeared_ = true;
    SimpleItemCanvas::Appear();
    AppearAll(nameLabel_, typeLabel_, statusLabel_, nameLabelBack_, typeLabelBack_, backImage_,
              participantsLabel_, timerLabel_, carClassIcon_);
}

void ChampItemButton::Desappear() {
    appeared_ = false;
    SimpleItemCanvas::Desappear();
    DesappearAll(nameLabel_, typeLabel_, statusLabel_, nameLabelBack_, typeLabelBack_, backImage_,
                 participantsLabel_, timerLabel_, carClassIcon_);
}

void ChampItemButton::Remove() {
    SimpleItemCanvas::Remove();
    // The championship outlives the list's tiles when the list is built again.
    champ_->participantsCount.RemoveObserver(this, &ChampItemButton::ParticipantsChanged);
}

ChampionshipPoolSection::ChampionshipPoolSection(const std::vector<Ref<Championship>>& championships)
    : Canvas(1.5f, 0.8f, CanvasStyle::GradientCanvas), championship_(championships) {
    SetName("ChampionshipPoolSection");
    scrollingZone_ =
        Add<ScrollingZoneHorizontal>({"scrollingZone", "m:-0.023sh;c:0sh;w:1.13sh;h:0.65sh;z-index:5;"});
    for (const Ref<Championship>& each : championship_) {
        // A removed championship gets a tile only if it is activated. A skipped one still stays in
        // `championship_`, so indexes there need not match those of `champButtons_`.
        if (each->state.value() == ChampinshipState::removed && !each->isActivated()) {
            continue;
        }
        // Counts the tiles made, not the championships visited, so a skipped one leaves no gap. `k
        // / 2` is the column and `k % 2` the row: tiles 0 and 1 share left 0.015, and tile 5 gets
        // 0.015 + 2 * 0.28 = 0.575.
        const std::size_t k = champButtons_.size();
        const float left = 0.015f + kColumnStep * static_cast<float>(k / 2);
        const float middle = k % 2 == 0 ? -0.1555f : 0.157f;
        const Ref<ChampItemButton> tile = scrollingZone_->Add<ChampItemButton>(
            {"ChampItemButton", fmt::format("l:{}sh;m:{}sh;", left, middle)}, *each);
        tile->SetAction({this, &ChampionshipPoolSection::OpenChampSubSection});
        tile->Appear();
        champButtons_.push_back(tile);
    }
    const int tiles = static_cast<int>(champButtons_.size());
    // Rounds up, so an odd last tile gets a whole column. Seven tiles make 4 columns and 4 * 0.28
    // + 0.011 = 1.131 screen heights, just over the zone's 1.13; six make 3 columns and 0.851,
    // which fit without a bar.
    const int columns = tiles == 0 ? 1 : (tiles - 1) / 2 + 1;
    scrollingZone_->SetScrollingZoneSize((static_cast<float>(columns) * kColumnStep + 0.011f) *
                                         GUI::screenHeight());
    if (champButtons_.size() > kTilesWithoutBar) {
        scrollBar_ = Add<ScrollBarHorizontal>({"scrollBar", "m:0.31sh;c:0sh;z-index:20;"}, *scrollingZone_);
        scrollBar_->Appear();
    }
}

void ChampionshipPoolSection::OpenChampSubSection(Championship& championship) {
    ScreenManager::TryPush<ChampionshipScreen>(championship);
}

void ChampionshipPoolSection::Appear() {
    Canvas::Appear();
    AppearAll(champButtons_, scrollBar_);
}

void ChampionshipPoolSection::Desappear() {
    Canvas::Desappear();
    DesappearAll(champButtons_, scrollBar_);
}

}  // namespace Tavro::UI::Events
