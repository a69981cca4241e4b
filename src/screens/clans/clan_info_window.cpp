/*
 * Shows one clan in a window that opens with placeholders and is filled when the server answers.
 * The constructor lays out the widgets, sends `GetClanInfo` and starts the fade-in;
 * `ClanDataCallBack` then stores the clan, writes the rating, name and figures, sorts the members,
 * builds their rows and picks the action last. The online check box later rebuilds just the rows
 * from the stored members, with no new request. `ClanPassButton` carries the join or leave action,
 * and `ShowReason` puts a text in its place when joining is refused.
 */
#include "screens/clans/clan_info_window.h"

#include <algorithm>
#include <array>

#include "commands/clans/clan_commands.h"
#include "core/text.h"
#include "framework/localization.h"
#include "game/clans/region.h"
#include "game/player/common_data.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/text_inputs.h"
#include "screens/clans/clan_settings_window.h"
#include "screens/clans/members/clan_member_info.h"
#include "ui/color_filling_style.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/font.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

// In row order: `ShowStats` fills the values by the same index. A new figure needs a key here, a
// larger `statsCount` and a line in `ShowStats`; a missing key would be a null pointer, as the
// array pads itself.
constexpr std::array<const char*, ClanInfoWindow::statsCount> kStatKeys = {
    "clan.info.type",     "clan.info.trophiesneeded", "clan.info.location",
    "clan.info.topPlace", "clan.info.score",          "clan.info.donation"};
constexpr Rgba kEvenRowColor{0.0392f, 0.1922f, 0.251f, 1};
constexpr Rgba kOddRowColor{0.0588f, 0.2471f, 0.3176f, 1};
constexpr Rgba kDividerColor{0.115f, 0.2812f, 0.5188f, 1};
constexpr Rgba kCountColor{0, 1, 0, 1};
/// A name is cut where it would reach this far into its plate, in screen heights.
constexpr float kNameRoom = 0.37f;
/// Where the name starts and the rating ends on their plate, and the least gap between them, in screen
/// heights.
constexpr float kNameLeft = 0.063f;
// The name plate is 0.5 wide and the rating sits 0.03 from its right edge, hence 0.47. The styles
// in `CreateHeader` spell out these places again, so they must change along with the constants.
constexpr float kRatingRight = 0.47f;
constexpr float kNameGap = 0.015f;
constexpr float kStatsTop = 0.24f;
/// "Members:" ends this far from the window's right edge, and the divider beside the stats this far; the
/// word keeps the name's gap clear of the divider, in screen heights.
constexpr float kMembersRight = 0.475f;
constexpr float kDividerRight = 0.654f;
// 0.654 - 0.475 - 0.015 leaves 0.164 for the word. The styles of the divider and of the label
// repeat the first two numbers as text.
constexpr float kMembersRoom = kDividerRight - kMembersRight - kNameGap;
/// The member rows, in screen heights.
constexpr float kRowStep = 0.088f;
// Measured inside the scrolling zone, which itself starts 0.01 down, so the first row begins at
// 0.097, just below the top gradient that ends at 0.09.
constexpr float kFirstRowTop = 0.087f;
constexpr float kListRoom = 0.11f;
constexpr float kStatHeight = 0.052f;
/// Only from the second arena on may a player join a clan.
constexpr int kFirstClanArena = 2;
// Shared by the edit button and the join or leave button. They take the same spot, which works
// because `CreateButtons` makes at most one of them.
constexpr std::string_view kActionStyle = "w:0.35sh;h:0.105sh;c:-0.068sh;t:0.121sh;z-index:10;";

/// Stops before the first character that would reach `room` pixels, and leaves room for the two dots.
std::string CutToRoom(const std::string& name, const std::vector<Vector2>& positions, float room) {
    // `k` counts UTF-16 units, as the cut does, and not bytes: a Cyrillic letter is two bytes in
    // UTF-8 but one unit here.
    const std::size_t length = Utf16Length(name);
    std::size_t k = 0;
    for (; k < positions.size() && k < length; ++k) {
        if (positions[k].x >= room) {
            // If the unit at index 5 is the first to reach the room, four are kept and the fifth
            // gives its place to the dots. The test for 0 matters because `k` is unsigned and `k -
            // 1` would wrap to a huge length; such a name becomes just "..".
            return CutToUtf16Length(name, k == 0 ? 0 : k - 1) + "..";
        }
    }
    // The loop ended without reaching the room. Either the whole name was measured and is returned
    // as it is, an empty one included, or there were fewer positions than units and the name is
    // cut where the measuring stopped.
    return k < length ? CutToUtf16Length(name, k) + ".." : name;
}

}  // namespace

// Starts without text and inactive, since it has no clan to act on until `SetClanAction` is
// called.
ClanPassButton::ClanPassButton() : LabelButton(ButtonStyles::BlueButton(), 0.039f, "", false) {
    SetActive(false, false);
}

void ClanPassButton::SetClanAction(std::uint64_t clanID) {
    // A player without a clan has a current `clanID` of 0, so the comparison fails for a real clan
    // and the button offers to join. It does not check whether joining is allowed; `CreateButtons`
    // does that before it makes the button.
    const bool isOwn = Player().ClanInfo->current.value().clanID == clanID;
    SetNewButtonStyle(isOwn ? ButtonStyles::RedButton() : ButtonStyles::GreenButton());
    SetLabelText(isOwn ? "clan.info.button.leave" : "clan.info.button.join", true);
    SetName(isOwn ? "button.leave" : "button.enter");
    if (isOwn) {
        SetAction({this, &ClanPassButton::Leave}, true);
    } else {
        // The id is captured by value because the press comes long after this call has returned.
        SetAction({this, [this, clanID] { JoinToClan(clanID); }}, true);
    }
    SetActive(true, false);
}

void ClanPassButton::Leave() {
    // The screen is popped right after the command is sent, without waiting for its answer. At
    // depth 0 nothing is popped and just the command goes out. `JoinToClan` follows the same
    // pattern.
    Send<LeaveClan>();
    if (ScreenManager::instance().depth() > 0) {
        ScreenManager::instance().PopScreen();
    }
}

void ClanPassButton::JoinToClan(std::uint64_t clanID) {
    Send<JoinAClan>(clanID);
    if (ScreenManager::instance().depth() > 0) {
        ScreenManager::instance().PopScreen();
    }
}

ClanInfoWindow::ClanInfoWindow(std::uint64_t clanID, bool defaultOnlineMode)
    : LargeTitledWindow("ClanInfoWindow", Localization::GetString("clan.title"), 1.55f, 0.94f),
      clanID_(clanID),
      defaultOnlineMode_(defaultOnlineMode) {
    // The order matters: the answer writes straight into the widgets, and `Appear` dereferences
    // them without a null test, so all of them must exist before either call.
    CreateComponents();
    GetData();
    Appear();
}

void ClanInfoWindow::CreateComponents() {
    windowCanvas().SetName("ClanInfoWindow");
    CreateHeader();
    CreateStats();
    CreateMemberArea();
}

void ClanInfoWindow::CreateHeader() {
    const Atlas& main = Atlas::Get("main");
    Canvas& canvas = windowCanvas();
    clanNameBack_ = canvas.Add<Panel>(
        {"ClanNameBack", "top:0.121sh;left:0.05sh;width:0.5sh;height:0.105sh;color:#fff0;z-index:15;"},
        ScreenHeight(0.0454f), main["panel.darkblue"], Unit(49));
    clanNameLabel_ =
        clanNameBack_->Add<Label>({"clanName", "top:0.028sh;left:0.063sh;width:0.5sh;color:#fff0;"},
                                  ScreenHeight(0.042f), TextAlign::left, TextVAlign::top);
    // The name is laid out whole on a single line, in an area as wide as the screen, so that
    // `ShowName` can measure each character and make the cut itself.
    clanNameLabel_->SetMultyline(false);
    clanNameLabel_->SetAutosize(false);
    clanNameLabel_->SetTextAreaSize(GUI::screenWidth());
    clanNameLabel_->EnablePositionMap();
    clanRatingLabel_ =
        clanNameBack_->Add<Label>({"clanRating", "top:0.024sh;right:0.03sh;width:0.5sh;color:#fff0;"},
                                  ScreenHeight(0.048f), TextAlign::right, TextVAlign::top);
    clanRatingLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    clanRatingLabel_->SDF_SetThreshold(0.1f, 0.52f);
    // Stands in until the answer comes, like the "-" of the figures and the "0/0" of the members.
    clanRatingLabel_->SetText("-");
    emblemBack_ = canvas.Add<Panel>(
        {"emblemBack", "left:0.02sh;top:0.13sh;color:#fff0;width:0.076sh;height:0.087sh;z-index:16;"},
        ScreenHeight(0.00833f), main["clan.emblem.back"], Unit(9));
    emblem_ = emblemBack_->Add<TexturedRect>({"emblem", "center:0sh;middle:0sh;color:#fff0;"},
                                             main["clan.emblem.1"]);
}

void ClanInfoWindow::CreateStats() {
    Canvas& canvas = windowCanvas();
    const Ref<Font> roboto = Font::Get("Roboto");
    for (int row = 0; row < statsCount; ++row) {
        const Ref<TexturedRect> back =
            canvas.Add<TexturedRect>({"statBackground", "l:0.025sh;w:0.84sh;h:0.052sh;opacity:0;"});
        // Rows 0, 2 and 4 get the even colour. The colour is set now with zero alpha because
        // `Appear` fades the rows in with `FadeToOpaque`, which is given no colour.
        const Rgba color = row % 2 == 0 ? kEvenRowColor : kOddRowColor;
        back->SetColor(Rgba{color.r, color.g, color.b, 0});
        // The rows touch: the first starts at 0.24 and the sixth at 0.24 + 5 * 0.052 = 0.5.
        back->Top(ScreenHeight(kStatsTop + kStatHeight * static_cast<float>(row)));
        statBack_.push_back(back);
        const Ref<Label> name =
            back->Add<Label>({"statNameLabel", "t:0.009sh;l:0.015sh;w:100%;color:#fff0;"}, roboto,
                             ScreenHeight(0.028f), TextAlign::left, TextVAlign::top);
        name->SetTextByID(kStatKeys.at(row));
        const Ref<Label> value =
            back->Add<Label>({"statValueLabel", "t:0.009sh;r:0.015sh;color:#fff0;width:100%;"}, roboto,
                             ScreenHeight(0.028f), TextAlign::right, TextVAlign::top);
        value->SetText("-");
        // `statValue` relies on this order, name and then value: row 2 has its name at index 4 and
        // its value at 5. A third label per row would shift every index.
        statLabel_.push_back(name);
        statLabel_.push_back(value);
    }
    verticalDividerLine_ = canvas.Add<TexturedRect>(
        {"verticalDividerLine", "bottom:0.027sh;right:0.654sh;width:0.002sh;height:0.8sh;z-index:5;"});
    verticalDividerLine_->SetColor(Rgba{kDividerColor.r, kDividerColor.g, kDividerColor.b, 0});
}

void ClanInfoWindow::CreateMemberArea() {
    const Atlas& main = Atlas::Get("main");
    Canvas& canvas = windowCanvas();
    membersLabel_ =
        canvas.Add<Label>({"membersLabel", "top:0.13sh;right:0.475sh;width:0.5sh;color:#fff0;z-index:16;"},
                          ScreenHeight(0.038f), TextAlign::right, TextVAlign::top);
    // "Участники:" would start on the divider.
    FitOnOneLine(*membersLabel_, 0.038f, kMembersRoom, true);
    membersLabel_->SetTextByID("clan.info.membercount");
    membersCountLabel_ = canvas.Add<Label>(
        {"membersCountLabel", "top:0.13sh;left:1.085sh;width:0.5sh;color:#0f00;z-index:16;"},
        ScreenHeight(0.038f), TextAlign::left, TextVAlign::top);
    membersCountLabel_->SetText("0/0");
    onlineLabel_ =
        canvas.Add<Label>({"onlineLabel", "top:0.13sh;right:0.095sh;width:0.5sh;color:#fff0;z-index:16;"},
                          ScreenHeight(0.038f), TextAlign::right, TextVAlign::top);
    onlineLabel_->SetTextByID("clan.info.online");
    // The default reaches the list through the box: `ClanDataCallBack` asks the box for its state,
    // so a toggle made before the answer arrives counts too.
    checkBoxOnline_ =
        canvas.Add<CheckBox>({"checkBoxOnline", "top:0.13sh;right:0.035sh;z-index:16;"}, defaultOnlineMode_);
    checkBoxOnline_->SetChechedAction({this, &ClanInfoWindow::OnlineToggled});
    clanMambersBlock_ = canvas.Add<Rect>(
        {"Clan Mambers Block", "width:0.625sh;height:0.84sh;right:0.014sh;top:0.1sh;z-index:6;"});
    // Both gradients have a z-index of 9 so that the rows slide under them at the edges of the
    // zone.
    topGradientBack_ = clanMambersBlock_->Add<TexturedRect>(
        {"topGradientBack", "width:95%;height:0.09sh;top:0sh;center:0sh;z-index:9;color:#fff0;"},
        main["vscroll.gradient.top"]);
    bottomGradientBack_ = clanMambersBlock_->Add<TexturedRect>(
        {"bottomGradientBack", "width:95%;height:0.015sh;bottom:0.003sh;center:0sh;z-index:9;color:#fff0;"},
        main["vsrcoll.gradient.bottom.monochrome"]);
    scrollingZone_ = clanMambersBlock_->Add<ScrollingZoneVertical>(
        {"scrollingZone", "top:0.01sh;center:0sh;width:100%;height:0.825sh;"});
}

void ClanInfoWindow::GetData() {
    // The handler is attached to the command that `Send` returns, so this counts on the answer
    // coming later and not during the call.
    Send<GetClanInfo>(clanID_)->onDataReady = {this, &ClanInfoWindow::ClanDataCallBack};
}

void ClanInfoWindow::ClanDataCallBack(const ClanFullData& clan) {
    // A closed window's elements are gone; an answer must put nothing back.
    if (closed()) {
        return;
    }
    // Has to be set before `fillMemberList`, which does nothing without it. That early return is
    // what makes a toggle of the check box harmless before the answer.
    clanMembersInfoReady_ = true;
    clanFullData_ = clan;
    // The rating goes first because `ShowName` measures this label to find how much width is left.
    // In the other order it would measure the "-".
    clanRatingLabel_->SetText(std::to_string(clan.rating), true);
    ShowName(clan.name);
    ShowStats();
    participantsList_ = clan.participants;
    // Highest rating first; members with equal ratings keep the order in which the server sent
    // them. The copy is sorted, while `clanFullData_` keeps the server's order.
    std::ranges::stable_sort(participantsList_, std::greater(),
                             [](const ParticipantDesc& member) { return member.user.rating; });
    for (const ParticipantDesc& member : participantsList_) {
        // The total is also the number of rows in the online-only list, from which
        // `fillMemberList` works out the height to scroll.
        online_ += member.user.online ? 1 : 0;
        // Without a head in the list the id stays 0. `CreateButtons` compares it with the player's
        // own id to decide who may edit.
        if (member.role == ClanRole::head) {
            clanHeadUID_ = member.user.uid;
        }
    }
    membersCountLabel_->SetText(std::to_string(online_) + "/" + std::to_string(participantsList_.size()));
    fillMemberList(checkBoxOnline_->isChecked(), true);
    // Last, because it needs the stored clan, the number of members and the head's id.
    CreateButtons();
}

void ClanInfoWindow::fillMemberList(bool onlineOnly, bool show) {
    if (!clanMembersInfoReady_) {
        return;
    }
    // Expects `clansMembers_` to be empty, as rows are numbered and placed by its size. To refill
    // the list, call `clearMemberList` first.
    const std::size_t listed = onlineOnly ? static_cast<std::size_t>(online_) : participantsList_.size();
    // Eight rows need 8 * 0.088 + 0.11 = 0.814 of the screen's height, which fits the zone's
    // 0.825; nine need 0.902 and go past it.
    scrollingZone_->SetScrollingZoneSize(GUI::screenHeight() *
                                         (kRowStep * static_cast<float>(listed) + kListRoom));
    for (const ParticipantDesc& member : participantsList_) {
        if (onlineOnly && !member.user.online) {
            continue;
        }
        // Numbers count the rows shown and not the rank in the clan: if the first, fourth and
        // sixth members are online, the online-only list numbers them 1, 2 and 3.
        const int number = static_cast<int>(clansMembers_.size()) + 1;
        const Ref<Clans::ClanMemberInfo> row =
            scrollingZone_->Add<Clans::ClanMemberInfo>({"ClanMemberInfo", "center:0sh;"}, number, member);
        // Row 3 starts at 0.087 + 2 * 0.088 = 0.263.
        row->Top(ScreenHeight(kFirstRowTop + kRowStep * static_cast<float>(number - 1)));
        clansMembers_.push_back(row);
    }
    scrollingZone_->ScrollintTo(0);
    // The window's own `Appear` has run in the constructor, before these rows existed, so they
    // have to be faded in here.
    if (show) {
        for (const Ref<Clans::ClanMemberInfo>& row : clansMembers_) {
            row->Appear();
        }
    }
}

void ClanInfoWindow::clearMemberList() {
    for (const Ref<Clans::ClanMemberInfo>& row : clansMembers_) {
        row->Remove();
    }
    // Emptying the vector also restarts the numbering at 1 for the next fill.
    clansMembers_.clear();
}

void ClanInfoWindow::OnlineToggled(bool onlineOnly) {
    if (closed()) {
        return;
    }
    clearMemberList();
    fillMemberList(onlineOnly, true);
}

void ClanInfoWindow::ShowName(const std::string& name) {
    const std::string literal = LiteralText(name);
    // Works in two passes: the whole name is set first so that the label yields its character
    // positions, and the text is replaced only if it turns out too long.
    clanNameLabel_->SetText(literal, true);
    // A long rating leaves the name less room than usual: it stops short of the rating's first digit.
    const float ratingLeft = kRatingRight - clanRatingLabel_->calculatedSize().x / GUI::screenHeight();
    // A rating 0.05 wide starts at 0.42 and leaves 0.42 - 0.063 - 0.015 = 0.342 for the name. Up
    // to a width of 0.022 the rating changes nothing and `kNameRoom` applies.
    const float room = std::min(kNameRoom, ratingLeft - kNameLeft - kNameGap);
    const std::string shown =
        CutToRoom(literal, clanNameLabel_->fontParams().charPosition, room * GUI::screenHeight());
    if (shown != literal) {
        clanNameLabel_->SetText(shown);
    }
}

void ClanInfoWindow::ShowStats() {
    const ClanFullData& clan = clanFullData_;
    // A privacy that is neither closed nor open leaves the "-" in the row.
    if (clan.privacy == ClanPrivacy::closed) {
        statValue(0).SetTextByID("clan.create.label.type.byinvite");
    } else if (clan.privacy == ClanPrivacy::open) {
        statValue(0).SetTextByID("clan.create.label.type.open");
    }
    statValue(1).SetText(std::to_string(clan.ratingThreshold));
    statValue(2).SetText(EnumName(clan.region));
    statValue(3).SetText(std::to_string(clan.topPlace));
    statValue(4).SetText(std::to_string(clan.rating));
    // Added up from the members' weekly donations; a clan without members shows 0.
    int donation = 0;
    for (const ParticipantDesc& member : clan.participants) {
        donation += member.weekDonation;
    }
    statValue(5).SetText(std::to_string(donation));
}

void ClanInfoWindow::CreateButtons() {
    const PlayerState& player = Player();
    // An id of 0 means that the player has no clan. Such a player may join if the four tests pass;
    // they run in this order and only the first that fails is shown. A member of another clan is
    // refused at once. In the player's own clan the head gets the edit button and everyone else
    // the one to leave.
    const std::uint64_t ownClan = player.ClanInfo->current.value().clanID;
    if (ownClan == 0) {
        const CommonData& common = *player.Common;
        if (clanFullData_.privacy == ClanPrivacy::closed) {
            return ShowReason("clan.join.privateClan");
        }
        if (participantsList_.size() >= kMaxMembers) {
            return ShowReason("clan.join.clanFull");
        }
        // Meeting the threshold is enough: with 1000 needed, a rating of 1000 passes and 999 does
        // not.
        if (common.rating.value() < clanFullData_.ratingThreshold) {
            return ShowReason("clan.join.needRating");
        }
        if (common.maxArenaIndex.value() < kFirstClanArena) {
            return ShowReason("clan.join.needArena");
        }
    } else if (ownClan != clanID_) {
        return ShowReason("clan.join.already");
    }
    // The return keeps the leave button from being made on the same spot, so the head is not
    // offered to leave from here.
    if (ownClan == clanID_ && player.Uid() == clanHeadUID_) {
        editClanButton_ = Add<LabelButton>({"button.editClan", kActionStyle}, ButtonStyles::BlueButton(),
                                           0.035f, "clan.edit.title", true);
        editClanButton_->SetAction({this, &ClanInfoWindow::OpenSettings}, true);
        return;
    }
    clanPassButton_ = Add<ClanPassButton>({"clanPassButton", kActionStyle});
    clanPassButton_->SetClanAction(clanID_);
    // Added after `SetClanAction` has installed the join or leave action, so that one press sends
    // the command and closes this window as well.
    clanPassButton_->AddAction({this, &ClanInfoWindow::Close});
}

void ClanInfoWindow::ShowReason(std::string_view key) {
    // The colour is opaque from the start, unlike the other labels: the reason is made after the
    // answer, when the constructor's `Appear` has already run and would not fade it in.
    interLabel_ =
        windowCanvas().Add<Label>({"interLabel", "w:0.35sh;h:0.1sh;c:-0.06sh;t:0.115sh;color:#AEAEAE;"},
                                  ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle);
    interLabel_->SetTextByID(key);
}

void ClanInfoWindow::OpenSettings() {
    // The settings take this window's place and get just the id; they request the clan again for
    // themselves.
    Close();
    Make<ClanSettingsWindow>(clanID_);
}

void ClanInfoWindow::Appear() {
    // On the first call, from the constructor, there are no rows and no reason yet. The parts in
    // the list below always exist by then, but `interLabel_` is made only when joining is refused
    // and so needs its test.
    LargeTitledWindow::Appear();
    for (Element* part : std::initializer_list<Element*>{
             clanNameBack_.get(), clanNameLabel_.get(), clanRatingLabel_.get(), emblemBack_.get(),
             emblem_.get(), membersLabel_.get(), onlineLabel_.get(), topGradientBack_.get(),
             bottomGradientBack_.get()}) {
        TintIn(*part);
    }
    for (const Ref<Label>& label : statLabel_) {
        TintIn(*label);
    }
    for (const Ref<TexturedRect>& back : statBack_) {
        FadeToOpaque(*back);
    }
    TintIn(*verticalDividerLine_, kDividerColor);
    // The label was styled with the same green at zero alpha, so only its opacity changes. The
    // divider is handled the same way.
    TintIn(*membersCountLabel_, kCountColor);
    checkBoxOnline_->Appear();
    for (const Ref<Clans::ClanMemberInfo>& row : clansMembers_) {
        row->Appear();
    }
    if (interLabel_) {
        FadeToOpaque(*interLabel_);
    }
}

void ClanInfoWindow::Desappear() {
    // Mirrors `Appear` part by part; a widget added to one belongs in the other too, or it stays
    // visible while the rest fades.
    LargeTitledWindow::Desappear();
    for (Element* part : std::initializer_list<Element*>{
             clanNameBack_.get(), clanNameLabel_.get(), clanRatingLabel_.get(), emblemBack_.get(),
             emblem_.get(), membersLabel_.get(), onlineLabel_.get(), topGradientBack_.get(),
             bottomGradientBack_.get()}) {
        TintOut(*part);
    }
    for (const Ref<Label>& label : statLabel_) {
        TintOut(*label);
    }
    for (const Ref<TexturedRect>& back : statBack_) {
        FadeToClear(*back);
    }
    TintOut(*verticalDividerLine_, Rgba{kDividerColor.r, kDividerColor.g, kDividerColor.b, 0});
    TintOut(*membersCountLabel_, Rgba{kCountColor.r, kCountColor.g, kCountColor.b, 0});
    checkBoxOnline_->Desappear();
    for (const Ref<Clans::ClanMemberInfo>& row : clansMembers_) {
        row->Desappear();
    }
    if (interLabel_) {
        FadeToClear(*interLabel_);
    }
}

}  // namespace Tavro::UI
