/*
 * Writes a command's parameters into its request and clears up when the command is undone or
 * leaves the queue. The parameters are kept as a map from construction on, so a subclass need not
 * write any JSON itself.
 */
#include "commands/game_command.h"

#include "core/json_writer.h"

namespace Tavro {
namespace {

void WriteMembers(JSON_Writer& writer, const Json::Map& members) {
    for (const auto& [name, value] : members) {
        if (value.IsMap()) {
            WriteMembers(writer.BeginMap(name), value.members());
            writer.EndMap();
        } else if (value.IsString()) {
            writer.WriteString(name, value.AsString());
        } else if (value.AsDouble() < 0) {
            // Signed and unsigned numbers are written apart so that a 64-bit player or clan id
            // above the signed range keeps its value.
            writer.WriteLong(name, value.AsInt64());
        } else {
            writer.WriteULong(name, value.AsUInt64());
        }
    }
}

}  // namespace

GameCommand::GameCommand(std::string name, CommandType type, Json::Map params)
    : Command(std::move(name), type), params_(std::move(params)) {}

GameCommand::GameCommand(std::string name, Json::Map params)
    : GameCommand(std::move(name), CommandType::immediate, std::move(params)) {}

void GameCommand::UndoAction() {
    // Figures go back first, so `Revert` already sees them restored.
    predicted.Undo();
    Revert();
}

void GameCommand::GetJSON(JSON_Writer& writer) const {
    Command::GetJSON(writer);
    WriteMembers(writer, params_);
}

void GameCommand::LeftQueue() {
    // Dropping the callbacks also frees what they captured, even if someone still holds the
    // command.
    for (auto* reply : replies_) {
        *reply = {};
    }
}

}  // namespace Tavro
