/*
 * Builds the promotion's screen in layers: the screen holds a progress block and a chest banner,
 * and the block holds the bar. The constructors lay the parts out, and Appear and Desappear pass
 * down through the layers to fade them in and out. The count of bought chests comes in through an
 * observer bound in Created; BoughtCountChanged hands it to the banner and, while the premium car
 * is not owned, to the bar. Remove unbinds that observer again.
 */
#include "screens/promo/promo_screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "game/player/promo.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/iconed_label.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::Promo {
namespace {

constexpr Rgba kBarBorder{0.4078f, 0.8078f, 0.9725f, 1};
constexpr Rgba kBarBack{0, 0.051f, 0.1333f, 1};
constexpr Rgba kFillTop{0.9843f, 1, 0.6431f, 1};
constexpr Rgba kFillBottom{1, 0.9882f, 0, 1};
constexpr Rgba kYellow{1, 1, 0, 1};
constexpr float kBarHeight = 0.034f;
/// The share of the bar that one chest fills: the bar shows the chests opened, as the banner counts them.
constexpr float kPercentPerChest = 20;
constexpr float kBuyBackOpacity = 0.5f;
// Smaller than the title, so that the four amounts stand apart in every language.
constexpr float kContentTextSize = 0.052f;

// The opacity counts only on the way in; a fade out ends at 0 whatever is passed. Any running
// animation is stopped first, so a fade out that interrupts a fade in takes over from it.
void Fade(Element& element, float opacity, bool in) {
    element.StopAnimation().Animate(kFadeSeconds, in ? CurvePrefab::smoothStop : CurvePrefab::smoothStart,
                                    Anim::Opacity(in ? opacity : 0));
}

// Gives the four amounts one text size and alignment, and leaves colour filling to the caller. The
// returned reference is kept by the banner, which needs it to fade the label later.
Ref<IconedLabel> AddContent(Element& parent, std::string_view name, std::string_view style,
                            std::string_view icon, float iconScale, std::string_view text) {
    const auto label = parent.Add<IconedLabel>({name, style}, Atlas::Get("main")[icon] * iconScale,
                                               ScreenHeight(kContentTextSize), TextAlign::left);
    label->SetIconedText(text);
    return label;
}

}  // namespace

ChestProgress::ChestProgress()
    : SimpleItemCanvas(ChestProgressBlock::progressWidth, kBarHeight, kBarBorder, kBarBack) {
    SetName("ChestProgress");
    backPanel().Style("pc:0.003#sh;");
    barHolder_ = Add<Rect>({"barHolder", "l:0sh;m:0sh;w:100%;h:100%;pc:0.003#sh;z-index:2;"});
    // The fill is as wide as the whole bar, 0.82sh, and stays so: progress resizes only the holder
    // round it. The gradient and the picture are therefore not squeezed at low progress.
    progressBar_ = barHolder_->Add<TexturedRect>({"progressBar", "l:0sh;m:0sh;w:0.82sh;h:100%;opacity:0;"});
    progressBar_->VertexPaint(kFillTop, kFillTop, kFillBottom, kFillBottom);
}

void ChestProgress::SetProgress(float percent) {
    barHolder_->Width(Percent(percent));
}

// Adds lines to those already there and does not replace them, so one call per set of marks is
// enough. The lines start unseen, and Appear brings them in with the fill.
void ChestProgress::SetPoints(std::span<const float> points) {
    for (const float point : points) {
        const auto line =
            Add<TexturedRect>({fmt::format("pointLine {}%", point),
                               "w:0.003sh;h:100%;m:0sh;pc:0.003,0,0.003,0#sh;z-index:4;opacity:0;"});
        line->SetColor(WithAlpha(kBarBorder, 0));
        // The left edge is placed half a percent before the mark: the line for 20 starts at 19.5%.
        // Half a percent of the 0.82sh bar is about 0.004sh, a little more than the line's own
        // width of 0.003sh, so the line ends just short of its mark.
        line->Left(Percent(point - 0.5f));
        pointLine_.push_back(line);
    }
}

void ChestProgress::Appear() {
    SimpleItemCanvas::Appear();
    Fade(*progressBar_, 1, true);
    for (const auto& line : pointLine_) {
        Fade(*line, 1, true);
    }
}

void ChestProgress::Desappear() {
    SimpleItemCanvas::Desappear();
    Fade(*progressBar_, 1, false);
    for (const auto& line : pointLine_) {
        Fade(*line, 1, false);
    }
}

ChestProgressBlock::ChestProgressBlock(int maxChestCount, std::span<const float> points)
    : maxChestCount_(maxChestCount) {
    Style("w:1.5sh;h:0.12sh;").SetName("ChestProgressBlock");
    // The bar has to exist before SetPoints runs, since that hands it the marks before adding the
    // labels.
    progress_ = Add<ChestProgress>({"ChestProgress", "t:0.065sh;c:0sh;"});
    SetPoints(points);
}

void ChestProgressBlock::SetPoints(std::span<const float> points) {
    progress_->SetPoints(points);
    const auto addLabel = [this](float point, float centre) {
        const auto label = Add<Label>({fmt::format("pointLabel {}%", point), "t:0.02sh;w:100%;opacity:0;"},
                                      ScreenHeight(0.036f), TextAlign::center);
        label->Center(ScreenHeight(centre));
        label->SetText(fmt::format("{}%", point));
        pointLabel_.push_back(label);
    };
    for (const float point : points) {
        // Turns a percentage into an offset from the block's middle, where the bar is centred too.
        // For 20 this gives 0.164 - 0.41 = -0.246sh, and for 60 it gives 0.492 - 0.41 = 0.082sh.
        addLabel(point, point * progressWidth / 100 - progressWidth / 2);
    }
    // The end of the bar gets a label, half a bar width right of the middle, but no line, as 100
    // is not among the points given to the bar.
    addLabel(100, progressWidth / 2);
}

void ChestProgressBlock::SetBoughtCount(int bought) {
    const float full = kPercentPerChest * static_cast<float>(maxChestCount_);
    const float percent = static_cast<float>(bought) * kPercentPerChest;
    // Three chests give 60%. The upper bound is the share of all chests or the whole bar,
    // whichever is less: with a maximum of five, a count of seven would give 140 and is held at
    // 100, while a maximum of four would stop at 80. A negative count shows as 0.
    progress_->SetProgress(std::clamp(percent, 0.0f, std::min(full, 100.0f)));
}

void ChestProgressBlock::Appear() {
    progress_->Appear();
    for (const auto& label : pointLabel_) {
        Fade(*label, 1, true);
    }
}

void ChestProgressBlock::Desappear() {
    progress_->Desappear();
    for (const auto& label : pointLabel_) {
        Fade(*label, 1, false);
    }
}

PromoBanner::PromoBanner(int maxChestCount)
    : TexturedRect(Atlas::Get("shop")["promoBanner.big"]), maxChestCount_(maxChestCount) {
    SetName("NewYearBanner");
    SetOpacity(0);
    buyButtonBack_ = Add<Panel>({"buyButtonBack", "w:0.465sh;h:0.193sh;b:0.02sh;r:0.04sh;"},
                                ScreenHeight(0.013f), Atlas::Get("main")["canvas.large"], 14);
    buyButtonBack_->SetColor(Rgba(0, 0, 0, 0));
    // The count is a child of the dark panel, so hiding the panel in SetBoughtCount takes the text
    // with it.
    openCountLabel_ = buyButtonBack_->Add<Label>({"openCountLabel", "t:0.004sh;c:0sh;w:100%;color:#0f00;"},
                                                 ScreenHeight(0.045f), TextAlign::center);
    openCountLabel_->SetColorFilling(kWhite);
    openCountLabel_->SetText(
        Localization::GetFormatetString("promo.chest.banner.opencount", 0, maxChestCount_));
    gold_ = AddContent(*this, "gold", "b:0.085sh;l:0.1sh;w:100%;color:#fff0;", "icon.coin.gold.large", 0.6f,
                       "<icon>180-200");
    gold_->SetColorFilling(kWhite, kYellow);
    cardCommon_ = AddContent(*this, "cardCommon", "b:0.085sh;l:0.333sh;w:100%;color:#fff0;",
                             "icon.cards.common", 0.75f, "<icon>45-60");
    cardCommon_->SetColorFilling(kWhite, Rgba(0.63f, 0.63f, 0.63f, 1));
    cardRare_ = AddContent(*this, "cardRare", "b:0.085sh;l:0.53sh;w:100%;color:#fff0;", "icon.cards.rare",
                           0.75f, "<icon>25-35");
    cardRare_->SetColorFilling(kWhite, kYellow);
    cardLegenary_ = AddContent(*this, "cardLegenary", "b:0.085sh;l:0.723sh;w:100%;color:#CB6CE500;",
                               "icon.cards.legendary", 0.75f, "<icon>3-7");
}

// A count can still arrive after the banner was removed, and is then ignored. At the maximum the
// panel is hidden and the text left as it was: with five chests, a count of 4 is written out, and
// 5 hides the panel.
void PromoBanner::SetBoughtCount(int bought) {
    if (removed()) {
        return;
    }
    if (bought >= maxChestCount_) {
        buyButtonBack_->Hide();
        return;
    }
    openCountLabel_->SetText(
        Localization::GetFormatetString("promo.chest.banner.opencount", bought, maxChestCount_));
}

void PromoBanner::Appear() {
    Fade(*this, 1, true);
    // The panel stops at half opacity so that the picture shows through behind the count, while
    // the text on it gets a fade of its own to full.
    Fade(*buyButtonBack_, kBuyBackOpacity, true);
    Fade(*openCountLabel_, 1, true);
    for (IconedLabel* label : {gold_.get(), cardCommon_.get(), cardRare_.get(), cardLegenary_.get()}) {
        label->Appear();
    }
}

void PromoBanner::Desappear() {
    Fade(*this, 1, false);
    Fade(*buyButtonBack_, 1, false);
    Fade(*openCountLabel_, 1, false);
    for (IconedLabel* label : {gold_.get(), cardCommon_.get(), cardRare_.get(), cardLegenary_.get()}) {
        label->Desappear();
    }
}

Febrary22Promo::Febrary22Promo()
    : CanvasScreen("Feb22Promo", {.showBottomGradient = true, .topOffset = true}),
      actionData_(Player().Promo->Action()) {
    if (PlayerCarData* car = Player().Cars->GetCar(CarPrefabID::newPremCar)) {
        PremCarData_ = *car;
    }
    TexturedRect& back = backCanvas();
    title_ = back.Add<Label>({"title", "m:-0.435sh;c:0sh;w:100%;color:#C5C5C500;"}, ScreenHeight(0.065f),
                             TextAlign::center);
    title_->SetColorFilling(kWhite, kYellow);
    title_->SDF_SetThreshold(0.15f, 0.52f);
    title_->SDF_Effect_Stroke(kBlack, 0.2f, 0.6f);
    title_->SetTextByID("promo.chest.title");
    progressDesc_ = back.Add<Label>({"progressDesc", "m:-0.267sh;c:0sh;w:100%;opacity:0;"},
                                    ScreenHeight(0.034f), TextAlign::center);
    progressDesc_->SetColorFilling(kWhite);
    progressDesc_->SetTextByID("promo.chest.progress.desc");
    description1_ = back.Add<Label>({"description1", "m:0.299sh;c:0sh;w:100%;color:#C5C5C500;"},
                                    ScreenHeight(0.0312f), TextAlign::center);
    description1_->SetColorFilling(kWhite);
    description1_->SetTextByID("promo.chest.desc1");
    description2_ = back.Add<Label>({"description2", "m:0.34sh;c:0sh;w:100%;color:#C5C5C500;"},
                                    ScreenHeight(0.0312f), TextAlign::center);
    description2_->SetTextByID("promo.chest.desc2");
    // The block and the banner get the same maximum, so the bar is full at the very count at which
    // the banner hides its counter: five chests at 20% each.
    chestProgress_ = back.Add<ChestProgressBlock>({"ChestProgressBlock", "m:-0.315sh;c:0sh;"}, kMaxChestCount,
                                                  kProgressPoints);
    newYearBanner_ = back.Add<PromoBanner>({"NewYearBanner", "c:0sh;m:0.038sh;"}, kMaxChestCount);
}

void Febrary22Promo::Created() {
    CanvasScreen::Created();
    // There may be no action, or one for another promotion; its count is then not followed, and
    // the banner keeps the 0 it was built with. The widgets that the observer uses were made in
    // the constructor, so they exist before it can be called.
    if (actionData_ && actionData_->Id == PromoID::Febrary22) {
        actionData_->BoughtCount.BindObserver(this, &Febrary22Promo::BoughtCountChanged);
    }
}

bool Febrary22Promo::PremiumCarOwned() const {
    return PremCarData_ && PremCarData_->opened;
}

void Febrary22Promo::BoughtCountChanged(int bought) {
    newYearBanner_->SetBoughtCount(bought);
    if (!PremiumCarOwned()) {
        chestProgress_->SetBoughtCount(bought);
        return;
    }
    progressDesc_->Hide();
    chestProgress_->Hide();
    title_->Middle(ScreenHeight(-0.39f));
    newYearBanner_->Middle(ScreenHeight(-0.02f));
}

void Febrary22Promo::Appear() {
    CanvasScreen::Appear();
    for (Label* label : {title_.get(), progressDesc_.get(), description1_.get(), description2_.get()}) {
        Fade(*label, 1, true);
    }
    chestProgress_->Appear();
    newYearBanner_->Appear();
}

void Febrary22Promo::Desappear() {
    CanvasScreen::Desappear();
    for (Label* label : {title_.get(), progressDesc_.get(), description1_.get(), description2_.get()}) {
        Fade(*label, 1, false);
    }
    chestProgress_->Desappear();
    newYearBanner_->Desappear();
}

void Febrary22Promo::Remove() {
    CanvasScreen::Remove();
    if (actionData_) {
        // The observer was bound with this screen's pointer, so it has to be unbound here;
        // otherwise a later change of the count would call a screen that is gone.
        actionData_->BoughtCount.RemoveObserver(this, &Febrary22Promo::BoughtCountChanged);
    }
}

}  // namespace Tavro::UI::Promo
