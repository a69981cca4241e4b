/*
 * Gives a reveal its chest icon and title, and feeds it the contents of one or several opened
 * chests. A single result goes straight to SetRewards; with a list, the first result is shown here
 * and the rest wait behind the link's nextResult, which yields one further screen per call until
 * the list runs out.
 */
#include "screens/rewards/reveal/chest_reward_screens.h"

#include <fmt/core.h>

#include "framework/localization.h"
#include "screens/rewards/chest_icon.h"

namespace Tavro::UI::Rewards {
namespace {

constexpr float kChestScale = 1.7f;

}  // namespace

struct GetChestRewardScreen::Results {
    std::vector<ChestOpenResult> list;
    // Index 0 is shown by the screen that received the list, so the followers start at 1.
    std::size_t nextChestIndex = 1;
};

Ref<GetRewardScreen> MakeChestReveal(const ChestDescription& chest, const ChestOpenResult& content) {
    const Ref<GetChestRewardScreen> reveal = Make<GetChestRewardScreen>(chest);
    reveal->SetChestOpenResult(content);
    return reveal;
}

GetChestRewardScreen::GetChestRewardScreen(const ChestDescription& chest) : chestDescription_(chest) {
    const Ref<ChestIcon> icon = Make<ChestIcon>(chest.prefab, kChestScale);
    icon->Style("c:0sh;m:0sh;opacity:0;");
    SetSource(*icon, GetRewardType::openChest);
    icon->Appear(0.15f);
}

void GetChestRewardScreen::SetChestOpenResult(const ChestOpenResult& result) {
    if (removed()) {
        return;
    }
    SetRewards(result.rewards);
}

void GetChestRewardScreen::SetChestOpenResult(const std::vector<ChestOpenResult>& results) {
    if (removed()) {
        return;
    }
    if (results.empty()) {
        Cansel();
        return;
    }
    auto shared = std::make_shared<Results>(Results{results});
    // The callback holds copies and the shared list but not this screen, so a later reveal can go
    // on through the list after this screen has been replaced.
    link().nextResult = [chest = chestDescription_, shared] { return NextOf(chest, shared); };
    SetRewards(results.front().rewards);
}

Ref<GetRewardScreen> GetChestRewardScreen::NextOf(const ChestDescription& chest,
                                                  const std::shared_ptr<Results>& results) {
    // With three results the calls give the second, then the third, then null, which tells the
    // caller to go on closing.
    if (results->nextChestIndex >= results->list.size()) {
        return {};
    }
    return MakeChestReveal(chest, results->list[results->nextChestIndex++]);
}

// True means that a follower has taken this screen's place, so Close must not pop anything.
bool GetChestRewardScreen::PrepireToClose() {
    if (!link().nextResult) {
        return false;
    }
    const Ref<GetRewardScreen> next = link().nextResult();
    if (!next) {
        return false;
    }
    SetChildScreen(next);
    return true;
}

CommonChestsRewardScreen::CommonChestsRewardScreen(const ChestDescription& chest, bool onlyChestTitle)
    : GetChestRewardScreen(chest), onlyChestTitle(onlyChestTitle) {
    const std::string name = chest.prefab->name();
    // The newcomer's chest and the short form carry the bare name; otherwise the arena's localized
    // name follows after a hyphen.
    if (onlyChestTitle || chest.prefab->infoType() == ChestType::newbie) {
        SetTitle(name);
    } else {
        SetTitle(name + "-" + Localization::GetString(fmt::format("arena.name.{}", chest.GetArena())));
    }
}

ShopChestsRewardScreen::ShopChestsRewardScreen(const ChestDescription& chest) : GetChestRewardScreen(chest) {
    SetTitle(Localization::GetFormatetString("shop.purcahse.title", chest.prefab->name()));
}

}  // namespace Tavro::UI::Rewards
