#include "tests/journeys/support/clan_journey.h"

#include <string>

#include <gtest/gtest.h>

#include "commands/clans/clan_data.h"
#include "engine/input/virtual_input.h"
#include "framework/localization.h"
#include "game/player/consumables.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/slider_box.h"
#include "game_ui/widgets/text_inputs.h"
#include "screens/clans/clan_info_block.h"
#include "screens/clans/clan_info_window.h"
#include "screens/clans/clan_screen.h"
#include "screens/clans/clan_settings_window.h"
#include "screens/clans/no_clan_screen.h"
#include "screens/clans/recommend_clans_block.h"
#include "server/world/world.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro {
namespace {

using Engine::Key;
using Engine::VirtualInput::PressKey;
using players::Seed;
using UI::ScreenManager;

std::string ErrorText(ClanSaveError error) {
    return Localization::GetString("clan.error." + std::to_string(static_cast<int>(error)));
}

}  // namespace

TEST_F(ClanJourney, FoundingTurnsBadFormsDownAndChargesOnce) {
    StartAs(players::Veteran().WithSilver(5000));
    OpenClans("NoClanScreen");
    Picture("no-clan");

    // Waits until the error has been shown and has gone again.
    const auto expectError = [&](ClanSaveError error) {
        const std::string expected = ErrorText(error);
        WaitUntil([&] { return LabelText("errorLabel") == expected; }, "the error " + expected);
        WaitUntil([] { return !Find("errorLabel"); }, "the error to go");
        Pass(0.3);
    };
    Tap("button.CreateClan");
    expectError(ClanSaveError::nameIsEmpty);
    TypeInto("ClanName_Input", "ab ");
    Tap("button.CreateClan");
    expectError(ClanSaveError::nameIsTooShort);
    TypeInto("ClanName_Input", "Green Light");
    Tap("button.CreateClan");
    expectError(ClanSaveError::nameIsUsed);
    EXPECT_EQ(Player().Consumables->Silver.value(), 5000) << "a refusal gives the silver back";

    TypeInto("ClanName_Input", "<b>Ночь</b>");
    TypeInto("ClanDesc_Input", "Гоняем <i>ночью</i>");
    const int sent = server().TimesAnswered("clans.admin.createNew");
    server().DelayNext("clans.admin.createNew", 3);
    Tap("button.CreateClan");
    Pass(1);
    Tap("button.CreateClan");
    WaitUntil([] { return !Player().ClanInfo->current.value().isEmpty(); }, "the new clan");
    EXPECT_EQ(server().TimesAnswered("clans.admin.createNew"), sent + 1) << "the second tap sent nothing";
    EXPECT_EQ(Player().Consumables->Silver.value(), 4000);
    EXPECT_EQ(Player().ClanInfo->current.value().name, "<b>Ночь</b>");
    WaitUntil([] { return ScreenManager::Current<UI::ClanScreen>() != nullptr; }, "the clan screen");
}

}  // namespace Tavro
