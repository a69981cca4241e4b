#pragma once

#include <cstdint>

#include "game_ui/windows/large_titled_window.h"

namespace YarroSDK {
class Timer;
}

namespace Tavro::UI {
class LabelButton;
struct RectedButtonStyle;
}  // namespace Tavro::UI

// The windows that start-up shows while the game server cannot be used. None of them answers the back key or
// has a cross: the player leaves each by its own button, or start-up closes it.
namespace Tavro::UI::Home {

/// The window of these: a notice, perhaps a button, and no way out but that button.
class ServerStateWindow : public LargeTitledWindow {
public:
    Label& notice() const { return *notice_; }
    /// Null in a window without one.
    LabelButton* button() const { return button_.get(); }

protected:
    ServerStateWindow(std::string_view windowName, std::string_view titleKey, float width, float height);

    void AddNotice(std::string_view text, std::string_view style);
    /// The action runs on the first tap only.
    void AddButton(Placement placement, const RectedButtonStyle& style, std::string_view textKey,
                   Action action);
    /// The window closes itself before `retry` runs.
    void AddRetryButton(Action retry);

private:
    Ref<Label> notice_;
    Ref<LabelButton> button_;
};

/// The game server could not be reached, or did not answer as it should. The window tries again every three
/// seconds until start-up closes it, and the player may try again at once: the window then closes itself
/// before `retry` runs.
class ServerUnreachable final : public ServerStateWindow {
public:
    static constexpr float kRetrySeconds = 3;

    /// Does nothing while one is open.
    static void Implement(Action retry);
    static void CloseOpened();
    /// The open one, or null.
    static ServerUnreachable* current();

    explicit ServerUnreachable(Action retry);
    void Close() override;

private:
    Action retry_;
    Ref<Timer> timer_;
};

/// The server does not know the account that this device signed in with. Says that its sign-in key is kept,
/// and tried again at each start. The button closes the window before `understood` runs.
class UnknownAccount final : public ServerStateWindow {
public:
    UnknownAccount(std::uint64_t userID, Action understood);
};

/// The server makes no more new players from this network for now. The player tries again by hand.
class NewPlayersLater final : public ServerStateWindow {
public:
    /// The window closes itself before `retry` runs.
    explicit NewPlayersLater(Action retry);
};

/// The server is starting. The window retries every three seconds until start-up closes it.
class ServerStarting final : public ServerStateWindow {
public:
    static constexpr float kRetrySeconds = 3;

    /// Does nothing while one is open.
    static void Implement(Action retry);
    static void CloseOpened();
    /// The open one, or null.
    static ServerStarting* current();

    explicit ServerStarting(Action retry);
    void Close() override;

private:
    Action retry_;
    Ref<Timer> timer_;
};

/// Every link that the server takes is in use. The window tries again every few seconds, over a new link,
/// until start-up closes it.
class ServerFull final : public ServerStateWindow {
public:
    static constexpr float kRetrySeconds = 5;

    /// Does nothing while one is open.
    static void Implement(Action retry);
    static void CloseOpened();
    /// The open one, or null.
    static ServerFull* current();

    explicit ServerFull(Action retry);
    void Close() override;

private:
    Action retry_;
    Ref<Timer> timer_;
};

/// A disk has no room for what the game must save: the game's own folder, or the server's. With a retry, the
/// window tries again every three seconds until start-up closes it; without one, whoever opened it closes it.
class DiskFull final : public ServerStateWindow {
public:
    static constexpr float kRetrySeconds = 3;

    /// An empty folder stands for the server's disk. Does nothing while one is open.
    static void Implement(const std::string& folder, Action retry = {});
    static void CloseOpened();
    /// The open one, or null.
    static DiskFull* current();

    DiskFull(const std::string& folder, Action retry);
    void Close() override;

private:
    Action retry_;
    Ref<Timer> timer_;
};

/// This copy of the game is too old for the server. The button opens the store page.
class UpdateCheckWindow final : public ServerStateWindow {
public:
    static void Implement();

    UpdateCheckWindow();

private:
    Ref<Label> whisper_;
};

/// The server is about to go down. The player can only leave the game.
class ServerShotingdown final : public ServerStateWindow {
public:
    ServerShotingdown();
};

/// The settings file of an earlier run was damaged: says what start-up kept of it. The button closes the
/// window before `understood` runs.
class SettingsDamaged final : public ServerStateWindow {
public:
    /// The key of the text that says what was kept.
    SettingsDamaged(std::string_view keptKey, Action understood);
};

}  // namespace Tavro::UI::Home
