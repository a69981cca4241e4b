/*
 * Builds one clan's block and fades it in and out. The constructor lays out the children, with the
 * sprite parts and labels tinted white at zero alpha, so they take up their place but stay unseen.
 * `ShowBlock`, `Appear` and `Desappear` then walk the same list of tinted parts and hand the two
 * flat plates and the rating label to their own methods. The emblem is the one part that may be
 * missing.
 */
#include "screens/clans/clan_info_block.h"

#include <string>

#include "game_ui/fades.h"
#include "game_ui/widgets/backgrounds.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/iconed_label.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kBackColor{0.0314f, 0.2235f, 0.2863f, 1};
constexpr float kRatingSize = 0.036f;
constexpr float kRatingPlateWidth = 0.125f;
/// The rating keeps a margin to each side of its plate. What is drawn, icon included, is wider than the
/// label measures by about the icon's width, so that is left free too.
constexpr float kRatingIconWidth = 0.029f;
// In screen heights this is 0.125 - 0.012 - 0.029 = 0.084: the widest that the rating's label may
// measure before `FitOnOneLine` has to act.
constexpr float kRatingRoom = kRatingPlateWidth - 2 * 0.006f - kRatingIconWidth;

}  // namespace

ClanInfoBlock::ClanInfoBlock(std::uint64_t /*id*/, std::string_view name, int rating, int members_count,
                             int emblem_id)
    : Panel(ScreenHeight(0.0074f)) {
    const Atlas& main = Atlas::Get("main");
    SetSprite(main["clan.info.back"], Unit(8));
    SetName("ClanInfoBlock");
    Style("width:0.59sh;height:0.082sh;color:#fff0;");
    clanName_ = Add<Label>({"clanName", "top:0.003sh;left:0.08sh;width:0.5sh;color:#fff0;"},
                           ScreenHeight(0.035f), TextAlign::left, TextVAlign::top);
    clanName_->SetText(LiteralText(name));
    memdersLabel_ = Add<Label>({"memdersLabel", "top:0.007sh;center:0.108sh;width:0.5sh;color:#fff0;"},
                               ScreenHeight(0.023f), TextAlign::center, TextVAlign::top);
    memdersLabel_->SetTextByID("clan.recomend.members.label");
    memdersCount_ =
        Add<Label>({"memdersCount", "top:0.039sh;center:0.108sh;width:0.5sh;z-index:3;color:#fff0;"},
                   ScreenHeight(0.027f), TextAlign::center, TextVAlign::top);
    // The limit is written out here and equals `ClanInfoWindow::kMaxMembers`, so the two have to
    // change together.
    memdersCount_->SetText(std::to_string(members_count) + "/50");
    emblemBack_ =
        Add<Panel>({"emblemBack", "top:0.009sh;left:0.009sh;width:0.058sh;height:0.066sh;color:#fff0;"},
                   ScreenHeight(0.0065f), main["clan.info.emblem.back"], Unit(7));
    // Lies behind the count: the block is 0.59 wide, so the plate spans 0.363 to 0.444 and its
    // middle, 0.4035, is where the count's `center:0.108sh` falls. The count's z-index keeps it
    // above this plate, which is added later.
    MembersCountBack_ =
        Add<SimpleCanvas>({"MembersCountBack", "bottom:0.008sh;right:0.146sh;"}, 0.081f, 0.037f, kBackColor);
    ratingBack_ =
        Add<SimpleCanvas>({"ratingBack", "top:0.01sh;right:0.008sh;"}, kRatingPlateWidth, 0.064f, kBackColor);
    ratingLabel_ = ratingBack_->Add<IconedLabel>(
        {"ratingLabel", "top:0.01sh;center:0sh;width:0.5sh;color:#fff0;"}, main["rating.icon"],
        ScreenHeight(kRatingSize), TextAlign::center, TextVAlign::top);
    ratingLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    ratingLabel_->SDF_SetThreshold(0.1f, 0.52f);
    ratingLabel_->SetIconedText("<icon> " + std::to_string(rating));
    FitOnOneLine(*ratingLabel_, kRatingSize, kRatingRoom, true);
    const std::string emblem = "clan.emblem." + std::to_string(emblem_id);
    // An id of 7 looks for "clan.emblem.7". An id without a sprite leaves `emblem_` null and the
    // emblem's back plate empty, which is why the loops below test each part.
    if (main.ContainsSprite(emblem)) {
        emblem_ =
            emblemBack_->Add<TexturedRect>({"emblem", "center:0sh;middle:0sh;color:#fff0;"}, main[emblem]);
        emblem_->Width(ScreenHeight(0.041184f)).Height(ScreenHeight(0.04914f));
    }
}

void ClanInfoBlock::ShowBlock() {
    // `Appear` and `Desappear` repeat this list. A new child that starts transparent has to go
    // into all three, or it stays unseen in one case or stays behind in another.
    for (Element* part :
         std::initializer_list<Element*>{this, emblemBack_.get(), clanName_.get(), memdersLabel_.get(),
                                         memdersCount_.get(), emblem_.get()}) {
        if (part) {
            part->SetColor(kWhite);
        }
    }
    MembersCountBack_->ShowBlock();
    ratingBack_->ShowBlock();
    ratingLabel_->Show(0);
}

void ClanInfoBlock::Appear() {
    for (Element* part :
         std::initializer_list<Element*>{this, emblemBack_.get(), clanName_.get(), memdersLabel_.get(),
                                         memdersCount_.get(), emblem_.get()}) {
        if (part) {
            TintIn(*part);
        }
    }
    MembersCountBack_->Appear();
    ratingBack_->Appear();
    ratingLabel_->Appear();
}

void ClanInfoBlock::Desappear() {
    for (Element* part :
         std::initializer_list<Element*>{this, emblemBack_.get(), clanName_.get(), memdersLabel_.get(),
                                         memdersCount_.get(), emblem_.get()}) {
        if (part) {
            TintOut(*part);
        }
    }
    MembersCountBack_->Desappear();
    ratingBack_->Desappear();
    ratingLabel_->Desappear();
}

}  // namespace Tavro::UI
