#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game_ui/widgets/item_canvas.h"
#include "rules/cars/paint_id.h"
#include "rules/chest_type.h"
#include "screens/rewards/owned_mark.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {
class ChestIcon;
class IconedLabel;
}  // namespace Tavro::UI

// The faces of reward cards, 0.232 x 0.259 screen heights. Each is transparent until `Appear` or `Show`, and
// shows what it was built with for good: it binds no observer and starts no timer.
namespace Tavro::UI::Rewards {

inline constexpr float kCanvasWidth = 0.232f;
inline constexpr float kCanvasHeight = 0.259f;

/// The dark strip along a card's bottom that carries an amount or a title.
Ref<Panel> CreateCountBack(Element& canvas);
/// The name across a card's top, in the blue of the chests' names, set smaller when long. Transparent until
/// `TintInCaption`.
Ref<Label> CreateCaption(Element& canvas, std::string_view text);
void TintInCaption(Label& caption);
void TintOutCaption(Label& caption);

/// A chest and its name, with "x3" below for more than one.
class ChestCard final : public DefaultItemCanvas {
public:
    ChestCard(ChestType chestType, int count);

    void Appear() override;
    void Desappear() override;
    using DefaultItemCanvas::Show;
    void Show(float time) override;

private:
    Ref<Label> chestName_;
    Ref<ChestIcon> chestIcon_;
    Ref<Panel> countBack_;
    Ref<Label> chestCount_;
};

/// A heap of coins, keys or tickets over their amount.
class AmountCard : public DefaultItemCanvas {
public:
    void Appear() override;
    void Desappear() override;
    using DefaultItemCanvas::Show;
    void Show(float time) override;

protected:
    struct Look;

    AmountCard(const Look& look, std::int64_t coinsCount);

private:
    Ref<TexturedRect> itemIcon_;
    Ref<Panel> countBack_;
    Ref<IconedLabel> coinsCount_;
};

class GoldCard final : public AmountCard {
public:
    explicit GoldCard(std::int64_t coinsCount);
};

class SilverCard final : public AmountCard {
public:
    explicit SilverCard(std::int64_t coinsCount);
};

class KeysCard final : public AmountCard {
public:
    explicit KeysCard(std::int64_t coinsCount);
};

class TicketCard final : public AmountCard {
public:
    explicit TicketCard(std::int64_t coinsCount);
};

/// The season's premium pass.
class SeasonPassCard final : public DefaultItemCanvas {
public:
    SeasonPassCard();

    void Appear() override;
    void Desappear() override;
    using DefaultItemCanvas::Show;
    void Show(float time) override;

private:
    Ref<TexturedRect> itemIcon_;
    Ref<Panel> countBack_;
    Ref<Label> titleLabel_;
};

/// A step of a promotion's chest.
class PromoCard final : public DefaultItemCanvas {
public:
    explicit PromoCard(int promoID);

    void Appear() override;
    void Desappear() override;
    using DefaultItemCanvas::Show;
    void Show(float time) override;

    const int promoID;

private:
    Ref<Panel> titleBack_;
    Ref<Label> titleLabel_;
    Ref<TexturedRect> backImage_;
    Ref<TexturedRect> tierBack_;
    Ref<Label> percentLabel_;
};

class PaintIcon;

/// A paint on its sample sphere. A paint that no pool lists is reported, and the card shows no sphere.
class PaintCard final : public CardCanvas {
public:
    explicit PaintCard(PaintID paintID);

    /// The pool's name across the top, for a card among others of other kinds; the reveal's own block names
    /// the paint beside its card.
    void AddCaption();
    /// Builds the owned mark, which then comes with the card when `show` is set.
    void CreateHaveMark(bool show);
    /// Drops the mark in. Nothing without one.
    void ShowHaveMark();

    void Appear() override;
    void Desappear() override;

    const PaintID paintID;

private:
    Ref<PaintIcon> paintIcon_;
    Ref<Label> caption_;
    std::optional<OwnedMark> mark_;
    bool showHaveMark_ = false;
};

}  // namespace Tavro::UI::Rewards
