/*
 * Builds reward cards, reward blocks, chest and car icons, a counter and a gradient band from the
 * real catalogues, and checks how they look and how they change over time. The fixture loads game
 * data, texts and atlases first, because the elements draw on them as soon as they are made. A
 * typical test makes an element, appends it to the screen, starts it with Appear or ShowReward,
 * advances the clock with RunFor and then reads alpha, text, position or pixels. The waits are
 * therefore part of the checks: they are chosen to fall before, between or after the steps of an
 * animation. EveryKind feeds the tests that go through the factories CreateUICard and
 * CreateUIBlock, while others make one class directly.
 */
#include <fmt/core.h>

#include "catalogues/cards.h"
#include "catalogues/cars.h"
#include "core/numbers.h"
#include "engine/render/mesh.h"
#include "framework/localization.h"
#include "game/rewards/get_reward.h"
#include "game/rewards/reward.h"
#include "game_ui/color_utils.h"
#include "game_ui/effects/light_sweep_effect.h"
#include "game_ui/effects/ui_particles.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/iconed_label.h"
#include "race/cars/car.h"
#include "rules/cards/card_ids.h"
#include "screens/rewards/car_cards.h"
#include "screens/rewards/card_canvases.h"
#include "screens/rewards/card_rewards.h"
#include "screens/rewards/chest_icon.h"
#include "screens/rewards/chest_windows/reward_item_block.h"
#include "screens/rewards/compact_cards.h"
#include "screens/rewards/disc_rewards.h"
#include "screens/rewards/full_cards.h"
#include "screens/rewards/gradient_back.h"
#include "screens/rewards/reward_blocks.h"
#include "screens/rewards/reward_counter.h"
#include "screens/rewards/reward_views.h"
#include "tests/game/support/game_test.h"
#include "tests/rules/support/catalogues.h"
#include "tests/screens/support/legibility.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Rewards {
namespace {

/// The game with its real catalogues and atlases, in English, on a screen of its own.
class RewardCards : public UiTest, public ScriptedGame {
protected:
    // UiTest stands first among the bases, so it is already built when ScriptedGame is handed a
    // reference to this same object. Swapping the bases would pass on a part that does not exist
    // yet.
    RewardCards() : ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Car::AppStarted();
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        // The chests have to be in the state before Load runs, or loading would not find them.
        state["chestPrefab"] = Testing::CatalogueJson("chests");
        Load();
        for (std::string_view atlas : {"main", "cards", "chests", "shop", "season", "cars", "buttons"}) {
            // One word serves as both folder and key: "cards" locks textures/gui/atlas/cards/
            // under the name "cards", which is the name ShowsSprite later asks for.
            Atlas::LockTemporary(fmt::format("textures/gui/atlas/{}/", atlas), atlas);
        }
    }

    /// Lays the elements out in rows on the screen, shows them for a while and takes the picture.
    Engine::Image Sheet(const std::vector<Ref<RewardCardView>>& cards, int columns, float spacing,
                        std::string_view step) {
        // Places the cards around the centre of the screen. With 12 cards in 6 columns, spaced
        // 0.28, the first column is 0 - 2.5 and lands at -0.7, and the two rows land at -0.16 and
        // 0.16. Expects at least one full row of cards. A partly filled last row does not count in
        // the centring: of 7 cards, six stand at the middle and the seventh 0.32 further down.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const float column = static_cast<float>(i % columns) - (columns - 1) / 2.0f;
            const float row = static_cast<float>(i / columns) - (cards.size() / columns - 1) / 2.0f;
            cards[i]->Center(ScreenHeight(column * spacing)).Middle(ScreenHeight(row * 0.32f));
            screen().Append(*cards[i]);
            cards[i]->Appear();
        }
        // Long enough for the cards to finish appearing, so the picture shows their settled state.
        RunFor(1.5);
        Engine::Image picture = Picture();
        Engine::SavePicture(picture, step, "Rewards");
        return picture;
    }
};

/// Whether a label under the element, or the element itself, ends its text with these characters.
bool ShowsText(const Element& element, std::string_view ending) {
    // The element itself is tried first, then its children depth first, and the first match ends
    // the search. Endings are compared, not whole texts, because an amount's label may hold icon
    // markup in front of its number.
    if (const auto* label = dynamic_cast<const Label*>(&element); label && label->text().ends_with(ending)) {
        return true;
    }
    for (const Element* child = element.firstChild(); child; child = child->nextElement()) {
        if (ShowsText(*child, ending)) {
            return true;
        }
    }
    return false;
}

/// One of each kind, as the server would grant it.
std::vector<GetReward> EveryKind() {
    // Keeps the figures of a compensation consistent: the last is the third plus the amount, so
    // 300 gives 100 and 400. An amount of 0 stands for an item that brings no compensation.
    const auto compensated = [](int amount) { return RewardCompensation{false, amount, 100, 100 + amount}; };
    // Amounts are given as start, end and count, and start plus count must make the end, as in
    // 1000 + 500 = 1500 for gold. The counting labels run from the first to the second.
    return {
        {GetKeys{{5, 8, 3}}},
        {GetGold{{1000, 1500, 500}}},
        {GetSilver{{200, 2450, 2250}}},
        {GetCard{CardID{1}, 2, 7, 5}},
        {GetCar{{}, CarPrefabID{9}}},
        {GetCarSkin{{}, CarPrefabID{4}, 1}},
        {GetChest{ChestDescription(ChestType::random_rare, 1), {}}},
        {GetPaint{compensated(300), PaintID::metallic_red}},
        {GetDisc{compensated(0), 3}},
        {GetSeasonPass{}},
        {GetPromoReward{PromoID{1}, 3}},
        {GetTickets{{0, 12, 12}}},
    };
}

/// Whether the part is a textured rect that shows that sprite.
bool ShowsSprite(const Element* part, std::string_view atlas, std::string_view sprite) {
    // The cast turns a null part or one of another class into null, so a child that was not found
    // gives false instead of a crash.
    const auto* rect = dynamic_cast<const TexturedRect*>(part);
    const AtlasSprite expected = Atlas::Get(atlas)[sprite];
    // Sprites of one atlas can share a texture, so the texture alone does not tell them apart. The
    // first corner of the mesh's texture coordinates must also match the sprite's.
    return rect && rect->txr() == expected.texture &&
           rect->mesh().data().uvs.at(0) == TextureCoordinates(expected.texture.get(), expected.uv).topLeft();
}

TEST_F(RewardCards, EveryKindBuildsItsCompactCardAndItsBlock) {
    std::vector<Ref<RewardCardView>> compact;
    std::vector<Ref<RewardCardView>> full;
    for (const GetReward& reward : EveryKind()) {
        const Ref<RewardCardCompact> card = CreateUICard(reward);
        EXPECT_EQ(card->rewardType, reward.type());
        compact.push_back(card);
        const Ref<RewardBlock> block = CreateUIBlock(reward);
        const auto* fullCard = block->GetChild<RewardCardFull>(true);
        // Stops the test for want of a full card, since the next line reads through the pointer.
        ASSERT_TRUE(fullCard) << EnumName(reward.type());
        EXPECT_EQ(fullCard->rewardType, reward.type());
        // The blocks are checked for their structure alone and leave at once. The twelve compact
        // cards stay and fill two rows of six on the sheet.
        block->Remove();
    }
    Sheet(compact, 6, 0.28f, "compact-cards");
}

TEST_F(RewardCards, AChestsContentRowTellsItsAmountAndColoursOnlyGoldAndKnownCardTiers) {
    using Home::RewardItemBlock;
    const auto rule = [](std::string_view text) { return ChestContentAmount::Parse(Json::Parse(text)); };
    std::vector<Ref<RewardItemBlock>> rows;
    // Keeps each row alive in the vector and hands back a reference to the row itself. The vector
    // may move its Refs as it grows, but the rows stay where they are, so references such as
    // untiered and hooked remain good until the end of the test.
    const auto row = [&](RewardType type, CardTier tier = CardTier::none,
                         CardCategory filter = CardCategory::undef,
                         std::string_view amount = R"({"_i": 3, "cnt": 3})") -> RewardItemBlock& {
        return *rows.emplace_back(Make<RewardItemBlock>(type, rule(amount), 1, tier, filter));
    };
    const auto amountColour = [](const RewardItemBlock& block) {
        return block.rewardCountLabel().fontParams().textColor;
    };
    // The colour of an amount that has none of its own: silver, discs and cards without a tier
    // share it.
    constexpr Rgba kBlueTop{0.8275f, 0.902f, 0.9255f, 1};
    constexpr auto none = CardTier::none;
    constexpr auto undef = CardCategory::undef;

    // The three forms of an amount read differently: a fixed count as its number, a range as both
    // bounds with a dash, and a small chance such as 0.05 as a localized word instead of a figure.
    EXPECT_EQ(row(RewardType::Silver).rewardCountLabel().text(), "3");
    EXPECT_EQ(
        row(RewardType::Silver, none, undef, R"({"_i": 4, "min": 5, "max": 9})").rewardCountLabel().text(),
        "5 - 9");
    EXPECT_EQ(row(RewardType::Car, none, undef, R"({"_i": 2, "sp": 0.05, "mp": 0.05, "ma": 1})")
                  .rewardCountLabel()
                  .text(),
              Localization::GetString("chest.reward.prop.veryRare"));

    EXPECT_EQ(amountColour(row(RewardType::Silver)), kBlueTop);
    EXPECT_EQ(amountColour(row(RewardType::Disc)), kBlueTop);
    EXPECT_EQ(amountColour(row(RewardType::Gold)), Rgba(1, 0.9765f, 0.7137f, 1));
    EXPECT_EQ(amountColour(row(RewardType::Card, CardTier::epic)), Rgba(0.95f, 0.5f, 0.9f, 1));
    const RewardItemBlock& untiered = row(RewardType::Card);
    EXPECT_EQ(amountColour(untiered), kBlueTop);
    EXPECT_EQ(untiered.rewardLabel().text(), Localization::GetString("chest.window.contains"));

    // Only a chest of grip cards alone marks its card rows with the hook.
    EXPECT_TRUE(row(RewardType::Card, CardTier::rare, CardCategory::grip).addIcon());
    // The categories combine as bits, and a scoped enum has to go through int for that. The filter
    // holds grip here too, so a row that merely tested for the grip bit would wrongly show the
    // icon.
    EXPECT_FALSE(row(RewardType::Card, CardTier::rare,
                     static_cast<CardCategory>(static_cast<int>(CardCategory::grip) |
                                               static_cast<int>(CardCategory::nitro)))
                     .addIcon());

    RewardItemBlock& hooked = row(RewardType::Card, CardTier::common, CardCategory::grip);
    // The casts give the three pointers one type, without which the braced list could not be
    // deduced. All three parts must start transparent, because it is Appear that brings them in.
    for (const Element* part : {static_cast<const Element*>(&hooked.rewardLabel()),
                                static_cast<const Element*>(&hooked.rewardCountLabel()),
                                static_cast<const Element*>(hooked.addIcon())}) {
        EXPECT_EQ(part->color().a, 0) << part->name();
    }
    screen().Append(hooked);
    hooked.Appear();
    RunFor(0.2);
    EXPECT_EQ(hooked.addIcon()->color().a, 1);
    // Takes down every row made above, although hooked is the one that was put on the screen.
    for (const Ref<RewardItemBlock>& block : rows) {
        block->Remove();
    }
}

TEST_F(RewardCards, EveryCarsNameEndsBeforeItsClassBadge) {
    std::vector<Ref<CarCard>> cards;
    // Runs over the whole catalogue, so a car added with a long name is measured as well.
    for (const CarPrefab& prefab : Cars::prefabs()) {
        cards.push_back(Make<CarCard>(prefab.prefabID));
        screen().Append(*cards.back());
        cards.back()->Appear();
    }
    RunFor(0.5);
    for (const Ref<CarCard>& card : cards) {
        const Label& name = card->carName();
        ASSERT_TRUE(card->classIcon());
        // The text is centred in a label that may be wider than it, so its edges are worked out
        // from both widths. A label at 100 that is 200 wide with 120 of text has the text from 100
        // + 40 = 140 to 100 + 160 = 260.
        const float textRight = name.v2Position().x + (name.v2Size().x + name.calculatedSize().x) / 2;
        EXPECT_LE(textRight, card->classIcon()->v2Position().x) << name.text();
        EXPECT_GE(name.v2Position().x + (name.v2Size().x - name.calculatedSize().x) / 2, card->v2Position().x)
            << name.text();
    }
}

TEST_F(RewardCards, ACarCardShowsItsClassItsSlotsAndItsTier) {
    const struct {
        int model;
        int slots;
        CarTier tier;
    } rows[] = {{5, 3, CarTier::common}, {33, 8, CarTier::epic}};
    for (const auto& row : rows) {
        const auto card = Make<CarCard>(CarPrefabID(row.model));
        ASSERT_EQ(card->carModel->slotsCount, row.slots);
        // The class sprite is numbered one below the slot count: 3 slots give car.class.2 and 8
        // slots give car.class.7.
        EXPECT_TRUE(ShowsSprite(card->classIcon(), "main", fmt::format("car.class.{}", row.slots - 1)));
        // A card has eight pips whatever the car. For model 5 the first three are enabled and the
        // other five disabled. The children are named from 1 while the loop counts from 0.
        for (int i = 0; i < 8; ++i) {
            EXPECT_TRUE(ShowsSprite(card->GetChild(fmt::format("holder.cardSlotIcon/cardSlot {}", i + 1)),
                                    "cards",
                                    i < row.slots ? "skin.slot.smaller.enable" : "skin.slot.smaller.disable"))
                << row.model << " pip " << i;
        }
        EXPECT_TRUE(ShowsSprite(card->GetChild("tierBack"), "cards",
                                fmt::format("card.tier.back.{}", static_cast<int>(row.tier))));
        // The tier's colour is set when the card is made, but with alpha 0, since the card has not
        // been told to appear. The same holds for the name.
        EXPECT_EQ(card->canvasBorder().color(), WithAlpha(ColorUtils::GetCarTierColor(row.tier), 0));
        EXPECT_EQ(card->carName().color(), WithAlpha(ColorUtils::GetCarTierColor(row.tier), 0));
    }

    // A tier of none still has its back.
    const auto card = Make<CarCard>(CarPrefabID{5});
    // Sets the tier on a finished card, so this also covers replacing the look that the car's own
    // tier gave it.
    card->SetRarity(CarTier::none);
    EXPECT_TRUE(ShowsSprite(card->GetChild("tierBack"), "cards", "card.tier.back.0"));
    EXPECT_TRUE(card->GetChild("tierBack")->bVisible());
    EXPECT_EQ(card->canvasBorder().color(), WithAlpha(ColorUtils::tierNoneColor, 0));
}

TEST_F(RewardCards, ASkinCardsTierFollowsItsRarityAndAnUnnamedVariantTakesItsNumber) {
    const auto unique = Make<CarSkinCard>(CarPrefabID{34}, 2);
    EXPECT_TRUE(ShowsSprite(unique->GetChild("tierBack"), "cards", "style.tier.3"));
    EXPECT_EQ(unique->canvasBorder().color(), WithAlpha(ColorUtils::carTierEpicColor, 0));
    // Four rarities share three sprites, none and common both taking the first. One card goes
    // through them all, so each call must replace the sprite left by the one before.
    for (const auto& [rarity, tier] : {std::pair{SkinVariantRarity::none, 1},
                                       {SkinVariantRarity::common, 1},
                                       {SkinVariantRarity::rare, 2},
                                       {SkinVariantRarity::varyRare, 3}}) {
        unique->SetRarity(rarity);
        EXPECT_TRUE(ShowsSprite(unique->GetChild("tierBack"), "cards", fmt::format("style.tier.{}", tier)))
            << EnumName(rarity);
    }

    EXPECT_EQ(VariantName(CarPrefabID{9}, 1), Localization::GetString("car.model_9.variant_1.name"));
    // Variant 7 of this model has no text of its own, so the car's name is used with the number
    // after it.
    EXPECT_EQ(VariantName(CarPrefabID{9}, 7), Cars::GetName(CarPrefabID{9}) + " #7");
}

TEST_F(RewardCards, ACarPictureFadesInWhenItArrivesWhileShownAndWaitsWhileHidden) {
    // The two icons differ in their last Appear argument, which asks for the glow. The icon's own
    // colour is that glow, while the car is drawn by the child named "icon".
    const auto shown = Add<CarIcon>({"shown", "c:-0.3sh;m:0sh;"}, CarPrefabID{9}, 1.0f);
    const auto hidden = Add<CarIcon>({"hidden", "c:0.3sh;m:0sh;"}, CarPrefabID{9}, 1.0f);
    shown->Appear(kFadeSeconds, false);
    hidden->Appear(kFadeSeconds, true);
    // Told to go before its picture has arrived. The later call must win, or the picture would
    // fade in on a hidden icon once it is ready.
    hidden->Desappear();
    // The picture is not there right after the icon is made, so the test really covers an arrival
    // while the icon is shown or hidden.
    ASSERT_FALSE(shown->pictureReady());
    ASSERT_TRUE(RunUntil([&] { return shown->pictureReady() && hidden->pictureReady(); }, 5));
    // Being ready is merely the start of the fade, so the alpha is read a little later.
    RunFor(0.3);
    EXPECT_EQ(shown->GetChild("icon")->color().a, 1);
    EXPECT_EQ(shown->color().a, 0) << "no glow was asked for";
    EXPECT_EQ(hidden->GetChild("icon")->color().a, 0);

    // This time the picture is already loaded, and the fade has to start from Appear itself and
    // not from an arrival.
    hidden->Appear(kFadeSeconds, true);
    RunFor(0.3);
    EXPECT_EQ(hidden->GetChild("icon")->color().a, 1);
    // The glow settles at a quarter of full strength, unlike the picture, which becomes opaque.
    EXPECT_FLOAT_EQ(hidden->color().a, 0.25f);
}

TEST_F(RewardCards, ACanvasShowsItsAmountAndAPictureWaitsForAppear) {
    // A single chest has no amount strip at all, not even a hidden one, whereas five chests show
    // "x5".
    EXPECT_FALSE(Make<ChestCard>(ChestType::random_rare, 1)->GetChild("bottomLabelBack")) << "one chest";
    const auto chests = Make<ChestCard>(ChestType::random_rare, 5);
    const auto* count = dynamic_cast<const Label*>(chests->GetChild("bottomLabelBack/chestCount"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "x5");
    EXPECT_EQ(count->fontParams().textColor, ColorFillingStyles::LightSilver.firstColor);
    // Zero is a case of its own: the gold card still shows its price label, with 0 as the number.
    for (const std::int64_t gold : {1500, 0}) {
        const auto card = Make<GoldCard>(gold);
        const auto& price = dynamic_cast<const IconedLabel&>(*card->GetChild("bottomLabelBack/priceLabel"));
        // The bracket before the number closes the icon markup, so 1500 has to match from its
        // first digit and a longer number with the same ending would fail.
        EXPECT_TRUE(price.text().ends_with(fmt::format(">{}", gold))) << price.text();
    }

    const auto paint = Add<PaintCard>({"paint", "c:-0.2sh;m:0sh;"}, PaintID::metallic_red);
    const auto disc = Add<DiscCard>({"disc", "c:0.2sh;m:0sh;"}, 3);
    paint->CreateHaveMark(false);
    for (CardCanvas* card : {static_cast<CardCanvas*>(paint.get()), static_cast<CardCanvas*>(disc.get())}) {
        // Show brings in the canvas and leaves the picture transparent. The picture waits for
        // Appear, which is why both alphas are read once before that call and once after.
        card->Show(0.2f);
    }
    RunFor(0.3);
    EXPECT_EQ(paint->GetChild("paintIcon")->color().a, 0);
    EXPECT_EQ(disc->GetChild("discIcon")->color().a, 0);
    paint->Appear();
    disc->Appear();
    RunFor(0.3);
    EXPECT_EQ(paint->GetChild("paintIcon")->color().a, 1);
    EXPECT_EQ(disc->GetChild("discIcon")->color().a, 1);
    // Appear brings in the picture but must not reveal the mark that CreateHaveMark was told to
    // keep hidden.
    EXPECT_EQ(paint->GetChild("holder.mark/mark")->color().a, 0) << "a mark made hidden stays so";
}

TEST_F(RewardCards, FullCardsOfEveryKind) {
    // Each with the count it was given, where it has one.
    const std::pair<Ref<RewardCardView>, const char*> cards[] = {
        {Make<RewardKeysFull>(3), "3"},
        {Make<RewardGoldFull>(500), "500"},
        {Make<RewardSilverFull>(2250), "2250"},
        {Make<RewardDetailCardFull>(CardID{1}, 5), "x5"},
        {Make<RewardCarFull>(CarPrefabID{9}), ""},
        {Make<RewardCarSkinFull>(CarPrefabID{4}, 1), ""},
        {Make<RewardChestFull>(ChestType::random_mechanic, 3), "x3"},
        {Make<RewardPaintFull>(PaintID::metallic_red), ""},
        {Make<RewardDiscFull>(3), ""},
        {Make<RewardSeasonPassFull>(), ""},
        {Make<RewardPromoFull>(1), ""},
        {Make<RewardTicketFull>(12), "12"},
    };
    // Sheet wants the cards alone, so the Refs are copied out and the pairs keep the expected
    // texts for the checks below.
    std::vector<Ref<RewardCardView>> views;
    for (const auto& [card, count] : cards) {
        views.push_back(card);
    }
    const Engine::Image picture = Sheet(views, 6, 0.28f, "full-cards");
    // Legibility is judged on the rendered picture, so it depends on what lies behind each text
    // once the cards have settled.
    for (const IllegibleText& text : FindIllegibleTexts(screen(), picture)) {
        ADD_FAILURE() << fmt::format("\"{}\" ({}) stands out {:.2f}:1 from beneath it, not {}:1", text.text,
                                     text.name, text.contrast, text.wanted);
    }

    const StyleRect screenBox = screen().clientRect();
    for (std::size_t i = 0; i < std::size(cards); ++i) {
        const auto& [card, count] = cards[i];
        const StyleRect box = card->clientRect();
        SCOPED_TRACE(EnumName(card->rewardType));
        // An empty expectation means that the kind carries no count, and the text search is
        // skipped for it.
        EXPECT_TRUE(*count == '\0' || ShowsText(*card, count));
        EXPECT_GT(box.right - box.left, 0);
        EXPECT_TRUE(box.left >= screenBox.left && box.right <= screenBox.right && box.top >= screenBox.top &&
                    box.bottom <= screenBox.bottom)
            << "whole on the screen";
        // Going up to i compares each pair once. Two boxes are apart when one ends before the
        // other begins on either axis, and boxes that share an edge pass too.
        for (std::size_t j = 0; j < i; ++j) {
            const StyleRect other = cards[j].first->clientRect();
            EXPECT_TRUE(box.left >= other.right || box.right <= other.left || box.top >= other.bottom ||
                        box.bottom <= other.top)
                << "apart from " << EnumName(cards[j].first->rewardType);
        }
        // Its art is drawn where it stands.
        EXPECT_FALSE(Engine::Shows(picture, Truncate((box.left + box.right) / 2),
                                   Truncate((box.top + box.bottom) / 2), HexColor(0x002433), 0.05f));
    }
}

TEST_F(RewardCards, BlocksPlayTheirStepsAndCountUp) {
    for (const GetReward& reward : EveryKind()) {
        const Ref<RewardBlock> block = CreateUIBlock(reward);
        screen().Append(*block);
        block->ShowReward();
        // Three seconds are enough for a block to play its steps, including the count, which is
        // over by about 1.7 s in the largest case tested further down.
        RunFor(3);
        Engine::SavePicture(Picture(), fmt::format("block-{}", EnumName(reward.type())), "Rewards");
        if (const auto* gold = std::get_if<GetGold>(&reward.kind)) {
            const auto* amount =
                dynamic_cast<Label*>(block->GetChild("holder.params/holder.coins/coinsLabel"));
            ASSERT_TRUE(amount);
            EXPECT_TRUE(amount->text().ends_with(std::to_string(gold->endValue))) << amount->text();
        }
        block->Close();
        // Close does not remove the block at once. It needs time to go, and removed() is true
        // after that.
        RunFor(0.5);
        EXPECT_TRUE(block->removed());
    }
}

TEST_F(RewardCards, AnAmountCountsUpInShrinkingStepsAndLandsOnTheEnd) {
    // The count starts 0.9 s after the block shows, and takes a step at most every 0.8 / 15 s.
    const struct {
        int end;
        int count;
        // Together with the next field this bounds the moment, in seconds after ShowReward, when
        // the last value may appear. A count of 1 has to land between 0.9 + 2 * 0.8 / 15, about
        // 1.007, and 1.05, and a count of 1000 between 1.2 and 1.72.
        double landsFrom;
        double landsBy;
    } cases[] = {{10, 1, 0.9 + 2 * 0.8 / 15, 1.05}, {1500, 1000, 1.2, 1.72}};
    for (const auto& [end, count, landsFrom, landsBy] : cases) {
        SCOPED_TRACE(count);
        // The start is derived so that the figures agree: an end of 10 with a count of 1 starts at
        // 9, and 1500 with 1000 starts at 500.
        const Ref<GoldRewardBlock> block = Make<GoldRewardBlock>(GetGold{{end - count, end, count}});
        screen().Append(*block);
        const auto& amount = dynamic_cast<Label&>(*block->GetChild("holder.params/holder.coins/coinsLabel"));
        const auto shown = [&amount] {
            const std::string& text = amount.text();
            // Reads the digits after the last character that is not one, which skips the icon
            // markup. If the text is all digits the search gives npos, and npos + 1 wraps to 0, so
            // the whole text is read.
            return std::stoi(text.substr(text.find_last_not_of("0123456789") + 1));
        };
        block->ShowReward();
        // Read before any time passes, so the first value is the start of the count.
        std::vector<int> values{shown()};
        double landed = 0;
        // Samples the label every 10 ms for two seconds and keeps each change. After the loop,
        // landed holds the time of the last change, with 0.01 added because Step has already moved
        // the clock.
        for (double time = 0; time < 2; time += 0.01) {
            Step(0.01);
            if (shown() != values.back()) {
                values.push_back(shown());
                landed = time + 0.01;
            }
        }
        EXPECT_EQ(values.front(), end - count);
        EXPECT_EQ(values.back(), end);
        // The start plus at most 15 steps, as 0.8 s of counting is divided by a pause of 0.8 / 15
        // s.
        EXPECT_LE(values.size(), 16u);
        // Allows for one sample, the precision with which the loop sees the change.
        EXPECT_GE(landed, landsFrom - 0.01);
        EXPECT_LE(landed, landsBy);
        // Each step lies nearer the end than the last, until the count's time is up and it lands.
        for (std::size_t i = 2; i + 1 < values.size(); ++i) {
            // Compares neighbouring differences and leaves out the last one, because the landing
            // may jump further than the step before it. A count of 1 gives just two values, 9 and
            // 10, and nothing to compare.
            EXPECT_LE(values[i] - values[i - 1], values[i - 1] - values[i - 2])
                << ::testing::PrintToString(values);
        }
        block->Remove();
    }
}

TEST_F(RewardCards, ADuplicateIsMarkedAsOwnedAndTurnsIntoItsCoins) {
    // An empty compensation means a new car: its block has neither a coins label nor a silver card
    // to turn into.
    const Ref<RewardBlock> fresh = CreateUIBlock({GetCar{{}, CarPrefabID{9}}});
    EXPECT_FALSE(fresh->GetChild("holder.params/holder.coins"));
    EXPECT_FALSE(fresh->GetChild<RewardSilverFull>(true));
    fresh->Remove();

    GetCar duplicate{{{false, 500, 100, 600}}, CarPrefabID{9}};
    const Ref<RewardBlock> block = CreateUIBlock({duplicate});
    screen().Append(*block);
    const auto& coins = dynamic_cast<Label&>(*block->GetChild("holder.params/holder.coins/coinsLabel"));
    // The block builds its coins label with the full amount from the start, before ShowReward has
    // run.
    EXPECT_TRUE(coins.text().ends_with("500")) << coins.text();
    const auto* car = block->GetChild<RewardCarFull>(true);
    ASSERT_TRUE(car && block->GetChild<RewardSilverFull>(true));
    block->ShowReward();
    // The tier line comes at 0.6 s, the owned mark 0.9 s later and the swap 0.55 s after that.
    RunFor(1.9);
    // 1.9 s lies after the mark at 0.6 + 0.9 = 1.5 and before the swap at 1.5 + 0.55 = 2.05. The
    // next half second passes the swap, reaching 2.4. A change to any of these delays has to keep
    // the reading between the two.
    EXPECT_TRUE(car->GetChild("holder.mark/mark"));
    EXPECT_FALSE(car->removed());
    RunFor(0.5);
    EXPECT_TRUE(car->removed()) << "the car's card gives way to the silver";
    block->Remove();
}

TEST_F(RewardCards, ABlockTappedAwayPlaysNoMoreOfItsSteps) {
    // Lets a block run for 0.3 s, marks it as skipped and then waits three seconds, the time in
    // which a block plays through when left alone. A step that ignored the flag would have shown
    // by then.
    const auto tappedAway = [this](const GetReward& reward) {
        const Ref<RewardBlock> block = CreateUIBlock(reward);
        screen().Append(*block);
        block->ShowReward();
        RunFor(0.3);
        block->skiped = true;
        RunFor(3);
        return block;
    };
    const Ref<RewardBlock> card = tappedAway({GetCard{CardID{1}, 2, 7, 5}});
    // Grade and level come in as later steps, so they must still be transparent, and the progress
    // bar must still stand at 0.5.
    EXPECT_EQ(card->GetChild("detailGrade_holder/detailGrade")->color().a, 0);
    EXPECT_EQ(card->GetChild("detailLevel_holder/detailLevel")->color().a, 0);
    EXPECT_FLOAT_EQ(card->GetChild("progressBar_holder")->left().value, 0.5f);

    const Ref<RewardBlock> promo = tappedAway({GetPromoReward{PromoID{1}, 3}});
    EXPECT_FLOAT_EQ(promo->GetChild("progressBar_holder")->left().value, 0.5f);
    for (const Ref<RewardBlock>& block : {card, promo}) {
        block->Close();
    }
    // Both blocks were left on the screen together, and this gives them time to close before the
    // test ends.
    RunFor(0.5);
}

TEST_F(RewardCards, ATuningPartsFullCardComesInEvenly) {
    const Ref<RewardDetailCardFull> card = Make<RewardDetailCardFull>(CardID{1}, 3);
    screen().Append(*card);
    card->Appear();
    RunFor(0.1);
    const Element* picture =
        card->GetChild([](const Element& part) { return part.name() == "detailImage"; }, true);
    ASSERT_TRUE(picture);
    // About half at 0.1 s and full at 0.3 s fits an even fade. The tolerance of 0.1 accepts an
    // alpha from 0.4 to 0.6.
    EXPECT_NEAR(picture->color().a, 0.5f, 0.1f);
    RunFor(0.2);
    EXPECT_EQ(picture->color().a, 1);
}

TEST_F(RewardCards, CounterPopsUpCountsDownAndFadesAtNought) {
    const Ref<RewardCounter> counter =
        screen().Add<RewardCounter>({"rewardCounter", ""}, GetRewardType::openChest);
    auto& number = dynamic_cast<Label&>(*counter->GetChild("labelHolder/countLabel"));
    Element& back = *counter->GetChild("rewardCountBack");
    // Label and back exist from the start but stay hidden until Appear gives the first number.
    EXPECT_FALSE(number.bVisible() || back.bVisible());

    counter->Appear(3);
    RunFor(0.6);
    EXPECT_EQ(number.text(), "3");
    EXPECT_TRUE(number.bVisible() && back.bVisible());
    EXPECT_FLOAT_EQ(number.color().a, 1);
    // The pop has to bring the scale back to 1. A leftover would add up over the changes that
    // follow.
    EXPECT_NEAR(counter->scale().x, 1, 0.01);

    for (const int left : {2, 1}) {
        counter->ChangeCount(left);
        RunFor(0.7);
        EXPECT_EQ(number.text(), std::to_string(left));
        EXPECT_TRUE(number.bVisible());
        EXPECT_NEAR(counter->scale().x, 1, 0.01);
    }
    // Zero is never written: the label keeps its "1" while it fades out, and then label and back
    // are hidden. The counter itself stays in place and is not removed.
    counter->ChangeCount(0);
    RunFor(0.4);
    EXPECT_EQ(number.text(), "1");
    EXPECT_FALSE(number.bVisible() || back.bVisible());
    EXPECT_FALSE(counter->removed());
}

/// The first card of the tier in the catalogue.
CardID CardOfTier(CardTier tier) {
    // Picks a card by tier, so the smoke test does not rely on fixed card ids.
    for (const CardPrefab& prefab : Cards::catalogue().prefabs()) {
        if (prefab.Tier == tier) {
            return prefab.Id;
        }
    }
    // ADD_FAILURE records the error without stopping, so a default id still has to be returned.
    ADD_FAILURE() << "no card of tier " << static_cast<int>(tier);
    return {};
}

TEST_F(RewardCards, ItemCardsAreSweptOnceAndRareAndEpicCardsSmoke) {
    const Ref<RewardCarFull> car = Make<RewardCarFull>(CarPrefabID{9});
    car->Center(ScreenHeight(0)).Middle(ScreenHeight(0));
    screen().Append(*car);
    car->Appear();
    const auto* sweep = car->GetChild<LightSweepEffect>(true);
    ASSERT_TRUE(sweep);
    RunFor(0.5);
    // The sweep does not start with Appear but by this call. It is still running after 0.15 s and
    // has ended by 0.45 s.
    car->StartLightSweepAnimation();
    RunFor(0.15);
    EXPECT_TRUE(sweep->running());
    Engine::SavePicture(Picture(), "light-sweep", "Rewards");
    RunFor(0.3);
    EXPECT_FALSE(sweep->running());
    EXPECT_FALSE(sweep->bVisible()) << "a single sweep hides itself";
    car->Remove();

    // The number names the smoke to expect: 0 for none, 1 for LegendCardSmoke on a rare card and 2
    // for EpicCardSmoke on an epic one. Both classes are looked for each time, so a card with both
    // would fail.
    for (const auto& [tier, smokes] :
         {std::pair{CardTier::common, 0}, {CardTier::rare, 1}, {CardTier::epic, 2}}) {
        const Ref<RewardDetailCardFull> card = Make<RewardDetailCardFull>(CardOfTier(tier), 3);
        screen().Append(*card);
        card->ShowSmoke();
        EXPECT_EQ(card->GetChild<LegendCardSmoke>(true) != nullptr, smokes == 1) << static_cast<int>(tier);
        EXPECT_EQ(card->GetChild<EpicCardSmoke>(true) != nullptr, smokes == 2) << static_cast<int>(tier);
        card->Remove();
    }
}

TEST_F(RewardCards, AnUnknownItemIsReportedAndItsCardShowsWithoutPicture) {
    // Each reward comes with a part of the report it must cause. An empty text marks the known
    // chest, for which no report is expected.
    const std::vector<std::pair<GetReward, std::string_view>> unknown{
        {{GetCar{{}, CarPrefabID{250}}}, "no car model 250"},
        {{GetCarSkin{{}, CarPrefabID{9}, 77}}, "has no variant 77"},
        {{GetCarSkin{{}, CarPrefabID{250}, 1}}, "no car model 250"},
        {{GetDisc{{}, 240}}, "no disc 240"},
        {{GetPaint{{}, PaintID{200}}}, "no paint 200"},
        {{GetChest{ChestDescription(ChestType::random_rare, 1), {}}}, ""},
    };
    std::vector<Ref<RewardCardView>> cards;
    for (const auto& [reward, report] : unknown) {
        cards.push_back(CreateUICard(reward));
        // The block is built as well, because it has to cope with the unknown item just as the
        // compact card does. The report is looked for after both.
        CreateUIBlock(reward)->Remove();
        if (!report.empty()) {
            ExpectReport(report);
        }
    }
    cards.push_back(Make<RewardChestUI>(ChestType{77}, 1));
    ExpectReport("no chest of type 77");
    // Showing the cards is part of the test, as a card without its picture must also survive being
    // drawn. The seventh starts a second row.
    Sheet(cards, 6, 0.28f, "unknown-items");
}

TEST_F(RewardCards, ARareChestFadesInWithItsGlowThenPulsesUntilItGoes) {
    const Ref<ChestIcon> rare = Add<ChestIcon>({"", "c:0sh;m:0sh;"}, ChestType::random_rare, 1.0f);
    auto* glow = static_cast<TexturedRect*>(rare->GetChild("specialglow"));
    ASSERT_TRUE(glow);
    // Glow, chest and icon must all start transparent, or a chest would flash up before it is told
    // to appear.
    EXPECT_EQ(std::vector({rare->color().a, rare->icon().color().a, glow->color().a}), std::vector(3, 0.0f));

    rare->Appear(0.15f);
    RunFor(0.2);
    // The fade takes 0.15 s, so at 0.2 s the chest is fully there and the pulse has barely begun,
    // which is why the glow is checked against 0.95 and not 1.
    EXPECT_EQ(std::vector({rare->color().a, rare->icon().color().a}), std::vector(2, 1.0f));
    EXPECT_NEAR(glow->color().g, 0.9529f, 0.001f);
    EXPECT_GT(glow->color().a, 0.95f);
    // Half a cycle of the pulse later the glow is about half as strong, and full again at its end.
    RunFor(2.5);
    EXPECT_NEAR(glow->color().a, 0.5f, 0.1f);
    RunFor(2.5);
    EXPECT_GT(glow->color().a, 0.9f);

    rare->Desappear();
    RunFor(1);
    // The pulse has to end with the chest, for if it ran on it would lift the glow above zero
    // again.
    EXPECT_EQ(std::vector({rare->color().a, rare->icon().color().a, glow->color().a}), std::vector(3, 0.0f));

    // Twice the scale doubles the chest, and the glow behind it keeps its margin.
    const Ref<ChestIcon> big = Add<ChestIcon>({"", ""}, ChestType::random_regular, 2.0f);
    const Ref<ChestIcon> small = Add<ChestIcon>({"", ""}, ChestType::random_regular, 1.0f);
    EXPECT_FALSE(big->GetChild("specialglow"));
    EXPECT_FLOAT_EQ(big->icon().width().value, 2 * small->icon().width().value);
    EXPECT_FLOAT_EQ(big->icon().bottom().value, 2 * small->icon().bottom().value);
    // The margin is a share of the chest, 1.32 of its width and 1.35 of its height, and is checked
    // here on the doubled icon.
    EXPECT_FLOAT_EQ(big->width().value, 1.32f * big->icon().width().value);
    EXPECT_FLOAT_EQ(big->height().value, 1.35f * big->icon().height().value);
}

TEST_F(RewardCards, TheGradientBandShowsOnlyAfterAppearBrightestInTheMiddleAndGrowsBothWays) {
    // Taken before the band exists, as the reference for every later comparison. The pixel is the
    // centre of a picture 1280 by 720.
    const Rgba background = Picture().Pixel(640, 360);
    const Ref<GradientBack> band = Add<GradientBack>({"", ""});
    RunFor(0.3);
    // The band is on the screen but has not been told to appear, so the centre must not have
    // changed by a single shade.
    EXPECT_EQ(Picture().Pixel(640, 360), background);

    band->Appear();
    RunFor(0.3);
    const auto brightness = [](const Engine::Image& picture, int x, int y) {
        const Rgba pixel = picture.Pixel(x, y);
        return pixel.r + pixel.g + pixel.b;
    };
    // Scans the middle column for rows that differ from the background. The variable bottom keeps
    // the first such row and top the last, so the pair comes back with the smaller y first, or as
    // -1 and -1 if nothing differs.
    const auto extent = [&](const Engine::Image& picture) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < 720; ++y) {
            if (picture.Pixel(640, y) != background) {
                bottom = bottom < 0 ? y : bottom;
                top = y;
            }
        }
        return std::pair(bottom, top);
    };
    Engine::Image shown = Picture();
    // Compares a point 10 pixels from the middle with one 540 pixels from it, on the left here and
    // on the right in the next check.
    EXPECT_GT(brightness(shown, 630, 360), brightness(shown, 100, 360));
    EXPECT_GT(brightness(shown, 650, 360), brightness(shown, 1180, 360));
    const auto [low, high] = extent(shown);
    // 0.515 of 720 rows is about 371, and after growing 0.784 gives about 564. The tolerance
    // covers the soft edges and the one row lost by subtracting the first from the last.
    EXPECT_NEAR(high - low, 0.515 * 720, 3);

    band->increaseHeightAnimation();
    RunFor(0.4);
    shown = Picture();
    const auto [lower, higher] = extent(shown);
    EXPECT_NEAR(higher - lower, 0.784 * 720, 3);
    // The sum of both edges is twice the band's middle, so an equal sum means it grew about a
    // fixed centre. A difference of 2 allows the middle to move by one pixel.
    EXPECT_NEAR(lower + higher, low + high, 2) << "the band grows up and down alike";
}

TEST_F(RewardCards, ACompactCardShowsCoinsForAnOwnedCarAndMarksCompensatedPaintsAndDiscs) {
    // The last argument decides: true means the car is owned and gives a silver card with the 500,
    // false gives the car's card although the same 500 is passed.
    const Ref<RewardCardCompact> coins = GetUICompact({RewardCar{CarPrefabID{9}, 500, true}});
    ASSERT_TRUE(coins->As<RewardSilverUI>());
    EXPECT_TRUE(coins->GetChild<Label>(true)->text().ends_with("500"));
    const Ref<RewardCardCompact> car = GetUICompact({RewardCar{CarPrefabID{9}, 500, false}});
    screen().Append(*car);
    EXPECT_TRUE(car->As<RewardCarCompactUI>());
    car->Remove();

    const auto compensated = [](int amount) { return RewardCompensation{false, amount, 100, 100 + amount}; };
    // Each kind is tried with and without an amount, so it is the amount above 0 that must bring
    // the mark and not the mere presence of a compensation.
    const struct {
        GetReward reward;
        bool marked;
    } cases[] = {
        {{GetPaint{compensated(300), PaintID::metallic_red}}, true},
        {{GetPaint{compensated(0), PaintID::metallic_red}}, false},
        {{GetDisc{compensated(50), 3}}, true},
        {{GetDisc{compensated(0), 3}}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(EnumName(each.reward.type()));
        const Ref<RewardCardCompact> card = CreateUICard(each.reward);
        screen().Append(*card);
        card->Appear();
        RunFor(0.5);
        const Element* mark = card->GetChild([](Element& part) { return part.name() == "mark"; }, true);
        if (each.marked) {
            ASSERT_TRUE(mark);
            EXPECT_FLOAT_EQ(mark->color().a, 1);
        } else {
            // Without compensation there must be no mark element at all, and a transparent one
            // would fail here.
            EXPECT_FALSE(mark);
        }
        card->Remove();
    }
}

}  // namespace
}  // namespace Tavro::UI::Rewards
