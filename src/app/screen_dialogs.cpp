#include "app/screen_dialogs.h"

#include "commands/rewards/get_reward.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/rewards/reveal/chest_reward_screens.h"

namespace Tavro::App {

bool ScreenDialogs::TryRevealChest(const GetChest& chest) {
    if (!UI::ScreenManager::AllowChange()) {
        return false;
    }
    // Nothing led to this chest, so its reveal has no title.
    const auto reveal = UI::ScreenManager::TryPush<UI::Rewards::GetChestRewardScreen>(chest.chest);
    reveal->SetChestOpenResult(chest.openResult);
    return true;
}

}  // namespace Tavro::App
