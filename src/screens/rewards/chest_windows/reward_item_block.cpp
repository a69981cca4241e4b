#include "screens/rewards/chest_windows/reward_item_block.h"

#include <optional>

#include "framework/localization.h"
#include "game/meta/chest_prefab.h"
#include "game_ui/fades.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Home {
namespace {

// A reference to the shared style. kKinds copies it at compile time, so LightSilver has to be a
// constant expression itself.
constexpr const ColorFillingStyle& kSilver = ColorFillingStyles::LightSilver;
constexpr ColorFillingStyle kGold{
    {1, 0.9765f, 0.7137f, 1}, {0.8392f, 0.7804f, 0, 1}, FontColorFilling::verticalGradient};
constexpr ColorFillingStyle kEpic{
    {0.95f, 0.5f, 0.9f, 1}, {0.7255f, 0.3765f, 0.851f, 1}, FontColorFilling::verticalGradient};
constexpr ColorFillingStyle kRare{
    {1, 1, 0.7f, 1}, {0.9529f, 0.8863f, 0, 1}, FontColorFilling::verticalGradient};
constexpr ColorFillingStyle kCommon{
    {0.9098f, 0.9098f, 0.9098f, 1}, {0.6353f, 0.6353f, 0.6353f, 1}, FontColorFilling::verticalGradient};

// How one content kind looks. The tier counts only for cards, and the scale multiplies the icon's
// sprite. Name and amount have separate fillings, though every row of the table gives both the
// same one.
struct Kind {
    RewardType type;
    CardTier tier;
    std::string_view icon;
    float scale;
    std::string_view nameKey;
    ColorFillingStyle name;
    ColorFillingStyle amount;
};

constexpr Kind kKinds[] = {
    {RewardType::Key, CardTier::none, "icon.keys.large", 0.85f, "chest.reward.keys", kSilver, kSilver},
    {RewardType::Gold, CardTier::none, "icon.coin.gold.large", 0.85f, "chest.reward.gold", kGold, kGold},
    {RewardType::Silver, CardTier::none, "icon.coin.silver.large", 0.85f, "chest.reward.silver", kSilver,
     kSilver},
    {RewardType::Card, CardTier::epic, "icon.cards.legendary", 1, "chest.reward.unique", kEpic, kEpic},
    {RewardType::Card, CardTier::rare, "icon.cards.rare", 1, "chest.reward.rare", kRare, kRare},
    {RewardType::Card, CardTier::common, "icon.cards.common", 1, "chest.reward.normal", kCommon, kCommon},
    {RewardType::Car, CardTier::none, "icon.car.large", 0.85f, "chest.reward.car", kSilver, kSilver},
    {RewardType::CarSkin, CardTier::none, "icon.style.large", 0.85f, "chest.reward.style", kSilver, kSilver},
    {RewardType::Paint, CardTier::none, "icon.paint.large", 0.85f, "chest.reward.paint", kSilver, kSilver},
    {RewardType::Disc, CardTier::none, "icon.disc.large", 0.9f, "chest.reward.disc", kSilver, kSilver},
};

// Gold with tier rare finds the gold row, because the tier is compared for cards only. A card with
// tier none matches no row and gives null.
const Kind* FindKind(RewardType type, CardTier tier) {
    for (const Kind& kind : kKinds) {
        if (kind.type == type && (type != RewardType::Card || kind.tier == tier)) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace

RewardItemBlock::RewardItemBlock(RewardType rewardType, const ChestContentAmount& value, int arenaIndex,
                                 CardTier cardTier, CardCategory filter)
    : rewardType(rewardType), cardTier(cardTier), filter(filter), arenaIndex(arenaIndex), value_(value) {
    const Atlas& main = Atlas::Get("main");
    Style("w:100%;").SetName("rewardItemBlock");
    backgorund_ = Add<Panel>({"backgorund", "w:0.43sh;h:100%;c:0.01sh;m:0sh;color:#001119;opacity:0;"},
                             ScreenHeight(0.0065f), main["panel.common.back"], 7);
    rewardLabel_ = Add<Label>({"rewardLabel", "w:100%;m:-0.045sh;l:0.11sh;z-index:2;color:#fff0;"},
                              ScreenHeight(0.036f));
    rewardLabel_->SetTextByID("chest.window.contains").SetCropMode(CropMode::onlyVisual);
    rewardCountLabel_ = Add<Label>({"rewardCountLabel", "w:100%;m:-0.015sh;l:0.11sh;z-index:2;color:#fff0;"},
                                   ScreenHeight(0.054f));
    // The text is made once, for this row's arena; nothing refreshes it later.
    rewardCountLabel_->SetText(ToText(value_, arenaIndex)).SetCropMode(CropMode::onlyVisual);
    rewardIcon_ = Add<TexturedRect>({"rewardIcon", "c:-0.185sh;m:0sh;z-index:2;color:#fff0;"},
                                    main["icon.cards.common"]);
    rewardCountLabel_->SetColorFilling(kSilver);
    // Needs the icon and both labels to exist, so it runs after they are made.
    Look();
}

void RewardItemBlock::Look() {
    const Atlas& main = Atlas::Get("main");
    if (const Kind* kind = FindKind(rewardType, cardTier)) {
        rewardIcon_->SetSprite(main[kind->icon] * kind->scale);
        rewardLabel_->SetTextByID(kind->nameKey);
        rewardLabel_->SetColorFilling(kind->name);
        rewardCountLabel_->SetColorFilling(kind->amount);
    }
    // The hook icon is added to the reward icon, not to the row, so it is placed relative to that
    // icon. Other rows leave addIcon_ null, and the two fades below are handed that null as it is.
    if (rewardType == RewardType::Card && filter == CardCategory::grip) {
        addIcon_ = rewardIcon_->Add<TexturedRect>(
            {"iconSpeed", "center:0.006sh;middle:0.00sh;z-index:4;color:#fff0;"},
            main["stats.icon.hook"] * 0.75f);
    }
}

void RewardItemBlock::Appear() {
    AppearAll(backgorund_, rewardIcon_, rewardLabel_, rewardCountLabel_, addIcon_);
}

void RewardItemBlock::Desappear() {
    DesappearAll(backgorund_, rewardIcon_, rewardLabel_, rewardCountLabel_, addIcon_);
}

}  // namespace Tavro::UI::Home
