#pragma once

#include "core/object.h"
#include "rules/race/state_frame.h"

namespace Tavro {
class RaceClient;
class RaceEnv;
}  // namespace Tavro
namespace Tavro::UI::Tutorial {
class ActionIcon;
class TutorialHint;
}  // namespace Tavro::UI::Tutorial
namespace Tavro::UI::Race::Hud {
class RaceHUD;
}

namespace Tavro::Tutorial {

/// Draws the training race's lessons over its controls: the race decides which lesson has come, and this
/// points at the control that it asks for. It lives as long as its race.
class RaceLessons final : public Object {
public:
    static void Attach(RaceEnv& race);

    explicit RaceLessons(RaceEnv& race);

private:
    void RaceCreated(RaceClient& race);
    void LessonChanged(QuestState lesson);
    void Clear();
    UI::Race::Hud::RaceHUD* Hud() const;

    Weak<RaceEnv> race_;
    Ref<UI::Tutorial::TutorialHint> hint_;
    Ref<UI::Tutorial::ActionIcon> actionIcon_;
    bool firstShowTrottle_ = false;
};

}  // namespace Tavro::Tutorial
