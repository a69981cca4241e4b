/*
 * Plays the hub through taps, keys and drags against a test server, then compares the screens, the
 * stored preferences and the server's own player record. Each test picks its player with StartAs;
 * a scripted answer (AlterNext, RefuseNext, DelayNext) has to be in place before the action that
 * sends its command. Results arrive some time after an action, so most checks follow a wait for a
 * condition or a stretch of passed time. HubJourney's helpers carry the repeated routes through
 * the settings, the language window and the rename window. Window and preference state is global,
 * so one window must be seen to close before the next is opened.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/json.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/platform.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/player/common_data.h"
#include "game/player/daily_offers.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game/player/social_data.h"
#include "game/player/statistic.h"
#include "game/prefs/game_prefs.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "screens/common/links.h"
#include "screens/garage/cars/car_selector.h"
#include "screens/garage/styling/styling_screen.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "screens/home/home_environment.h"
#include "screens/home/home_screen.h"
#include "screens/home/menu/menu_buttons.h"
#include "screens/home/settings/common_screen_rect.h"
#include "screens/home/settings/settings_screen.h"
#include "screens/home/settings/volume_config_slider.h"
#include "server/world/shop.h"
#include "tests/journeys/support/journey.h"
#include "ui/audio/sound_manager.h"
#include "ui/camera/camera3d.h"
#include "ui/element.h"
#include "ui/gui.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro {
namespace {

using Engine::Key;
using Engine::VirtualInput::PressKey;
using UI::Settings::SettingsScreen;

// Each entry serves twice: as the prefix that Localization reports and as the tail of a button's
// name, so "pt-br" is chosen by tapping "button.pt-br". A spelling that fits just one of the two
// would stop ChooseLanguage halfway.
constexpr std::string_view kLanguages[] = {"de", "ru", "en", "es-es", "fr", "pt-br"};

// The fixture's readers, such as ResultText and CommonTab, are static and look their element up on
// each call. That lets waits use them from lambdas without captures, and keeps them right after a
// restart has built new screens.
class HubJourney : public Journey {
protected:
    static UI::ScreenManager& Screens() { return UI::ScreenManager::instance(); }

    // Must start on the hub, where the button is. It returns once the settings screen has come, so
    // the caller can tap on it straight away.
    void OpenSettings() {
        Tap("SettingsButton");
        WaitForScreen("SettingsScreen");
    }

    // Needs the settings open on their common tab, and leaves them open there with the language
    // window closed again, so calls can follow one another.
    void ChooseLanguage(std::string_view language) {
        Tap("common.language");
        Tap("button." + std::string(language));
        // The window stays open after a choice, so the switch is awaited first, and the Back that
        // follows closes this window rather than the settings beneath it.
        WaitUntil([language] { return Localization::prefix() == language; }, "the language");
        Back();
        WaitUntil([] { return !Find("ChooseLanguageWin"); }, "the language window to close");
        Pass(0.3);
    }

    /// Through the desktop's editor strip, as a player types: the old name is rubbed out first.
    void TypeName(std::string_view name) {
        Tap("changeButton");
        Pass(0.3);
        // The length is in bytes, not letters. "Жанна77" has 7 characters but 12 bytes in UTF-8,
        // so it would get 12 presses, the last 5 on an emptied strip. Too many presses still clear
        // the name; too few would leave part of it in front of the new one.
        for (std::size_t i = 0; i < Player().Common->name.value().size(); ++i) {
            PressKey(Key::backspace);
        }
        Engine::VirtualInput::Type(name);
        // Enter sends the name off. The helper does not wait for the answer, so the caller chooses
        // what to wait for: a result text, the new name, or nothing when the answer is held back.
        PressKey(Key::enter);
        Pass(0.2);
    }

    /// The promo button's words stay within their label, and the label within the button's gold frame.
    void ExpectThePromoTextInsideItsButton() {
        const UI::Element& icon = WaitFor("PromoButton");
        // A missing child and a child of another type both give null here, and the assertion
        // catches either. A failed ASSERT leaves this helper only; the calling test goes on.
        const auto* label = dynamic_cast<const UI::Label*>(icon.GetChild("label"));
        ASSERT_TRUE(label);
        // The frame takes 6 of the sprite's 340 pixels at each side.
        const float frame = icon.v2Size().x * 6 / 340;
        const float textWidth = label->calculatedSize().x;
        // The words are taken as centred in the label: with a label at 10 that is 100 wide and
        // words 60 wide, they start at 10 + (100 - 60) / 2 = 30.
        const float textLeft = label->v2Position().x + (label->v2Size().x - textWidth) / 2;
        EXPECT_LE(textWidth, label->v2Size().x) << label->text();
        EXPECT_GT(label->v2Position().x, icon.v2Position().x + frame);
        EXPECT_GT(textLeft, icon.v2Position().x + frame) << label->text();
    }

    /// Where a centred label's words stand, in pixels.
    static UI::StyleRect TextRect(const UI::Label& label) {
        // Centred across but not down: the words are taken to begin at the label's top edge. A
        // label at x 50, 200 wide, with words 80 wide gives left 110 and right 190.
        const Vector2 size = label.calculatedSize();
        const float left = label.v2Position().x + (label.v2Size().x - size.x) / 2;
        return {left, label.v2Position().y, left + size.x, label.v2Position().y + size.y};
    }

    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one
    // ending at 100 and one starting at 100 are clear of each other. Being apart on either axis is
    // enough for false.
    static bool Overlap(const UI::StyleRect& a, const UI::StyleRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    /// The arena's name keeps clear of the count of rewards in the button's corner, and the shop's free word
    /// stays within its pill.
    void ExpectTheBadgesClearOfTheirWords() {
        const UI::Element& arena = WaitFor("ArenaButton");
        const auto* name = dynamic_cast<const UI::Label*>(arena.GetChild("locationName"));
        const UI::Element* mark = arena.GetChild("NoticeMark");
        ASSERT_TRUE(name && mark);
        // Checked before the overlap, because a mark that is not shown would make the next line
        // pass without proving anything.
        EXPECT_TRUE(mark->bVisible()) << "the veteran has ladder rewards to take";
        // The words' own rectangle is compared, not the label's box, which may be wider than what
        // is written in it.
        EXPECT_FALSE(Overlap(TextRect(*name), mark->clientRect())) << name->text();

        const UI::Element& shop = WaitFor("buttonShop");
        const UI::Element* tip = shop.GetChild("freeTip");
        // A missing pill also ends up as a null word, so the one assertion below covers both and
        // makes it right to use tip afterwards.
        const auto* word = tip ? dynamic_cast<const UI::Label*>(tip->GetChild("labelFree")) : nullptr;
        ASSERT_TRUE(word);
        const UI::StyleRect text = TextRect(*word);
        const UI::StyleRect pill = tip->clientRect();
        EXPECT_GE(text.left, pill.left) << word->text();
        EXPECT_LE(text.right, pill.right) << word->text();
    }

    // Gives an empty string both when the label is absent and when it has no text, so waiting for
    // the result to go works whichever way it goes.
    static std::string ResultText() {
        const auto* label = dynamic_cast<const UI::Label*>(Find("errorLabel"));
        return label ? label->text() : std::string();
    }

    // The expected text is looked up in the language of the moment, under a key made from the
    // enum's number. Call it soon after the attempt: the result fades by itself, and later steps
    // wait for just that.
    void ExpectResult(ChangeNameResult result) {
        const std::string expected =
            Localization::GetString("changeName.result." + std::to_string(static_cast<int>(result)));
        WaitUntil([&] { return ResultText() == expected; }, "the result " + expected);
    }

    // The current screen is used without a check, so the settings must be in front. References
    // taken from here end with the screen; ask again after a restart.
    static UI::Settings::Rects::CommonScreenRect& CommonTab() {
        return UI::ScreenManager::Current<SettingsScreen>()->rectCommon();
    }
};

TEST_F(HubJourney, EveryHubButtonLeadsToItsScreenAndBack) {
    StartAs(players::Veteran());
    // Special offers open a window on the hub by themselves. It is put away first so that it does
    // not stand between the taps and the buttons.
    DismissTheFirstOffer();
    Pass(0.5);
    Picture("hub");
    const std::pair<std::string_view, std::string_view> ways[] = {
        {"buttonShop", "ShopScreen"},           {"buttonGarage", "CarSelector"},
        {"buttonTuning", "TuningScreen"},       {"buttonStyling", "StylingScreen"},
        {"buttonClans", "NoClanScreen"},        {"buttonEvents", "EventsScreen"},
        {"buttonRatings", "LeaderboardScreen"}, {"ArenaButton", "ArenaScreen"},
        {"pathButton", "PathOfChampion"},       {"ArchivesButton", "AchievementsScreen"},
        {"PromoButton", "Feb22Promo"},          {"SettingsButton", "SettingsScreen"}};
    // Each round ends back on the hub, because the next button is there. The trace names the
    // button whose screen did not come.
    for (const auto& [button, screen] : ways) {
        SCOPED_TRACE(button);
        Tap(button);
        WaitForScreen(screen);
        BackHome();
    }
}

TEST_F(HubJourney, ADayWithoutOffersTakesTheShopButtonsFreeTipAway) {
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    // The same button object is kept through the change of day, so the check below proves that it
    // reacts in place, without the hub being built again.
    const auto& shop = dynamic_cast<UI::Home::MenuShop&>(WaitFor("buttonShop"));
    DailyOffers& days = Player().Shop->dailyOffers;
    // The index is one past the current cycle's, so the empty list belongs to a following day:
    // from index 7 the text reads {"cycle": 8, "offers": []}. The doubled braces are how fmt
    // writes single ones.
    days.Parse(Json::Parse(fmt::format(R"({{"cycle": {}, "offers": []}})", days.cycle.value()->index + 1)));
    Pass(0.5);
    EXPECT_FALSE(shop.freeTip().bVisible());
    EXPECT_TRUE(AtHome());
}

// The free tip takes the count badge's place while the day's first offer waits, and gives it back once taken.
TEST_F(HubJourney, TheShopBadgeCountsSpecialOffersBesideTheFreeTip) {
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    const auto& shop = dynamic_cast<UI::Home::MenuShop&>(WaitFor("buttonShop"));
    const int offers = Player().Shop->specialOffers.activeOffersCount.value();
    // With no special offers there would be no count to find on the badge at the end.
    ASSERT_GT(offers, 0);
    DailyOffer& first = *Player().Shop->dailyOffers.cycle.value()->offers().front();
    // Puts the offer back to waiting whatever state the player started with. No time passes
    // between these changes and the checks after them, so the button has to follow the offer at
    // once.
    first.Restore();
    EXPECT_TRUE(shop.freeTip().bVisible());
    EXPECT_FALSE(shop.attention()->bVisible());
    first.SetAsTaked();
    EXPECT_FALSE(shop.freeTip().bVisible());
    ASSERT_TRUE(shop.attention()->bVisible());
    // The number is that of the special offers alone, as read at the start; the daily offer just
    // taken must not alter it.
    EXPECT_EQ(shop.attentionText()->text(), std::to_string(offers));
}

TEST_F(HubJourney, ClansWaitForTheThirdArena) {
    StartAs(players::Rookie());
    Tap("buttonClans");
    WaitFor("okButton");
    // Depth counts the screens above the hub. The refusal is a message window, so it stays 0: no
    // clan screen was pushed behind it.
    EXPECT_EQ(Screens().depth(), 0U);
    Pass(0.3);
    Picture("clans-locked");
    Tap("okButton");
    WaitUntil([] { return !Find("MessageWindow"); }, "the message to close");
}

TEST_F(HubJourney, RenamingRefusesBadAndTakenNamesAndTakesAGoodOne) {
    StartAs(players::Veteran());
    const std::string before = Player().Common->name.value();
    Tap("PlayerInfoBlock");
    WaitFor("changeButton");
    EXPECT_TRUE(UI::Window::windowOpenned);
    Pass(0.3);
    Picture("rename");

    TypeName("no name");
    ExpectResult(ChangeNameResult::nameForbidden);
    Picture("rename-bad");
    // The old result has to be gone before the next attempt, or its text could be taken for the
    // new answer.
    WaitUntil([] { return ResultText().empty(); }, "the result to go");

    // A player's first name is kept for them, so it counts as taken.
    TypeName("usr4242");
    ExpectResult(ChangeNameResult::nameUsed);
    EXPECT_EQ(Player().Common->name.value(), before);
    Picture("rename-taken");
    WaitUntil([] { return ResultText().empty(); }, "the result to go");

    // A cancelled keyboard leaves the button working.
    Tap("changeButton");
    Pass(0.3);
    // Leaves the strip without sending a name. The next TypeName taps the same button, and so
    // proves that it still works.
    PressKey(Key::escape);
    Pass(0.3);

    TypeName("Жанна77");
    // A name outside ASCII also shows that it survives the trip as UTF-8. The client's copy and
    // the server's record are checked apart, since either could change without the other.
    WaitUntil([] { return Player().Common->name.value() == "Жанна77"; }, "the new name");
    WaitUntil([] { return !UI::Window::windowOpenned; }, "the window to close");
    EXPECT_EQ(server().player().name, "Жанна77");
    Pass(0.5);
    Picture("renamed");
}

TEST_F(HubJourney, AServerRefusalWithoutAReasonIsNoSuccess) {
    StartAs(players::Veteran());
    // The command itself is answered, but the answer holds a failure and no reason. This differs
    // from RefuseNext in the next test, where the command as a whole fails and a report is
    // expected too.
    server().AlterNext("player.rename", [](Json& result) { result = Json::Map{{"result", "failed"}}; });
    Tap("PlayerInfoBlock");
    WaitFor("changeButton");
    TypeName("QuietOne");
    ExpectResult(ChangeNameResult::unknown);
}

// A rename lost as a whole says so, and the button comes back once the result has faded.
TEST_F(HubJourney, AFailedRenameSaysUnknownAndLetsThePlayerTryAgain) {
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    server().RefuseNext("player.rename");
    Tap("PlayerInfoBlock");
    WaitFor("changeButton");
    TypeName("Unlucky");
    ExpectResult(ChangeNameResult::unknown);
    ExpectReport("Command back execute failed player.rename");
    Pass(0.3);
    Picture("rename-failed");
    WaitUntil([] { return ResultText().empty(); }, "the result to go");

    // Typed into the same window, without tapping the player's block again. The refusal was for
    // one answer, so this attempt gets the server's ordinary one.
    TypeName("Lucky");
    WaitUntil([] { return Player().Common->name.value() == "Lucky"; }, "the new name");
    WaitUntil([] { return !UI::Window::windowOpenned; }, "the window to close");
    EXPECT_EQ(server().player().name, "Lucky");
}

// The window is closed before the server answers. A late refusal shows nowhere; a late success renames the
// player, and leaves the hub held by the window that is open by then.
TEST_F(HubJourney, ARenameAnsweredAfterItsWindowClosedTouchesNoOtherWindow) {
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    const std::string before = Player().Common->name.value();
    const auto renameAndClose = [&](std::string_view name) {
        // The answer is held for 3, while TypeName passes about 0.5 and Back follows directly. The
        // window is therefore gone before the answer comes, which is the case under test.
        server().DelayNext("player.rename", 3);
        Tap("PlayerInfoBlock");
        WaitFor("changeButton");
        TypeName(name);
        Back();
        // Both signs are needed: the flag is shared by the windows, and the button tells that this
        // one has left the tree.
        WaitUntil([] { return !Find("changeButton") && !UI::Window::windowOpenned; }, "the window to close");
    };

    renameAndClose("usr4242");
    // Outlasts the delay of 3. The count below then shows that the refusal did arrive, so the
    // missing result text is not just an answer still on its way.
    Pass(4);
    EXPECT_EQ(server().TimesAnswered("player.rename"), 1);
    EXPECT_EQ(ResultText(), "");
    EXPECT_EQ(Player().Common->name.value(), before);

    renameAndClose("Latecomer");
    // Opens a second rename window while the first one's answer is still held, so the late success
    // finds a window that did not ask for it.
    Tap("PlayerInfoBlock");
    WaitFor("changeButton");
    WaitUntil([] { return Player().Common->name.value() == "Latecomer"; }, "the late answer");
    // Gives the late success time to close the second window, should it try; checking at once
    // would miss that.
    Pass(1);
    EXPECT_TRUE(UI::Window::windowOpenned) << "the second window still holds the hub";
    EXPECT_TRUE(Find("changeButton"));
    EXPECT_EQ(server().player().name, "Latecomer");
    Picture("renamed-late");
    Back();
    WaitUntil([] { return !UI::Window::windowOpenned; }, "the second window to close");
}

// Until the server sends the day's offers there is nothing free to point at.
TEST_F(HubJourney, ADayWithoutOffersShowsNoFreeGift) {
    // Has to come before StartAs, which loads the full state; set later, it would wait for a load
    // that has already happened.
    server().AlterNext("game.loadFullState",
                       [](Json& state) { state["playerState"]["shop"]["daily"]["offers"] = Json::List{}; });
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    ASSERT_TRUE(Player().Shop->dailyOffers.cycle.value()->offers().empty());
    Pass(0.5);
    const UI::Element* tip = Find("freeTip");
    // The tip may be absent or merely not on show, and either is right.
    EXPECT_FALSE(tip && tip->realVisible());
    Picture("no-offers-today");
}

TEST_F(HubJourney, SettingsChangeAtOnceAndSurviveARestart) {
    StartAs(players::Veteran());
    OpenSettings();
    auto& music = CommonTab().musicSlider();
    const Vector2 middle = MiddleOf(music);
    // The finger goes left by 0.3 of the slider's width: on one 300 pixels wide, from the middle
    // at 150 to 60. The exact volume is read afterwards and kept for comparing after the restart.
    Drag(middle, {middle.x - music.v2Size().x * 0.3f, middle.y});
    WaitUntil([] { return Game::prefs().config.musicValume() < 40; }, "the music to turn down");
    const int musicVolume = Game::prefs().config.musicValume();
    Tap("sound.icon");
    // One tap must show in three places: the stored setting, the crossed-out icon and the sound
    // that is really played.
    EXPECT_TRUE(Game::prefs().config.audioOff());
    EXPECT_TRUE(CommonTab().audioCrossline().bVisible());
    EXPECT_EQ(UI::SoundManager::masterVolume(), 0);

    // A label given its key changes with the language; a text looked up once stays until it is built again.
    const auto& title = dynamic_cast<const UI::Label&>(*Find("header.label"));
    const auto& faq = dynamic_cast<const UI::LabelButton&>(*Find("feedback.FAQ")).label();
    // A copy, since the label itself is read again after the switch to see that it has kept its
    // words.
    const std::string englishFaq = faq.text();
    ChooseLanguage("de");
    EXPECT_EQ(title.text(), Localization::GetString("settings.title"));
    EXPECT_EQ(title.text(), "Einstellungen");
    EXPECT_EQ(faq.text(), englishFaq);
    Picture("settings-after-switch");

    // Closed on this screen: the settings are saved all the same.
    Restart();
    WaitForHome();
    EXPECT_EQ(Localization::prefix(), "de");
    EXPECT_EQ(Game::prefs().config.musicValume(), musicVolume);
    EXPECT_TRUE(Game::prefs().config.audioOff());
    OpenSettings();
    // Reads the slider of a newly built screen. The references taken above belong to the screens
    // from before the restart and must not be used here.
    EXPECT_EQ(CommonTab().musicSlider().value(), musicVolume);
    EXPECT_TRUE(CommonTab().audioCrossline().bVisible());
}

TEST_F(HubJourney, SettingsTabsAndSwitches) {
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    OpenSettings();

    // The shown tab's button does nothing; the other slides the strip by a screen.
    auto& settings = *UI::ScreenManager::Current<SettingsScreen>();
    Tap("header.button.common");
    EXPECT_EQ(settings.wrapper().scrollX(), 0);
    Tap("header.button.info");
    Pass(0.2);
    EXPECT_EQ(settings.category(), UI::Settings::SettingsCategory::Info);
    // The tabs stand side by side in one strip, each a screen wide, so on a screen 1280 wide the
    // second one is reached at scroll 1280 and the first at 0.
    EXPECT_FLOAT_EQ(settings.wrapper().scrollX(), UI::GUI::screenWidth());
    Tap("header.button.common");
    Pass(0.2);
    EXPECT_EQ(settings.wrapper().scrollX(), 0);

    // Music switched off comes back at its volume from the icon, and at the new one from the slider.
    Config& config = Game::prefs().config;
    // Kept by value, while config refers to the live settings and changes with each tap below.
    const int volume = config.musicValume();
    Tap("music.icon");
    EXPECT_TRUE(config.musicOff());
    EXPECT_TRUE(CommonTab().musicCrossline().bVisible());
    Tap("music.icon");
    EXPECT_FALSE(config.musicOff());
    EXPECT_FALSE(CommonTab().musicCrossline().bVisible());
    EXPECT_EQ(config.musicValume(), volume);
    // Off once more, so that the drag has something to undo: moving the slider must both set the
    // new volume and switch the music on.
    Tap("music.icon");
    auto& music = CommonTab().musicSlider();
    const Vector2 middle = MiddleOf(music);
    Drag(middle, {middle.x - music.v2Size().x * 0.2f, middle.y});
    Pass(0.1);
    EXPECT_FALSE(config.musicOff());
    EXPECT_FALSE(CommonTab().musicCrossline().bVisible());
    EXPECT_LT(config.musicValume(), volume);
    EXPECT_EQ(CommonTab().musicSlider().value(), config.musicValume());

    const bool vibration = config.vibration();
    Tap("common.vibration");
    EXPECT_NE(config.vibration(), vibration);

    // Leaving by the back key writes them down, as the cross does.
    BackHome();
    // Reads the preferences back from storage. The ones in memory would hold the new values even
    // if nothing had been written.
    const Ref<GamePrefs> stored = GamePrefs::TryLoadOrCreate();
    EXPECT_EQ(stored->config.vibration(), !vibration);
    EXPECT_EQ(stored->config.musicValume(), config.musicValume());
    EXPECT_FALSE(stored->config.musicOff());
}

TEST_F(HubJourney, PicturesInEveryLanguage) {
    StartAs(players::Veteran());
    for (const std::string_view language : kLanguages) {
        SCOPED_TRACE(language);
        OpenSettings();
        ChooseLanguage(language);
        BackHome();
        ExpectThePromoTextInsideItsButton();
        ExpectTheBadgesClearOfTheirWords();
        Picture("hub-" + std::string(language));
        // The settings are opened a second time because some of their texts are looked up just
        // once, when built; the pictures need a screen built in the new language.
        OpenSettings();
        Picture("settings-" + std::string(language));
        Tap("header.button.info");
        Pass(0.5);
        Picture("settings-info-" + std::string(language));
        BackHome();
    }
}

TEST_F(HubJourney, TheRatePromptComesAfterWinsAndRatingEndsIt) {
    StartAs(players::Veteran().WithStatistic(StatisticMetric::winsCount, 20));
    for (int race = 0; race < 3; ++race) {
        server().PlayRatedRace(1);
    }
    // The wins, 20 at the start and three more, must have reached the client before the hub is
    // activated, since the prompt is considered then.
    WaitUntil([] { return Player().Statistic->winsCount.value() >= 23; }, "three wins");
    // What the home environment does when the player comes back from a race.
    UI::HomeScreen::current().HomeEnvActivation();
    WaitFor("rateButton");
    Pass(0.3);
    Picture("rate-prompt");
    Tap("rateButton");
    WaitUntil([] { return !UI::Window::windowOpenned; }, "the prompt to close");
    EXPECT_TRUE(Game::prefs().rate.Rated);
    // The platform records the addresses it is asked to open, and the last one belongs to the tap
    // just made.
    EXPECT_EQ(Engine::Platform::openedUrls().back(), UI::Links::storePage());

    Restart();
    WaitForHome();
    EXPECT_TRUE(Game::prefs().rate.Rated);
}

TEST_F(HubJourney, SpecialOffersOpenOnTheHub) {
    StartAs(players::Rookie().WithSpecialOffer(SpecialOfferID::arena_2));
    EXPECT_FALSE(UI::Window::windowOpenned);
    WaitUntil([]() -> bool { return UI::Window::windowOpenned; }, "the first offer");
    Pass(0.5);
    Picture("special-offer");
    Back();
    WaitUntil([] { return !UI::Window::windowOpenned; }, "the offer to close");

    // A new one waits for four or five visits of the hub.
    const std::size_t offersBefore = Player().Shop->specialOffers.offers().size();
    // The offer is made in the server's world, not in the client's, so the test must then wait for
    // the client to hear of it before it counts visits.
    server().Edit([](Server::World& world, Server::Player& player) {
        Server::MakeSpecialOffer(world, player, SpecialOfferID::arena_3);
    });
    WaitUntil([&] { return Player().Shop->specialOffers.offers().size() > offersBefore; }, "the new offer");
    int visits = 0;
    // A visit is one trip to the settings and back. The cap of 6 ends the loop if no offer opens,
    // and lies above the expected 4 or 5 so that one coming too late fails the checks as well.
    while (!UI::Window::windowOpenned && visits < 6) {
        OpenSettings();
        BackHome();
        ++visits;
    }
    EXPECT_TRUE(UI::Window::windowOpenned);
    EXPECT_GE(visits, 4);
    EXPECT_LE(visits, 5);
}

TEST_F(HubJourney, TheCarViewTurnsAroundTheCar) {
    StartAs(players::Veteran());
    Tap("carViewArea");
    WaitForScreen("CarViewScreen");
    const Vector3 before = HomeEnvironment::Instance()->GetCamera()->position();
    const float y = UI::GUI::screenHeight() * 0.5f;
    Drag({UI::GUI::screenWidth() * 0.7f, y}, {UI::GUI::screenWidth() * 0.3f, y});
    Pass(1);
    const Vector3 after = HomeEnvironment::Instance()->GetCamera()->position();
    // The camera must have moved by a clear distance, so that a small drift does not pass for a
    // turn. The drag runs over 0.4 of the screen's width at mid height.
    EXPECT_GT(glm::length(after - before), 0.5f);
    EXPECT_EQ(Screens().depth(), 1U);
    Picture("car-view");
    BackHome();
}

TEST_F(HubJourney, AServerGoingDownTakesTheRaceButtonAway) {
    StartAs(players::Veteran());
    server().AnnounceShutdown(600);
    WaitFor("warning");
    EXPECT_FALSE(Find("RaceButton"));
    Pass(0.5);
    Picture("shutting-down");
}

TEST_F(HubJourney, AnAccountBoundElsewhereBringsThatPlayerBackByARelaunch) {
    StartAs(players::Rookie().Named("FirstOne"));
    OpenSettings();
    Tap("authorization.google");
    WaitUntil([] { return Player().Social->GameServices->State.value() == SocialNetworkState::Connected; },
              "the account bound");
    ExpectReport("gpg binded ");
    Pass(0.5);
    Picture("settings-bound");
    // Kept before quitting, as it is what tells the two players apart later on.
    const std::uint64_t first = Player().Uid();

    // A fresh install on the same machine starts another player, who signs in to the same account.
    Quit();
    // Both preference files go, and the server stays, with the first player and the bound account
    // still on it. The assertion after StartAs confirms that a different player was made.
    for (const char* kept : {"prefs.sav", "prefs.back"}) {
        std::filesystem::remove(std::filesystem::path(Engine::Platform::dataFolder()) / kept);
    }
    StartAs(players::Rookie().Named("SecondOne"));
    ASSERT_NE(Player().Uid(), first);
    OpenSettings();
    Tap("authorization.google");
    // The game merely asks for the relaunch; the test carries it out with Restart, and the first
    // player must then come up without another sign-in.
    WaitUntil([] { return Engine::Platform::relaunchRequested(); }, "the relaunch");
    ExpectReport("Other account");

    Restart();
    WaitForHome();
    EXPECT_EQ(Player().Uid(), first);
    EXPECT_EQ(Player().Common->name.value(), "FirstOne");
}

// The signed-in account button's word stays clear of its icon in every language, the longest included.
TEST_F(HubJourney, TheSignedInAccountButtonKeepsItsWordOffItsIcon) {
    StartAs(players::Rookie());
    OpenSettings();
    Tap("authorization.google");
    WaitUntil([] { return Player().Social->GameServices->State.value() == SocialNetworkState::Connected; },
              "the account bound");
    ExpectReport("gpg binded ");
    // English comes last, so the picture of the language window taken after the loop is in
    // English.
    for (const char* language : {"de", "es-es", "fr", "pt-br", "ru", "en"}) {
        ChooseLanguage(language);
        // Found again in each round, so no reference is carried over a change of language.
        auto& button = dynamic_cast<UI::LabelButton&>(WaitFor("authorization.google"));
        const UI::Element& icon = *button.GetChild("icon");
        const UI::Label& word = button.label();
        // Where the centred word begins. On a screen 720 high the gap asked for is 7.2, so with an
        // icon at 100 that is 40 wide the word may start at 147.2 at the earliest.
        const float wordLeft = word.v2Position().x + (word.v2Size().x - word.calculatedSize().x) / 2;
        // A little air between them, as on the other states.
        EXPECT_GE(wordLeft, icon.v2Position().x + icon.v2Size().x + 0.01f * UI::GUI::screenHeight())
            << language << ": " << word.text();
        EXPECT_LE(wordLeft + word.calculatedSize().x, button.v2Position().x + button.v2Size().x) << language;
        Picture(fmt::format("account-signed-in-{}", language));
    }
    Tap("common.language");
    Pass(0.5);
    Picture("language-window");
}

// The privacy policy, the terms and the answers ship with the game, and each opens in the language of the
// moment.
TEST_F(HubJourney, WhereNoProgramOpensAPageTheGameSaysWhereItIs) {
    StartAs(players::Rookie());
    Engine::Platform::SimulateNoLinkProgram();
    for (const char* language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        OpenSettings();
        ChooseLanguage(language);
        Tap("header.button.info");
        Pass(0.5);
        Tap("feedback.rate");
        WaitFor("okButton");
        Pass(0.5);
        const auto* message = dynamic_cast<const UI::Label*>(Find("messageLabel"));
        ASSERT_TRUE(message);
        // The address is recorded even though no program takes it, which gives the test the page
        // the message has to name.
        const std::string page = Engine::Platform::openedUrls().back();
        // The label's text is markup, so the address is sought in the escaped form in which it was
        // put there, not as the plain string.
        EXPECT_NE(message->text().find(UI::LiteralText(UI::Links::Whereabouts(page, 44))), std::string::npos)
            << message->text();
        EXPECT_LE(message->calculatedSize().x, message->v2Size().x) << message->text();
        Picture(fmt::format("no-program-{}", language));
        Tap("okButton");
        WaitUntil([] { return !Find("MessageWindow") && !Find("okButton"); }, "the message to close");
        BackHome();
    }
}

TEST_F(HubJourney, TheLegalPagesAndTheAnswersOpenFromTheGamesOwnFiles) {
    StartAs(players::Rookie());
    for (const char* language : {"en", "de"}) {
        // A language already in force needs no trip through the window. After a real switch the
        // settings are left and opened again, so they are built in that language.
        if (Localization::prefix() != language) {
            OpenSettings();
            ChooseLanguage(language);
            BackHome();
        }
        OpenSettings();
        Tap("header.button.info");
        Pass(0.5);
        Picture(fmt::format("settings-info-{}", language));
        for (const char* link : {"link.privacy", "button.termsOfUse", "feedback.FAQ", "feedback.rate"}) {
            Tap(link);
            const std::string opened = Engine::Platform::openedUrls().back();
            SCOPED_TRACE(fmt::format("{} in {}: {}", link, language, opened));
            ASSERT_TRUE(opened.starts_with("file://"));
            const std::filesystem::path file = opened.substr(std::string_view("file://").size());
            EXPECT_EQ(file.parent_path().filename(), language);
            // A file that cannot be opened reads as an empty text, so the search below fails for a
            // missing page too.
            std::ifstream page(file);
            const std::string text{std::istreambuf_iterator<char>(page), {}};
            EXPECT_NE(text.find(fmt::format("<html lang=\"{}\">", language)), std::string::npos);
        }
        BackHome();
    }
}

}  // namespace
}  // namespace Tavro
