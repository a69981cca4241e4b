#include "game_ui/buttons/icon_button.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

using Buttons::SpriteButton;

class ButtonFamily : public GameUiTest {};

TEST_F(ButtonFamily, ANoticeMarkShowsOnlyAPositiveCount) {
    const Ref<MainRectButton> button = Add<MainRectButton>({"arena", "c:0sh;m:0sh;"});
    NoticeMark* mark = button->GetChild<NoticeMark>(false);
    ASSERT_TRUE(mark);
    button->Appear();
    EXPECT_FALSE(mark->bVisible()) << "a count of 0 stays hidden when the button appears";

    struct Row {
        int count;
        bool shown;
    };
    for (const Row row : {Row{3, true}, Row{3, true}, Row{0, false}, Row{-1, false}}) {
        button->SetNoticeCount(row.count);
        EXPECT_EQ(mark->bVisible(), row.shown) << row.count;
        EXPECT_EQ(mark->GetChild<Label>(false)->text(), std::to_string(row.count));
    }
    button->SetNoticeCount(2);
    button->Desappear();
    EXPECT_FALSE(mark->bVisible());
    button->Appear();
    EXPECT_TRUE(mark->bVisible());
}

TEST_F(ButtonFamily, AButtonMadeInactiveBeforeItAppearsShowsOnlyItsGreyLookAndIgnoresTaps) {
    int taps = 0;
    const Ref<LabelButton> button =
        Add<LabelButton>({"buy", "c:0sh;m:0sh;"}, ButtonStyles::GreenButton(), 0.04f, "Buy", false);
    button->SetAction({owner, [&taps] { ++taps; }});
    button->SetActive(false, false);
    button->Appear();
    RunFor(0.3);

    Element* grey = button->GetChild("Button.InactivePanel");
    ASSERT_TRUE(grey);
    EXPECT_FLOAT_EQ(grey->color().a, 1);
    EXPECT_FLOAT_EQ(button->color().a, 0) << "the normal panel stays clear under the grey one";
    Tap(*button);
    RunFor(0.5);
    EXPECT_EQ(taps, 0);

    button->SetActive(true, true);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(button->color().a, 1);
    EXPECT_FALSE(button->GetChild("Button.InactivePanel")) << "the grey look is let go";
    Tap(*button);
    RunFor(0.5);
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonFamily, ALabelColourDarkensThePressedOneByTheStylesTint) {
    const Ref<LabelButton> button =
        Add<LabelButton>({"ok", "c:0sh;m:0sh;"}, ButtonStyles::BlueButton(), 0.04f, "OK", false);
    const Rgba yellow{1, 0.8f, 0.2f, 0.5f};
    button->SetLabelColor(yellow);
    button->Appear();
    RunFor(0.3);
    Press(MiddleOf(*button));
    RunFor(0.3);
    const Rgba pressed = button->label().color();
    const Rgba tint = RectedButtonStyle::pressedGeneralColor;
    EXPECT_NEAR(pressed.r, 1 * tint.r, 1e-4);
    EXPECT_NEAR(pressed.g, 0.8f * tint.g, 1e-4);
    EXPECT_NEAR(pressed.b, 0.2f * tint.b, 1e-4);
    EXPECT_NEAR(pressed.a, 0.5f * tint.a, 1e-4);
    Lift(MiddleOf(*button));
    RunFor(0.3);
    EXPECT_EQ(button->label().color(), yellow);

    button->SetAdditionalLabelText("second");
    ExpectReport("Button don't have a additional label to set text");
}

TEST_F(ButtonFamily, ASpriteButtonShownAsInactiveStillRunsItsAction) {
    int taps = 0;
    const Ref<SpriteButton> back = Add<SpriteButton>({"back", "l:0.1sh;t:0.1sh;"},
                                                     ButtonStyles::TopBackButton(), HoveringType::sizeOnly);
    back->SetAction({owner, [&taps] { ++taps; }});
    back->Appear();
    back->SetActive(false, false);
    RunFor(0.3);
    Element* grey = back->GetChild("Button.InactiveSprite");
    ASSERT_TRUE(grey);
    EXPECT_FLOAT_EQ(grey->color().a, 1);
    Tap(*back);
    RunFor(0.5);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Tavro::UI
