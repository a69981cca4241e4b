#pragma once

#include <string_view>
#include <vector>

#include "core/process_wide.h"
#include "game_ui/stack/screen.h"

namespace YarroSDK {
class Environment;
enum class EnvironmentState;
}  // namespace YarroSDK

namespace Tavro::UI {

namespace Top {
class TopBar;
}

struct ActiveScreenChanged {
    Screen& screen;
};

/// Lets one handler put its own screen at the bottom of the stack, in place of the hub.
class StartupScreenRequest {
public:
    /// Throws the second time.
    void ReplaceStartupScreen(Ref<Screen> replaced);
    const Ref<Screen>& replacedScreen() const { return replacedScreen_; }

private:
    Ref<Screen> replacedScreen_;
};

/// The screens of the home environment: the current one, and a stack of those that wait beneath it. One
/// transition runs at a time, and whatever is asked meanwhile is dropped.
class ScreenManager final : public Object {
public:
    /// The one made last. Throws if there is none.
    static ScreenManager& instance();

    /// A home environment is current, no transition runs, and no other environment is on its way in.
    static bool AllowChange();

    /// Makes a `T` and pushes it, or gives nothing if the stack may not change now.
    template <class T, class... Args>
    static Ref<T> TryPush(Args&&... args) {
        if (!AllowChange()) {
            return {};
        }
        Ref<T> screen = Make<T>(std::forward<Args>(args)...);
        instance().PushScreen(screen);
        return screen;
    }

    /// The current screen if it is a `T`, else null.
    template <class T>
    static T* Current() {
        return dynamic_cast<T*>(instance().currentScreen_.get());
    }

    /// Opens the first screen at once.
    explicit ScreenManager(Environment& environment);
    void Remove() override;

    Screen& currentScreen() const { return *currentScreen_; }
    /// How many screens wait beneath it.
    std::size_t depth() const { return screenStack_.size(); }

    /// During a transition these two remove the screen instead.
    void PushScreen(const Ref<Screen>& screen);
    void ReplaceScreen(const Ref<Screen>& screen);
    /// Throws on the bottom screen.
    void PopScreen();
    /// Only if that is the current screen.
    void PopCurrentScreen(const Screen* screen);
    /// The back key. False on the bottom screen, else true even if the pop is refused.
    bool TryPop();
    /// Back to the bottom screen. Throws if the current one refuses.
    void ClearScreenStack(Action onComplited = {});
    /// The home button: also drops the screens' cameras and back-key handlers.
    void EscapeHomeScreen();

    void Update();

    void SetTopBar(Weak<Top::TopBar> topBar) { topBar_ = std::move(topBar); }
    void SetTopBarTitle(std::string_view title);
    void EnableHomeButton();
    void DisableHomeButton();

    static inline ProcessWide<Signal<StartupScreenRequest&>> onStartupRequest = nullptr;
    /// Also raised when the player comes back from a race.
    static inline ProcessWide<Signal<const ActiveScreenChanged&>> onScreenChanged = nullptr;

private:
    void InitStartupScreen();
    bool BeginTransitionTo(Screen& screen);
    void ReturnToPrevious();
    void Enter(const Ref<Screen>& screen, Action onEntered = {});
    void SetActiveScreen(const Ref<Screen>& screen);
    void AnnounceScreen() const;
    void Environment_eventProcessing(Environment& environment, EnvironmentState state);

    Weak<Environment> environment_;
    Weak<Top::TopBar> topBar_;
    Ref<Screen> currentScreen_;
    std::vector<Ref<Screen>> screenStack_;
    bool locked_ = false;
    bool susended_ = false;
};

}  // namespace Tavro::UI
