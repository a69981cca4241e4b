/*
 * Turns a reward's state into elements laid over its tile, and into the text of its hint. Set
 * clears what the last state left and then fills only the fields that the new state uses, so a
 * null field means that this state has no such element. What it adds becomes visible in Set itself
 * when the tile is already shown, or else in a later Appear.
 */
#include "screens/rewards/stages/stage_state_look.h"

#include "framework/localization.h"
#include "game_ui/buttons/notice_mark.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/label_edge.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr float kTakenMarkScale = 1.6f;
/// The taken tint's opacity when it is set on a shown tile, and when the tile appears.
constexpr float kTakenTintAtOnce = 0.25f;
// Appear brings whichever tint exists to this value, the yellow one of a waiting reward as well as
// the green one.
constexpr float kTintAppeared = 0.15f;
constexpr Rgba kPickUpTop{1, 0.9765f, 0.7137f, 1};
constexpr Rgba kPickUpBottom{0.8392f, 0.7804f, 0, 1};

// Both tints share this panel art and differ only in name and style.
Ref<Panel> AddTint(Element& tile, std::string_view name, std::string_view style) {
    return tile.Add<Panel>({name, style}, ScreenHeight(0.0074074073f), Atlas::Get("main")["canvas.simple"],
                           8);
}

}  // namespace

// The fields must be empty afterwards: Appear tests stateColorHighligth_, and each state fills
// only some of the five.
void StageStateLook::ClearState() {
    Element::Release(availableLabel_);
    Element::Release(takenMark_);
    Element::Release(stateColorHighligth_);
    Element::Release(availableGlow_);
    Element::Release(attentionMark_);
}

void StageStateLook::Set(RewardStageState state, bool attentionMark, bool appeared) {
    // Comes before any Add, or a taken tile's check mark would stay beside the elements of the
    // next state.
    ClearState();
    switch (state) {
        case RewardStageState::Taked:
            takenMark_ =
                tile_.Add<TexturedRect>({"takenMark", styles_.takenMark},
                                        Atlas::Get("season")["battlepass.reward.mark"] * kTakenMarkScale);
            stateColorHighligth_ = AddTint(tile_, styles_.takenTintName, styles_.takenTint);
            if (appeared) {
                takenMark_->SetOpacity(1);
                stateColorHighligth_->SetOpacity(kTakenTintAtOnce);
            }
            break;
        case RewardStageState::Available:
            if (attentionMark) {
                attentionMark_ = tile_.Add<AttentionMark>({{}, "t:-0.01sh;r:-0.01sh;z-index:50;"});
            }
            availableLabel_ = tile_.Add<Label>({"availableLabel", styles_.availableLabel},
                                               ScreenHeight(0.034f), TextAlign::center);
            availableLabel_->SetTextByID("pathofchampion.pickup");
            availableLabel_->SetColorFilling(kPickUpTop, kPickUpBottom);
            // The tile's art, rays and yellow tint run behind the claim: a card's picture comes up to it.
            EdgeOnArt(*availableLabel_);
            // The glow reaches beyond the tile.
            availableGlow_ =
                tile_.Add<Panel>({"takenGreen", "m:0sh;c:0sh;w:0.272sh;h:0.31sh;z-index:9;color:#fff0;"},
                                 ScreenHeight(0.04537037f), Atlas::Get("main")["path.reward.glow"], 49);
            availableGlow_->SetOuter();
            stateColorHighligth_ = AddTint(tile_, "stateColorHighligth",
                                           "m:0sh;c:0sh;size:100%;pc:0.003#sh;z-index:10;color:#FFFF0000;");
            if (appeared) {
                availableLabel_->SetOpacity(1);
            }
            break;
        case RewardStageState::Locked: break;
    }
}

// The tint is faded apart from the rest because it stops short of full opacity. A tile that was
// set to taken while shown has its tint at 0.25, and the next Appear takes it to 0.15.
void StageStateLook::Appear() {
    AppearAll(availableLabel_, takenMark_, availableGlow_, attentionMark_);
    if (stateColorHighligth_) {
        stateColorHighligth_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kTintAppeared));
    }
}

void StageStateLook::Desappear() {
    DesappearAll(availableLabel_, takenMark_, stateColorHighligth_, availableGlow_, attentionMark_);
}

std::string StageHintText(RewardStageState state, const std::string& lockedText) {
    switch (state) {
        case RewardStageState::Taked: return Localization::GetString("stages.reward.taken");
        case RewardStageState::Available: return Localization::GetString("stages.reward.available");
        case RewardStageState::Locked: return lockedText;
    }
    // Reached only by a value outside the three states, as the switch has no default.
    return {};
}

}  // namespace Tavro::UI
