#pragma once

#include <vector>

#include "game_ui/navigator.h"
#include "game_ui/stack/screen.h"

namespace YarroSDK::UI {
class ScrollingZoneHorizontal;
}

namespace Tavro::UI::Shop {
class ShopSection;
}

namespace Tavro::UI {

/// The shop: one strip that scrolls sideways, with a section for each live special offer, then the day's
/// offers, the chests, gold and silver. The strip is built once, when the shop opens, and stays as it is.
class ShopScreen final : public CanvasScreen {
public:
    /// Scrolls the shop to the section if it is the current screen, else opens it there.
    static void Open(ShopSectionID targetSection);

    explicit ShopScreen(ShopSectionID targetSection);

    /// At once, so that the section stands near the left edge. An id that no section has changes nothing.
    void ScrollToSection(ShopSectionID targetSection);

    const std::vector<Ref<Shop::ShopSection>>& sections() const { return sections_; }
    ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }
    /// The strip's length, in screen heights.
    float scrollingZoneSH() const { return scrollingZoneSH_; }

private:
    void Created() override;
    void AddSection(const Ref<Shop::ShopSection>& section);

    Ref<ScrollingZoneHorizontal> scrollingZone_;
    std::vector<Ref<Shop::ShopSection>> sections_;
    float scrollingZoneSH_ = 0;
    ShopSectionID targetSection_;
};

}  // namespace Tavro::UI
