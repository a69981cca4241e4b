/*
 * Builds a question window from a clan's name and a join action handed in by the caller. One
 * button leads through Accept, which runs the stored action and then closes; the other is bound
 * straight to Close, so the action is not touched.
 */
#include "screens/clans/join_to_clan_window.h"

#include "framework/localization.h"
#include "game_ui/buttons/label_button.h"
#include "ui/text/font.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI {

JoinToClanWindow::JoinToClanWindow(std::string_view clanName, Action joinAction)
    : LargeTitledWindow("JoinToClanWindow", Localization::GetString("clan.join.window.title"), 1.4f, 0.6f),
      joinAction_(std::move(joinAction)) {
    windowCanvas().SetName("JoinToClanWindow");
    Add<Label>({"messageLabel", "size:100%;pc:0,0.04#sh;c:0sh;m:-0.06sh;"}, Font::Get("Roboto"),
               ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle)
        ->SetText(Localization::GetFormatetString("clan.join.window.message", LiteralText(clanName)));
    // Centres at -0.25 and 0.25 with widths of 0.42 leave a gap of 0.08 between the two buttons:
    // this one ends at -0.04 and the other begins at 0.04.
    const Ref<LabelButton> accept =
        Add<LabelButton>({"button.accept", "w:0.42sh;h:0.15sh;b:0.025sh;c:-0.25sh;z-index:10;"},
                         ButtonStyles::GreenButton(), 0.045f, "button.accept", true);
    accept->SetAction({this, &JoinToClanWindow::Accept}, true);
    const Ref<LabelButton> cancel =
        Add<LabelButton>({"button.cancel", "w:0.42sh;h:0.15sh;b:0.025sh;c:0.25sh;z-index:10;"},
                         ButtonStyles::GreenButton(), 0.045f, "button.cancel", true);
    cancel->SetAction({this, &JoinToClanWindow::Close}, true);
}

void JoinToClanWindow::Accept() {
    // The other button can still be tapped while the window fades.
    if (closed()) {
        return;
    }
    // The closed() test above must stay ahead of this call, or a tap during the fade could join
    // after a cancel.
    joinAction_();
    Close();
}

}  // namespace Tavro::UI
