/*
 * Builds one arena's panel on the ladder and keeps its look in step with the player's arena.
 * ArenaBlock holds the canvas with emblem and title, a shadow and the card list below; Appear and
 * Desappear start their fades and record the direction in appeared_. A closed arena's emblem takes
 * no part in those fades: Update moves its silhouette step by step from appeared_ and status_.
 * ChangeStatus, bound to the player's arenaIndex, switches emblem and shadow between the two
 * manners, so status_ has to agree with the way the emblem is drawn.
 */
#include "screens/arena/arena_block.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "engine/time.h"
#include "framework/application.h"
#include "game/meta/chest_prefab.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/label_edge.h"
#include "screens/arena/arena_cards_block.h"
#include "screens/rewards/chest_windows/chest_info_window.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Arena {
namespace {

// The colour that the label's style below gives as #FFF794 (0.9686 of 255 is F7, 0.5804 is 94), so
// a fade moves only the alpha. Change both together.
constexpr Rgba kRewardLabelColor{1, 0.9686f, 0.5804f, 1};
constexpr Rgba kSilhouette{0.24f, 0.6f, 0.75f, 0.85f};
constexpr float kShadowOpacity = 0.4f;
/// The silhouette's upper bound sweeps from hidden to shown within about a fade.
constexpr float kSilhouetteSpeed = 10 / 0.15f;
constexpr float kNameSize = 0.04f;
/// The silver of the name, ending in a lighter blue than the coins' so that it still reads in shadow.
constexpr Rgba kNameTop{0.8275f, 0.902f, 0.9255f, 1};
constexpr Rgba kNameBottom{0.4863f, 0.7843f, 0.8784f, 1};
/// The width that a name has between the plate's cap and the rating icon, in screen heights.
constexpr float kNameRoom = 0.19f;

AtlasSprite ArenaIcon(int index) {
    return Atlas::Get("arena")[fmt::format("arena.icon.{}", index)];
}

}  // namespace

ArenaDividingLine::ArenaDividingLine() : TexturedRect(Atlas::Get("arena")["arena.dividing.line"]) {
    SetName("ArenaDividingLine");
}

InfoButton::InfoButton() : LabelButton(ButtonStyles::BlueButton(), 0.03f, "i", false) {
    SetName("InfoButton").Style("width:0.044sh;height:0.044sh;");
}

// Both arguments must count arenas from the same base. With the player in arena 3, arena 2 is
// passed, 3 is current and 4 is closed.
ArenaStatus GetCurrentStatus(int currentArena, int arenaIndex) {
    if (arenaIndex == currentArena) {
        return ArenaStatus::current;
    }
    return arenaIndex < currentArena ? ArenaStatus::passed : ArenaStatus::closed;
}

ArenaTitleBlock::ArenaTitleBlock(const ArenaInfo& arenaInfo)
    : StretchHorizontal(ScreenHeight(0.1074074f), Atlas::Get("arena")["arena.title.back"], 116),
      arenaInfo_(arenaInfo),
      nameSize_(kNameSize) {
    SetName("ArenaTitleBlock").Style("width:0.4287sh;color:#fff0;");
    ratingIcon_ = Add<TexturedRect>({"ratingIcon", "middle:0sh;center:0.04sh;color:#fff0;"},
                                    Atlas::Get("main")["rating.icon.large"]);
    arenaName_ = Add<Label>({"arenaName", "top:0.07sh;center:-0.08sh;width:100%;z-index:10;color:#fff0;"},
                            ScreenHeight(kNameSize), TextAlign::center);
    arenaName_->SetColorFilling(kNameTop, kNameBottom);
    // An arena passed or still closed lies in shadow, and its name with it.
    EdgeOnArt(*arenaName_);
    // Hooked up before the text is set, so that it is in place for the first name as for later
    // ones.
    arenaName_->OnTextRebuild({this, &ArenaTitleBlock::FitName});
    arenaName_->SetTextByID(fmt::format("arena.name.{}", arenaInfo.index));
    arenaRating_ = Add<Label>({"arenaRating", "top:0.07sh;center:0.11sh;width:100%;z-index:10;color:#fff0;"},
                              ScreenHeight(0.04f), TextAlign::center);
    arenaRating_->SetText(fmt::format("{}+", arenaInfo.minRating));
}

// A long name, as some languages have, is set smaller rather than run under the icon; a shorter one after a
// change of language grows back.
void ArenaTitleBlock::FitName() {
    // The measured width belongs to the text at nameSize_ and grows in proportion to it, so
    // nameSize_ * kNameRoom / width is the size that just fills the room. A name 0.25 wide at 0.04
    // gets 0.04 * 0.19 / 0.25 = 0.0304; a short one comes out above 0.04 and is capped there.
    const float width = arenaName_->calculatedSize().x / GUI::screenHeight();
    // Without a laid-out width there is no ratio to take, and the division below would be by zero.
    if (width <= 0) {
        return;
    }
    const float size = std::min(kNameSize, nameSize_ * kNameRoom / width);
    // A resize that leads back here must come to rest, so differences of up to a hundredth of the
    // full size, 0.0004, are ignored.
    if (std::abs(size - nameSize_) > kNameSize / 100) {
        nameSize_ = size;
        // The label is still laying out, and would forget a change made now.
        Application::ExecuteAfterUpdate({this, [this] { arenaName_->SetFontSize(ScreenHeight(nameSize_)); }});
    }
}

void ArenaTitleBlock::Appear() {
    TintIn(*this);
    TintIn(*ratingIcon_);
    TintIn(*arenaName_);
    TintIn(*arenaRating_);
}

void ArenaTitleBlock::Desappear() {
    TintOut(*this);
    TintOut(*ratingIcon_);
    TintOut(*arenaName_);
    TintOut(*arenaRating_);
}

ArenaBlock::ArenaBlock(const ArenaInfo& arenaInfo)
    : arenaInfo_(arenaInfo), status_(GetCurrentStatus(Player().Common->arenaIndex.value(), arenaInfo.index)) {
    SetName("ArenaBlock").Style("width:0.8sh;height:0.9sh;");
    const Atlas& arena = Atlas::Get("arena");
    canvas_ = Add<Panel>({"canvas", "width:0.77sh;height:0.346sh;top:0sh;center:0sh;color:#fff0;"},
                         ScreenHeight(0.0185185f), arena["arena.canvas"], 20);
    shadow_ = Add<Panel>({"canvas", "width:0.77sh;height:0.346sh;top:0sh;center:0sh;z-index:20;opacity:0;"},
                         ScreenHeight(0.0185185f), arena["arena.shadow"], 20);
    rewardInfoButton_ = canvas_->Add<Buttons::SpriteButton>(
        {"rewardInfoButton", "right:0.027sh;top:0.027sh;z-index:21;"}, ButtonStyles::SmallInfoButton(),
        HoveringType::sizeAndColor, 1.0f);
    rewardInfoButton_->SetAction({this, &ArenaBlock::InfoButtonAction});
    rewardLabel_ = canvas_->Add<Label>(
        {"rewardLabel", "right:0.092sh;top:0.024sh;width:100%;z-index:5;color:#FFF79400;"},
        ScreenHeight(0.038f), TextAlign::right);
    rewardLabel_->SetTextByID("arena.label.reward");
    arenaIcon_ = canvas_->Add<TexturedRect>({"arenaIcon", "middle:0.005sh;center:-0.195sh;"},
                                            ArenaIcon(arenaInfo.index));
    // There are two ways to start unseen: a closed arena's emblem is a silhouette with its bound
    // at maxhide, any other has zero opacity. Update brings in the first, Appear the second.
    if (status_ == ArenaStatus::closed) {
        SetSilhouette(maxhide);
    } else {
        arenaIcon_->SetOpacity(0);
    }
    arenaTitleBlock_ = canvas_->Add<ArenaTitleBlock>({{}, "middle:0sh;right:0.003sh;"}, arenaInfo);
    rewardsBlock_ = Add<ArenaCardsBlock>({{}, "top:0.36sh;center:0sh;"}, arenaInfo.index);
    // Bound last, because the handler works on shadow_ and arenaIcon_, which must exist by then.
    Player().Common->arenaIndex.BindObserver(this, &ArenaBlock::ChangeStatus);
}

// Draws the emblem as a tinted shape whose alpha runs through a smooth step from min to
// upperBound. The higher the bound, the fainter the shape: an alpha of 1 lies halfway at maxShow
// and yields 0.5, but only 0.5 / 10.5 of the way at maxhide, which yields about 0.007.
void ArenaBlock::SetSilhouette(float upperBound) {
    arenaIcon_->Render_Tint(RMode_TintColor::overlay).Render_Correction(RMode_Correction::alphaSmoothStep);
    arenaIcon_->SetColor(kSilhouette);
    arenaIcon_->SetAlphaSmoothStep(min, upperBound);
}

void ArenaBlock::Update() {
    Rect::Update();
    OverlayedIconOpacityUpdate();
}

// Moves the silhouette's bound toward maxShow or maxhide as appeared_ says. At 60 updates a second
// a step is about 1.11, so the 9.5 between 11 and 1.5 takes nine of them. A change of direction
// midway carries on from the present value.
void ArenaBlock::OverlayedIconOpacityUpdate() {
    if (status_ != ArenaStatus::closed) {
        return;
    }
    const float step = Engine::Time::deltaTime() * kSilhouetteSpeed;
    if (appeared_ && arenaIconShowProgress_ > maxShow) {
        // Clamped, so that a long frame lands on the bound instead of passing it.
        arenaIconShowProgress_ = std::max(maxShow, arenaIconShowProgress_ - step);
    } else if (!appeared_ && arenaIconShowProgress_ < maxhide) {
        arenaIconShowProgress_ = std::min(maxhide, arenaIconShowProgress_ + step);
    } else {
        return;
    }
    arenaIcon_->SetAlphaSmoothStep(min, arenaIconShowProgress_);
}

// The strip keeps its layout: only the shadow and the emblem's look follow the new arena.
void ArenaBlock::ChangeStatus(int currentArena) {
    const ArenaStatus status = GetCurrentStatus(currentArena, arenaInfo_.index);
    // The player can change arena without altering this block's standing: a move from 3 to 4
    // leaves arena 1 passed.
    if (status == status_) {
        return;
    }
    // Through these tests status_ is still the old standing and status the new one, so each test
    // handles leaving or entering one state, and status_ must be assigned last. Going from closed
    // to current both lifts the shadow and ends the silhouette.
    if (status_ == ArenaStatus::current) {
        shadow_->Animate(kFadeSeconds, CurvePrefab::smoothStart,
                         Anim::Color(WithAlpha(kWhite, kShadowOpacity)));
    }
    if (status == ArenaStatus::current) {
        shadow_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(kClearWhite));
    }
    if (status_ == ArenaStatus::closed) {
        // Back to ordinary drawing. Update no longer touches the emblem once status_ is not
        // closed, so nothing else would undo the overlay and the smooth step.
        arenaIcon_->Render_Tint(RMode_TintColor::multiplay).Render_Correction(RMode_Correction::disabled);
        arenaIcon_->SetColor(kWhite);
    }
    if (status == ArenaStatus::closed) {
        // On show, the bound starts at 1, already below maxShow, so the silhouette stands at once
        // and Update leaves it alone. Off show it starts hidden and waits for Appear.
        arenaIconShowProgress_ = appeared_ ? 1 : maxhide;
        SetSilhouette(arenaIconShowProgress_);
    }
    status_ = status;
}

void ArenaBlock::Appear() {
    TintIn(*canvas_);
    arenaTitleBlock_->Appear();
    rewardInfoButton_->Appear();
    TintIn(*rewardLabel_, kRewardLabelColor);
    // A silhouette is not faded by opacity; setting appeared_ below is what brings it in.
    if (status_ != ArenaStatus::closed) {
        arenaIcon_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kDisabledAlpha));
    }
    if (status_ != ArenaStatus::current) {
        shadow_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kShadowOpacity));
    }
    rewardsBlock_->Appear();
    appeared_ = true;
}

void ArenaBlock::Desappear() {
    TintOut(*canvas_);
    arenaTitleBlock_->Desappear();
    rewardInfoButton_->Desappear();
    TintOut(*rewardLabel_, WithAlpha(kRewardLabelColor, 0));
    if (status_ != ArenaStatus::closed) {
        arenaIcon_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
    if (status_ != ArenaStatus::current) {
        shadow_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
    rewardsBlock_->Desappear();
    appeared_ = false;
}

void ArenaBlock::InfoButtonAction() {
    std::vector<ChestDescription> chests;
    // Arena 1 lists a single newbie chest. Any other lists five types, each paired with the
    // arena's number, so arena 3 gives five entries with a 3.
    if (arenaInfo_.index == 1) {
        chests.emplace_back(ChestType::newbie, 1);
    } else {
        for (const ChestType type : {ChestType::random_regular, ChestType::random_rare, ChestType::shop_small,
                                     ChestType::shop_medium, ChestType::shop_huge}) {
            chests.emplace_back(type, arenaInfo_.index);
        }
    }
    Make<ChestInfoWindow>(std::move(chests));
}

}  // namespace Tavro::UI::Arena
