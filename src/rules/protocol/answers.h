#pragma once

// The keys that many commands' answers share, as both ends spell them. Each is the wire's and written here
// once, so that a misspelt one at either end does not compile.
namespace Tavro::Protocol {

struct CommandAnswers {
    /// 1 or 0, for a command that the rules may turn down without failing it.
    static constexpr char kSuccess[] = "success";
    /// Why a command was turned down, as a text or a number of the command's own.
    static constexpr char kError[] = "error";
    /// The player's silver, gold, keys and tickets after the command, by which the game checks what it
    /// predicted. Commands differ in which of the two keys of silver and of gold they answer with.
    static constexpr char kActualSilver[] = "actualSilver";
    static constexpr char kSilver[] = "aSlv";
    static constexpr char kActualGold[] = "actualGold";
    static constexpr char kGold[] = "aGld";
    static constexpr char kKeys[] = "aKeys";
    static constexpr char kTickets[] = "aTickets";
};

}  // namespace Tavro::Protocol
