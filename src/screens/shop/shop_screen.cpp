/*
 * Builds the shop as one horizontal strip of sections and scrolls it to the section asked for.
 * Created first gathers the sections, special offers ahead of the fixed ones, and then lays them
 * out from left to right, as each place depends on the widths before it. Lengths are in screen
 * heights and become pixels only for the size of the scrolling zone. Open reuses the shop if it is
 * already the current screen.
 */
#include "screens/shop/shop_screen.h"

#include <algorithm>

#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/shop/chests_section.h"
#include "screens/shop/day_offer/day_offer_section.h"
#include "screens/shop/gold_silver_sections.h"
#include "screens/shop/special/offer_layout.h"
#include "ui/gui.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// Before the first section, and after the last, in screen heights.
constexpr float kStripStart = 0.1f;
constexpr float kStripEnd = 0.08f;
/// The rule stands this far left of the next section's edge.
constexpr float kLineOffset = 0.005f;
constexpr Rgba kLineColor{0.1451f, 0.2824f, 0.3608f, 0};

}  // namespace

void ShopScreen::Open(ShopSectionID targetSection) {
    if (ShopScreen* shop = ScreenManager::Current<ShopScreen>()) {
        shop->ScrollToSection(targetSection);
        return;
    }
    ScreenManager::TryPush<ShopScreen>(targetSection);
}

ShopScreen::ShopScreen(ShopSectionID targetSection)
    : CanvasScreen("ShopScreen", {.showBottomGradient = true, .topOffset = true}),
      targetSection_(targetSection) {
    scrollingZone_ = backCanvas().Add<ScrollingZoneHorizontal>(
        {"scrollingZone", "bottom:0sh;left:0sh;width:100%;height:100%;z-index:2;"});
}

void ShopScreen::Created() {
    CanvasScreen::Created();
    for (const Ref<SpecialOffer>& offer : Player().Shop->specialOffers.offers()) {
        if (offer->expired()) {
            continue;
        }
        // A section that found no layout is dropped here, before the placing, so it leaves neither
        // a gap nor a rule.
        if (const auto section = Make<Shop::Special::SpecialOfferSection>(*offer); section->layout()) {
            AddSection(section);
        }
    }
    AddSection(Make<Shop::DayOffer::DayOfferSection>());
    AddSection(Make<Shop::Chests>());
    AddSection(Make<Shop::GoldSection>());
    AddSection(Make<Shop::SilverSection>());

    // The left edge of the next section. Two sections 0.8 wide stand at 0.1 and 0.9, with the rule
    // between them at 0.895; x ends at 1.7 and the strip is 1.78 long.
    float x = kStripStart;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        Shop::ShopSection& section = *sections_[i];
        section.Left(ScreenHeight(x));
        scrollingZone_->Append(section);
        x += section.sectionWidth();
        if (i + 1 < sections_.size()) {
            const Ref<TexturedRect> line = scrollingZone_->Add<TexturedRect>(
                {"ShopDividingLine", "middle:0sh;width:0.002sh;height:0.571sh;z-index:2;"});
            line->SetColor(kLineColor);
            line->Left(ScreenHeight(x - kLineOffset));
            fades.Add(line);
        }
    }
    scrollingZoneSH_ = x + kStripEnd;
    scrollingZone_->SetScrollingZoneSize(scrollingZoneSH_ * GUI::screenHeight());
    // Comes last, since it reads the sections' left edges and scrollingZoneSH_.
    ScrollToSection(targetSection_);
}

void ShopScreen::AddSection(const Ref<Shop::ShopSection>& section) {
    sections_.push_back(section);
    fades.Add(section);
}

// With several special offers the strip stops at the last of them. The strip's right end never comes in past
// the screen's right edge.
void ShopScreen::ScrollToSection(ShopSectionID targetSection) {
    const float screenSH = GUI::screenWidth() / GUI::screenHeight();
    for (const Ref<Shop::ShopSection>& section : sections_) {
        if (section->sectionID != targetSection) {
            continue;
        }
        const float left = section->left().value;
        // The margin kStripStart stays in view before the section. With a strip of 5 and a screen
        // 1.8 wide, a section at 2.1 gives 2.0, while one at 4.5 asks for 4.4 and is held at 3.2.
        const float offset = std::min(std::max(left - kStripStart, 0.0f), scrollingZoneSH_ - screenSH);
        scrollingZone_->ScrollintToSH(offset);
    }
}

}  // namespace Tavro::UI
