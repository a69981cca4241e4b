/*
 * Follows a button that offers a rewarded video while the provider behind it is switched between
 * ready and not ready by hand. CuedAds holds the readiness and the button follows it; the tests
 * run frames after a change and look at the button's activity, caption and spinner.
 */
#include "game_ui/buttons/commertial_video_button.h"
#include "game_ui/indicators/waiting_icon.h"
#include "tests/game_ui/support/cued_ads.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

using namespace Advertisement;

class VideoButton : public GameUiTest {
protected:
    ~VideoButton() override { ads->Remove(); }

    void TearDown() override {
        TakeReports();  // its sprites are still to be drawn
        GameUiTest::TearDown();
    }

    Ref<CommertialVideoButton> Build() {
        const Ref<CommertialVideoButton> button = Add<CommertialVideoButton>(
            {"watch", "c:0sh;m:0sh;"}, ButtonStyles::GreenButton(), "Open now", 0.038f, 1);
        // Counts runs of the button's action. Here they follow the tap alone, as the tests never
        // call Finish on the video.
        button->SetAction({owner, [this] { ++watched; }}, true);
        button->Appear();
        RunFor(0.3);
        return button;
    }

    std::string Caption(const CommertialVideoButton& button) const {
        return button.additionalLabel()->text();
    }

    const Ref<CuedAds> ads = Make<CuedAds>();
    int watched = 0;
};

TEST_F(VideoButton, WaitsGreyAndSpinningUntilAVideoIsReady) {
    const Ref<CommertialVideoButton> button = Build();
    EXPECT_FALSE(button->controller().active);
    EXPECT_TRUE(button->waitingIcon());
    EXPECT_EQ(Caption(*button), "Loading video…");
    Tap(*button);
    RunFor(0.3);
    EXPECT_EQ(watched, 0);

    ads->rewarded->Become(true);
    RunFor(0.3);
    EXPECT_TRUE(button->controller().active);
    EXPECT_FALSE(button->waitingIcon());
    EXPECT_EQ(Caption(*button), "Open now");
    Tap(*button);
    RunFor(0.3);
    EXPECT_EQ(watched, 1);

    ads->rewarded->Become(false);
    RunFor(0.3);
    // Held by a Ref, so the old spinner stays alive to be asked whether it was removed, and its
    // address cannot pass to the new one.
    const Ref<Helpers::WaitingIcon> spinner = button->waitingIcon();
    ASSERT_TRUE(spinner);
    // Both changes come with no frame in between, so the button has to drop one spinner and make
    // another in one go.
    ads->rewarded->Become(true);
    ads->rewarded->Become(false);
    RunFor(0.3);
    EXPECT_TRUE(spinner->removed());
    EXPECT_NE(button->waitingIcon(), spinner.get()) << "made anew on the way back";
    int spinners = 0;
    button->EachChildren([&](Element& child) { spinners += child.As<Helpers::WaitingIcon>() != nullptr; },
                         false);
    EXPECT_EQ(spinners, 1) << "never more than one";
}

TEST_F(VideoButton, BuiltWhileAVideoIsReadyItIsActiveAtOnceAndLetsGoOfTheProviderWhenRemoved) {
    ads->rewarded->Become(true);
    Step();
    const Ref<CommertialVideoButton> button = Build();
    EXPECT_TRUE(button->controller().active);
    EXPECT_FALSE(button->waitingIcon());
    // The test still holds the button after this, so it can see whether a later change reaches it.
    button->Remove();
    ads->rewarded->Become(false);
    RunFor(0.3);
    EXPECT_FALSE(button->waitingIcon()) << "a removed button no longer follows the video";
}

}  // namespace
}  // namespace Tavro::UI
