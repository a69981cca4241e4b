/*
 * Checks the stack of environments: pushing, popping, replacing and redirecting, as well as the
 * back key, cameras, scenes and routines that belong to an environment. A Mode writes a mark for
 * each change of its state and for each update into a shared journal. NextFrame runs one frame and
 * takes the notes out, so each expected string is the exact order of events since the journal was
 * last taken.
 */
#include "ui/environment.h"

#include <gmock/gmock.h>

#include "engine/input/virtual_input.h"
#include "engine/scene/prefab.h"
#include "framework/assets/bundle_manager.h"
#include "tests/framework/support/framework_test.h"
#include "tests/framework/support/journal.h"
#include "ui/camera/camera_controller.h"
#include "ui/gui.h"
#include "ui/sdk.h"

namespace YarroSDK {
namespace {

/// Notes "A+" on activation, "A-" on deactivation, "A" on update, "A!" when its scene is ready, "A~" on
/// removal.
class Mode final : public Environment {
public:
    Mode(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {
        SetGui(Make<UI::GUI>(*this));
        eventProcessing.Subscribe(journal_, [this](Environment&, EnvironmentState state) {
            if (state != EnvironmentState::sceneRemove) {
                // The number of the state picks the character: 0 gives "+", 1 gives "-" and 4
                // gives "~". A change in the order of the states would change the marks.
                journal_->Note(name_ + "+-  ~"[static_cast<int>(state)]);
            }
        });
        onSceneReady.Subscribe(journal_, journal_->Noting(name_ + "!"));
    }

    void Update() override {
        // The base update runs first, so notes made by routines and back key handlers stand before
        // the name of the environment.
        Environment::Update();
        journal_->Note(name_);
    }

private:
    std::string name_;
    Ref<Journal> journal_;
};

class Environments : public WatchedTest {
protected:
    Ref<Mode> MakeMode(const std::string& name) { return Make<Mode>(name, *journal); }

    Ref<Mode> Enter(const std::string& name) {
        const Ref<Mode> mode = MakeMode(name);
        Environment::PushEnvironment(mode);
        // Runs the frame that carries out the push and throws its notes away, so a test starts
        // with an empty journal.
        NextFrame();
        return mode;
    }

    std::string NextFrame() {
        Step();
        return journal->Take();
    }

    BundleDescriptor& LoadPlace() {
        AddAsset("bundles/test_place/_main.json", R"({"name": "place"})");
        Ref<BundleDescriptor> place;
        BundleManager::LoadBundle("test_place", "place",
                                  {owner, [&](BundleDescriptor& loaded) { place = loaded; }});
        // The bundle arrives through the callback some frames later, so frames are run until it is
        // there.
        EXPECT_TRUE(RunUntil([&] { return place.inPlay(); }));
        return *place;
    }

    const Ref<Journal> journal = Make<Journal>();
    UI::Sdk sdk{runtime()};
};

TEST_F(Environments, PushesAndPopsTakeEffectAfterTheUpdateInOrder) {
    Enter("A");
    const Ref<Mode> b = MakeMode("B");
    Environment::PushEnvironment(b);
    // B is not yet current when this pop names it, so the pop does nothing and B stays.
    Environment::PopCurrentEnvironment(b.get());
    // A has its normal update before the push is carried out, and B gets its first update in the
    // same frame.
    EXPECT_EQ(NextFrame(), "A A- B+ B");

    Environment::ReplaceEnvironment(MakeMode("C"));
    // A replacement doesn't wait for the update: B leaves without one, and C is updated once on
    // entering and once by the frame.
    EXPECT_EQ(NextFrame(), "B- B~ C+ C C");

    Environment::PopEnvironment();
    Environment::PopEnvironment();
    // Both pops are carried out in one frame, yet A is fully activated and updated in between
    // before it is popped in turn.
    EXPECT_EQ(NextFrame(), "C C- C~ A+ A A- A~");
    EXPECT_EQ(Environment::current(), nullptr);
}

// A tap and the back key that leave the same environment in one frame leave only it.
TEST_F(Environments, LeavingOneTwiceInAFramePopsItOnce) {
    const Ref<Mode> a = Enter("A");
    const Ref<Mode> b = Enter("B");
    Environment::PopCurrentEnvironment(b.get());
    Environment::PopCurrentEnvironment(b.get());
    EXPECT_EQ(NextFrame(), "B B- B~ A+ A");
    EXPECT_EQ(Environment::current(), a.get());
}

TEST_F(Environments, TheFirstHandlerMayRedirectAPop) {
    Enter("A");
    Enter("B");
    std::function<void(Environment_Transition&)> redirect;
    Environment::onEnvironmentTransition.Subscribe(owner, [&](Environment_Transition& transition) {
        redirect(transition);
        // Runs after each redirect to show that only the first decision counts; it would otherwise
        // undo the inserted or replaced target.
        transition.ReplaceTagretEnvironment(nullptr);
    });

    redirect = [this](Environment_Transition& transition) { transition.InsertEnvironment(MakeMode("C")); };
    Environment::PopEnvironment();
    // The inserted C goes on top and A stays below it, neither activated nor removed.
    EXPECT_EQ(NextFrame(), "B B- B~ C+ C");

    redirect = [this](Environment_Transition& transition) {
        transition.ReplaceTagretEnvironment(MakeMode("D"));
    };
    Environment::PopEnvironment();
    // Here the target itself is replaced, so A is removed without ever becoming active and D takes
    // its place.
    EXPECT_EQ(NextFrame(), "C C- C~ A~ D+ D");

    redirect = [](Environment_Transition& transition) { transition.InsertEnvironment(nullptr); };
    Environment::PopEnvironment();
    // An empty insert is refused and reported. With nothing left below, the pop just ends D.
    EXPECT_EQ(NextFrame(), "D D- D~");
    ExpectReport("Try insert empty environment");
    ExpectReport("Replace environment error");
}

TEST_F(Environments, AFailingPushOrPopStillMovesOn) {
    const Ref<Mode> a = Enter("A");
    const Ref<Mode> b = MakeMode("B");
    b->eventProcessing.Subscribe(owner, [](Environment&, EnvironmentState state) {
        // The callback throws on entering and on leaving, but not on removal.
        if (state <= EnvironmentState::deactivation) {
            throw std::runtime_error("boom");
        }
    });

    Environment::PushEnvironment(b);
    Step();
    // The failed activation is reported, and B is current all the same.
    EXPECT_EQ(Environment::current(), b.get());
    ExpectReport("PushEnvironment # ActivationCurrent");

    Environment::PopEnvironment();
    // The failed deactivation must not keep B on the stack or its GUI alive.
    Step();
    EXPECT_EQ(Environment::current(), a.get());
    EXPECT_TRUE(b->gui()->removed());
    ExpectReport("PopEnvironment exception. RemoveCurrent boom");

    // Removing the current environment directly, without a pop, leaves it in place for the main
    // loop, which reports it instead of updating it.
    a->Remove();
    Step();
    ExpectReport("MainLoop exception: Update removed environment YarroSDK::");
}

TEST_F(Environments, TheBackKeyCallsTheTopHandlerOnceAndPopsItIfItAgrees) {
    const Ref<Mode> a = Enter("A");
    const auto handler = [this](const char* note, bool done) {
        return EscapeAction{owner, [this, note, done] {
                                journal->Note(note);
                                // True means that the handler is done and gets popped; false keeps
                                // it for the next time.
                                return done;
                            }};
    };
    a->PushEscapeAction(handler("screen", false));
    a->PushEscapeAction(handler("window", true));

    // "window" agrees and is gone after its first call, while "screen" refuses and answers twice.
    for (const char* expected : {"window A", "screen A", "screen A"}) {
        Engine::VirtualInput::PressKey(Engine::Key::escape);
        EXPECT_EQ(NextFrame(), "A");
        a->Escape();
        EXPECT_EQ(NextFrame(), expected);
    }

    // Escape only leaves a request for the next frame. The handler is popped before that, so
    // nobody is called.
    a->Escape();
    a->PopEscapeAction();
    EXPECT_EQ(NextFrame(), "A");
    EXPECT_THROW(a->PopEscapeAction(), std::logic_error);
}

TEST_F(Environments, CameraControllersStackUpOverNone) {
    const Ref<Mode> a = Enter("A");
    const Ref<CameraController> first = Make<CameraController>();
    // With nothing pushed yet, a pop is accepted. After ClearCameraController below it throws.
    a->PopCameraController();

    a->PuchCameraController(first);
    a->PuchCameraController(Make<CameraController>());
    a->PopCameraController();
    EXPECT_EQ(a->cameraController(), first.get());
    // The controller that comes back to the top is given the environment's camera.
    EXPECT_EQ(first->camera(), a->GetCamera());

    a->PuchCameraController(Make<CameraController>());
    a->ClearCameraController();
    EXPECT_EQ(a->cameraController(), nullptr);
    EXPECT_THROW(a->PopCameraController(), std::logic_error);
}

TEST_F(Environments, ASceneWaitsHiddenForItsEnvironmentAndLeavesWithIt) {
    const Ref<Mode> a = MakeMode("A");
    a->SetScene(LoadPlace());
    ASSERT_TRUE(RunUntil([&] { return a->sceneGO(); }));
    const Ref<Engine::Node> scene = a->sceneGO();
    EXPECT_EQ(journal->Take(), "A!");
    // The scene is complete before its environment has been entered, so it has to stay inactive
    // until the push.
    EXPECT_FALSE(scene->activeSelf());

    Environment::PushEnvironment(a);
    Step();
    EXPECT_TRUE(scene->activeSelf());

    Environment::PopEnvironment();
    Step();
    EXPECT_TRUE(scene->removed());
    // The bundle was loaded for this scene and is let go together with it.
    EXPECT_FALSE(BundleManager::BundleExists("place"));
}

TEST_F(Environments, ASceneThatComesTooLateIsGivenBack) {
    const Ref<Mode> a = MakeMode("A");
    a->SetScene(LoadPlace());
    a->Remove();

    ASSERT_TRUE(RunUntil([] { return !BundleManager::BundleExists("place"); }));
    // There is no "A!": a removed environment isn't told of a scene that finishes loading
    // afterwards.
    EXPECT_EQ(journal->Take(), "A~");
}

TEST_F(Environments, RoutinesRunNewestFirstAndMayLeaveOrAddInMidWalk) {
    const Ref<Mode> a = Enter("A");
    const auto routine = [this](const char* note, std::function<bool(Routine&)> step = {}) {
        return Make<Routine>(Provider<bool, Routine&>{owner,
                                                      [this, note, step = std::move(step)](Routine& self) {
                                                          journal->Note(note);
                                                          // A routine without a step returns false and so runs
                                                          // again in every frame; true ends it.
                                                          return step && step(self);
                                                      }},
                             -1.f);
    };
    a->AddRoutine(routine("old"));
    a->AddRoutine(routine("once", [&](Routine& self) {
        // Both additions happen while the routines are being walked, and neither may run before
        // the next frame.
        self.Append(routine("late"));
        a->AddRoutine(routine("added"));
        return true;
    }));

    EXPECT_EQ(NextFrame(), "once old A");
    // "late" has taken the place of "once", while "added" is the newest and comes first.
    EXPECT_EQ(NextFrame(), "added late old A");
}

TEST_F(Environments, AllShareOneButtonUpdater) {
    struct Buttons final : IButtonUpdater {
        void Update() override { ++updates; }
        int updates = 0;
    };
    Environment::makeButtonUpdater = []() -> Ref<IButtonUpdater> { return Make<Buttons>(); };
    const Ref<Mode> a = Enter("A");
    Enter("B");
    // A is updated on entering, then once more before B covers it, and B on entering: 1 + 1 + 1 =
    // 3, all counted by the one object.
    EXPECT_EQ(dynamic_cast<Buttons&>(*a->buttonUpdater()).updates, 3);
}

TEST_F(Environments, PreparingARestartRemovesAllAndStopsTheFrame) {
    Enter("A");
    Enter("B");
    Environment::PushEnvironment(MakeMode("C"));
    UI::Sdk::PrepareToRestert(journal->Noting("prepared"));
    // B gets no update. The current environment leaves first, then the one below it, then the one
    // whose push was still waiting, and the callback runs when all are gone.
    EXPECT_EQ(NextFrame(), "B- B~ A~ C~ prepared");
}

}  // namespace
}  // namespace YarroSDK
