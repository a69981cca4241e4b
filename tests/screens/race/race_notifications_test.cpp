/*
 * Checks how long a toast stays up and what becomes of it when another one comes. The fixture
 * builds a manager over the test's screen and one car, and `Shown()` reads the toasts back from
 * the screen's children, so the test judges what is displayed and not what the manager keeps for
 * itself.
 */
#include "screens/race/race_notifications.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "race/client/car_physic_view.h"
#include "rules/figures/specifications.h"
#include "tests/rules/support/catalogues.h"
#include "tests/ui/support/ui_test.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

using YarroSDK::UI::Element;
using YarroSDK::UI::Label;

class RaceNotifications : public YarroSDK::UI::UiTest {
protected:
    /// The toasts on the display, oldest first, by their text.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (Element* toast = screen().firstChild(); toast; toast = toast->nextElement()) {
            // A child already marked as removed does not count as shown.
            if (!toast->removed()) {
                texts.push_back(toast->GetChild<Label>(false)->text());
            }
        }
        return texts;
    }

    const Ref<CarPhysicView> car = Make<CarPhysicView>(
        0, Specifications(Testing::GameCards(), *Testing::GameCars().GetPrefab(CarPrefabID::Supra),
                          Testing::DeckOf({CardID::engine_l6}, 3)));
    // Has to stay below `car`: members are initialised in the order of their declaration, and this
    // one takes `*car`.
    const Ref<RaceNotificationsManager> notifications = Make<RaceNotificationsManager>(screen(), *car);
};

TEST_F(RaceNotifications, ANewToastCutsOffTheShownOneButNotOneThatIsFading) {
    using testing::ElementsAre;
    using testing::IsEmpty;

    notifications->SendNotification("first");
    RunFor(0.5);
    notifications->SendNotification("second");
    Step();
    EXPECT_THAT(Shown(), ElementsAre("second"));

    // The second keeps its full time from when it came.
    RunFor(RaceNotificationsManager::showingTime - 0.1);
    EXPECT_THAT(Shown(), ElementsAre("second"));
    // This ends about 0.05 past the second toast's showing time, so it is already fading when the
    // third comes, and both are listed for a moment.
    RunFor(0.15);
    notifications->SendNotification("third");
    Step();
    EXPECT_THAT(Shown(), ElementsAre("second", "third"));

    RunFor(0.2);
    EXPECT_THAT(Shown(), ElementsAre("third"));
    RunFor(RaceNotificationsManager::showingTime);
    EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace Tavro
