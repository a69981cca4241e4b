#pragma once

#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI {

/// Shows the shop's layout of one offer, as a part of the current screen. It shows itself, or closes at once
/// if the layout is empty.
///
///     Make<SpecialOfferWindow>(OfferLayout::Create(offer));
class SpecialOfferWindow final : public LargeTitledWindow {
public:
    template <class Layout>
    explicit SpecialOfferWindow(const Ref<Layout>& offerLayout) : SpecialOfferWindow() {
        if (offerLayout) {
            Host(*fades.Add(offerLayout));
        } else {
            Close();
        }
    }

private:
    SpecialOfferWindow();
    void Host(Element& offerLayout);
};

}  // namespace Tavro::UI
