/*
 * Turns a stage's reward into a single picture on a parent element. The constructor visits the
 * reward's variant and sets at most one of the three refs, with the styles, alignment and car
 * scale that its caller passes. The other methods need not know the kind: they work on whichever
 * ref is set, and with none set they show nothing.
 */
#include "screens/progression/career/stage_reward_view.h"

#include <fmt/core.h>

#include "game/meta/chest_prefab.h"
#include "game/rewards/reward.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/widgets/label_edge.h"
#include "screens/progression/career/event_tile.h"
#include "screens/rewards/car_cards.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Events {
namespace {

constexpr float kAmountSize = 0.047f;
constexpr float kIconOffset = -0.002f;
constexpr float kChestScale = 0.43f;
constexpr float kCardScale = 0.45f;
constexpr float kKeysScale = 0.825f;

}  // namespace

StageRewardView::StageRewardView(Element& parent, const std::optional<Reward>& reward,
                                 const StageRewardPlaces& places) {
    if (!reward) {
        return;
    }
    // Sets the member and also returns it, so that the branch can colour the text. A count of 250
    // reads as the number followed by the icon.
    const auto addAmount = [&](std::string_view name, const AtlasSprite& icon, int count) {
        amount = parent.Add<IconedLabel>({name, places.labelStyle}, icon, kIconOffset,
                                         ScreenHeight(kAmountSize), places.align);
        amount->SetIconedText(fmt::format("{}<icon>", count));
        EdgeOnArt(*amount);
        return amount;
    };
    const Atlas& main = Atlas::Get("main");
    std::visit(
        [&]<class Kind>(const Kind& kind) {
            // The fields differ between kinds, such as count and Count, so a branch is compiled
            // only for its own kind. A kind without a branch still compiles and draws nothing; a
            // new one needs a branch here to be seen.
            if constexpr (std::is_same_v<Kind, RewardGold>) {
                PaintGold(*addAmount("goldLabel", main["icon.coin.gold"], kind.count));
            } else if constexpr (std::is_same_v<Kind, RewardSilver>) {
                PaintBlue(*addAmount("silverLabel", main["icon.coin.silver"], kind.count));
            } else if constexpr (std::is_same_v<Kind, RewardChest>) {
                // A kind may show the picture of another, as its catalogue entry says.
                const ChestPrefab* prefab = ChestPrefab::Get(kind.ChestType);
                // A type without a catalogue entry keeps its own picture. The number goes into the
                // sprite's name: 3 gives chest.icon.small_3.
                const ChestType shown = prefab ? prefab->infoType() : kind.ChestType;
                chestIcon = parent.Add<TexturedRect>(
                    {"chestIcon", places.chestStyle},
                    Atlas::Get("chests")[fmt::format("chest.icon.small_{}", static_cast<int>(shown))] *
                        kChestScale);
            } else if constexpr (std::is_same_v<Kind, RewardCard>) {
                const AtlasSprite card =
                    Atlas::Get("cards")[fmt::format("card.image.{}", static_cast<int>(kind.CardID))] *
                    kCardScale;
                PaintBlue(*addAmount("cardLabel", card, kind.Count));
            } else if constexpr (std::is_same_v<Kind, RewardKeys>) {
                addAmount("keysLabel", main["icon.keys.large"] * kKeysScale, kind.count)
                    ->SetColorFilling(ColorFillingStyles::DefaultWhite);
            } else if constexpr (std::is_same_v<Kind, RewardCar>) {
                carIcon =
                    parent.Add<Rewards::CarIcon>({"carIcon", places.carStyle}, kind.carID, places.carScale);
            }
        },
        reward->kind);
}

Element* StageRewardView::element() const {
    if (amount) {
        return amount.get();
    }
    if (chestIcon) {
        return chestIcon.get();
    }
    return carIcon.get();
}

void StageRewardView::Appear() {
    // The car's own Appear takes a duration, so it is called apart. At least one of the other two
    // refs is null, which AppearAll has to accept.
    if (carIcon) {
        carIcon->Appear(kFadeSeconds, false);
    }
    AppearAll(amount, chestIcon);
}

void StageRewardView::Desappear() {
    DesappearAll(carIcon, amount, chestIcon);
}

}  // namespace Tavro::UI::Events
