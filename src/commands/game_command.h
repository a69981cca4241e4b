#pragma once

#include <string>
#include <utility>

#include "core/callback.h"
#include "core/json.h"
#include "framework/event.h"
#include "framework/net/command.h"
#include "game/predictions.h"

namespace Tavro {

template <class... Args>
class Reply;

/// What the game's commands share. A subclass names its method and parameters, moves figures through
/// `predicted` in `Apply` and checks them in `Confirm`; correcting and undoing them then needs no code of its
/// own.
class GameCommand : public Command {
protected:
    GameCommand(std::string name, CommandType type, Json::Map params = {});
    /// For a command whose outcome only the server knows, which is sent at once.
    explicit GameCommand(std::string name, Json::Map params = {});

    void Apply() override {}
    void Confirm(const Json& /*result*/, CommandManager& /*commander*/) override {}
    void Correct(const HistoryCorrection& correction) override { predicted.Correct(correction); }
    void UndoAction() final;
    void GetJSON(JSON_Writer& writer) const override;
    void LeftQueue() override;

    /// Takes back what `Apply` did besides moving figures.
    virtual void Revert() {}

    Predictions predicted;

private:
    template <class... Args>
    friend class Reply;

    Json::Map params_;
    std::vector<Detail::Binding<Ref<Object>>*> replies_;
};

/// Where a command delivers its outcome: a `Callback` that is emptied when the command leaves the queue. A
/// handler that throws is reported and does not spoil the confirmation.
template <class... Args>
class Reply {
public:
    Reply(GameCommand* command, const char* eventName) : eventName_(eventName) {
        command->replies_.push_back(&callback_);
    }
    Reply(const Reply&) = delete;

    void operator=(Callback<Args...> callback) { callback_ = std::move(callback); }
    void operator()(Args... args) const { RaiseAs(eventName_, args...); }
    /// For an outcome that a report should tell apart from the usual one.
    void RaiseAs(const char* eventName, Args... args) const {
        try {
            callback_(args...);
        } catch (...) {
            EvensManager::ReportCurrentException(eventName);
        }
    }

private:
    Callback<Args...> callback_;
    const char* eventName_;
};

/// Makes a command and registers it, which applies it at once. No answer comes before the next frame, so
/// replies can be set afterwards:
///     Send<BuyChest>(chest)->onContentReady = {this, &ChestWindow::Reveal};
template <class CommandKind, class... Args>
Ref<CommandKind> Send(Args&&... args) {
    Ref<CommandKind> command = Make<CommandKind>(std::forward<Args>(args)...);
    command->Register();
    return command;
}

}  // namespace Tavro
