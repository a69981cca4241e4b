#include "screens/progression/leaderboards/filling_table.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "game_ui/fades.h"
#include "game_ui/windows/window.h"
#include "screens/clans/clan_info_window.h"
#include "screens/clans/profile/player_info_window.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Leaderboard {
namespace {

constexpr Rgba kPlayerColor{1, 0.9686f, 0.5961f, 1};
/// A magenta light enough to read on the first row's shaded plate.
constexpr Rgba kAwesomeColor{1, 0.4f, 1, 1};
constexpr Rgba kBestColor{1, 0.9333f, 0, 1};
constexpr Rgba kGoodColor{0.4157f, 0.7529f, 0.9529f, 1};
constexpr Rgba kPlatePlayer{0.0863f, 0.4588f, 0.5765f, 1};
// Odd ranks take the lighter plate.
constexpr Rgba kPlateOddRank{0.0353f, 0.2549f, 0.3255f, 1};
constexpr Rgba kPlateEvenRank{0.0039f, 0.1608f, 0.2078f, 1};

constexpr float kTextSize = 0.037f;
/// The names' tab stop, in screen heights: past a rank of three digits.
constexpr float kNameColumn = 0.075f;
/// Of a row's rank label from its left edge, and of the clan tag after the name.
constexpr float kRankLeft = 0.03f;
constexpr float kClanGap = 0.01f;
/// Of the value label from a row's right edge, its share of the row, and of the rating icon from the right
/// edge.
constexpr float kValueRight = 0.03f;
constexpr float kValueShare = 0.1f;
constexpr float kIconRight = 0.13f;
constexpr float kHighlightOpacity = 0.3f;
constexpr float kHighlightSeconds = 0.2f;
/// Of the table's parent that the table fills before its first layout.
constexpr float kTableShare = 0.945f;

float ScreenPixels() {
    return GUI::screenHeight();
}

}  // namespace

Entry::Entry(int rank, std::string name, BoardEntryType type)
    : entryType_(type), rankV_(rank), nameV_(std::move(name)) {
    SetColor(type == BoardEntryType::player ? kPlatePlayer : rank % 2 != 0 ? kPlateOddRank : kPlateEvenRank);
    // Magenta and pale yellow do not stand out enough from the plain plates, so these two rows shade their
    // plate within a rim of its colour.
    if (type == BoardEntryType::awesome) {
        SetSprite(Atlas::Get("main")["leaderboard.plate.first"], SpriteSetMode::textureOnly);
    } else if (type == BoardEntryType::player) {
        SetSprite(Atlas::Get("main")["leaderboard.plate.own"], SpriteSetMode::textureOnly);
    }
}

void Entry::Created() {
    TexturedRect::Created();
    SetOpacity(0);
    controller_ = Make<ButtonController>(*this, HoveringType::colorOnly, false);
    controller_->SetAction({this, &Entry::TapAction});
    Own(*controller_);
}

Entry& Entry::SetValue(int value) {
    valueString_ = std::to_string(value);
    return *this;
}

Entry& Entry::SetValue(float value, int decimals) {
    valueString_ = fmt::format("{:.{}f}", value, decimals);
    return *this;
}

Entry& Entry::CreateIcon() {
    icon_ = Add<TexturedRect>({"ratingIcon", "r:0.13sh;m:0.003sh;z-index:4;opacity:0;"},
                              Atlas::Get("main")["rating.icon.large"] * 0.8f);
    if (!hidden_) {
        FadeToOpaque(*icon_);
    }
    return *this;
}

Entry& Entry::Create() {
    if (created_) {
        return *this;
    }
    rankingLabel_ =
        Add<Label>({"label.rankPosition", "w:0.8sh;h:100%;l:0.03sh;t:0.001sh;z-index:3;color:#fff;"},
                   ScreenHeight(kTextSize));
    rankingLabel_->SetAutosize(false).SetMultyline(false);
    rankingLabel_->SetColumnsOffset({kNameColumn * ScreenPixels()});
    rankingLabel_->SetText(fmt::format("{}. \t{}", rankV_, LiteralText(nameV_)), true);
    // Set to the right, so that a value wider than its box is shown whole and the column lines up.
    valueLabel_ = Add<Label>({"label.value", "w:10%;h:100%;r:0.03sh;z-index:3;color:#fff;"},
                             ScreenHeight(kTextSize), TextAlign::right);
    valueLabel_->SetMultyline(false);
    valueLabel_->SetText(valueString_);
    SetStyleByType(entryType_);
    created_ = true;
    if (hidden_) {
        rankingLabel_->SetOpacity(0);
        valueLabel_->SetOpacity(0);
    }
    return *this;
}

void Entry::SetStyleByType(BoardEntryType type) {
    switch (type) {
        case BoardEntryType::common: break;
        case BoardEntryType::player: SetPlayerEntryStyle(); break;
        case BoardEntryType::awesome: rankingLabel_->SetColor(kAwesomeColor); break;
        case BoardEntryType::best: rankingLabel_->SetColor(kBestColor); break;
        case BoardEntryType::good: rankingLabel_->SetColor(kGoodColor); break;
    }
}

void Entry::SetPlayerEntryStyle() {
    rankingLabel_->SetColor(kPlayerColor);
    valueLabel_->SetColor(kPlayerColor);
    const AtlasSprite& tringl = Atlas::Get("main")["leaderboard.small.tringl"];
    trings_ = {Add<TexturedRect>({"tringl.left", "m:0sh;l:-0.025sh;"}, tringl),
               Add<TexturedRect>({"tringl.right", "m:0sh;r:-0.025sh;"}, tringl.FlopU())};
    for (const Ref<TexturedRect>& tring : trings_) {
        tring->SetOuter(parentNode());
        tring->SetOpacity(hidden_ ? 0 : 1);
    }
}

void Entry::Appear() {
    hidden_ = false;
    AppearAll(static_cast<Element&>(*this), rankingLabel_, valueLabel_, icon_, trings_);
}

void Entry::Desappear() {
    hidden_ = true;
    DesappearAll(static_cast<Element&>(*this), rankingLabel_, valueLabel_, icon_, trings_);
}

void Entry::Crop(const StyleRect& clipRect) {
    TexturedRect::Crop(clipRect);
    if (!created_ && clientRect().Meets(clipRect)) {
        Create();
        if (!hidden_) {
            AppearAll(rankingLabel_, valueLabel_);
        }
    }
}

void Entry::Hover() {
    if (hightlghter_) {
        return;
    }
    hightlghter_ = Add<TexturedRect>({"hightlghter", "width:100%;height:100%;color:#fff0;z-index:5;"});
    hightlghter_->Animate(kHighlightSeconds, Anim::Opacity(kHighlightOpacity));
}

// Even a short tap flashes: the highlight reaches its full strength before it goes.
void Entry::Out() {
    if (Ref<TexturedRect> highlight = std::exchange(hightlghter_, {})) {
        highlight->StopAnimation().Animate(kHighlightSeconds, {highlight, &Element::Remove},
                                           Anim::Opacity(kHighlightOpacity));
    }
}

PlayerEntry::PlayerEntry(int rank, std::string name, BoardEntryType type, std::uint64_t playerId,
                         std::string clanName)
    : Entry(rank, std::move(name), type), playerId_(playerId), clanName_(std::move(clanName)) {}

Entry& PlayerEntry::Create() {
    if (created()) {
        return *this;
    }
    Entry::Create();
    if (!clanName_.empty()) {
        clanLabel_ =
            Add<Label>({"label.clan", "w:40%;h:100%;z-index:3;color:#c4c4c4;"}, ScreenHeight(kTextSize));
        clanLabel_->SetMultyline(false);
        const float nameEnd = rankingLabel()->calculatedSize().x;
        const float clanLeft = (kRankLeft + kClanGap) * ScreenPixels() + nameEnd;
        clanLabel_->Left(Unit(clanLeft));
        FitClanTag(ValueColumn() - kClanGap * ScreenPixels() - clanLeft);
        clanLabel_->SetOpacity(hidden() ? 0 : 1);
    }
    return *this;
}

// Where the value, or the rating icon before it, begins in the row, in pixels; 0 before the row's layout.
float PlayerEntry::ValueColumn() const {
    const float width = v2Size().x;
    if (width <= 0) {
        return 0;
    }
    if (icon()) {
        return width - kIconRight * ScreenPixels() - icon()->v2Size().x;
    }
    return width * (1 - kValueShare) - kValueRight * ScreenPixels();
}

// A long name beside a long clan would run into the value: the tag then loses its end, a letter at a time.
void PlayerEntry::FitClanTag(float room) {
    std::string shown = clanName_;
    clanLabel_->SetText("[" + LiteralText(shown) + "]", true);
    while (room > 0 && clanLabel_->calculatedSize().x > room && !shown.empty()) {
        // One letter, with the continuation bytes of its UTF-8 form.
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) {
            shown.pop_back();
        }
        if (!shown.empty()) {
            shown.pop_back();
        }
        clanLabel_->SetText("[" + LiteralText(shown) + "\u2026]", true);
    }
}

void PlayerEntry::Appear() {
    Entry::Appear();
    AppearAll(clanLabel_);
}

void PlayerEntry::Desappear() {
    Entry::Desappear();
    DesappearAll(clanLabel_);
}

// The flag is cleared by the window itself, which outlives the row if the rankings close first.
void PlayerEntry::TapAction() {
    if (windowOpenned) {
        return;
    }
    const Ref<Clans::PlayerInfoWindow> window = Make<Clans::PlayerInfoWindow>(playerId_, std::nullopt);
    window->onClosed.Subscribe(window, [](const WindowClosed&) { windowOpenned = false; });
    windowOpenned = true;
}

ClanEntry::ClanEntry(int rank, std::string name, BoardEntryType type, std::uint64_t clanId)
    : Entry(rank, std::move(name), type), clanId_(clanId) {}

void ClanEntry::TapAction() {
    if (windowOpenned) {
        return;
    }
    const Ref<ClanInfoWindow> window = Make<ClanInfoWindow>(clanId_, false);
    window->onClosed.Subscribe(window, [](const WindowClosed&) { windowOpenned = false; });
    windowOpenned = true;
}

FillingTable::FillingTable() {
    BlockScrilling(true);
}

void FillingTable::SetRange(int count) {
    range_ = count;
    entrys_.clear();
    entrys_.reserve(static_cast<std::size_t>(count));
    SetScrollingZoneSize(static_cast<float>(count) * Entry::kPitch * ScreenPixels());
}

void FillingTable::AddEntry(Entry& entry) {
    if (static_cast<int>(entrys_.size()) >= range_) {
        throw std::out_of_range("The table holds " + std::to_string(range_) + " rows");
    }
    const int index = static_cast<int>(entrys_.size());
    filling_ = filling_ || index == 0;
    entrys_.emplace_back(entry);
    entry.Top(ScreenHeight(static_cast<float>(index) * Entry::kPitch));
    Append(entry);
    if (entry.entryType() == BoardEntryType::player) {
        playerEntryInList_ = entry;
        OnScrolling({this, [this](Element&, Event&) { UpdateOuterEntryVisiblity(); }});
    }
    fillied_ = static_cast<int>(entrys_.size()) == range_;
}

void FillingTable::SetControlOuterEntry(Entry* entry) {
    if (entry) {
        outerEntry_ = *entry;
    }
}

FillingTable& FillingTable::OnFillied(Action action) {
    onFillied_.push_back(std::move(action));
    return *this;
}

void FillingTable::Loaded() {
    for (const Ref<Entry>& entry : entrys_) {
        entry->Appear();
    }
}

void FillingTable::Update() {
    ScrollingZoneVertical::Update();
    if (filling_ && fillied_) {
        filling_ = false;
        for (Action& filled : std::exchange(onFillied_, {})) {
            if (filled) {
                filled();
            }
        }
    }
}

void FillingTable::Remove() {
    ScrollingZoneVertical::Remove();
    onFillied_ = {};
    entrys_.clear();
    outerEntry_ = {};
    playerEntryInList_ = {};
}

void FillingTable::UpdateOuterEntryVisiblity() {
    if (filling_ || !bVisible() || !outerEntry_) {
        return;
    }
    if (!playerEntryInList_) {
        outerEntry_->Appear();
        return;
    }
    const float screen = ScreenPixels();
    float visible = v2Size().y;
    if (visible == 0 && parentNode()) {
        visible = std::nearbyint(parentNode()->v2Size().y * kTableShare);
    }
    const float top = static_cast<float>(playerEntryInList_->top().value);
    const float height = static_cast<float>(playerEntryInList_->height().value);
    const float offset = scrollOffset();
    const bool inView = offset / screen < top + height && top < (offset + visible) / screen;
    if (inView) {
        if (!outerEntry_->hidden()) {
            outerEntry_->Desappear();
        }
    } else if (outerEntry_->hidden()) {
        outerEntry_->Appear();
    }
}

}  // namespace Tavro::UI::Leaderboard
