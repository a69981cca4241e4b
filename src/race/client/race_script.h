#pragma once

#include <string_view>

#include "core/signal.h"
#include "rules/race/chank.h"
#include "rules/race/state_frame.h"

namespace Tavro {

class IRaceDisplay;
class RaceClient;
class RaceState;

/// The training race, of either type. The race server decides which lesson the player has reached; this
/// unlocks the buttons one by one and tells the tutorial which hint to draw.
class RaceScript final : public Object {
public:
    explicit RaceScript(RaceClient& race);

    void BindHUD(IRaceDisplay& display);
    void CustomChankProcess(Chank chank);
    /// After the race's own update.
    void Update();

    /// The key of the text above the control that a lesson points at; empty for a lesson without one.
    std::string_view LessonText(QuestState lesson) const;

    /// The last hint is over, and this lesson's begins. Only the `..._wait_...` lessons that ask for a
    /// control have one. `none` when the race has ended.
    Signal<QuestState> onLessonChanged;

private:
    void RaceStateChanged(const RaceState& state);
    void ShowLesson(QuestState lesson);

    Weak<RaceClient> race_;
    Weak<IRaceDisplay> display_;
    QuestState state_ = QuestState::none;
    /// The server's latest.
    QuestState newState_ = QuestState::none;
};

}  // namespace Tavro
