/*
 * Takes a command and its attached instructions through the same steps: apply, then confirm,
 * correct or undo. The command manager makes these calls. `Register` applies the command at once,
 * so instructions must be attached before it to be applied.
 */
#include "framework/net/command.h"

#include <stdexcept>

#include "core/json.h"
#include "core/json_writer.h"
#include "framework/application.h"
#include "framework/net/command_manager.h"

namespace YarroSDK {

Command::Command(std::string name, CommandType type)
    : name_(std::move(name)), type_(type), executeTime_(Application::serverTime()) {}

void Command::Register() {
    CommandManager::instance()->RegisterCommand(this);
}

void Command::RegisterInstruction(Ref<ApiInstruction> instruction) {
    instructions_.push_back(std::move(instruction));
}

void Command::RegisterInstructions(std::span<const Ref<ApiInstruction>> instructions) {
    instructions_.insert(instructions_.end(), instructions.begin(), instructions.end());
}

void Command::SetID(int id) {
    // 0 stands for "no id yet". The manager calls this before it touches its queue, so registering
    // a command twice throws without queuing it again.
    if (id_ != 0) {
        throw std::logic_error("command id already seted");
    }
    id_ = id;
}

void Command::ApplyCommand() {
    for (const Ref<ApiInstruction>& instruction : instructions_) {
        // An instruction that throws keeps the later ones, and the command's own `Apply`, from
        // running.
        instruction->Apply();
    }
    Apply();
}

void Command::ConfirmCommand(const Json& result, CommandManager& commander) {
    Confirm(result, commander);
    for (const Ref<ApiInstruction>& instruction : instructions_) {
        instruction->Confirm(result, commander);
    }
}

void Command::CorrectCommand(const HistoryCorrection& correction) {
    Correct(correction);
    for (const Ref<ApiInstruction>& instruction : instructions_) {
        instruction->Correct(correction);
    }
}

void Command::Undo() {
    UndoAction();
    for (const Ref<ApiInstruction>& instruction : instructions_) {
        instruction->Undo();
    }
    // Raised last, so subscribers see the state with the instructions undone too.
    onUndo.Raise();
}

void Command::GetJSON(JSON_Writer& builder) const {
    // Writes into a map that the caller has opened and will close, so an override can add its own
    // fields after these.
    builder.WriteInt("id", id_).WriteString("name", name_).WriteInt("executeTime", executeTime_);
}

ChangeValueDelta ChangeValueDelta::ParseJSON(const Json& root) {
    return {root.GetInt64("delta"), root.GetInt64("actual")};
}

}  // namespace YarroSDK
