/*
 * Lists clans to join, with a search field above a scrolling zone. Entering the tree sends a first
 * search and starts watching the player's own clan; later searches come from the field. Every
 * answer goes to `SearchResult`, which replaces all rows, sizes the zone and has it measured after
 * the update for the scrollbar's sake. When the player's clan becomes known, however he got it,
 * `ClanChanged` replaces the screen. `initClanList_` and `appeared_` together decide whether new
 * rows show themselves or wait for `Appear`.
 */
#include "screens/clans/recommend_clans_block.h"

#include <algorithm>

#include "commands/clans/clan_commands.h"
#include "framework/application.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/text_inputs.h"
#include "screens/clans/clan_info_block.h"
#include "screens/clans/clan_info_window.h"
#include "screens/clans/clan_screen.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// In screen heights: a clan's row, the room above the first, and the room that the list leaves below.
constexpr float kRowStep = 0.093f;
constexpr float kFirstRowTop = 0.047f;
constexpr float kListRoom = 0.1f;
// The same height as in the scrollbar's style, 0.325sh. `Scrolled` subtracts it to find the bar's
// travel, so the two must change together.
constexpr float kScrollbarHeight = 0.325f;
constexpr float kScrollbarTop = 0.07f;

}  // namespace

ReccomendClansBlock::ReccomendClansBlock() {
    SetName("Recommended Clans Block");
    Style("width:0.625sh;height:100%;right:0.019sh;top:0sh;");
    CreateComponents();
}

// The components already exist from the constructor, so an answer finds its scrolling zone
// whenever it comes.
void ReccomendClansBlock::Created() {
    Rect::Created();
    Send<SearchClan>("")->onComplited = {this, &ReccomendClansBlock::SearchResult};
    BindData();
}

void ReccomendClansBlock::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    titleRecomend_ = Add<Label>({"titleSpares", "top:0.01sh;center:0sh;width:0.4sh;color:#fff0;"},
                                ScreenHeight(0.042f), TextAlign::center, TextVAlign::top);
    titleRecomend_->SDF_SetThreshold(0.1f, 0.52f);
    titleRecomend_->SetTextByID("clan.recomend.title");
    topGradientBack_ =
        Add<TexturedRect>({"topGradientBack QWE ASD ZXC",
                           "width:95%;height:0.09sh;top:0.06sh;center:0sh;z-index:9;color:#fff0;"});
    // Both ends share one colour and differ in alpha, so rows fade out beneath the search field
    // without a change of tint. The z-index of 9 keeps the gradient under the icon and the input,
    // at 10 and 11.
    const Rgba top{0, 0.1412f, 0.2f, 1};
    const Rgba topClear{0, 0.1412f, 0.2f, 0};
    topGradientBack_->VertexPaint(top, top, topClear, topClear);
    bottomGradientBack_ = Add<TexturedRect>(
        {"bottomGradientBack", "width:95%;height:0.015sh;bottom:0.003sh;center:0sh;z-index:9;color:#fff0;"});
    const Rgba bottomClear{0.0784f, 0.2078f, 0.2627f, 0};
    const Rgba bottom{0.0863f, 0.2157f, 0.2706f, 1};
    bottomGradientBack_->VertexPaint(bottomClear, bottomClear, bottom, bottom);
    searchIcon_ = Add<TexturedRect>({"searchIcon", "top:0.07sh;center:-0.238sh;z-index:10;color:#fff0;"},
                                    main["clan.rec.search"]);
    searchInput_ =
        Add<SearchInputBlock>({"searchInput", "top:0.07sh;center:0.034sh;z-index:11;"}, 0.516f,
                              Handler<const std::string&>{this, &ReccomendClansBlock::SearchAction});
    scrollingZone_ = Add<ScrollingZoneVertical>(
        {"scrollingZone", "top:0.1sh;width:100%;height:100%;pixel-correction:0,0,0.105,0#sh;"});
    scrollingZone_->OnScrolling({this, &ReccomendClansBlock::Scrolled});
    scrollbar_ =
        Add<StretchVertical>({"scrollbar", "top:0.08sh;right:0sh;height:0.325sh;z-index:5;color:#fff0;"},
                             ScreenHeight(0.0028f), main["window.scrollbar"], Unit(3));
}

void ReccomendClansBlock::SearchAction(const std::string& searchString) {
    Send<SearchClan>(searchString)->onComplited = {this, &ReccomendClansBlock::SearchResult};
}

void ReccomendClansBlock::SearchResult(const ClanSearchResult& result) {
    // The screen may have gone while the answer was on its way.
    if (removed()) {
        return;
    }
    // An answer replaces the list instead of adding to it. The old rows must leave the scrolling
    // zone before their references are dropped, or they would stay under the new ones.
    for (const Ref<ClanInfoBlock>& block : ReccomendClans_) {
        block->Remove();
    }
    ReccomendClans_.clear();
    clanList_ = result.clans;
    // Highest rating first. The sort is stable, so equal ratings keep the order of the answer:
    // 300, 500, 300 becomes 500, then the first 300, then the second. It works on the block's own
    // copy, as `result` is const.
    std::ranges::stable_sort(clanList_, std::greater(),
                             [](const ClanShortData& clan) { return clan.rating; });
    const float count = static_cast<float>(clanList_.size());
    // The size is in pixels, hence the factor. Ten clans need 0.093 * 10 + 0.1 = 1.03 screen
    // heights; with no clans the zone keeps 0.1.
    scrollingZone_->SetScrollingZoneSize(GUI::screenHeight() * (kRowStep * count + kListRoom));
    for (std::size_t i = 0; i < clanList_.size(); ++i) {
        const ClanShortData& clan = clanList_[i];
        const Ref<ClanInfoBlock> block = scrollingZone_->Add<ClanInfoBlock>(
            {"ClanInfoBlock", "center:0sh;"}, clan.clanID, clan.name, clan.rating, clan.partCount, 1);
        // Rows are placed by index: the third, i = 2, has its top at 0.047 + 0.186 = 0.233 screen
        // heights.
        block->Top(ScreenHeight(kFirstRowTop + kRowStep * static_cast<float>(i)));
        ReccomendClans_.push_back(block);
        // The first answer usually comes before the screen appears, which then fades it in. One that comes
        // later, like every answer after it, shows itself.
        if (initClanList_ || appeared_) {
            block->ShowBlock();
        }
        // The id is copied for the handler, because `clan` refers into `clanList_`, which the next
        // answer overwrites.
        const std::uint64_t id = clan.clanID;
        block->OnTap({this, [id] { Make<ClanInfoWindow>(id, false); }});
    }
    // The measuring waits for the update so that it reads the zone with its new size applied.
    Application::ExecuteAfterUpdate({this, &ReccomendClansBlock::MeasureZone});
    // Raised after the loop on purpose: during the first answer the rows must still see it as
    // false.
    initClanList_ = true;
}

// Turns pixels into screen heights, the unit of the scrollbar constants.
void ReccomendClansBlock::MeasureZone() {
    scrollZoneHeightSh_ = scrollingZone_->v2Size().y / GUI::screenHeight();
}

void ReccomendClansBlock::Scrolled() {
    if (initClanList_) {
        // The bar travels the zone's height less its own. With a zone of 0.925 and a
        // `scrollPercent` of 0.5 the top is 0.5 * (0.925 - 0.325) + 0.07 = 0.37. Before the first
        // answer there is no measured height, so the bar is left alone.
        scrollbar_->Top(ScreenHeight(
            scrollingZone_->scrollPercent() * (scrollZoneHeightSh_ - kScrollbarHeight) + kScrollbarTop));
    }
}

void ReccomendClansBlock::BindData() {
    Player().ClanInfo->current.BindObserver(this, &ReccomendClansBlock::ClanChanged);
}

void ReccomendClansBlock::UnbindData() {
    Player().ClanInfo->current.RemoveObserver(this);
}

void ReccomendClansBlock::ClanChanged(const ClanTitleInfo& clan) {
    // An empty clan means that the player still has none, so the screen stays. This is also the
    // way out of the founding form, whose success handler opens no screen.
    if (!clan.isEmpty() && ScreenManager::AllowChange()) {
        ScreenManager::instance().ReplaceScreen(Make<ClanScreen>());
    }
}

void ReccomendClansBlock::Remove() {
    Rect::Remove();
    // Ends the watch begun in `Created`; otherwise a later clan change would still call a block
    // that has left the tree.
    UnbindData();
}

void ReccomendClansBlock::Appear() {
    // Set first, so that an answer arriving from now on shows its own rows. The loop below takes
    // care of those that came earlier.
    appeared_ = true;
    for (Element* part :
         std::initializer_list<Element*>{titleRecomend_.get(), scrollbar_.get(), topGradientBack_.get(),
                                         bottomGradientBack_.get(), searchIcon_.get()}) {
        TintIn(*part);
    }
    for (const Ref<ClanInfoBlock>& block : ReccomendClans_) {
        block->Appear();
    }
    searchInput_->Appear();
}

// Counterpart of `Appear` with the same five tinted parts; a part added to one list belongs in the
// other too, or it would stay visible or never show.
void ReccomendClansBlock::Desappear() {
    appeared_ = false;
    for (Element* part :
         std::initializer_list<Element*>{titleRecomend_.get(), scrollbar_.get(), topGradientBack_.get(),
                                         bottomGradientBack_.get(), searchIcon_.get()}) {
        TintOut(*part);
    }
    for (const Ref<ClanInfoBlock>& block : ReccomendClans_) {
        block->Desappear();
    }
    searchInput_->Desappear();
}

}  // namespace Tavro::UI
