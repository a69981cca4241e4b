#pragma once

#include "core/vectors.h"
#include "ui/gui.h"

namespace YarroSDK {
class AnimationCurve;
}

namespace Tavro {
enum class Currency;
}

namespace Tavro::UI {

class ScreenManager;
struct ActiveScreenChanged;
namespace Top {
class TopBar;
}

/// The interface of the home environment: the screen stack, the top bar, and the back key's last resort.
class HomeGUI final : public GUI {
public:
    /// The one made last. Throws if there is none.
    static HomeGUI& current();
    /// A tremor of about a hundredth of a screen height.
    static const AnimationCurve& shakeCurve();

    /// Needs the player, and `Navigator::MakeHomeScreen`.
    explicit HomeGUI(Environment& homeEnv);

    void Update() override;
    void Remove() override;

    ScreenManager& screenManager() const { return *screenManager_; }
    Top::TopBar& topBar() const { return *topBar_; }

    void SetTopBarTitle(std::string_view titleText);
    void SetTopCustomContent(Element& content);

    /// Flies coins from that point, in pixels, into the top bar. Call it just before the player is given the
    /// amount: the counter then grows as they land.
    void SpawnCoins(Currency currency, int count, Vector2 spawnPosition);
    /// From the last point that was set. The model's own gains start there too.
    void SpawnCoins(Currency currency, int count) { SpawnCoins(currency, count, lastSpawnPosition_); }
    void SetSpawnPosition(Vector2 spawnPosition) { lastSpawnPosition_ = spawnPosition; }
    Vector2 lastSpawnPosition() const { return lastSpawnPosition_; }

    /// Freeze and resume the garage's picture. Neither counts twice.
    void StopRendering();
    void ContinueRendering();

private:
    void Created() override;
    void ScreenChanged(const ActiveScreenChanged& event);
    bool DefaulEscapeAction();

    Ref<ScreenManager> screenManager_;
    Ref<Top::TopBar> topBar_;
    Vector2 lastSpawnPosition_;
    bool renderingStopped_ = false;
};

}  // namespace Tavro::UI
