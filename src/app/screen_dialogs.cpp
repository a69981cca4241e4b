#include "app/screen_dialogs.h"

#include "game/rewards/get_reward.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/dialogs.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "screens/shop/purchase_sheet.h"

namespace Tavro::App {
namespace {

/// As high as the purchase sheet, since it may answer one.
constexpr int kNoticeZIndex = 700;

}  // namespace

bool ScreenDialogs::TryRevealChest(const GetChest& chest) {
    if (!UI::ScreenManager::AllowChange()) {
        return false;
    }
    // Nothing led to this chest, so its reveal has no title.
    const auto reveal = UI::ScreenManager::TryPush<UI::Rewards::GetChestRewardScreen>(chest.chest);
    reveal->SetChestOpenResult(chest.openResult);
    return true;
}

void ScreenDialogs::AskToBuy(const std::string& title, const std::string& what, const std::string& price,
                             Callback<> onBuy) {
    UI::OpenWindow<UI::Shop::PurchaseSheet>(title, what, price, std::move(onBuy));
}

void ScreenDialogs::ShowNotice(const std::string& title, const std::string& message) {
    UI::OpenWindow<UI::Home::MessageWindow>(title, message)->SetZIndex(kNoticeZIndex);
}

}  // namespace Tavro::App
