/*
 * Lays out the interface's widgets in titled columns and saves two pictures, one of buttons, bars
 * and canvases and one of form widgets. Column makes a column and returns its body, the Add
 * methods fill that body, mostly through Put, which stacks one row per widget and makes the widget
 * appear. The tests then run time forward so that appearances can play out, save the picture, and
 * require that no report, such as one for a missing sprite or text, was raised on the way.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "framework/application.h"
#include "game_ui/buttons/commertial_video_button.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/buttons/icon_button.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/effects/light_sweep_effect.h"
#include "game_ui/indicators/circle_progress.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/legacy/rect_button.h"
#include "game_ui/legacy/sprite_button.h"
#include "game_ui/widgets/backgrounds.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/widgets/item_canvas.h"
#include "game_ui/widgets/pop_up_menu.h"
#include "game_ui/widgets/scroll_bars.h"
#include "game_ui/widgets/slider_box.h"
#include "game_ui/widgets/text_inputs.h"
#include "game_ui/windows/canvas.h"
#include "tests/engine/support/pictures.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// Every button, bar, canvas and form widget of the interface on one picture, for people to look at.
class GameUiSheet : public GameUiTest {
protected:
    // The ground is added first, before any column. At 2340 by 1080 the picture is about 2.17
    // screen heights wide, which is the room the columns' "sh" offsets have to share.
    GameUiSheet() : GameUiTest(2340, 1080) { Add<TexturedRect>({"ground", "size:100%;color:#002433;"}); }

    /// A titled column; what is added to it flows downward.
    Element& Column(std::string_view style, std::string_view title) {
        const Ref<Rect> column = Add<Rect>({title, style});
        column
            ->Add<Label>({"", "w:100%;h:0.035sh;"}, ScreenHeight(0.028f), TextAlign::left, TextVAlign::middle)
            ->SetText(title)
            .SetColorFilling(kWhite, HexColor(0x82E0F8));
        // The body starts 0.04 screen heights down, just clear of the 0.035 high title. A plain
        // reference is returned, so it is good only as long as the column stays in the tree.
        return *column->Add<Rect>({"", "t:0.04sh;w:100%;h:100%;"});
    }

    /// A row of the column, `height` screen heights high, holding one view in its middle.
    template <class T, class... Args>
    Ref<T> Put(Element& column, float height, std::string_view style, Args&&... args) {
        // "position:top" is what makes rows stack: each takes its place below those added before
        // it, so the order of the Put calls is the order on the picture.
        const Ref<Rect> row = column.Add<Rect>({"", "position:top;w:100%;"});
        row->Height(ScreenHeight(height));
        Ref<T> view = row->Add<T>({"", style}, std::forward<Args>(args)...);
        // Views without an Appear method are accepted as they are. For the others Appear runs
        // before Put returns, so whatever a caller chains onto the result is applied to a view
        // that is already appearing.
        if constexpr (requires { view->Appear(); }) {
            view->Appear();
        }
        return view;
    }

    void AddButtons(Element& column) {
        for (const auto& style :
             {ButtonStyles::BlueButton, ButtonStyles::GreenButton, ButtonStyles::RedButton,
              ButtonStyles::OrangeButton, ButtonStyles::GrimGold}) {
            // The list holds the style makers, not styles, so style() makes a separate style for
            // each button.
            Put<LabelButton>(column, 0.11f, "l:0sh;m:0sh;", style(), 0.04f, "button.shop", true);
        }
        // The same blue button again, switched off, so that both looks can be compared in one
        // column.
        Put<LabelButton>(column, 0.11f, "l:0sh;m:0sh;", ButtonStyles::BlueButton(), 0.04f, "button.shop",
                         true)
            ->SetActive(false, false);
        Put<IconedLabelButton>(column, 0.11f, "l:0sh;m:0sh;", ButtonStyles::GreenButton(),
                               Atlas::Get("main")["icon.coin.gold"], 0.045f, "250");
        // The rows of this column add up to 0.92 screen heights. With the 0.06 above them they end
        // at 0.98, so there is no room for another row.
        Put<CommertialVideoButton>(column, 0.15f, "l:0sh;m:0sh;w:0.4sh;h:0.14sh;",
                                   ButtonStyles::GreenButton(), "Watch", 0.036f, 1);
    }

    void AddHubButtons(Element& column) {
        Put<RaceButton>(column, 0.2f, "l:0sh;m:0sh;");
        Put<PathOfChampionButton>(column, 0.16f, "l:0sh;m:0sh;");
        Put<ArenaButton>(column, 0.16f, "l:0sh;m:0sh;");
        Put<OpenQuestPanelButton>(column, 0.1f, "l:0sh;m:0sh;");
        Put<MainIconButton>(column, 0.16f, "l:0sh;m:0sh;", ButtonStyles::MainButton_Bright(),
                            Atlas::Get("main")["main.icon.pathofchampion"], 0.04f)
            ->SetNoticeCount(3);
        // Buttons::SpriteButton is a different class from the unqualified SpriteButton used among
        // the older buttons: this one takes a style, that one a sprite.
        Put<Buttons::SpriteButton>(column, 0.12f, "l:0sh;m:0sh;", ButtonStyles::RedCrossButton(),
                                   HoveringType::sizeAndColor);
    }

    void AddOlderButtons(Element& column) {
        for (const buttonStyle style :
             {buttonStyle::blue, buttonStyle::green, buttonStyle::red, buttonStyle::darkGold,
              buttonStyle::brown, buttonStyle::notAvailable}) {
            Put<TextRectButton>(column, 0.11f, "l:0sh;m:0sh;", 0.3f, 0.09f, 0.036f, "Tavro", style);
        }
        Put<TextRectButton>(column, 0.11f, "l:0sh;m:0sh;", 0.3f, 0.09f, 0.036f, "Tavro", buttonStyle::gray)
            ->SetButtonActive(false);
        Put<ButtonOnMain>(column, 0.16f, "l:0sh;m:0sh;", Atlas::Get("main")["main.icon.pathofchampion"])
            ->SetNoticeCount(2);
        Put<SpriteButton>(column, 0.12f, "l:0sh;m:0sh;", Atlas::Get("buttons")["button.cross.red"]);
    }

    void AddBars(Element& column) {
        Put<CommonProgressBar>(column, 0.07f, "l:0sh;m:0sh;", 0.33f, 35, 100);
        Put<PathProgressBar>(column, 0.07f, "l:0sh;m:0sh;", 0.33f, 70, 100);
        Put<CardProgressBar>(column, 0.07f, "l:0sh;m:0sh;", 7, 10);
        Put<CardPercentProgressBar>(column, 0.07f, "l:0sh;m:0sh;", 100);
        Put<LevelCircleProgressBar>(column, 0.12f, "l:0sh;m:0sh;");
        const Ref<ExpireTimer> timer = Put<ExpireTimer>(column, 0.06f, "l:0sh;m:0sh;w:0.3sh;h:0.05sh;", true);
        // The end is set from the server clock, so the picture shows about the same time left on
        // every run: 3 * 3600 + 125 seconds is 3:02:05. The 5 spare seconds keep the 1.5 seconds
        // the test runs from crossing a minute.
        timer->StartTimer(static_cast<int>(Application::serverTime()) + 3 * 3600 + 125);
        Put<IconedLabel>(column, 0.08f, "l:0sh;m:0sh;w:0.3sh;h:0.05sh;", Atlas::Get("main")["icon.coin.gold"],
                         ScreenHeight(0.045f))
            ->SetIconedText("<icon>1 250");
        const Ref<ScrollingZoneHorizontal> zone =
            Put<ScrollingZoneHorizontal>(column, 0.05f, "l:0sh;m:0sh;w:0.33sh;h:0.04sh;");
        // The content is 1.2 screen heights wide in a zone of 0.33, so there is something to
        // scroll.
        zone->Add<Rect>({"", "w:1.2sh;h:100%;"});
        // One frame passes before the bar is made, so that it is built over a zone that has
        // already been updated with its content.
        Step();
        Put<ScrollBarHorizontal>(column, 0.05f, "l:0sh;m:0sh;", *zone);
    }

    void AddCanvases(Element& column) {
        for (const CanvasStyle style : {CanvasStyle::MonochromeCanvas, CanvasStyle::GradientCanvas}) {
            Put<Canvas>(column, 0.15f, "l:0sh;m:0sh;", 0.34f, 0.13f, style);
        }
        Put<Block>(column, 0.2f, "l:0sh;m:0sh;", "Tavro", ScreenHeight(0.34f), ScreenHeight(0.18f));
        // Three tiles share this row, so they are added directly instead of through Put, and each
        // needs its own Appear; without it a tile such as SimpleItemCanvas stays transparent.
        // Steps of 0.115 with tiles 0.1 wide leave gaps of 0.015.
        const Ref<Rect> tiles = column.Add<Rect>({"", "position:top;w:100%;h:0.2sh;"});
        tiles->Add<DefaultItemCanvas>({"", "l:0sh;m:0sh;"}, 0.1f, 0.16f, HexColor(0x88A3D6))->Appear();
        tiles->Add<CardCanvas>({"", "l:0.115sh;m:0sh;"}, 0.1f, 0.16f, HexColor(0xFFC938))->Appear();
        tiles
            ->Add<SimpleItemCanvas>({"", "l:0.23sh;m:0sh;"}, 0.1f, 0.16f, HexColor(0xFF01EC),
                                    HexColor(0x0B4256))
            ->Appear();
        Put<SimpleCanvas>(column, 0.1f, "l:0sh;m:0sh;", 0.34f, 0.08f, HexColor(0x3F6298));
        Put<LightSweepEffect>(column, 0.08f, "l:0sh;m:0sh;", 0.34f, 0.06f, -45, 0.8f, 3);
    }

    void AddForms(Element& column) {
        Put<InputTextBlock>(column, 0.09f, "l:0sh;m:0sh;", 0.45f, 0.07f, false)->SetValue("Night Runners");
        Put<SearchInputBlock>(column, 0.09f, "l:0sh;m:0sh;", 0.45f, Handler<const std::string&>());
        // Two boxes side by side, so again no Put, and Appear is called by hand.
        const Ref<Rect> row = column.Add<Rect>({"", "position:top;w:100%;h:0.07sh;"});
        row->Add<CheckBox>({"", "l:0sh;m:0sh;"}, true)->Appear();
        row->Add<CheckBox>({"", "l:0.07sh;m:0sh;"}, false)->Appear();
        const Ref<SliderBox<int>> slider = Put<SliderBox<int>>(column, 0.09f, "l:0sh;m:0sh;", 0.45f);
        for (const int rating : {0, 200, 400}) {
            const Ref<Label> label = Make<Label>(ScreenHeight(0.036f), TextAlign::center, TextVAlign::middle);
            // The last digit of "#fff0" is the alpha, so a label starts out transparent.
            label->SetText(std::to_string(rating) + "+").Style("w:100%;h:100%;color:#fff0;");
            slider->AddLabel(rating, label);
        }
        // Chosen by value, not by position, so the label for 200 has to be added before this.
        slider->SetByValue(200);
        // Put already called Appear, but the slider had no labels then. This second call comes
        // after they were added.
        slider->Appear();
        const Ref<PopUpMenu> menu =
            Put<PopUpMenu>(column, 0.4f, "l:0sh;t:0sh;", ButtonStyles::BlueButton(), "Member");
        menu->AddItem({Make<PopUpButton>(ButtonStyles::BlueButton(), 0.034f, "Promote"),
                       Make<PopUpRadioButton>(0.034f, "Officer", true),
                       Make<PopUpRadioButton>(0.034f, "Member", false)});
        // Runs a frame so that the menu has been laid out in its row before its position is read
        // below.
        Step();
        // The menu's controller gets an empty action, and the block is placed and opened by direct
        // calls instead of a tap.
        menu->controller().SetAction({});
        menu->menuBlock().PlaceAt(menu->v2Position(), {0, 0.089f}, menu->curentZIndex());
        menu->menuBlock().Open();
    }
};

TEST_F(GameUiSheet, EveryButtonBarAndCanvas) {
    // Each column starts 0.02 screen heights after the one before it ends: 0.02 + 0.42 = 0.44,
    // then 0.46, and so on. The last ends at 1.7 + 0.36 = 2.06, inside the picture's 2.17.
    // Widening one means moving all those to its right.
    AddButtons(Column("l:0.02sh;t:0.02sh;w:0.42sh;h:1sh;", "Buttons"));
    AddHubButtons(Column("l:0.46sh;t:0.02sh;w:0.5sh;h:1sh;", "Hub"));
    AddOlderButtons(Column("l:0.98sh;t:0.02sh;w:0.32sh;h:1sh;", "Older buttons"));
    AddBars(Column("l:1.32sh;t:0.02sh;w:0.36sh;h:1sh;", "Bars and labels"));
    AddCanvases(Column("l:1.7sh;t:0.02sh;w:0.36sh;h:1sh;", "Canvases"));
    RunFor(1.5);
    Engine::SavePicture(Picture(), "sheet", "GameUi");
    // Nothing in this class takes the reports earlier, so one raised while a column was being
    // filled fails the test as well.
    EXPECT_THAT(TakeReports(), testing::IsEmpty()) << "every sprite and text is there";
}

TEST_F(GameUiSheet, FormWidgets) {
    AddForms(Column("l:0.02sh;t:0.02sh;w:0.5sh;h:1sh;", "Forms"));
    // Follows the menu's opening at the end of AddForms, so the picture is taken half a second
    // after Open.
    RunFor(0.5);
    Engine::SavePicture(Picture(), "forms", "GameUi");
    EXPECT_THAT(TakeReports(), testing::IsEmpty()) << "every sprite and text is there";
}

}  // namespace
}  // namespace Tavro::UI
