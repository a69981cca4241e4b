/*
 * Counts returns to the hub down from a starting number, with the hub's activation and the
 * environment's state changes both leading into `DecrementCount`. The state of the offer is looked
 * at only when a return is counted. Whichever way the count ends, `Remove` marks it finished and
 * cuts both subscriptions.
 */
#include "screens/home/special_offer_shower.h"

#include "game/player/shop_offers.h"
#include "screens/common/special_offer_window.h"
#include "screens/home/home_screen.h"
#include "screens/shop/special/offer_layout.h"
#include "ui/environment.h"

namespace Tavro::UI::Home {

SpecialOfferShower::SpecialOfferShower(SpecialOffer& offer, int entryCountDown)
    : offer_(offer), countdown_(entryCountDown) {}

void SpecialOfferShower::Created() {
    hub_ = HomeScreen::current();
    hub_->onActivationChanged.Subscribe(this, &SpecialOfferShower::ScreenActivated);
    if (Environment* environment = Environment::current()) {
        environment_ = *environment;
        environment->eventProcessing.Subscribe(this, &SpecialOfferShower::HomeEnvironmentEvt);
    }
}

void SpecialOfferShower::ScreenActivated(bool active) {
    if (active) {
        DecrementCount(1);
    }
}

void SpecialOfferShower::HomeEnvironmentEvt(Environment&, EnvironmentState state) {
    if (state == EnvironmentState::activation) {
        DecrementCount(2);
    }
}

// With a start of 3, a return from a race leaves 1 and the next return to the hub opens the
// window. A count that jumps past zero, as from 1 to -1, opens it too.
void SpecialOfferShower::DecrementCount(int count) {
    if (!offer_->expired() && !offer_->complited() && !finished_) {
        countdown_ -= count;
        if (countdown_ > 0) {
            return;
        }
        Make<SpecialOfferWindow>(Shop::Special::OfferLayout::Create(*offer_));
        offerShowed_ = true;
    } else {
        offerShowed_ = false;
    }
    Remove();
}

void SpecialOfferShower::Remove() {
    countdown_ = 0;
    finished_ = true;
    // Both references are weak, so their targets may be gone by now.
    if (hub_) {
        hub_->onActivationChanged.Unsubscribe(this, &SpecialOfferShower::ScreenActivated);
    }
    if (environment_) {
        environment_->eventProcessing.Unsubscribe(this, &SpecialOfferShower::HomeEnvironmentEvt);
    }
    Object::Remove();
}

}  // namespace Tavro::UI::Home
