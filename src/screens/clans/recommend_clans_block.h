#pragma once

#include <string>
#include <vector>

#include "game/clans/clan_data.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class ScrollingZoneVertical;
class StretchVertical;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
struct ClanSearchResult;
}

namespace Tavro::UI {

class ClanInfoBlock;
class SearchInputBlock;

/// The right half of the no-clan screen: clans that the server recommends, or those that match a search,
/// best rated first. A tap on one shows it in the clan info window. While it is on screen, the player's
/// joining or founding a clan replaces the no-clan screen by the clan screen.
class ReccomendClansBlock final : public Rect {
public:
    /// Asks for the recommended clans at once.
    ReccomendClansBlock();

    void Remove() override;

    void Appear();
    void Desappear();

    const std::vector<Ref<ClanInfoBlock>>& shownClans() const { return ReccomendClans_; }
    ScrollingZoneVertical& scrollingZone() const { return *scrollingZone_; }
    bool initClanList() const { return initClanList_; }

private:
    void Created() override;
    void CreateComponents();
    void BindData();
    void UnbindData();
    void SearchAction(const std::string& searchString);
    void SearchResult(const ClanSearchResult& result);
    void MeasureZone();
    void Scrolled();
    void ClanChanged(const ClanTitleInfo& clan);

    Ref<Label> titleRecomend_;
    Ref<TexturedRect> topGradientBack_;
    Ref<TexturedRect> bottomGradientBack_;
    Ref<TexturedRect> searchIcon_;
    Ref<SearchInputBlock> searchInput_;
    Ref<ScrollingZoneVertical> scrollingZone_;
    Ref<StretchVertical> scrollbar_;
    std::vector<Ref<ClanInfoBlock>> ReccomendClans_;
    std::vector<ClanShortData> clanList_;
    float scrollZoneHeightSh_ = 0;
    bool initClanList_ = false;
    /// Whether the screen has shown the block: an answer that comes later must show its clans itself.
    bool appeared_ = false;
};

}  // namespace Tavro::UI
