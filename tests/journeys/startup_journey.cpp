#include "tests/journeys/support/journey.h"

namespace Tavro {
namespace {

class StartupJourney : public Journey {};

TEST_F(StartupJourney, FirstStartAcceptsTheAgreementAndReachesTheGarage) {
    Launch(players::Rookie());
    WaitFor("LoadingScreen");
    Picture("load-screen");
    WaitFor("acceptButton");
    Picture("privacy-agreement");
    Tap("acceptButton");
    WaitForHome();
    Picture("garage");
}

}  // namespace
}  // namespace Tavro
