#pragma once

#include "core/object.h"

namespace YarroSDK {
class Environment;
enum class EnvironmentState;
}  // namespace YarroSDK
namespace Tavro {
class SpecialOffer;
}

namespace Tavro::UI {
class HomeScreen;
}

namespace Tavro::UI::Home {

/// Opens a special offer that has just come, once the player has come back to the hub often enough: each
/// return to the hub screen counts one, each return from a race two. An offer that has run out or been
/// bought meanwhile is dropped. The hub holds it until it has finished.
class SpecialOfferShower final : public Object {
public:
    SpecialOfferShower(SpecialOffer& offer, int entryCountDown);

    void Remove() override;

    bool finished() const { return finished_; }
    bool offerShowed() const { return offerShowed_; }

private:
    void Created() override;
    void ScreenActivated(bool active);
    void HomeEnvironmentEvt(Environment& environment, EnvironmentState state);
    void DecrementCount(int count);

    Ref<SpecialOffer> offer_;
    int countdown_;
    bool finished_ = false;
    bool offerShowed_ = false;
    Weak<HomeScreen> hub_;
    Weak<Environment> environment_;
};

}  // namespace Tavro::UI::Home
