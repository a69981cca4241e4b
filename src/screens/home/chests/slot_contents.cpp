/*
 * Draws what a chest tile shows in each state of its slot. A content holds the chest's picture and
 * a state canvas, which holds the labels, icons and countdown; both start transparent and are
 * faded in by Appear or AppearInState. The opening canvas also runs a countdown and a price
 * refresh, and reports the countdown's end to the slot, whose state change then makes the tile
 * replace the whole content. The ready content adds a band of light and a glow that repeat with
 * the wobble of the picture's holder. Timers and cycles must end with the content, on hiding as
 * well as on removal.
 */
#include "screens/home/chests/slot_contents.h"

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/rewards/chest_icon.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Home::ChestsBlock {
namespace {

constexpr float kArrivalSeconds = 0.6f;
constexpr float kPriceRefreshSeconds = 10;
constexpr float kWobbleSeconds = 1.55f;
constexpr float kWobblePause = 1.8f;
constexpr float kGlowSeconds = 1.0999999f;
/// The stripes and the sweep move by so much a frame, not a second.
constexpr float kLinesStep = 0.008f;
constexpr float kSweepStep = 0.062f;

// The offsets start and end at 0, so the shaken picture comes to rest at its own centre.
const AnimationCurve kBlockedShake{{0, 0, 0, 0},          {0.15f, 0.005f, 0, 0},   {0.3f, -0.005f, 0, 0},
                                   {0.4f, 0.0003f, 0, 0}, {0.55f, -0.0002f, 0, 0}, {0.6f, 0, 0, 0}};
const AnimationCurve kGlowPulse{{0, 0, 0, 0}, {0.35f, 0.5f, 0, 0}, {0.85f, 0, 0, 0}};

Ref<Engine::Texture> Texture(const std::string& path, bool repeat) {
    Ref<Engine::Texture> texture = Engine::Resources::Load<Engine::Texture>(path);
    if (texture && repeat) {
        texture->SetWrap(Engine::WrapMode::repeat);
    }
    return texture;
}

// Chests of these types get no price, which leaves OpenLabels::costLabel null. Code that touches
// that label has to allow for it.
bool OnlyWaits(ChestType type) {
    return type == ChestType::random_regular || type == ChestType::newbie;
}

ChestType InfoTypeOf(const ChestSlot& slot) {
    // Throws std::bad_optional_access on a slot without a chest, so the idle, opening and blocked
    // contents can be built only for a filled slot.
    return slot.Chest.value().value().prefab->infoType();
}

// Parts are created with zero opacity, so one that is never passed here, or faded in some other
// way, stays unseen.
void ShowPart(Element& element) {
    element.Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void HidePart(Element& element, const AnimationCurve& curve) {
    element.Animate(kFadeSeconds, curve, Anim::Opacity(0));
}

/// Above the chest's picture, whose sprite lies 5 deep in its holder beside the tile's state canvas.
constexpr int kAboveTheChest = 7;

// The chest's picture reaches down to where the open time and the price stand, so these are drawn in front of
// it, with a dark edge that keeps them legible on the chest's lit side.
void InFrontOfTheChest(IconedLabel& label) {
    label.SetZIndex(kAboveTheChest);
    label.SDF_Effect_Stroke(kBlack, 0.5f, 0.8f);
}

}  // namespace

// The state canvases.

namespace {

constexpr float kEmptySlotTextSize = 0.025f;
/// The slot's width less its border, in screen heights.
constexpr float kEmptySlotTextRoom = 0.16f;

}  // namespace

StateCanvas::StateCanvas() {
    // The same size as the tile itself, which BoxSlotRect::Created sets; the two have to change
    // together.
    Style("w:0.176sh;h:0.3sh;");
}

EmptyCanvas::EmptyCanvas() {
    SetName("EmptyCanvas");
    emptySlotIcon_ = Add<TexturedRect>({"icon", "c:0sh;m:0sh;opacity:0;z-index:2;"},
                                       Atlas::Get("chests")["chest.icon.emptyslot"]);
    // The last two digits of the colour are its alpha. Here they are 00, which hides the label
    // just as opacity:0 hides the icon.
    emptySlotLabel_ = Add<Label>({"label", "m:-0.035sh;c:0sh;w:0.13sh;color:#86C6FF00;z-index:2;"},
                                 ScreenHeight(kEmptySlotTextSize), TextAlign::center);
    // On two lines the words would run into the icon below them.
    FitOnOneLine(*emptySlotLabel_, kEmptySlotTextSize, kEmptySlotTextRoom);
    emptySlotLabel_->SetTextByID("chest.emptyslot");
}

void EmptyCanvas::Appear() {
    ShowPart(*emptySlotIcon_);
    ShowPart(*emptySlotLabel_);
}

void EmptyCanvas::Desappear() {
    HidePart(*emptySlotIcon_, CurvePrefab::smoothStart);
    HidePart(*emptySlotLabel_, CurvePrefab::smoothStart);
}

IdleCanvas::IdleCanvas(ChestSlot& slot) : slot_(slot) {
    SetName("IdleCanvas");
    lockedIcon_ = Add<TexturedRect>({"lockedIcon", "t:0.015sh;l:0.015sh;opacity:0;z-index:2;"},
                                    Atlas::Get("chests")["chest.icon.locked"] * 0.8f);
    timeLabel_ = Add<IconedLabel>({"timeLabel", "w:100%;c:0sh;b:0.1sh;opacity:0;"},
                                  Atlas::Get("main")["chest.timer"], ScreenHeight(0.033f), TextAlign::center);
    InFrontOfTheChest(*timeLabel_);
    ShowOpenTime();
    openLabel_ = Add<Label>({"label.start", "b:0.06sh;c:0sh;w:100%;opacity:0;z-index:2;"},
                            ScreenHeight(0.03f), TextAlign::center);
    openLabel_->SetTextByID("chest.start");
}

void IdleCanvas::Created() {
    StateCanvas::Created();
    // The hub is never built again, so the open time is written anew in the new language's units.
    Localization::onLocalizationChanged.Subscribe(this, &IdleCanvas::ShowOpenTime);
}

void IdleCanvas::ShowOpenTime() {
    // The language can change at a time when the slot no longer holds a chest; the old text then
    // stays.
    if (const std::optional<ChestDescription>& chest = slot_->Chest.value()) {
        timeLabel_->SetIconedText("<icon> " + ExpireTimer::GetOpenTime(chest->GetOpenTime(), true));
    }
}

void IdleCanvas::Appear() {
    timeLabel_->Appear();
    ShowPart(*openLabel_);
    ShowPart(*lockedIcon_);
}

void IdleCanvas::AppearInState() {
    ShowPart(*lockedIcon_);
    timeLabel_->Appear();
    ShowPart(*openLabel_);
}

void IdleCanvas::Desappear() {
    timeLabel_->Desappear();
    HidePart(*openLabel_, CurvePrefab::smoothStart);
    HidePart(*lockedIcon_, CurvePrefab::smoothStart);
}

OpenLabels::OpenLabels(Rect& canvas, ChestType infoType, int cost) {
    openLabel = canvas.Add<Label>({"label.open", "b:0.06sh;c:0sh;w:100%;opacity:0;z-index:2;"},
                                  ScreenHeight(0.03f), TextAlign::center);
    // With no price standing at 0.1, the waiting text moves up from 0.06 to 0.09 and the function
    // ends before a cost label is made.
    if (OnlyWaits(infoType)) {
        openLabel->SetTextByID("chest.wait");
        openLabel->SetColorFilling(Rgba(0.9098f, 0.9098f, 0.9098f, 1), Rgba(0.6353f, 0.6353f, 0.6353f, 1));
        openLabel->Bottom(ScreenHeight(0.09f));
        return;
    }
    costLabel = canvas.Add<IconedLabel>({"costLabel", "w:100%;c:0sh;b:0.1sh;z-index:2;"},
                                        Atlas::Get("main")["icon.coin.gold"] * 0.65f, ScreenHeight(0.033f),
                                        TextAlign::center);
    InFrontOfTheChest(*costLabel);
    costLabel->SetIconedText(fmt::format("<icon> {}", cost));
    costLabel->SetColor(SlotCanvasColors::GoldColor);
    openLabel->SetTextByID("chest.open");
    openLabel->SetColor(SlotCanvasColors::GoldColor);
}

// Needs a filled slot, as its chest's type decides whether there is a price. shownCost_ remembers
// the number on the label, so that a refresh can tell whether the text has to be written again.
OpeningCanvas::OpeningCanvas(ChestSlot& slot)
    : slot_(slot), labels_(*this, InfoTypeOf(slot), slot.forsedCost()), shownCost_(slot.forsedCost()) {
    SetName("OpeningCanvas");
    openingTimer_ = Add<ExpireTimer>({"opening timer", "w:100%;h:0.035sh;t:0.018sh;c:0sh;z-index:2"}, true);
    openingTimer_->TextSetting(0.026f, TextAlign::center, TextVAlign::top);
    openingTimer_->onTimerStopping.Subscribe(this, &OpeningCanvas::TimerStopped);
    // The completion time can be moved while the chest is opening, and the countdown has to follow
    // it.
    slot.complitionTimeCorrected.Subscribe(this, &OpeningCanvas::FollowComplitionTime);
    openingAnimRect_ = Add<OpeningAnimRect>({"", "w:96%;h:98%;c:0sh;m:0.001sh;"});
}

void OpeningCanvas::Appear() {
    if (labels_.costLabel) {
        labels_.costLabel->Appear();
    }
    ShowPart(*labels_.openLabel);
    openingTimer_->Appear();
    // The countdown is given the slot's completion time afresh on each appearance, so time spent
    // hidden does not make it late.
    openingTimer_->StartTimer(slot_->ComplitionTime());
    openingAnimRect_->Appear();
    if (labels_.costLabel) {
        // A second appear, as when the hub comes back, keeps one refresh.
        Timer::Cancel(costUpdate_);
        shownCost_ = slot_->forsedCost();
        costUpdate_ = Timer::Repeat(kPriceRefreshSeconds, {this, &OpeningCanvas::UpdateCost},
                                    "Chest slot cost update timer");
    }
}

void OpeningCanvas::Desappear() {
    if (labels_.costLabel) {
        labels_.costLabel->Desappear();
    }
    HidePart(*labels_.openLabel, CurvePrefab::smoothStop);
    openingTimer_->Desappear();
    openingAnimRect_->Desappear();
    // While the canvas is hidden nobody sees the price, and Appear starts a new refresh.
    Timer::Cancel(costUpdate_);
}

// A state change removes the content without calling Desappear first, so the refresh must be
// cancelled here too. Otherwise it would go on calling a canvas that has been removed.
void OpeningCanvas::ClearCanvas() {
    Timer::Cancel(costUpdate_);
    StateCanvas::ClearCanvas();
}

void OpeningCanvas::FollowComplitionTime() {
    // Only a running countdown is moved to the new time. One that has stopped has already asked
    // the slot to finish and is not started again.
    if (!openingTimer_->isTimerStopped()) {
        openingTimer_->StartTimer(slot_->ComplitionTime());
    }
}

void OpeningCanvas::TimerStopped() {
    // Nothing is redrawn here: if the slot's state changes, the tile's observer replaces this
    // canvas along with its content.
    slot_->TryFinishOpen();
}

// Runs only from the repeat timer, which Appear starts only when there is a cost label, so the
// label needs no check here. The text is laid out again only when the price has really changed.
void OpeningCanvas::UpdateCost() {
    const int cost = slot_->forsedCost();
    if (cost != shownCost_) {
        labels_.costLabel->SetIconedText(fmt::format("<icon>{}", cost));
        shownCost_ = cost;
    }
}

ReadyCanvas::ReadyCanvas() {
    SetName("ReadyCanvas");
    readyLabel_ = Add<Label>({"label.ready", "t:0.02sh;w:100%;color:#C0FF7C00;z-index:2;"},
                             ScreenHeight(0.03f), TextAlign::center);
    readyLabel_->SetTextByID("chest.ready");
    openLabel_ = Add<Label>({"label.open", "b:0.06sh;c:0sh;w:100%;color:#C0FF7C00;z-index:2;"},
                            ScreenHeight(0.03f), TextAlign::center);
    openLabel_->SetTextByID("chest.open");
}

void ReadyCanvas::Appear() {
    ShowPart(*readyLabel_);
    ShowPart(*openLabel_);
}

void ReadyCanvas::Desappear() {
    HidePart(*readyLabel_, CurvePrefab::smoothStop);
    HidePart(*openLabel_, CurvePrefab::smoothStop);
}

// The price is read once and kept for the canvas's life. With no timer to stop, this canvas needs
// no ClearCanvas of its own.
BlockedCanvas::BlockedCanvas(ChestSlot& slot) : labels_(*this, InfoTypeOf(slot), slot.forsedCost()) {
    SetName("BlockedCanvas");
}

void BlockedCanvas::Appear() {
    ShowPart(*labels_.openLabel);
    if (labels_.costLabel) {
        labels_.costLabel->Appear();
    }
}

void BlockedCanvas::Desappear() {
    HidePart(*labels_.openLabel, CurvePrefab::smoothStop);
    if (labels_.costLabel) {
        labels_.costLabel->Desappear();
    }
}

// The stripes.

OpeningAnimRect::OpeningAnimRect() {
    SetName("openingAnimRect").Style("color:#25618900;");
    // The texture must repeat, because Update moves it by many times its own height.
    SetTexture(Texture("textures/gui/others/lines", true));
    Render_Mask(RMode_Mask::stensil);
    SetStencilTexture(Texture("textures/gui/others/mask", false));
}

void OpeningAnimRect::Appear() {
    ShowPart(*this);
    animStarted_ = true;
}

void OpeningAnimRect::Desappear() {
    HidePart(*this, CurvePrefab::smoothStart);
    animStarted_ = false;
}

void OpeningAnimRect::Update() {
    TexturedRect::Update();
    // Position and size are right only once the layout has been rebuilt, so the mask waits for
    // that. It is set a single time and does not follow a later move.
    if (!paramsSetted_ && !bNeedRebuild()) {
        SetStencilProjection({v2Position(), v2Size()});
        SetStencilSegments(Vector4(0, 0, 1, 1));
        SetStencilFade(0, 1);
        paramsSetted_ = true;
    }
    if (!animStarted_) {
        return;
    }
    offsetY_ -= kLinesStep;
    // From 1 down to -10 takes about 1375 frames at 0.008 each. The jump back is 11 whole texture
    // heights, so on a repeating texture the stripes run on without a visible break.
    if (offsetY_ <= -10) {
        offsetY_ = 1;
    }
    SetTextureOffsetScale({1, offsetY_, 1, 1});
}

// The ready chest's attention.

ReadyAnimRect::ReadyAnimRect(ReadyRect& canvas, Rect& orienRect, ChestType chestType)
    : canvas_(canvas),
      orienRect_(orienRect),
      chestType_(chestType),
      rotationCurve_{{0, 0, 0, 0}, {0.15f, -3, 0, 0}, {0.35f, 4, 0, 0}, {0.65f, 0, 0, 0}},
      scaleCurve_{{0, 1, 0, 0}, {0.35f, 1.15f, 0, 0}, {0.65f, 1, 0, 0}} {
    SetName("opennedAnimRect").Style("w:0.16sh;h:0.15sh;c:0sh;m:0sh;z-index:8;color:#fff0;");
    SetTexture(Texture("textures/gui/others/opennedLine", false));
    Render_Mask(RMode_Mask::stensil);
    SetTextureOffsetScale({offset_.x, offset_.y, 1, 1});
    glowBorder_ = Make<TexturedRect>(Atlas::Get("main")["main.canvas.chest.opened.glow"]);
    glowBorder_->SetName("glowBorder").Style("w:0.178sh;h:0.316sh;c:0sh;m:0sh;z-index:4;color:#fff0;");
    glowBorder_->SetPixelSizeCorrect(StyleRect(0, 6, 0, 0));
    // The glow is attached to the content and not to this band, so fading the band does not hide
    // it; Desappear fades it separately.
    canvas.Append(*glowBorder_);
}

// The band is cut to the chest's own outline, which the layout places only after the first frame.
void ReadyAnimRect::SetUpStencil() {
    const Vector2 at = v2Position();
    const Vector2 size = v2Size();
    // Each type shifts and resizes the mask to fit its own picture. A random_mechanic band at
    // (100, 200) with a size of 160 by 150 gets the projection (91, 203, 170, 144). Types without
    // a case use the band's own rectangle.
    switch (chestType_) {
        case ChestType::random_mechanic:
            SetStencilProjection({at.x - 9, at.y + 3, size.x + 10, size.y - 6});
            break;
        case ChestType::random_rare:
            SetStencilProjection({at.x - 4.5f, at.y + 5, size.x + 5, size.y - 10});
            break;
        case ChestType::random_regular:
            SetStencilProjection({at.x - 4, at.y + 10, size.x, size.y - 20});
            break;
        default: SetStencilProjection({at, size}); break;
    }
    const AtlasSprite mask =
        Atlas::Get("chests")[fmt::format("chest.icon.small_{}", static_cast<int>(chestType_))];
    SetStencilTexture(mask.texture);
    // The mask is one sprite in an atlas texture, so the stencil is limited to that sprite's part
    // of it.
    SetStencilSegments(mask.uv);
    SetStencilFade(0, 0.1f);
    paramsSetted_ = true;
}

void ReadyAnimRect::Update() {
    TexturedRect::Update();
    if (!paramsSetted_ && !bNeedRebuild()) {
        SetUpStencil();
    }
    if (!animStarted_) {
        return;
    }
    // The band moves along a diagonal. Starting from (0.9, -0.9) at 0.062 a frame, it passes the
    // middle after about 15 frames and reaches the opposite offset after about 30.
    offset_ += Vector2(-kSweepStep, kSweepStep);
    thresholdTime_ += kFixedTimeStep;
    // A sweep starts as the holder leans to 3 or more, near the wobble's peak of 4, which ties the
    // light to the movement. The angle stays above 3 for several frames, and the one-second wait
    // keeps them from restarting the sweep again and again.
    if (thresholdTime_ > 1 && orienRect_ && orienRect_->rotationAngle() >= 3) {
        offset_ = {0.9f, -0.9f};
        thresholdTime_ = 0;
    }
    SetTextureOffsetScale({offset_.x, offset_.y, 1, 1});
}

// The first wobble comes at once and is followed by the pause; later ones pause first. A full
// cycle takes 1.8 + 1.55 = 3.35 seconds. The holder is used without a check, so callers must make
// sure that it still exists.
void ReadyAnimRect::Wobble(bool thenCycle) {
    Rect& holder = *orienRect_;
    if (thenCycle) {
        holder.Animate(kWobbleSeconds, Anim::RotationCustom(rotationCurve_),
                       Anim::ScaleCustom(scaleCurve_, true));
        holder.Animate(kWobblePause, {this, &ReadyAnimRect::CycleReady}, Anim::Delay());
        return;
    }
    holder.Animate(kWobblePause, Anim::Delay());
    holder.Animate(kWobbleSeconds,
                   {this,
                    [this] {
                        // The next cycle starts new animations on this same holder, so it is put
                        // off until after this animation's own completion callback.
                        Application::ExecuteBeforeUpdate({this, &ReadyAnimRect::CycleReady});
                    }},
                   Anim::RotationCustom(rotationCurve_), Anim::ScaleCustom(scaleCurve_, true));
}

void ReadyAnimRect::Appear() {
    ShowPart(*this);
    // Starting below zero makes the first sweep wait at least 1.2 seconds instead of one.
    thresholdTime_ = -0.2f;
    // The hub appears again over a tile that is already cycling.
    if (std::exchange(animStarted_, true)) {
        return;
    }
    if (orienRect_) {
        Wobble(true);
    }
}

// The call may arrive after the band was hidden or removed, or after the holder has gone.
// Returning here without another Wobble is what ends the cycle.
void ReadyAnimRect::CycleReady() {
    if (removed() || !animStarted_ || !orienRect_) {
        return;
    }
    // The pulse of 1.1 seconds fits within the 1.8-second pause, so the glow has died away before
    // the picture moves.
    glowBorder_->Animate(kGlowSeconds, Anim::Opacity(kGlowPulse));
    Wobble(false);
}

void ReadyAnimRect::Desappear() {
    HidePart(*this, CurvePrefab::smoothStop);
    animStarted_ = false;
    // The pulse also drives the opacity, so it is stopped before the fade begins.
    glowBorder_->StopAnimation();
    HidePart(*glowBorder_, CurvePrefab::smoothStop);
    if (orienRect_) {
        orienRect_->StopAnimation();
        // Stopping in mid-wobble can leave the holder enlarged and turned, so it gets back the
        // one-pixel size it was made with and a zero angle.
        orienRect_->Width(Unit(1)).Height(Unit(1));
        orienRect_->SetRotation(0);
    }
}

// The contents.

Ref<Rect> EmptyRect::CreateStateCanvas() {
    return Make<EmptyCanvas>();
}

RectWithBoxIcon::RectWithBoxIcon(ChestType boxType) : boxType(boxType) {
    // The picture hangs from a one-pixel holder at the tile's centre. Scaling, shaking and
    // wobbling act on the holder, while fades act on the picture, so the two kinds of animation do
    // not disturb each other.
    boxIconHolder_ = Add<Rect>({"holder.icon.chest", "size:1px;c:0sh;m:0sh;"});
    boxIcon_ = boxIconHolder_->Add<ChestIcon>({"icon.chest", "c:0sh;m:0sh;opacity:0;"}, boxType, 0.7f);
    boxIcon_->SetName("icon.chest");
    boxIcon_->SetOuter(*this);
}

void RectWithBoxIcon::Appear() {
    InnerRect::Appear();
    boxIcon_->Appear(kFadeSeconds);
}

void RectWithBoxIcon::Desappear() {
    InnerRect::Desappear();
    boxIcon_->Desappear();
}

void RectWithBoxIcon::ArriveLit() {
    for (Element* child = boxIcon_->firstChild(); child; child = child->nextElement()) {
        // Cropping is switched off for the picture's parts, because an arriving picture can be
        // larger than usual: IdleRect starts it at twice its size.
        child->SetOuter(true, nullptr).SetCropMode(CropMode::none);
    }
    boxIcon_->SetColor(kWhite);
    // Takes the same 0.6 seconds as the holder's shrinking or shaking, so the picture is fully
    // visible just as it comes to rest.
    boxIcon_->icon().Animate(kArrivalSeconds, Anim::Opacity(1));
}

IdleRect::IdleRect(ChestSlot& slot) : RectWithBoxIcon(InfoTypeOf(slot)), boxSlot_(slot) {}

Ref<Rect> IdleRect::CreateStateCanvas() {
    return Make<IdleCanvas>(*boxSlot_);
}

void IdleRect::AppearInState() {
    stateCanvas().AppearInState();
    boxIconHolder().Animate(kArrivalSeconds, Anim::Scale(Vector2(2, 2), Vector2(1, 1)));
    ArriveLit();
}

OpeningRect::OpeningRect(ChestSlot& slot) : RectWithBoxIcon(InfoTypeOf(slot)), boxSlot_(slot) {}

Ref<Rect> OpeningRect::CreateStateCanvas() {
    return Make<OpeningCanvas>(*boxSlot_);
}

void OpeningRect::AppearInState() {
    stateCanvas().AppearInState();
    ArriveLit();
}

BlockedRect::BlockedRect(ChestSlot& slot) : RectWithBoxIcon(InfoTypeOf(slot)), boxSlot_(slot) {}

Ref<Rect> BlockedRect::CreateStateCanvas() {
    return Make<BlockedCanvas>(*boxSlot_);
}

void BlockedRect::AppearInState() {
    stateCanvas().AppearInState();
    boxIconHolder().Animate(kArrivalSeconds, Anim::CenterCustom(kBlockedShake));
    ArriveLit();
}

ReadyRect::ReadyRect(ChestType boxType) : RectWithBoxIcon(boxType) {}

void ReadyRect::Created() {
    // The base call comes first and appends the state canvas. The holder handed to the animation
    // already exists, as the constructor of RectWithBoxIcon made it.
    RectWithBoxIcon::Created();
    readyAnimRect_ = Make<ReadyAnimRect>(*this, boxIconHolder(), boxType);
    Append(*readyAnimRect_);
}

Ref<Rect> ReadyRect::CreateStateCanvas() {
    return Make<ReadyCanvas>();
}

void ReadyRect::AppearInState() {
    stateCanvas().Appear();
    boxIcon().icon().Animate(kArrivalSeconds, Anim::Opacity(1));
    // Starts the wobble cycle at once, while the picture is still fading in.
    readyAnimRect_->Appear();
}

void ReadyRect::Appear() {
    RectWithBoxIcon::Appear();
    readyAnimRect_->Appear();
}

void ReadyRect::Desappear() {
    RectWithBoxIcon::Desappear();
    // Needed besides the base call: it ends the wobble cycle, which would otherwise keep running
    // on a hidden tile.
    readyAnimRect_->Desappear();
}

}  // namespace Tavro::UI::Home::ChestsBlock
