#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "game/meta/chest_prefab.h"
#include "rules/cards/card_ids.h"
#include "rules/cars/car_ids.h"
#include "rules/cars/paint_id.h"
#include "rules/meta/shop_ids.h"
#include "rules/reward_type.h"

namespace Tavro {

class PlayerState;
struct GetReward;

enum class RewardTier { common, rare };

/// What one opened chest held, in the server's order.
struct ChestOpenResult {
    /// Rewards of unknown kinds are left out.
    static ChestOpenResult Parse(const Json& source);

    std::vector<GetReward> rewards;
};

/// A screen that is pushed before a chest's command is sent, and then receives the content or the failure.
/// The content is already the player's when it arrives.
class IChestContentProcessor {
public:
    virtual void SetChestOpenResult(const ChestOpenResult& result) = 0;
    virtual void SetChestOpenResult(const std::vector<ChestOpenResult>& results) = 0;
    virtual void OpenFailed() = 0;

protected:
    ~IChestContentProcessor() = default;
};

/// An amount of a currency, with the balances before and after it as the server counted them.
struct CurrencyGrant {
    int startValue = 0;
    int endValue = 0;
    int count = 0;
};

struct GetKeys : CurrencyGrant {};
struct GetGold : CurrencyGrant {};
struct GetSilver : CurrencyGrant {};
struct GetTickets : CurrencyGrant {};

struct GetCard {
    CardID card = CardID::none;
    int startCount = 0;
    int endCount = 0;
    int count = 0;
};

/// Coins paid in place of something that the player already owns. `amount` is 0 when there are none.
struct RewardCompensation {
    bool isGold = false;
    int amount = 0;
    int beforeCompensation = 0;
    int afterCompensation = 0;
};

struct RewardWithCompensation {
    RewardCompensation compensation;
};

struct GetCar : RewardWithCompensation {
    CarPrefabID carID{};
};

struct GetCarSkin : RewardWithCompensation {
    CarPrefabID carID{};
    int variantID = 0;
};

struct GetPaint : RewardWithCompensation {
    PaintID paintID{};
};

struct GetDisc : RewardWithCompensation {
    int DiscID = 0;
};

struct GetChest {
    ChestDescription chest;
    ChestOpenResult openResult;
};

struct GetSeasonPass {};

struct GetPromoReward {
    Tavro::PromoID PromoID = Tavro::PromoID::none;
    int EndProgress = 0;
};

/// Something that the server says the player has just received. The screens visit `kind` to draw it.
struct GetReward {
    /// Nothing for a kind that this version does not know.
    static std::optional<GetReward> Parse(const Json& source);
    static std::vector<GetReward> ParseList(const Json& list);

    RewardType type() const;
    RewardTier tier() const;
    /// Done once, by whoever parsed it.
    void Apply(PlayerState& player) const;

    // In the order of RewardType.
    std::variant<GetKeys, GetGold, GetSilver, GetCard, GetCar, GetCarSkin, GetChest, GetPaint, GetDisc,
                 GetSeasonPass, GetPromoReward, GetTickets>
        kind;
};

}  // namespace Tavro
