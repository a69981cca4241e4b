#include "game_ui/navigator.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/top_bar/top_bar.h"
#include "tests/framework/support/journal.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/camera/camera_controller.h"

namespace Tavro::UI {
namespace {

/// Notes "A+" when it has come, "A-" when it has gone and "A~" when it is removed. It can refuse to go, and
/// can hold a camera of its own while it is shown, as the car view does.
class Page final : public FadingScreen {
public:
    Page(std::string_view name, Journal& journal, bool ownCamera = false)
        : FadingScreen(name), journal_(journal), ownCamera_(ownCamera) {
        onActivationChanged.Subscribe(this, [this](bool active) { Note(active ? "+" : "-"); });
    }

    bool StopRendering() const override { return true; }
    bool TryDeactivate() override {
        ++asked;
        return !refuses;
    }

    void Activation(Action onComplited) override {
        if (ownCamera_) {
            PushCameraController(Make<CameraController>());
        }
        FadingScreen::Activation(std::move(onComplited));
    }

    void Deactivation(Action onComplited) override {
        PopCameraController();
        FadingScreen::Deactivation(std::move(onComplited));
    }

    void Remove() override {
        FadingScreen::Remove();
        Note("~");
    }

    bool refuses = false;
    int asked = 0;

private:
    void Note(const char* what) { journal_->Note(name() + what); }

    Ref<Journal> journal_;
    bool ownCamera_;
};

class ScreenStack : public GameUiTest {
protected:
    ScreenStack() {
        Navigator::MakeHomeScreen = [this] { return Make<Page>("Hub", *journal); };
        ScreenManager::onScreenChanged.Subscribe(
            owner, [this](const ActiveScreenChanged& change) { announced.push_back(change.screen.name()); });
        manager = Make<ScreenManager>(environment());
        topBar = Add<Top::TopBar>({"TopBar", ""});
        manager->SetTopBar(topBar);
        // The bar's sprites are not all drawn yet.
        TakeReports();
        Settle();
    }

    ~ScreenStack() override {
        manager->Remove();
        Navigator::MakeHomeScreen = nullptr;
    }

    Ref<Page> Push(const std::string& name, bool ownCamera = false) {
        return ScreenManager::TryPush<Page>(name, *journal, ownCamera);
    }

    /// Lets every transition finish, and gives what the screens noted meanwhile.
    std::string Settle() {
        RunFor(0.5);
        return journal->Take();
    }

    const Ref<Journal> journal = Make<Journal>();
    std::vector<std::string> announced;
    Ref<ScreenManager> manager;
    Ref<Top::TopBar> topBar;
};

/// The home button shows from the second pushed screen on.
bool HomeButtonShown(const Top::TopBar& bar) {
    const Element* button = bar.GetChild("button.home");
    return button && button->bVisible();
}

TEST_F(ScreenStack, OneTransitionAtATimeAndWhatComesMeanwhileIsDropped) {
    EXPECT_EQ(journal->Take(), "");
    ASSERT_TRUE(ScreenManager::AllowChange());

    const Ref<Page> first = Push("A");
    EXPECT_FALSE(ScreenManager::AllowChange());
    EXPECT_FALSE(Push("B")) << "the lock is taken at once, in the same frame";
    manager->PushScreen(Make<Page>("C", *journal));
    manager->PopScreen();
    EXPECT_TRUE(manager->TryPop()) << "a back key during a transition is taken, and does nothing";
    EXPECT_EQ(journal->Take(), "C~");

    EXPECT_EQ(Settle(), "Hub- A+");
    EXPECT_EQ(&manager->currentScreen(), first.get());
    EXPECT_EQ(manager->depth(), 1U);
    EXPECT_TRUE(ScreenManager::AllowChange());
    EXPECT_FALSE(HomeButtonShown(*topBar)) << "over a single screen the back button leads home";

    // The lock lasts until the new screen hands the stack back, not only until the old one has gone.
    manager->PopScreen();
    RunFor(0.2);
    EXPECT_EQ(journal->Take(), "A- A~");
    EXPECT_FALSE(ScreenManager::AllowChange());
    EXPECT_EQ(Settle(), "Hub+");
    EXPECT_TRUE(ScreenManager::AllowChange());
    EXPECT_FALSE(manager->TryPop()) << "the hub has nothing beneath it";
}

TEST_F(ScreenStack, OneHandlerMayPutItsOwnScreenAtTheBottom) {
    Ref<Page> second;
    const Ref<Object> listener = Make<Object>();
    ScreenManager::onStartupRequest.Subscribe(listener, [&](StartupScreenRequest& request) {
        request.ReplaceStartupScreen(Make<Page>("Intro", *journal));
        second = Make<Page>("Late", *journal);
        request.ReplaceStartupScreen(second);
    });
    const Ref<ScreenManager> replaced = Make<ScreenManager>(environment());
    ExpectReport("Setartup screen is already replaced");
    EXPECT_EQ(replaced->currentScreen().name(), "Intro") << "the first replacement holds";
    EXPECT_EQ(Settle(), "Intro+");
    listener->Remove();
    second->Remove();
    replaced->Remove();
}

TEST_F(ScreenStack, AScreenThatRefusesToGoStays) {
    const Ref<Page> a = Push("A");
    Settle();
    a->refuses = true;
    EXPECT_TRUE(manager->TryPop());
    manager->PopScreen();
    manager->PopCurrentScreen(a.get());
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(&manager->currentScreen(), a.get());
    EXPECT_THROW(manager->ClearScreenStack(), std::logic_error);
    EXPECT_TRUE(ScreenManager::AllowChange());

    // The back key asks first, and the pop asks again: a screen that saves on leaving may do so twice.
    a->refuses = false;
    a->asked = 0;
    EXPECT_TRUE(manager->TryPop());
    EXPECT_EQ(a->asked, 2);
    EXPECT_EQ(Settle(), "A- A~ Hub+");
}

TEST_F(ScreenStack, TheHomeButtonClearsTheStackOnceEvenOverScreensWithCameras) {
    Push("CarView", true);
    EXPECT_EQ(Settle(), "Hub- CarView+");
    ASSERT_TRUE(environment().cameraController());
    Push("Shop");
    EXPECT_EQ(Settle(), "CarView- Shop+");
    EXPECT_FALSE(environment().cameraController()) << "the car view gave its camera back";
    Push("Tuning");
    EXPECT_EQ(Settle(), "Shop- Tuning+");
    EXPECT_TRUE(HomeButtonShown(*topBar));
    announced.clear();

    manager->EscapeHomeScreen();
    EXPECT_FALSE(ScreenManager::AllowChange());
    manager->EscapeHomeScreen();
    EXPECT_EQ(Settle(), "Tuning- Shop- CarView- Hub+ Tuning~ Shop~ CarView~");
    EXPECT_EQ(announced, std::vector<std::string>{"Hub"});
    EXPECT_EQ(manager->depth(), 0U);
    EXPECT_TRUE(ScreenManager::AllowChange());
    EXPECT_FALSE(HomeButtonShown(*topBar));
}

// A race takes up its own GUI when it is made, and becomes current only after the frame's update. A tap in
// between would build a screen on the race's GUI, give it the race's camera, and leave it to find that GUI
// gone when the player comes back and leaves the screen.
TEST_F(ScreenStack, NoScreenComesWhileAnotherEnvironmentIsOnItsWay) {
    Environment::PushEnvironment(Make<StageEnvironment>());
    EXPECT_FALSE(ScreenManager::AllowChange());
    EXPECT_FALSE(Push("CarView", true));
    EXPECT_EQ(Settle(), "");
    ASSERT_NE(Environment::current(), &environment());

    Environment::PopCurrentEnvironment(Environment::current());
    Settle();
    ASSERT_EQ(Environment::current(), &environment());
    EXPECT_TRUE(ScreenManager::AllowChange());
    EXPECT_NO_THROW(manager->TryPop());
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(manager->depth(), 0U);
    EXPECT_FALSE(environment().cameraController());
}

TEST_F(ScreenStack, AReplacedScreenGoesAsItsSuccessorComesAndTheStackStays) {
    Push("A");
    Settle();
    Push("B");
    Settle();
    announced.clear();

    manager->ReplaceScreen(Make<Page>("C", *journal));
    RunFor(0.2);
    EXPECT_EQ(journal->Take(), "B- B~") << "removed once its successor has begun to come";
    EXPECT_FALSE(ScreenManager::AllowChange()) << "until the successor has come";
    EXPECT_EQ(Settle(), "C+");
    EXPECT_EQ(manager->currentScreen().name(), "C");
    EXPECT_EQ(manager->depth(), 2U);
    EXPECT_TRUE(HomeButtonShown(*topBar));

    // Back from a race, the same screen is announced again, so that whoever listens can look at it afresh.
    environment().eventProcessing.Raise(environment(), EnvironmentState::deactivation);
    environment().eventProcessing.Raise(environment(), EnvironmentState::activation);
    environment().eventProcessing.Raise(environment(), EnvironmentState::activation);
    EXPECT_EQ(announced, (std::vector<std::string>{"C", "C"}));
}

}  // namespace
}  // namespace Tavro::UI
