/*
 * Puts buttons and a label with an icon on the test screen and checks both what they show and what
 * a tap on them does. The tests change a widget's state, let time pass with Step or RunFor, and
 * then read colours, positions and texts from its elements. Actions raise a local counter, so a
 * grey look and a refused tap are checked apart from each other. Waits of 0.3 seconds stand before
 * exact comparisons of alpha, because a fade must have ended by then.
 */
#include "game_ui/buttons/icon_button.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/widgets/iconed_label.h"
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
    // The second 3 sets the same count again, which must leave the mark up and not toggle it. The
    // text follows the count even while the mark is hidden, so after -1 it reads "-1".
    for (const Row row : {Row{3, true}, Row{3, true}, Row{0, false}, Row{-1, false}}) {
        button->SetNoticeCount(row.count);
        EXPECT_EQ(mark->bVisible(), row.shown) << row.count;
        EXPECT_EQ(mark->GetChild<Label>(false)->text(), std::to_string(row.count));
    }
    // A count outlives hiding: the second Appear brings the mark back with no new call to
    // SetNoticeCount, whereas the first Appear, with a count of 0, left it hidden.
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
    // Set before Appear, so the appearance itself must choose the grey look and not fade the
    // normal panel in.
    button->SetActive(false, false);
    button->Appear();
    RunFor(0.3);

    Element* grey = button->GetChild("Button.InactivePanel");
    ASSERT_TRUE(grey);
    EXPECT_FLOAT_EQ(grey->color().a, 1);
    EXPECT_FLOAT_EQ(button->color().a, 0) << "the normal panel stays clear under the grey one";
    Tap(*button);
    // The wait gives a delayed action time to run, so a count of 0 means a refused tap and not a
    // late one.
    RunFor(0.5);
    EXPECT_EQ(taps, 0);

    button->SetActive(true, true);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(button->color().a, 1);
    // The grey panel is no longer a child at all, so the pointer taken above is not to be used
    // from here on.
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
    // The tint multiplies each channel, alpha included: a green of 0.8 must show as 0.8 * tint.g
    // while the button is held.
    EXPECT_NEAR(pressed.r, 1 * tint.r, 1e-4);
    EXPECT_NEAR(pressed.g, 0.8f * tint.g, 1e-4);
    EXPECT_NEAR(pressed.b, 0.2f * tint.b, 1e-4);
    EXPECT_NEAR(pressed.a, 0.5f * tint.a, 1e-4);
    Lift(MiddleOf(*button));
    RunFor(0.3);
    // Compared exactly, since lifting has to bring back the very colour that was set.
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
    // Inactivity is only a look for this kind of button: the grey sprite reaches full alpha, yet
    // the tap below still counts 1, where the label button above stays at 0.
    back->SetActive(false, false);
    RunFor(0.3);
    Element* grey = back->GetChild("Button.InactiveSprite");
    ASSERT_TRUE(grey);
    EXPECT_FLOAT_EQ(grey->color().a, 1);
    Tap(*back);
    RunFor(0.5);
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonFamily, AnIconedLabelPutsItsIconAtTheLastMarkerWhereverTheTextIsAligned) {
    const AtlasSprite& coin = Atlas::Get("main")["icon.coin.gold"];
    // Returns the label after one step, so that its layout is done when positions are read. All
    // the labels share one place and width, which makes their coordinates comparable.
    const auto place = [&](std::string_view name, std::string_view text, TextAlign align) {
        const Ref<IconedLabel> label =
            Add<IconedLabel>({name, "l:0.2sh;t:0.2sh;w:1sh;"}, coin, ScreenHeight(0.05f), align);
        label->SetIconedText(text).Appear();
        Step();
        return label;
    };
    const Ref<IconedLabel> one = place("one", "<icon>250", TextAlign::left);
    const Ref<IconedLabel> two = place("two", "<icon>250<icon>", TextAlign::left);
    const Ref<IconedLabel> right = place("right", "<icon>250", TextAlign::right);
    const Ref<IconedLabel> none = place("none", "250", TextAlign::left);

    const float leftEdge = one->v2Position().x;
    const float iconWidth = one->Icon->v2Size().x;
    EXPECT_NEAR(one->Icon->v2Position().x - leftEdge, 0.11f * iconWidth, 1) << "a little room before it";
    // Two markers still give one icon. It must lie further right than the first label's icon by at
    // least 1.2 icon widths and half the width of the bare "250", which the label without a marker
    // supplies.
    EXPECT_GT(two->Icon->v2Position().x,
              one->Icon->v2Position().x + 1.2f * iconWidth + 0.5f * none->calculatedSize().x)
        << "the single icon ends at the last marker, after the text";
    EXPECT_GT(right->Icon->v2Position().x, leftEdge + 0.5f * right->v2Size().x) << "it follows the text";
    EXPECT_FLOAT_EQ(one->Icon->v2Position().y, right->Icon->v2Position().y);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(none->Icon->color().a, 1) << "without a marker the icon stays put, and still appears";

    one->SetIconPos(0.3f);
    Step();
    EXPECT_NEAR(one->Icon->v2Position().x + 0.5f * iconWidth, leftEdge + 0.5f * one->v2Size().x, 1)
        << "centred, whatever was asked";

    const Ref<ExtendedIconedLabel> keyed = Add<ExtendedIconedLabel>(
        {"keyed", "l:0.2sh;t:0.2sh;w:1sh;"}, coin, Atlas::Get("main")["icon.coin.gold.inactive"], 0.0f, 0.0f,
        ScreenHeight(0.05f), TextAlign::left, TextVAlign::top);
    // The text comes through unchanged but for the marker, which turns into the tag that draws the
    // icon.
    keyed->SetIconedTextByID("button.ok <icon>");
    EXPECT_EQ(keyed->text(), "button.ok <* e=icon;>") << "the text as it stands, with its icon";
}

}  // namespace
}  // namespace Tavro::UI
