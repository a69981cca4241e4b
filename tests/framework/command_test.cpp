/*
 * Checks the queue of commands that change the local model first and are confirmed by the server
 * later. A test registers purchases with Buy, takes the request that the queue sends from the
 * scripted server, answers it, and compares the gold and the journal of steps. Each purchase
 * carries a SpendGold instruction, so an undo or a correction shows up as a number. Commands stay
 * queued until they are answered, refused or forgotten, and an unanswered one goes out again in
 * the next batch. The order of registration and of answers is therefore what each test is about.
 */
#include "framework/net/command_manager.h"
#include "tests/framework/support/journal.h"
#include "tests/framework/support/scripted_server.h"

namespace YarroSDK {
namespace {

using State = CommandExecuteState;

// Carries how far the server's gold was from the predicted value, so that later instructions can
// shift their own predictions.
struct GoldCorrection : HistoryCorrection {
    int difference = 0;
};

// Takes the price from the gold at once and remembers the result as its prediction. The gold is
// held by reference, so the owner of the number must outlive the instruction.
class SpendGold final : public ApiInstruction {
public:
    SpendGold(int& gold, int price) : gold_(gold), price_(price) {}

    void Apply() override { predicted_ = gold_ -= price_; }
    void Undo() override { gold_ += price_; }
    void Correct(const HistoryCorrection& correction) override {
        // Shifts the prediction alone. The instruction being confirmed has already changed the
        // gold, and changing it here too would count the difference twice.
        predicted_ += correction.As<GoldCorrection>()->difference;
    }

    void Confirm(const Json& result, CommandManager& commander) override {
        GoldCorrection correction;
        // An answer without gold falls back to the prediction, which makes the difference 0 and
        // leaves the model as it is.
        correction.difference = result.GetInt("gold", predicted_) - predicted_;
        gold_ += correction.difference;
        commander.ApplyCorrection(correction);
    }

private:
    int& gold_;
    int price_;
    int predicted_ = 0;
};

/// Notes what happens to it, and throws in the step that it is told to.
class Purchase final : public SimpleCommand {
public:
    Purchase(std::string name, CommandType type, Journal& journal)
        : SimpleCommand(std::move(name), type), journal_(journal) {}

    std::string throwsIn;
    int timesLeft = 0;

private:
    void Apply() override { ThrowIn("apply"); }
    void UndoAction() override { Note("undo"); }
    void Confirm(const Json&, CommandManager&) override { Note("confirm"); }
    void Fail(State state) override { Note(EnumName(state)); }
    // Counted so that the tests can tell leaving the queue once from leaving it twice or not at
    // all.
    void LeftQueue() override { ++timesLeft; }

    // Writes the step down before it may throw, so a failing step still appears in the journal.
    void Note(const std::string& step) {
        journal_->Note(step + ":" + Name());
        ThrowIn(step);
    }

    void ThrowIn(const std::string& step) const {
        if (step == throwsIn) {
            throw std::runtime_error("boom");
        }
    }

    Ref<Journal> journal_;
};

Json Success(const Ref<Purchase>& command) {
    return Json::Map{{"state", State::success}, {"id", command->Id()}};
}

// Names the last command that the server carried out instead of the one being answered. A queued
// command whose id is not above it counts as executed.
Json AlreadyExecuted(const Ref<Purchase>& last) {
    return Json::Map{{"state", State::alreadyExecuted}, {"lastId", last->Id()}};
}

Json Failed() {
    return Json::Map{{"state", State::failed}};
}

class Commands : public FrameworkTest {
protected:
    Commands() { server.StartSession(); }

    Ref<Purchase> Buy(const std::string& name, CommandType type = CommandType::deferred,
                      std::string throwsIn = "") {
        const auto command = Make<Purchase>(name, type, *journal);
        // Set before Register, as is the instruction, so that both are in place for whatever step
        // runs first.
        command->throwsIn = std::move(throwsIn);
        command->RegisterInstruction(Make<SpendGold>(gold, 10));
        command->Register();
        return command;
    }

    // The entries stand in the order of the commands in the batch.
    void Answer(const Json& batch, Json::List entries) {
        server.Answer(batch, Json::Map{{"status", std::move(entries)}});
    }

    static std::string NamesIn(const Json& batch) {
        std::string names;
        for (const Json& command : batch.GetJSON("params").GetArray("commands")) {
            names += command.GetString("name");
        }
        return names;
    }

    static std::size_t queued() { return CommandManager::instance()->commands().size(); }

    int gold = 100;
    const Ref<Journal> journal = Make<Journal>();
    // Declared last and given the fixture itself. The constructor then starts the session, before
    // a test can register a command.
    ScriptedServer server{*this};
};

TEST_F(Commands, GoOutTenAtATimeUntilConfirmed) {
    Json::List confirmations;
    for (const char name : std::string("abcdefghijkl")) {
        confirmations.push_back(Success(Buy({name})));
    }
    const Json first = server.NextBatch();
    EXPECT_EQ(NamesIn(first), "abcdefghij");
    EXPECT_EQ(first.GetJSON("params").GetArray("commands").GetJSON(0).GetInt("id"), 46);

    // Confirms a to i and leaves j without an answer, so the next batch starts with j again and
    // adds k and l.
    confirmations.resize(9);
    Answer(first, confirmations);
    const Json second = server.NextBatch();
    EXPECT_EQ(NamesIn(second), "jkl");

    // An internal server error says nothing about the commands, so the queue is kept and the same
    // three are sent again.
    server.Refuse(second, ApiSystemResponceCode::error_internal);
    EXPECT_EQ(NamesIn(server.NextBatch()), "jkl");
}

TEST_F(Commands, AnImmediateOneTakesThoseWaitingWithIt) {
    const auto waiting = Buy("a");
    // After 4 seconds the deferred command has still not gone out, so the immediate one can take
    // it along.
    RunFor(4);
    Buy("b", CommandType::immediate);
    EXPECT_THROW(waiting->Register(), std::logic_error);
    EXPECT_EQ(NamesIn(server.NextRequest()), "ab");
}

TEST_F(Commands, ACorrectionPassesDownTheQueue) {
    Json first = Success(Buy("a"));
    Json second = Success(Buy("b"));
    const auto third = Buy("c");
    // From 100 gold the predictions are 90, 80 and 70. The answer 95 for a gives a difference of
    // 5, so the gold becomes 75 and b now predicts 85. The answer 85 then gives a difference of 0
    // and the gold stays at 75.
    first["gold"] = 95;
    second["gold"] = 85;

    Answer(server.NextBatch(), {first, second});
    EXPECT_EQ(gold, 75);
    EXPECT_EQ(third->timesLeft, 0);
}

TEST_F(Commands, ARefusalUndoesTheWholeQueueNewestFirst) {
    const auto first = Buy("a");
    const auto refused = Buy("b");
    const Json batch = server.NextBatch();
    // Registered after the batch was sent, so the server has not seen c, but c builds on b and is
    // undone with it.
    Buy("c")->onUndo.Subscribe(owner, journal->Noting("onUndo"));

    Answer(batch, {Success(first), Failed()});
    EXPECT_EQ(journal->Take(), "confirm:a failed:b undo:c onUndo undo:b");
    // Three purchases left 70; undoing c and b gives back 20, and the confirmed a stays paid.
    EXPECT_EQ(gold, 90);
    EXPECT_EQ(first->timesLeft + refused->timesLeft, 2);
    ExpectReport("Command back execute failed b failed");
}

TEST_F(Commands, SoDoesARefusedBatchOrAnAnswerForAnotherId) {
    const auto first = Buy("a");
    server.Refuse(server.NextBatch(), ApiSystemResponceCode::command_notConsistent);
    Buy("b");
    Answer(server.NextBatch(), {Success(first)});

    EXPECT_EQ(journal->Take(), "undo:a undo:b");
    ExpectReport("Command id mistmatch");
}

TEST_F(Commands, LateAnswersToAResentBatchLeaveNewerCommandsAlone) {
    const auto first = Buy("a");
    Buy("b");
    // Nothing is answered in between, so all three requests carry a and b.
    const Json sent[]{server.NextBatch(), server.NextBatch(), server.NextBatch()};
    Answer(sent[0], {Success(first), Failed()});
    ExpectReport("Command back execute failed b");
    journal->Take();

    Buy("c");
    // Both a and b have left the queue, so these answers must touch neither them nor c, which is
    // newer.
    Answer(sent[1], {AlreadyExecuted(first), Failed()});
    server.Refuse(sent[2], ApiSystemResponceCode::command_notExists);
    EXPECT_EQ(journal->Take(), "");
    EXPECT_EQ(queued(), 1u);
}

TEST_F(Commands, OverlappingBatchesConfirmEachCommandOnce) {
    const auto first = Buy("a");
    const Json shorter = server.NextBatch();
    const auto second = Buy("b");
    const Json longer = server.NextBatch();

    Answer(shorter, {Success(first)});
    // The longer batch was sent while a was still open. Its second answer for a is passed over,
    // and b is confirmed as usual.
    Answer(longer, {AlreadyExecuted(first), Success(second)});
    EXPECT_EQ(journal->Take(), "confirm:a confirm:b");
}

// What its answer said is lost with it: the model is behind the server until a state loaded with nothing
// queued, and asked for after the last command, has caught it up.
TEST_F(Commands, OneWhoseConfirmationWasLostLeavesWithoutUndoAndTheModelBehind) {
    CommandManager& manager = *CommandManager::instance();
    int raised = 0;
    manager.onBehind.Subscribe(owner, [&] { ++raised; });
    const auto first = Buy("a");
    server.NextBatch();
    // The connection goes before the answer arrives, so a stays queued although the server may
    // have carried it out.
    server.Drop();
    server.Connect();
    const auto second = Buy("b");
    const auto third = Buy("c");

    Answer(server.NextBatch(), {AlreadyExecuted(first), Success(second)});
    EXPECT_EQ(journal->Take(), "confirm:b");
    // All three prices stay paid, since a leaves the queue without an undo.
    EXPECT_EQ(gold, 70);
    EXPECT_EQ(first->timesLeft, 1);
    EXPECT_TRUE(manager.behind());
    EXPECT_EQ(raised, 0) << "c is still queued";
    EXPECT_FALSE(manager.CaughtUp(manager.lastID()));
    ExpectReport("Command already executed");
    ExpectReport("46 <= 46");

    // The id of c. A state asked for now cannot contain d, which is registered below.
    const int asked = manager.lastID();
    Answer(server.NextBatch(), {Success(third)});
    EXPECT_EQ(raised, 1);
    const auto fourth = Buy("d");
    EXPECT_FALSE(manager.CaughtUp(asked)) << "d came after the state was asked for";
    Answer(server.NextBatch(), {Success(fourth)});
    // Raised again, because the queue has emptied once more and the model is still behind.
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(manager.CaughtUp(manager.lastID()));
    EXPECT_FALSE(manager.behind());
}

TEST_F(Commands, AThrowInAnyStepStopsNoOtherCommand) {
    // Each command throws in a different step. The refusal of c undoes d first, and the throw in
    // that undo must not keep c from being undone.
    const auto first = Buy("a", CommandType::deferred, "apply");
    const auto second = Buy("b", CommandType::deferred, "confirm");
    Buy("c", CommandType::deferred, "failed");
    Buy("d", CommandType::deferred, "undo");

    Answer(server.NextBatch(), {Success(first), Success(second), Failed()});
    EXPECT_EQ(journal->Take(), "confirm:a confirm:b failed:c undo:d undo:c");
    EXPECT_EQ(queued(), 0u);
    for (const char* report : {"cannot apply this command", "Command frontexecute failed b boom",
                               "Fail exception. c", "Command back execute failed c", "Undo exception. d"}) {
        ExpectReport(report);
    }
}

TEST_F(Commands, ARestartedSessionForgetsThemWithoutUndo) {
    const auto command = Buy("a");
    const Json batch = server.NextBatch();
    CommandManager::instance()->SessionRestarted();
    // A late answer to a batch from before the restart finds no command to act on.
    Answer(batch, {Failed()});

    EXPECT_EQ(journal->Take(), "");
    EXPECT_EQ(command->timesLeft, 1);
    EXPECT_TRUE(CommandManager::instance()->behind()) << "it may have been carried out";
}

}  // namespace
}  // namespace YarroSDK
