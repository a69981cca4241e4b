#pragma once

#include <optional>
#include <string_view>

#include "game/predictions.h"
#include "game/rewards/get_reward.h"
#include "rules/cars/car_ids.h"

namespace Tavro {

class CarVariantConfig;
class PlayerCarData;
class PlayerOwnedCard;

/// Gains an amount of a currency, or spends a negative one.
class CurrencyChange final : public ApiInstruction {
public:
    /// The answer holds the server's balance under `actualKey`.
    CurrencyChange(Figure currency, int amount, const char* actualKey);

    void Apply() override { predicted_.Move(currency_, amount_); }
    void Confirm(const Json& result, CommandManager& commander) override;
    void Correct(const HistoryCorrection& correction) override { predicted_.Correct(correction); }
    void Undo() override { predicted_.Undo(); }

private:
    Figure currency_;
    int amount_;
    const char* actualKey_;
    Predictions predicted_;
};

Ref<ApiInstruction> GoldGet(int amount);
Ref<ApiInstruction> GoldSpend(int amount);
Ref<ApiInstruction> KeysGet(int amount);
Ref<ApiInstruction> KeysSpend(int amount);
Ref<ApiInstruction> SilverGet(int amount);
Ref<ApiInstruction> SilverSpend(int amount);
Ref<ApiInstruction> TicketsGet(int amount);
Ref<ApiInstruction> TicketsSpend(int amount);

/// Copies of a card. Does nothing for a card that the player's list lacks.
class CardGet final : public ApiInstruction {
public:
    CardGet(CardID card, int amount, const char* actualKey);

    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Correct(const HistoryCorrection& correction) override;
    void Undo() override;

private:
    Ref<PlayerOwnedCard> card_;
    int amount_;
    const char* actualKey_;
    int predictedCount_ = 0;
    bool wasOwned_ = false;
};

/// One variant of a car.
class OpenCarSkin final : public ApiInstruction {
public:
    explicit OpenCarSkin(CarVariantConfig* variant);

    void Apply() override;
    void Undo() override;

private:
    Ref<CarVariantConfig> variant_;
    /// The front and rear discs that opening replaced; nothing if it was open already.
    std::optional<std::pair<int, int>> pastDiscs_;
};

/// A car and its first variant. An undo leaves the player a car that was theirs before.
class OpenCar final : public ApiInstruction {
public:
    explicit OpenCar(CarPrefabID carID);

    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Undo() override;

private:
    Ref<PlayerCarData> car_;
    /// Set only if `Apply` opened the car.
    Ref<OpenCarSkin> firstSkin_;
};

/// Grants the chests of the answer and hands them to a screen, if there is one.
class OpenChest final : public ApiInstruction {
public:
    explicit OpenChest(Ref<IChestContentProcessor> processor = {}) : processor_(std::move(processor)) {}

    void SetChestProcessor(Ref<IChestContentProcessor> processor) { processor_ = std::move(processor); }

    void Apply() override {}
    void Confirm(const Json& result, CommandManager& commander) override;
    void Undo() override;

private:
    Ref<IChestContentProcessor> processor_;
};

/// Gives the player a chest's content out of a confirmation. No queued command could foresee it, so they are
/// told.
ChestOpenResult GrantChestContent(const Json& content, CommandManager& commander);

}  // namespace Tavro
