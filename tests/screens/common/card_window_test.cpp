#include "screens/common/card_window/card_window.h"

#include <gtest/gtest.h>

#include "catalogues/car_info.h"
#include "catalogues/cars.h"
#include "commands/card_commands.h"
#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game/player/consumables.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/color_utils.h"
#include "game_ui/icons/car_renderers.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/navigator.h"
#include "game_ui/stack/screen.h"
#include "race/cards/characteristic.h"
#include "race/cars/car.h"
#include "rules/cards/card_config.h"
#include "rules/cards/card_prefab.h"
#include "rules/cars/car_prefab.h"
#include "screens/common/card_window/canvas_chars.h"
#include "screens/common/card_window/card_leveling.h"
#include "screens/common/card_window/slot_windows.h"
#include "screens/common/card_window/upgrade_button.h"
#include "screens/common/cards/car_skin_card.h"
#include "screens/common/shortfall_windows.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// A player with a turbo that can be upgraded, and a full deck of equipment for a car of two slots.
class CardWindowTest : public UiTest, public ScriptedGame {
protected:
    CardWindowTest() : UiTest(1280, 720), ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Car::AppStarted();
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        for (const char* atlas : {"cards", "main", "cars", "buttons"}) {
            Atlas::LockTemporary(std::string("textures/gui/atlas/") + atlas + "/", atlas);
        }
        Json& owned = playerJson()["cards"]["owned"]["list"];
        owned.Append(J(R"({"id": 42, "level": 2, "count": 500})"));
        owned.Append(J(R"({"id": 21, "level": 1, "count": 1})"));
        owned.Append(J(R"({"id": 111, "level": 1, "count": 1})"));
        owned.Append(J(R"({"id": 120, "level": 1, "count": 1})"));
        owned.Append(J(R"({"id": 130, "level": 1, "count": 1, "flags": 1})"));
        playerJson()["cards"]["decks"]["list"].EditItems().front()["eq_2"] = 120;
        Load();
        Window::onAnyWindowOpened.Subscribe(listener_,
                                            [this](Window& window) { opened_.emplace_back(window); });
        Step(0);
    }

    /// The window of that kind that opened last.
    template <class T>
    T* Opened() const {
        for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) {
            if (auto* window = dynamic_cast<T*>(it->get())) {
                return window;
            }
        }
        return nullptr;
    }

    static Element* Named(const OverlayWindow& window, std::string_view name) {
        return window.windowCanvas().GetChild([name](Element& child) { return child.name() == name; }, true);
    }

    static PlayerOwnedCard& Owned(CardID id) { return *Player().Cards->storage.GetCard(id); }
    static int Silver() { return Player().Consumables->Silver.value(); }

    void Settle(float seconds) {
        for (float time = 0; time < seconds; time += 0.05f) {
            Step(0.05f);
        }
    }

    /// A tap acts a moment after the finger lifts.
    void WaitForUpgrade(const CardWindow& window) {
        for (int frame = 0; frame < 20 && !window.upgradeAnimation(); ++frame) {
            Step(0.02f);
        }
        ASSERT_TRUE(window.upgradeAnimation());
    }

    void Save(std::string_view step) { Engine::SavePicture(Picture(), step, "Cards"); }

    Ref<Object> listener_ = Make<Object>();
    std::vector<Weak<Window>> opened_;
};

TEST_F(CardWindowTest, UpgradeHoldsTheNewFiguresBackUntilTheAnimationShowsThem) {
    PlayerOwnedCard& turbo = Owned(CardID::turbo_large_t4);
    ASSERT_TRUE(turbo.readyToUpgrade.value());
    const Ref<CardWindow> window = CardWindow::TryOpen(turbo);
    ASSERT_TRUE(window);
    // One at a time.
    EXPECT_FALSE(CardWindow::TryOpen(Owned(CardID::engine_l4)));
    Settle(0.5f);
    Save("card-window");
    EXPECT_EQ(window->setCardButton().label().text(), "Install");
    EXPECT_EQ(window->leveling().levelLabel().text(), "LVL 2");
    EXPECT_FALSE(window->settingsButton());
    ASSERT_TRUE(window->arrow());
    EXPECT_TRUE(window->upgradeButton().controller().active);

    const int silver = Silver();
    const int price = turbo.upgradeCost().silverCount;
    const std::vector<Characteristic> before = GetCharacteristics(*turbo.prefab, 2);
    const std::vector<Characteristic> after = GetCharacteristics(*turbo.prefab, 3);
    Tap(window->upgradeButton());
    WaitForUpgrade(*window);
    EXPECT_EQ(Queued(), std::vector<std::string>{"card.upgrade"});
    EXPECT_EQ(turbo.level.value(), 3);
    EXPECT_EQ(Silver(), silver - price);
    // The model has moved; the window has not yet.
    EXPECT_TRUE(window->upgradeAnimation());
    EXPECT_FALSE(window->upgradeButton().controller().active);
    EXPECT_EQ(window->leveling().levelLabel().text(), "LVL 2");
    EXPECT_TRUE(window->chars().counting());
    Settle(0.3f);
    Save("card-window-upgrading");

    // The figures have run to the next level's by 0.7 s, the level shows at 1 s, the bar fills at 1.8 s.
    Settle(0.45f);
    EXPECT_FALSE(window->chars().counting());
    // The next level's value, and no "+0" after it.
    const std::string reached = window->chars().description()[0]->text();
    Characteristic plain = after[0];
    plain.upgradedValue = plain.currentValue;
    EXPECT_EQ(reached, plain.GetString(false, 0));
    EXPECT_NE(reached, before[0].GetString(true, 0));
    EXPECT_EQ(window->leveling().levelLabel().text(), "LVL 2");
    Settle(0.3f);
    EXPECT_EQ(window->leveling().levelLabel().text(), "LVL 3");
    EXPECT_EQ(window->leveling().progressBar().curValue(), 0);
    Settle(0.8f);
    EXPECT_EQ(window->leveling().progressBar().curValue(), turbo.cardsCount.value());
    EXPECT_TRUE(window->upgradeAnimation());
    Settle(1);
    EXPECT_FALSE(window->upgradeAnimation());
    EXPECT_EQ(window->upgradeButton().controller().active, turbo.readyToUpgrade.value());
    EXPECT_EQ(window->chars().description()[0]->text(), after[0].GetString(turbo.readyToUpgrade.value(), 0));
    Confirm();
    Save("card-window-upgraded");
}

TEST_F(CardWindowTest, ARefusedUpgradeReturnsTheLevelAndTheSilverToTheServers) {
    PlayerOwnedCard& turbo = Owned(CardID::turbo_large_t4);
    const int silver = Silver();
    const Ref<CardWindow> window = CardWindow::TryOpen(turbo);
    Settle(0.5f);
    Tap(window->upgradeButton());
    WaitForUpgrade(*window);
    Settle(0.5f);
    EXPECT_LT(Silver(), silver);

    // Refused in the middle of the animation, which then ends on the server's figures.
    Refuse();
    Settle(2.5f);
    EXPECT_EQ(turbo.level.value(), 2);
    EXPECT_EQ(turbo.cardsCount.value(), 500);
    EXPECT_EQ(Silver(), silver);
    EXPECT_EQ(window->leveling().levelLabel().text(), "LVL 2");
    EXPECT_EQ(window->leveling().progressBar().curValue(), 500);
    EXPECT_EQ(window->chars().description()[0]->text(),
              GetCharacteristics(*turbo.prefab, 2)[0].GetString(true, 0));
    EXPECT_TRUE(window->upgradeButton().controller().active);

    // Too little silver turns the price red, and the tap asks for more; the way to the shop closes the card.
    Player().Consumables->Reduce(Currency::silver, silver);
    Settle(0.2f);
    EXPECT_EQ(window->upgradeButton().label().color(), (Rgba{1, 0.5f, 0.5f, 1}));
    std::vector<ShopSectionID> shops;
    Navigator::OpenShop = [&](ShopSectionID section) { shops.push_back(section); };
    Tap(window->upgradeButton());
    Settle(0.4f);
    auto* shortfall = Opened<Windows::NotEnoughtSilverWindow>();
    ASSERT_TRUE(shortfall);
    EXPECT_TRUE(Queued().empty());
    Save("card-window-short-of-silver");
    Tap(*Named(*shortfall, "shopButton"));
    Settle(0.3f);
    EXPECT_EQ(shops, std::vector<ShopSectionID>{ShopSectionID::silverSection});
    EXPECT_TRUE(window->closed());
    Navigator::OpenShop = nullptr;
}

TEST_F(CardWindowTest, DeckButtonsAndTheWindowsThatExplainARefusal) {
    // A card of the deck comes off it, and the flag stays up until the window has faded.
    Ref<CardWindow> window = CardWindow::TryOpen(Owned(CardID::engine_l4));
    Settle(0.3f);
    EXPECT_EQ(window->setCardButton().label().text(), "Remove");
    Tap(window->setCardButton());
    Settle(0.25f);
    EXPECT_EQ(Queued(), std::vector<std::string>{"deck.placeCard"});
    EXPECT_FALSE(Player().Cards->activeDeck().GetCard(DeckSlot::engine));
    EXPECT_TRUE(window->closed());
    EXPECT_TRUE(CardWindow::cardWindowOpened());
    Settle(0.35f);
    EXPECT_FALSE(CardWindow::cardWindowOpened());
    Confirm();

    // A second part of one kind is a swap that the player accepts.
    window = CardWindow::TryOpen(Owned(CardID::filter_high_flow));
    Settle(0.3f);
    Tap(window->setCardButton());
    Settle(0.4f);
    auto* change = Opened<Tuning::ChangeCardWindow>();
    ASSERT_TRUE(change);
    Save("slot-window-swap");
    Tap(*Named(*change, "acceptButton"));
    Settle(0.25f);
    EXPECT_EQ(Player().Cards->activeDeck().GetCard(DeckSlot::equipment_1)->Id, CardID::filter_high_flow);
    Confirm();
    Settle(0.4f);

    // A new card is looked at once, by opening it. Both equipment slots of the car are taken, so it offers
    // the first.
    window = CardWindow::TryOpen(Owned(CardID{130}));
    Step(0.05f);
    EXPECT_EQ(Queued(), std::vector<std::string>{"card.lookup"});
    Confirm();
    Settle(0.3f);
    Tap(window->setCardButton());
    Settle(0.4f);
    auto* unavailable = Opened<Tuning::UnavailableSlotWindow>();
    ASSERT_TRUE(unavailable);
    EXPECT_TRUE(window->closed());
    Save("slot-window");
    Tap(*Named(*unavailable, "okButton"));
    Settle(0.25f);
    EXPECT_EQ(Player().Cards->activeDeck().GetCard(DeckSlot::equipment_1)->Id, CardID{130});
    Confirm();
    Settle(0.4f);

    // A part of another engine names the engine that is installed.
    Send<PlaceCardToDeck>(DeckSlot::engine, Player().Cards->storage.GetCard(CardID::engine_l4)->prefab);
    Confirm();
    window = CardWindow::TryOpen(Owned(CardID::receiver_l6));
    Settle(0.3f);
    Tap(window->setCardButton());
    Settle(0.4f);
    // Held, so that it can still be asked once it has closed and gone from the interface.
    const Ref<Tuning::ConflictCardWindow> conflict = Opened<Tuning::ConflictCardWindow>();
    ASSERT_TRUE(conflict);
    auto* message = dynamic_cast<Label*>(Named(*conflict, "warningMessage"));
    ASSERT_TRUE(message);
    EXPECT_NE(message->text().find(Localization::GetString("card.title.3")), std::string::npos);
    Save("slot-window-conflict");
    Tap(*Named(*conflict, "okButton"));
    Settle(0.25f);
    EXPECT_TRUE(conflict->closed());
    EXPECT_TRUE(Queued().empty());
}

TEST_F(CardWindowTest, ACardThatTheCatalogueLacksOpensNoWindow) {
    // The server may list a card that this build does not know.
    const Ref<PlayerOwnedCard> unknown = Make<PlayerOwnedCard>(J(R"({"id": 999, "level": 1, "count": 2})"));
    ASSERT_FALSE(unknown->prefab);
    EXPECT_FALSE(CardWindow::TryOpen(*unknown));
    const Ref<CardWindow> window = Make<CardWindow>(*unknown);
    ExpectReport("no card 999");
    Step(0.05f);
    EXPECT_TRUE(window->removed());
    EXPECT_FALSE(CardWindow::cardWindowOpened());
}

/// Stands for a card's settings screen, which the garage builds.
class SettingsScreen final : public Screen {
public:
    SettingsScreen() : Screen("SettingsScreen") {}
    bool StopRendering() const override { return false; }
};

TEST_F(CardWindowTest, ClosingTheSettingsScreenOpensTheCardAgain) {
    Ref<SettingsScreen> screen;
    Navigator::CreateConfigScreen = [&](const CardConfig& config) -> Ref<Screen> {
        EXPECT_EQ(config.id, CardID::tires_standart);
        screen = Make<SettingsScreen>();
        screen->Activation({});
        return screen;
    };
    const Ref<CardWindow> window = CardWindow::TryOpen(Owned(CardID::tires_standart));
    Settle(0.3f);
    // The three buttons stand in a row, the settings in the middle.
    ASSERT_TRUE(window->settingsButton());
    EXPECT_LT(window->upgradeButton().v2Position().x, window->settingsButton()->v2Position().x);
    EXPECT_LT(window->settingsButton()->v2Position().x, window->setCardButton().v2Position().x);
    Tap(*window->settingsButton());
    Settle(0.25f);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(window->closed());
    Settle(0.5f);

    screen->Deactivation({});
    Step(0.05f);
    CardWindow* reopened = Opened<CardWindow>();
    ASSERT_TRUE(reopened);
    EXPECT_NE(reopened, window.get());
    EXPECT_FALSE(reopened->closed());
    EXPECT_TRUE(CardWindow::cardWindowOpened());
    // Only once, whatever the screen does later.
    screen->Activation({});
    screen->Deactivation({});
    Step(0.05f);
    EXPECT_EQ(Opened<CardWindow>(), reopened);
    Navigator::CreateConfigScreen = nullptr;
    screen->Remove();
}

TEST_F(CardWindowTest, CarCardsShowTierClassSlotsAndFlag) {
    Element& sheet = *Add({"sheet", "size:100%;"});
    std::vector<Ref<CarSkinCard>> cards;
    // A common, a rare and an epic model, small as the car list shows them and large as a profile does.
    int column = 0;
    for (const CarPrefabID model : {CarPrefabID::PegeotRCZ, CarPrefabID::GtCont, CarPrefabID::newPremCar}) {
        const CarPrefab& prefab = *Cars::GetPrefab(model);
        const Ref<CarSkinSmallCard> small = sheet.Add<CarSkinSmallCard>({}, CarInfo{&prefab, {}});
        small->Left(ScreenHeight(0.05f + 0.42f * static_cast<float>(column))).Top(ScreenHeight(0.08f));
        const Ref<CarSkinLargeCard> large = sheet.Add<CarSkinLargeCard>({}, CarInfo{&prefab, {}});
        large->Left(ScreenHeight(0.05f + 0.42f * static_cast<float>(column))).Top(ScreenHeight(0.36f));
        cards.insert(cards.end(), {small, large});
        ++column;
    }
    // Hidden, it asks for no picture.
    const Ref<CarSkinSmallCard> hidden = sheet.Add<CarSkinSmallCard>({}, *Player().Cars->activeCar.value());
    hidden->Hide();
    for (const Ref<CarSkinCard>& card : cards) {
        card->Appear();
    }
    Settle(1.5f);
    Save("car-cards");

    EXPECT_FALSE(hidden->iconRenderer());
    for (const Ref<CarSkinCard>& card : cards) {
        EXPECT_TRUE(card->iconRenderer());
        int marks = 0;
        card->EachChildren([&](Element& child) { marks += child.name() == "slot icon"; }, true);
        EXPECT_EQ(marks, 8);
        EXPECT_TRUE(card->GetChild("button back/carClassIcon"));
    }
    const auto* name = dynamic_cast<Label*>(cards[4]->GetChild("button back/titleLabel"));
    ASSERT_TRUE(name);
    // The tier's colour, lifted a quarter of the way to white to read on the tile of that colour.
    EXPECT_EQ(name->color(), glm::mix(ColorUtils::carTierEpicColor, kWhite, 0.25f));
    EXPECT_TRUE(cards[2]->GetChild("button back/stateFlag"));
    hidden->Show();
    Step(0.05f);
    ASSERT_TRUE(hidden->iconRenderer());
    // Removed before its picture has come, it takes the renderer with it.
    hidden->Remove();
    EXPECT_TRUE(hidden->iconRenderer()->removed());
}

}  // namespace
}  // namespace Tavro::UI
