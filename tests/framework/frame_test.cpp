/*
 * Steps the frame loop by hand and checks what runs in it, in which order, and what is left
 * running after a throw or a removal. Handlers write short notes to a shared journal, a step
 * advances time by a chosen number of seconds, and taking the journal returns the notes as one
 * string and empties it, so each check sees only what is new. Errors go to the report history,
 * which the tests read after the frame that raised them. The later groups apply the same method to
 * timers, reports and tracing scopes.
 */
#include <gmock/gmock.h>

#include "framework/action_sequence.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/environment_host.h"
#include "framework/routine.h"
#include "framework/timer.h"
#include "framework/tracer.h"
#include "tests/framework/support/framework_test.h"
#include "tests/framework/support/journal.h"

namespace YarroSDK {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

void Throw() {
    throw std::runtime_error("boom");
}

class Frame : public FrameworkTest {
protected:
    // The updatable type chooses the step of the frame: the default runs before the timers,
    // UpdatableObject_After behind the environment's routines. With a duration of 0 it has no end
    // of its own and runs until its owner goes.
    template <class Updatable = UpdatableObject>
    Ref<UpdatableObject> Updating(const std::string& note, float duration = 0) {
        return Make<Updatable>(Handler<float>{owner, journal->Noting(note)}, duration)->Enable();
    }

    // Taking the journal also empties it, so a note is seen by one check only. Notes made between
    // two frames show up in the later one.
    std::string NextFrame(double seconds = kFrameSeconds) {
        Step(seconds);
        return journal->Take();
    }

    const Ref<Journal> journal = Make<Journal>();
};

TEST_F(Frame, RunsItsStepsInOrder) {
    // The registrations stand in exactly the reverse of the expected order, so the order can come
    // only from the steps of the frame.
    Application::ExecuteAfterUpdate(journal->Noting("afterAction"));
    Updating<UpdatableObject_After>("afterUpdate");
    EnvironmentHost::ExecuteAfterUpdate(journal->Noting("afterRoutine"), "");
    EnvironmentHost::ExecuteBeforeUpdate(journal->Noting("beforeRoutine"), "");
    Timer::Once(0, journal->Noting("timer"));
    Updating("beforeUpdate");
    Application::ExecuteBeforeUpdate(journal->Noting("beforeAction"));
    Application::onTimeTick.Subscribe(owner, journal->Noting("tick"));

    EXPECT_EQ(NextFrame(2.5),
              "tick beforeAction beforeUpdate timer beforeRoutine afterRoutine afterUpdate afterAction");
    // Queued actions, routines and the timer ran once and are gone; only the two updatables stay
    // on.
    EXPECT_EQ(NextFrame(), "beforeUpdate afterUpdate");
}

TEST_F(Frame, AnActionQueuedDuringItsOwnStepWaitsAFrame) {
    const auto queueBoth = [this](const std::string& by) {
        Application::ExecuteBeforeUpdate(journal->Noting("before-" + by));
        Application::ExecuteAfterUpdate(journal->Noting("after-" + by));
    };
    Application::ExecuteBeforeUpdate({owner, [=] { queueBoth("early"); }});
    Application::ExecuteAfterUpdate({owner, [=] { queueBoth("late"); }});

    // "early" runs in the before step: its before-action must wait for the next frame, while the
    // after step is still to come and takes "after-early" at once. "late" runs in the after step,
    // when both of its actions are too late for this frame.
    EXPECT_EQ(NextFrame(), "after-early");
    EXPECT_EQ(NextFrame(), "before-early before-late after-late");
}

TEST_F(Frame, ServerTimeRunsOnFromWhereItWasSet) {
    Application::SetServerTime(1000);
    Step(1.25);
    // 1000 and 1.25 seconds make 1001.25: the whole seconds are the server time, the remaining
    // 0.25 is the 250 milliseconds.
    EXPECT_EQ(Application::serverTime(), 1001);
    EXPECT_EQ(Application::localMillisecond(), 250);
}

TEST_F(Frame, AnUpdatableThatLeavesAndThrowsTakesNoNeighbourWithIt) {
    Ref<UpdatableObject> leaver;
    // The handler captures the variable by reference and runs only in the frame, when the
    // assignment has long been made. It leaves the list while the list is being walked and throws
    // as well, which must not make the walk miss the neighbour.
    leaver = Make<UpdatableObject>(Handler<float>{owner,
                                                  [&] {
                                                      leaver->Disable();
                                                      Throw();
                                                  }})
                 ->Enable();
    Updating("neighbour");
    Make<UpdatableObject_After>(Handler<float>{owner, Throw})->Enable();

    EXPECT_EQ(NextFrame(), "neighbour");
    ExpectReport("UpdaterException boom");
    EXPECT_EQ(DevTools::reports()[0].level, ReportLevel::warning);
    EXPECT_EQ(DevTools::reports()[1].level, ReportLevel::error);
    EXPECT_EQ(NextFrame(), "neighbour");
}

TEST_F(Frame, GoesOnWhateverIsThrown) {
    struct Failing : IEnvironment {
        // An int is no std::exception, so a handler that caught only those would let it out of the
        // frame.
        void Update() override { throw 1; }
    };
    Application::onTimeTick.Subscribe(owner, Throw);
    Application::ExecuteBeforeUpdate({owner, Throw});
    EnvironmentHost::ExecuteBeforeUpdate({owner, Throw}, "load");
    EnvironmentHost::SetCurrent(Make<Failing>().get());
    // The throwing Update comes before the after-routines, so this one stays queued until a frame
    // gets past the environment.
    EnvironmentHost::ExecuteAfterUpdate(journal->Noting("skipped"), "");
    Application::ExecuteAfterUpdate(journal->Noting("end"));

    // A whole second is stepped so that the throwing tick subscriber is called too.
    EXPECT_EQ(NextFrame(1), "end");
    ExpectReport("MainLoop exception: boom");
    ExpectReport("Before Update Exceptionboom");
    ExpectReport("Failing->load");
    // The innermost scope stands first: the environment's update, then the application step around
    // it.
    ExpectReport("Trace:\nenvironments # UpdateCurrent\napplication # environments\n");

    EnvironmentHost::SetCurrent(nullptr);
    EXPECT_EQ(NextFrame(), "skipped");
}

TEST_F(Frame, StandsStillOnceARestartIsPrepared) {
    Updating("update");
    // A subscriber that throws must not keep the prepared callback from being called.
    Application::onApplicationRestartPreparing.Subscribe(owner, Throw);
    Application::PrepareToRestert(journal->Noting("prepared"));
    EXPECT_EQ(NextFrame(), "prepared");

    Application::InitApplication();
    EXPECT_EQ(NextFrame(), "update");
}

TEST_F(Frame, AnUpdatableEndsWithItsDurationOrItsOwner) {
    Updating("timed", 0.5f)->onComplited = journal->Noting("done");
    // Steps of 0.2 reach 0.2, 0.4 and 0.6: the third passes 0.5, so it is still an update and then
    // completes. The fourth step must add nothing.
    for (int frame = 0; frame < 4; ++frame) {
        Step(0.2);
    }
    EXPECT_EQ(journal->Take(), "timed timed timed done");

    // The test keeps only a weak reference, so it can tell that nothing else holds the updatable
    // once its owner is removed.
    const Weak<UpdatableObject> endless = Updating("endless");
    owner->Remove();
    EXPECT_EQ(NextFrame(), "");
    EXPECT_FALSE(endless);
}

TEST_F(Frame, ProgressEndsAtExactlyTheLength) {
    std::vector<float> progress;
    Make<ProgressRoutine>(Handler<float>{owner, [&](float p) { progress.push_back(p); }}, 0.5f)->Start();
    std::vector<float> seconds;
    const Ref<Routine> head = Make<Routine>();
    const auto note = [&](Routine& routine) {
        seconds.push_back(routine.progress());
        // False leaves the routine unfinished by its own word, so only the length of 1 can end it.
        return false;
    };
    head->Append(Make<Routine>(Provider<bool, Routine&>{owner, note}, 1.f));

    // Both advance by 0.4 of their length a frame: 0.2 of 0.5 here, 0.4 of 1 below. The third step
    // would give 1.2 and must be cut to exactly 1, hence the plain 1 in the checks. Two more
    // frames show that nothing follows.
    for (int frame = 0; frame < 5; ++frame) {
        Step(0.2);
        if (Routine* const routine = head->GetNext()) {
            routine->Update(0.4f);
        }
    }
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.4f), FloatEq(0.8f), 1));
    EXPECT_THAT(seconds, ElementsAre(FloatEq(0.4f), FloatEq(0.8f), 1));
    EXPECT_EQ(head->GetNext(), nullptr);
}

TEST_F(Frame, ASequenceCarriesItsRemainderAndStopsWhenRemoved) {
    const auto sequence = Make<ActionSequence>();
    // The times count from the start of the sequence, not from the action before, and may be added
    // out of order: 0.1 runs ahead of 0.25.
    sequence->Add(0.25f, journal->Noting("b"))
        .Add(0.1f, journal->Noting("a"))
        .Add(0.35f, journal->Noting("c"));
    // Two actions share the time 0.5 and keep the order in which they were added, so the removal
    // comes first and must stop the other one.
    sequence->Add(0.5f, {sequence, &Object::Remove}).Add(0.5f, journal->Noting("never")).CalculateDeleys();

    EXPECT_EQ(NextFrame(0.3), "a b");
    // 0.3 and 0.06 make 0.36, past 0.35. Had the 0.05 left over after "b" been dropped, 0.06 would
    // not cover the 0.1 between "b" and "c".
    EXPECT_EQ(NextFrame(0.06), "c");
    EXPECT_EQ(NextFrame(0.3), "");
}

// A view holds the sequence of its animation, whose actions hold the view: quitting in mid-animation must
// free both.
TEST_F(Frame, TheEndOfTheFrameCycleFreesAnUnfinishedSequenceAndTheOwnerThatHoldsIt) {
    struct Animated final : Object {
        Ref<ActionSequence> sequence;
    };
    Weak<Animated> view;
    {
        const auto animated = Make<Animated>();
        animated->sequence = Make<ActionSequence>();
        // The action is due after 10 seconds, so the step below leaves it pending and the ring of
        // references closed.
        animated->sequence->Add(10, {animated.get(), [] {}});
        view = animated;
    }
    Step();
    EXPECT_TRUE(view);

    Application::Shutdown();
    Object::EndFrame();
    EXPECT_FALSE(view);
    // Shutdown has ended the application, so it is started again before the test returns.
    Application::InitApplication();
}

TEST_F(Frame, AFrameSequenceRunsOneActionAFrameUnlessCompleted) {
    const auto sequence = Make<ActionFrameSequence>();
    sequence->Add(journal->Noting("a")).Add(journal->Noting("b")).Add(journal->Noting("c")).Reverse();

    EXPECT_EQ(NextFrame(), "c");
    // Complite runs what is left at once, in the reversed order and without a frame, so the
    // journal is read directly.
    sequence->Complite();
    EXPECT_EQ(journal->Take(), "b a");
}

using Timers = Frame;

TEST_F(Timers, FireOnlyAfterTheirDelayAndCountOnFromTheFiring) {
    Timer::Once(2, journal->Noting("once"));
    // A frame of exactly the delay is not enough: the time passed must exceed it.
    EXPECT_EQ(NextFrame(2), "");
    EXPECT_EQ(NextFrame(), "once");

    Timer::Repeat(1, {owner, journal->Noting("tick")});
    // At 1.4 the timer fires and counts from zero again, so the next firing needs two more frames.
    // Had it kept the 0.4 left over, the third frame would reach 1.1 and fire.
    for (const char* expected : {"", "tick", "", "tick", ""}) {
        EXPECT_EQ(NextFrame(0.7), expected);
    }
}

TEST_F(Timers, ARemovedOwnerEndsTheRepeatingOneOnly) {
    Timer::Once(1, {owner, journal->Noting("once")});
    const Ref<Timer> repeating = Timer::Repeat(1, {owner, journal->Noting("tick")});
    owner->Remove();

    // A one-time timer still calls its handler after the owner is removed; a repeating one would
    // otherwise go on without end.
    EXPECT_EQ(NextFrame(2), "once");
    EXPECT_TRUE(repeating->removed());
}

TEST_F(Timers, APauseDoesNotCount) {
    // The last argument is the environment the timer belongs to, by which it is paused below.
    const Ref<Timer> timer = Timer::Repeat(2, {owner, journal->Noting("tick")}, "", journal.get());
    Step(1);
    Timer::PauseByEnvironment(journal.get());
    EXPECT_EQ(NextFrame(5), "");
    timer->Resume();
    // 1 second before the pause and 0.9 after it make 1.9, still short of 2; the next 0.2 passes
    // it. The 5 seconds in between are not counted.
    EXPECT_EQ(NextFrame(0.9), "");
    EXPECT_EQ(NextFrame(0.2), "tick");
    timer->ForcedTick();
    // The frame has no length, so the tick can come only from the forced one.
    EXPECT_EQ(NextFrame(0), "tick");
}

TEST_F(Timers, OneTooManyNeverFires) {
    Ref<Timer> last;
    // The long delay keeps the slots taken for the whole test.
    for (std::size_t slot = 0; slot < Timer::kSlotCount; ++slot) {
        last = Timer::Once(100, {});
    }
    Timer::Once(0, journal->Noting("overflow"));
    ExpectReport("Timers overflow");

    // Cancelling gives the slot back at once, with no frame needed before the next timer takes it.
    // The rejected timer is not kept for later, as "overflow" is never noted.
    Timer::Cancel(last);
    Timer::Once(0, journal->Noting("placed"));
    EXPECT_EQ(NextFrame(), "placed");
}

TEST_F(Timers, AThrowingOneIsRemovedAndTheOthersFire) {
    const Ref<Timer> failing = Timer::Repeat(0, {owner, Throw}, "poll");
    Timer::Once(0, journal->Noting("other"));

    EXPECT_EQ(NextFrame(), "other");
    ExpectReport("Timer update exception. Timer 'poll' : boom");
    // The throw has already removed the timer, so a second removal is reported and changes
    // nothing.
    failing->Remove();
    ExpectReport("timer already removed. Name poll");
}

using Reports = FrameworkTest;

TEST_F(Reports, TheHistoryKeepsTheNewestAndAnalyticsGetsAllButLogs) {
    // Of 25 reports the newest 20 stay, 25 down to 6. The warning is number 2, so it has left the
    // history and yet must reach analytics.
    for (int number = 1; number <= 25; ++number) {
        DevTools::Report(std::to_string(number), "content",
                         number == 2 ? ReportLevel::warning : ReportLevel::log);
    }
    Step();

    ASSERT_EQ(DevTools::reports().size(), 20u);
    EXPECT_EQ(DevTools::reports().front().header, "25");
    EXPECT_EQ(DevTools::reports().back().header, "6");
    EXPECT_THAT(TakeReports(), ElementsAre("2: 2\ncontent"));
}

TEST_F(Reports, ScopesClosedOutOfOrderAreToldOnce) {
    const auto leaveOpen = [] {
        Tracer::Clear();
        const TracerScope& outer = Tracer::BaginScope("A");
        Tracer::BaginScope("B", "stage");
        // "A" is released while "B" is still open inside it, which gives the first report;
        // CheckEmpty then finds scopes left over and gives the second.
        Tracer::ReleaseScope(outer);
        Tracer::CheckEmpty();
    };
    leaveOpen();
    ExpectReport("Scope state break A\nCurrent: B # stage");
    ExpectReport("Trace: B # stage\nA\n");
    // Clear makes the second run start from the same state, so its silence comes from the reports
    // having been made before.
    leaveOpen();
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

}  // namespace
}  // namespace YarroSDK
