/*
 * Builds the championships hub and fetches one pool's list at a time. A pool button either shows
 * the section kept in its slot or starts a request, whose answer is registered with the manager,
 * turned into a hidden section and revealed after a short delay. The request hides the shown
 * section and switches the buttons off; revealing the new one or giving up switches them back on.
 * `currentPool_` moves only when a section is shown, so a failed request can return to the former
 * one.
 */
#include "screens/championships/championships_screen.h"

#include <stdexcept>

#include <fmt/core.h>

#include "commands/plain_requests.h"
#include "engine/log.h"
#include "framework/timer.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/widgets/backgrounds.h"
#include "screens/championships/pool_section.h"
#include "ui/anim/key_frames.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

constexpr float kSectionButtonStep = 0.4f;
constexpr float kPoolDelay = 0.1f;

float SectionButtonCenter(int pool) {
    return (static_cast<float>(pool) - 1) * kSectionButtonStep;
}

}  // namespace

ChampionshipsScreen::ChampionshipsScreen()
    : CanvasScreen("ChampionshipsScreen", {.showBottomGradient = true, .topOffset = true}) {
    champManager_ = Make<ChampionshipManager>();
    CreateComponents();
}

void ChampionshipsScreen::CreateComponents() {
    gradientBack_ = backCanvas().Add<ScreenGradientBack>({"gradientBack", "c:0sh;w:1.135sh;h:100%;"}, 0.01f);
    gradientBack_->Appear();
    soonLabel_ = backCanvas().Add<Label>({"soonLabel", "w:100%;c:0sh;m:-0.05sh;opacity:0;"},
                                         ScreenHeight(0.08f), TextAlign::center, TextVAlign::middle);
    soonLabel_->SetTextByID("labels.soon");
}

// Runs once, on the first request. `loading_` is made last, and its presence tells later requests
// that the controls exist.
void ChampionshipsScreen::CreateListControls() {
    for (int pool = 0; pool < static_cast<int>(kPools); ++pool) {
        const Ref<LabelButton> button = backCanvas().Add<LabelButton>(
            {fmt::format("poolButton{}", pool),
             fmt::format("t:0.004sh;c:{}sh;w:0.37sh;h:0.1sh;z-index:10;", SectionButtonCenter(pool))},
            ButtonStyles::BlueButton(), 0.036f, fmt::format("events.champs.pool.{}", pool), true);
        button->SetAction({this, [this, pool] { ChooseSection(pool); }});
        button->Appear();
        sectionButtons_.at(static_cast<std::size_t>(pool)) = button;
    }
    headButtonsLine_ =
        backCanvas().Add<StretchHorizontal>({"headButtonsLine", "w:0.385sh;t:0.104sh;z-index:11;opacity:0;"},
                                            ScreenHeight(0.04f), Atlas::Get("main")["button.underline"], 24);
    // Alpha starts at zero for the fade below. The line is placed under the current pool, and
    // `MarkPool` then slides it: a first request for pool 2 starts it at -0.4 and sends it to 0.4.
    headButtonsLine_->SetColor(0.4862f, 0.8784f, 0.9411f, 0);
    headButtonsLine_->Center(ScreenHeight(SectionButtonCenter(currentPool_)));
    FadeToOpaque(*headButtonsLine_);
    loading_ = backCanvas().Add<Helpers::WaitingIcon>({"loading", "c:0sh;m:0sh;z-index:10;"}, 0.1f);
}

// A filled slot counts as loaded even when its list was empty, so the button does not ask for such
// a pool again.
void ChampionshipsScreen::ChooseSection(int pool) {
    if (poolSections_.at(static_cast<std::size_t>(pool))) {
        ShowSection(pool);
    } else {
        RequestChampoinships(pool);
    }
}

void ChampionshipsScreen::RequestChampoinships(int poolID) {
    // Checked before the screen is touched, so a bad index leaves the shown section and the
    // buttons as they were, and a negative one never reaches the unsigned casts below.
    if (poolID < 0 || poolID >= static_cast<int>(kPools)) {
        throw std::out_of_range("No championship pool " + std::to_string(poolID));
    }
    if (!loading_) {
        CreateListControls();
    }
    // On the first request this slot is still empty. `currentPool_` keeps its old value until the
    // new section is revealed, which is how `ReopenList` finds the one to bring back.
    if (const Ref<ChampionshipPoolSection>& shown =
            poolSections_.at(static_cast<std::size_t>(currentPool_))) {
        shown->Hide();
    }
    SetSectionButtonsActive(false, false);
    MarkPool(poolID);
    loading_->Appear();
    loading_->StartWaitingAnimation();
    ChampoinshipsAPI::GetActiveList(poolID)->Then({this,
                                                   [this, poolID](const ChampoinshipsPoolsData& pool) {
                                                       if (opened_ && !removed()) {
                                                           // Registration comes first, since `CreatePool` reads
                                                           // the championships back from the manager, not from
                                                           // the answer.
                                                           champManager_->RegisterNewPool(poolID,
                                                                                          pool.poolData);
                                                           CreatePool(poolID);
                                                       } else {
                                                           // Covered by another screen meanwhile: the
                                                           // answer is dropped, and may be asked again.
                                                           ReopenList();
                                                       }
                                                   }},
                                                  {this, &ChampionshipsScreen::ListFailed});
}

void ChampionshipsScreen::ListFailed() {
    Engine::Log::Error("champManager Not loaded!!!");
    ReopenList();
}

// Shared by failed and dropped answers. If pool 0 was shown and pool 2 was asked for, the
// underline slides back to -0.4 and section 0 is shown again; a removed screen is left alone.
void ChampionshipsScreen::ReopenList() {
    // The player may ask again: the spinner stops and the pool buttons come back.
    if (!removed()) {
        StopLoading();
        SetSectionButtonsActive(true, true);
        MarkPool(currentPool_);
        if (const Ref<ChampionshipPoolSection>& shown =
                poolSections_.at(static_cast<std::size_t>(currentPool_))) {
            shown->Show();
        }
    }
}

void ChampionshipsScreen::StopLoading() {
    loading_->StopWaitingAnimation({this, [this] { loading_->Desappear(); }});
}

// Builds the section now but reveals it `kPoolDelay` later. The former timer is cancelled, so of
// two lists that arrive within that delay only the later one is revealed.
void ChampionshipsScreen::CreatePool(int poolID) {
    CreateChampsList(poolID);
    Timer::Cancel(poolTimer_);
    poolTimer_ = Timer::Once(kPoolDelay,
                             {this,
                              [this, poolID] {
                                  poolTimer_ = nullptr;
                                  if (removed()) {
                                      return;
                                  }
                                  loading_->StopWaitingAnimation();
                                  soonLabel_->Hide();
                                  ChampionshipPoolSection& section =
                                      *poolSections_.at(static_cast<std::size_t>(poolID));
                                  section.Show();
                                  section.Appear();
                                  currentPool_ = poolID;
                                  SetSectionButtonsActive(true, true);
                              }},
                             "champions pools loading delay");
}

// A pool listed again gets a new section, and the old one is released before its slot is
// overwritten. A pool the manager holds nothing for yields an empty section instead of an error.
void ChampionshipsScreen::CreateChampsList(int poolID) {
    Ref<ChampionshipPoolSection>& slot = poolSections_.at(static_cast<std::size_t>(poolID));
    Element::Release(slot);
    const std::optional<ChampionshipsPool>& pool =
        champManager_->championshipsPools().at(static_cast<std::size_t>(poolID));
    // Under the tabs, where a 16:9 screen has it; a taller one leaves its room below.
    slot = backCanvas().Add<ChampionshipPoolSection>(
        {"ChampionshipPoolSection", "c:0sh;t:0.109sh;"},
        pool ? pool->championships : std::vector<Ref<Championship>>{});
    slot->Hide();
}

// The slot for `pool` must already be filled, as `ChooseSection` makes sure. Hiding comes before
// showing, so choosing the pool already on view leaves it visible.
void ChampionshipsScreen::ShowSection(int pool) {
    if (const Ref<ChampionshipPoolSection>& shown =
            poolSections_.at(static_cast<std::size_t>(currentPool_))) {
        shown->Hide();
    }
    ChampionshipPoolSection& section = *poolSections_.at(static_cast<std::size_t>(pool));
    section.Show();
    section.Appear();
    currentPool_ = pool;
    MarkPool(pool);
}

void ChampionshipsScreen::MarkPool(int pool) {
    if (headButtonsLine_) {
        headButtonsLine_->StopAnimation(true);
        headButtonsLine_->Animate(0.25f, Anim::Center(SectionButtonCenter(pool)));
    }
}

void ChampionshipsScreen::SetSectionButtonsActive(bool active, bool animate) {
    for (const Ref<LabelButton>& button : sectionButtons_) {
        if (button) {
            button->SetActive(active, animate);
        }
    }
}

ChampionshipPoolSection* ChampionshipsScreen::poolSection(int pool) const {
    return poolSections_.at(static_cast<std::size_t>(pool)).get();
}

LabelButton* ChampionshipsScreen::sectionButton(int pool) const {
    return sectionButtons_.at(static_cast<std::size_t>(pool)).get();
}

void ChampionshipsScreen::Appear() {
    CanvasScreen::Appear();
    soonLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    gradientBack_->Appear();
    opened_ = true;
}

void ChampionshipsScreen::Desappear() {
    CanvasScreen::Desappear();
    soonLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    gradientBack_->Desappear();
    opened_ = false;
}

// Cancels a reveal that is still waiting; the `removed()` check in its callback is a second guard.
// The manager was made by this screen and is removed along with it.
void ChampionshipsScreen::Remove() {
    CanvasScreen::Remove();
    Timer::Cancel(poolTimer_);
    champManager_->Remove();
}

}  // namespace Tavro::UI::Events
