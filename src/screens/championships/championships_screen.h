#pragma once

#include <array>

#include "commands/meta/championship.h"
#include "game_ui/stack/screen.h"

namespace YarroSDK {
class Timer;
}
namespace YarroSDK::UI {
class Label;
class StretchHorizontal;
}  // namespace YarroSDK::UI

namespace Tavro::UI {
class LabelButton;
class ScreenGradientBack;
namespace Helpers {
class WaitingIcon;
}
}  // namespace Tavro::UI

namespace Tavro::UI::Events {

class ChampionshipPoolSection;

/// The events hub's championships. For now it says "soon"; the list of a pool comes with
/// `RequestChampoinships`, which builds the pool switch and its spinner on first use. While the screen lives
/// its manager keeps the listed championships current.
class ChampionshipsScreen final : public CanvasScreen {
public:
    static constexpr std::size_t kPools = ChampionshipManager::CHAMPS_POOLS_COUNT;

    ChampionshipsScreen();

    /// Asks the server for the pool's list and shows it as its section. Throws for a pool that has no place.
    void RequestChampoinships(int poolID);
    /// Shows a section built before.
    void ShowSection(int pool);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    ChampionshipManager& champManager() const { return *champManager_; }
    /// Null until the pool has been listed.
    ChampionshipPoolSection* poolSection(int pool) const;
    int currentPool() const { return currentPool_; }
    /// Null until the first request.
    Helpers::WaitingIcon* loading() const { return loading_.get(); }
    LabelButton* sectionButton(int pool) const;

private:
    void CreateComponents();
    void CreateListControls();
    void CreatePool(int poolID);
    void CreateChampsList(int poolID);
    void ListFailed();
    void ReopenList();
    void StopLoading();
    void SetSectionButtonsActive(bool active, bool animate);
    void MarkPool(int pool);
    void ChooseSection(int pool);

    Ref<ChampionshipManager> champManager_;
    Ref<ScreenGradientBack> gradientBack_;
    Ref<Label> soonLabel_;
    std::array<Ref<ChampionshipPoolSection>, kPools> poolSections_;
    std::array<Ref<LabelButton>, kPools> sectionButtons_;
    Ref<Helpers::WaitingIcon> loading_;
    Ref<StretchHorizontal> headButtonsLine_;
    Ref<Timer> poolTimer_;
    int currentPool_ = 0;
    bool opened_ = false;
};

}  // namespace Tavro::UI::Events
