#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/signal.h"
#include "rules/status_codes.h"

namespace YarroSDK {

class CommandManager;
class Json;
class JSON_Writer;

/// `deferred` goes with the next periodic batch; `immediate` has a batch sent in the next frame.
enum class CommandType { deferred, immediate };

/// How the server's value differed from a prediction. Receivers pick their kind with `As`.
class HistoryCorrection {
public:
    virtual ~HistoryCorrection() = default;

    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

/// A local change that rides on a command: gold spent, a card gained.
class ApiInstruction : public Object {
public:
    virtual void Apply() = 0;
    /// Compares the prediction with the server's value, and passes a difference to `ApplyCorrection`.
    virtual void Confirm(const Json& /*result*/, CommandManager& /*commander*/) {}
    virtual void Correct(const HistoryCorrection& /*correction*/) {}
    virtual void Undo() = 0;
};

/// A change of the player's state that is made locally at once, and then confirmed or refused by the server.
class Command : public Object {
public:
    const std::string& Name() const { return name_; }
    CommandType Type() const { return type_; }
    /// The server time at which it was made.
    int ExecuteTime() const { return executeTime_; }
    /// 0 until it is registered.
    int Id() const { return id_; }

    /// Applies the command and queues it with the command manager.
    void Register();

    void RegisterInstruction(Ref<ApiInstruction> instruction);
    void RegisterInstructions(std::span<const Ref<ApiInstruction>> instructions);

    /// The first instruction of that kind, or null.
    template <class T>
    T* GetInstruction() const {
        for (const Ref<ApiInstruction>& instruction : instructions_) {
            if (T* found = dynamic_cast<T*>(instruction.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // The manager's side. Instructions are applied before the command; in all else they follow it.
    /// Throws std::logic_error when it already has one.
    void SetID(int id);
    void ApplyCommand();
    void ConfirmCommand(const Json& result, CommandManager& commander);
    void CorrectCommand(const HistoryCorrection& correction);
    void Undo();

    /// The server refused this command. It is undone next, with all that are queued.
    virtual void Fail(CommandExecuteState /*state*/) {}
    /// Writes the command's entry of a batch. An override calls this first.
    virtual void GetJSON(JSON_Writer& builder) const;
    /// The last call that a queued command gets, whatever its fate: the place to empty its `Callback`s.
    virtual void LeftQueue() {}

    Signal<> onUndo;

protected:
    Command(std::string name, CommandType type);

    virtual void Apply() = 0;
    virtual void UndoAction() = 0;
    /// The server accepted it; `result` is its entry of the answer.
    virtual void Confirm(const Json& result, CommandManager& commander) = 0;
    /// An earlier command's prediction was off; this one's may have to move with it.
    virtual void Correct(const HistoryCorrection& correction) = 0;

private:
    std::string name_;
    CommandType type_;
    int executeTime_;
    int id_ = 0;
    std::vector<Ref<ApiInstruction>> instructions_;
};

/// A command that does nothing but what its instructions and overrides add.
class SimpleCommand : public Command {
public:
    SimpleCommand(std::string name, CommandType type) : Command(std::move(name), type) {}

protected:
    void Apply() override {}
    void UndoAction() override {}
    void Confirm(const Json&, CommandManager&) override {}
    void Correct(const HistoryCorrection&) override {}
};

/// A command whose outcome only the server knows. It changes nothing until `Confirm`.
class UnpredictableCommand : public Command {
protected:
    explicit UnpredictableCommand(std::string name) : Command(std::move(name), CommandType::immediate) {}

    void Apply() override {}
    void UndoAction() override {}
    void Correct(const HistoryCorrection&) override {}
};

/// For commands that announce their confirmation.
struct CommandExecuted {
    Command& command;
};

struct ChangeValueDelta {
    std::int64_t delta = 0;
    std::int64_t actualValue = 0;

    static ChangeValueDelta ParseJSON(const Json& root);
};

}  // namespace YarroSDK
