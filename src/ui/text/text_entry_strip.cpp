/*
 * Draws the open text entry as a strip over the GUI and sends clicks back to it as confirm or
 * cancel. Follow creates and removes the one strip, which `shown` holds weakly because the GUI's
 * tree owns it. The entry keeps the text and the caret; on each Update the strip copies them into
 * a label and a blinking rectangle.
 */
#include "ui/text/text_entry_strip.h"

#include <algorithm>

#include "core/text.h"
#include "engine/input/text_entry.h"
#include "engine/time.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/text/text_area.h"

namespace YarroSDK::UI {
namespace {

using Engine::TextEntry;

constexpr float kCaretWidth = 2;

Weak<TextEntryStrip> shown;

void Shade(TexturedRect& rect, Rgba top, Rgba bottom) {
    rect.VertexPaint(top, top, bottom, bottom);
}

}  // namespace

void TextEntryStrip::Follow(GUI& gui) {
    const Ref<TextEntry> entry = TextEntry::active();
    // A strip goes when its entry has closed, another has opened or the GUI has changed. The next
    // test can then put a new strip up in the same call.
    if (shown.inPlay() && (shown->entry_ != entry || shown->parentNode() != &gui.rootNode())) {
        shown->Remove();
    }
    if (entry && !shown.inPlay()) {
        shown = gui.rootNode().Add<TextEntryStrip>({"textEntry", "size:100%;z-index:5000;"}, entry);
    }
}

TextEntryStrip::TextEntryStrip(Ref<TextEntry> entry) : entry_(std::move(entry)) {
    Shade(*this, WithAlpha(kBlack, 0.2f), WithAlpha(kBlack, 0.7f));
    OnTap({entry_, &TextEntry::Cancel});

    const auto bar = Add<TexturedRect>({"bar", "w:100%;h:0.15sh;b:0sh;"});
    Shade(*bar, HexColor(0x0A4257), HexColor(0x002433));
    // The bar is a child of the element whose tap cancels, so without this a click on the field
    // would close the entry.
    bar->OnTap({this, [](Element&, Event& event) { event.StopPropagation(); }});
    bar->Add<TexturedRect>({"edge", "w:100%;h:0.003sh;color:#9CE2FFb0;"});

    const auto row = bar->Add<Rect>({"row", "w:1.6sh;h:0.086sh;c:0sh;m:0sh;"});
    const auto field = row->Add<TexturedRect>({"field", "w:1.22sh;h:100%;"});
    Shade(*field, HexColor(0x000D14), HexColor(0x001A26));
    field->Add<TexturedRect>({"underline", "w:100%;h:0.003sh;b:0sh;color:#82E0F8;"});
    view_ = field->Add<Rect>({"view", "w:1.18sh;h:100%;c:0sh;"});
    line_ = view_->Add<Label>({"line", "size:100%;"}, Font::Get("Roboto"), ScreenHeight(0.045f),
                              TextAlign::left, TextVAlign::middle);
    line_->SetMultyline(false).EnablePositionMap().SetCropMode(CropMode::onlyVisual);
    caret_ = view_->Add<TexturedRect>({"caret", "h:0.052sh;m:0sh;color:#9CE2FF;z-index:2;"});
    caret_->Width(kCaretWidth);

    // The right offset of 0.16 leaves room for the Esc key, 0.14 wide, and a gap of 0.02.
    AddKey(*row, {"Enter", "w:0.19sh;h:100%;r:0.16sh;"}, HexColor(0x83C550), {entry_, &TextEntry::Confirm});
    AddKey(*row, {"Esc", "w:0.14sh;h:100%;r:0sh;"}, HexColor(0x3F7AA8), {entry_, &TextEntry::Cancel});
}

// The placement's name is also the caption, so renaming the element changes what the key says.
void TextEntryStrip::AddKey(Element& bar, Placement placement, Rgba color, EventHandler onPressed) {
    const auto key = bar.Add<TexturedRect>(placement);
    Shade(*key, color, WithAlpha(color * 0.6f, 1));
    key->OnTap(std::move(onPressed));
    key->Add<TexturedRect>({"gleam", "w:100%;h:0.003sh;color:#fff6;"});
    key->Add<TexturedRect>({"foot", "w:100%;h:0.006sh;b:0sh;color:#0005;"});
    key->Add<Label>({"caption", "size:100%;m:-0.002sh;"}, ScreenHeight(0.04f), TextAlign::center,
                    TextVAlign::middle)
        ->SetText(placement.name)
        .SDF_Effect_Stroke(WithAlpha(kBlack, 0.35f), 0.1f, 0.8f);
}

void TextEntryStrip::Update() {
    // Both sides are in literal form; compared with the raw text, a text with "<" would differ in
    // every frame and be set again.
    if (const std::string text = LiteralText(entry_->text()); text != line_->text()) {
        line_->SetText(text);
    }
    Element::Update();
    // Must follow the setting of the text, since it looks the caret up in the label's position
    // map, where `at` throws for an index beyond the end.
    PlaceCaret();
    caret_->SetVisible(entry_->status() == TextEntry::Status::visible &&
                       CaretShows(Engine::Time::realtimeSinceStartup() - caretPlacedAt_));
}

void TextEntryStrip::PlaceCaret() {
    // The entry's caret counts UTF-8 bytes and the map 16-bit units: behind "é" the caret is 2,
    // one unit precedes it, and entry 0 is read.
    const std::size_t unitsBefore = Utf16Length(std::string_view(entry_->text()).substr(0, entry_->caret()));
    const float left = unitsBefore > 0 ? line_->fontParams().charPosition.at(unitsBefore - 1).x : 0;
    // Only a caret that moved restarts the blinking; doing so in every frame would keep it lit.
    if (caret_->left() != Unit(left)) {
        caret_->Left(left);
        caretPlacedAt_ = Engine::Time::realtimeSinceStartup();
        // Leaves two caret widths at the right edge: at a view width of 280, a caret at 300
        // scrolls to 24. A line that fits does not scroll.
        view_->SetScrollX(std::max(0.0f, left + 2 * kCaretWidth - view_->v2Size().x));
    }
}

}  // namespace YarroSDK::UI
