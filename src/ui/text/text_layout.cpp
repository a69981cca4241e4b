/*
 * Turns a text with markup into a mesh of one quad for each printed glyph, in a single pass. Run
 * reads a tag or a character at a time: tags change the style, the pen or the embeds, and
 * characters add quads at the pen. Quads are first laid from the line's start; a finished line is
 * shifted for its alignment, and the whole block at the end. Wrapping moves the quads of the
 * current word to the next line after the fact. LayOutText picks the mesh to write to, and rejects
 * a text with too many glyphs.
 */
#include "ui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <utf8/unchecked.h>

#include "core/text.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "ui/text/glyph.h"
#include "ui/text/markup.h"
#include "ui/text/markup_tag.h"

namespace YarroSDK::UI {
namespace {

constexpr std::size_t kMaxQuads = 15000;
constexpr std::size_t kMaxEmbeds = 10;

/// Japanese and Chinese are written without blanks, and may wrap anywhere.
bool IsWordByItself(char32_t character) {
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FAF);
}

/// One pass over one text. The pen counts from where a line starts; only `ToX` knows which edge that is.
class TextLayout {
public:
    // The params are also the outermost span's style, which holds until a tag opens and again once
    // all spans are closed.
    TextLayout(Font& font, TextRenderingParams& params, const TextMesh& textMesh, Engine::MeshData& quads)
        : font_(font), params_(params), embedProcess_(textMesh.embedProcess), quads_(quads) {
        UpdateFontParams(params);
    }

    /// The text is valid UTF-8.
    void Run(std::string_view text) {
        quads_.Clear();
        MakeRoom(text);
        // The map grows with some slack, so typing seldom resizes it, and it never shrinks.
        // Entries past the text's length are left over from earlier texts and mean nothing.
        if (params_.generatePositionMap && params_.charPosition.size() < Utf16Length(text) + 10) {
            params_.charPosition.resize(Utf16Length(text) + 50);
        }
        // Lets one quad more than the limit through, so that LayOutText can tell from the count
        // that the text is too long.
        while (!text.empty() && printed() <= kMaxQuads) {
            std::size_t length = text.starts_with('<') ? ReadTag(text) : 0;
            if (length == 0) {
                const char* next = text.data();
                Type(PrintedCharacter(utf8::unchecked::next(next)));
                length = next - text.data();
            }
            // Comes after the character has moved the pen, so an entry tells where a caret behind
            // that unit stands. The units of tags are recorded too, which keeps the indices equal
            // to offsets in the source text.
            RecordPosition(text.substr(0, length));
            text.remove_prefix(length);
        }
        AlignLine(printed(), totalOffsetX_);
        AlignBlock();
    }

    void FinishEmbeds() {
        for (TextEmbed& embed : embeds_) {
            embed.finalProcessing(embed);
        }
    }

    // Also the index that the next quad will get.
    std::size_t printed() const { return quads_.positions.size() / 4; }

private:
    // The word being printed: where its quads and map entries begin and where the pen stood, which
    // is what Wrap needs to move it.
    struct Word {
        std::size_t firstQuad = 0;
        std::size_t firstUnit = 0;
        float start = 0;
    };

    void Type(char32_t character) {
        switch (character) {
            case U'\r': break;
            case U'\t': Tab(); break;
            case U' ':
                // The word is closed before the blank moves the pen, so `wordEnd_` leaves the
                // blank out and a wrapped line is aligned by its visible width.
                EndWord();
                Advance(font_.GetBestGlyph(U' '));
                break;
            case U'\n':
                EndWord();
                AlignLine(printed(), totalOffsetX_);
                NewlineAndCorretReturn(printed());
                break;
            default: Print(character);
        }
    }

    void Tab() {
        EndWord();
        if (columnIndex_ < params_.columnsOffset.size()) {
            // A tab never moves the pen back, yet uses up its column: with columns at 100 and 200
            // and the pen at 120, the first tab stays at 120 and the second goes to 200.
            totalOffsetX_ = std::max(totalOffsetX_, params_.columnsOffset[columnIndex_++]);
        } else {
            const Glyph* tab = font_.GetBestGlyph(U'\t');
            Advance(tab ? tab : font_.GetBestGlyph(U' '));
        }
    }

    void Print(char32_t character) {
        Glyph* glyph = font_.GetBestGlyph(character);
        // Glyphs enter the atlas on first use. One that is missing or does not fit is left out and
        // takes no width, but its units still get map entries.
        if (!glyph || !(glyph->packetToAtlas || TryPack(*glyph))) {
            return;
        }
        if (IsWordByItself(character)) {
            EndWord();
        }
        if (!word_) {
            word_ = Word{printed(), unit_, totalOffsetX_};
        }
        AddQuad(*glyph);
        Advance(glyph);
        // A word that begins its line stays there even if it is too wide; wrapping it would only
        // leave an empty line behind and not make it fit.
        if (params_.multyline && word_->firstQuad != lineFirstQuad_ && totalOffsetX_ > params_.areaSize.x) {
            Wrap(*word_);
        }
    }

    bool TryPack(Glyph& glyph) {
        try {
            glyph.PackToAtlas();
        } catch (const std::runtime_error& error) {
            Engine::Log::Error(
                fmt::format("font exp {}  {} {}", printed(), quads_.positions.capacity() / 4, error.what()));
        }
        return glyph.packetToAtlas;
    }

    void AddQuad(const Glyph& glyph) {
        // From right to left the glyph lies on the far side of the pen: in an area of 200 with the
        // pen at 30, a glyph 10 wide begins at 160.
        const float x = rightToLeft_ ? ToX(totalOffsetX_) - glyph.addX * charSizeMul_ : totalOffsetX_;
        const float y = currentBaseLine_ + charSizeMul_ * currentTextParams_.lineOffset * params_.lineHeight;
        // Pen and glyph offset are rounded apart, so a glyph of a given size keeps the same
        // whole-pixel distance from its rounded pen all along the line.
        const float left = Snap(x) + Snap(glyph.planeOffset.x * charSizeMul_);
        const float top = Snap(y) + Snap(glyph.planeOffset.y * charSizeMul_);
        const float right = left + glyph.planeSize.x * charSizeMul_;
        const float bottom = top + glyph.planeSize.y * charSizeMul_;
        const Vector2 uvFrom = glyph.uvPosition;
        const Vector2 uvTo = uvFrom + glyph.uvSize;

        const bool gradient = params_.colorFilling == FontColorFilling::verticalGradient;
        const Rgba upper = gradient || params_.colorFilling == FontColorFilling::solid
                               ? currentTextParams_.textColor
                               : kWhite;
        const Rgba lower = gradient ? currentTextParams_.textColor2 : upper;

        const std::size_t first = quads_.positions.size();
        quads_.AddQuadIndices(first);
        // Positions, texture coordinates and colours share one corner order: bottom left, top
        // left, top right, bottom right. A change to one list needs the same change in the others.
        quads_.positions.insert(quads_.positions.end(),
                                {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}});
        quads_.uvs.insert(quads_.uvs.end(), {{uvFrom.x, uvTo.y}, uvFrom, {uvTo.x, uvFrom.y}, uvTo});
        // Glyphs draw white without colours of their own, so a text that is white throughout keeps none.
        if (!quads_.colors.empty() || upper != kWhite || lower != kWhite) {
            Grow(quads_.colors, quads_.positions.capacity());
            // The first coloured glyph fills in white for all before it: as the third glyph it
            // finds 8 vertices and adds 8 white entries. Later on the list already has this size
            // and nothing is added.
            quads_.colors.resize(first, kWhite);
            quads_.colors.insert(quads_.colors.end(), {lower, upper, upper, lower});
        }
    }

    // A text prints at most one quad for each character, so the lists make room once: grown by doubling, they
    // would leave up to half of their memory unused in every label.
    void MakeRoom(std::string_view text) {
        // Counts the bytes that begin a UTF-8 character; those of the form 10xxxxxx continue one.
        // Tags are counted as well, so this is an upper bound.
        const auto characters = static_cast<std::size_t>(
            std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
        const std::size_t quads = std::min(characters, kMaxQuads + 1);
        Grow(quads_.positions, 4 * quads);
        Grow(quads_.uvs, 4 * quads);
        Grow(quads_.indices, 6 * quads);
    }

    /// Room for that many, taken at once; a list that keeps growing still doubles.
    template <class List>
    static void Grow(List& list, std::size_t needed) {
        if (needed > list.capacity()) {
            list.reserve(std::max(needed, 2 * list.capacity()));
        }
    }

    void Advance(const Glyph* glyph) { totalOffsetX_ += glyph ? glyph->addX * charSizeMul_ : 0; }

    void EndWord() {
        // Only the first call after a word sets `wordEnd_`, so several blanks in a row do not
        // stretch the line.
        if (std::exchange(word_, std::nullopt)) {
            wordEnd_ = totalOffsetX_;
        }
    }

    void Wrap(Word& word) {
        // Say the area is 100 wide, the last word ended at 75, and this one began at 80 and has
        // reached 110. Its quads go back by 80 and down a line, the old line is aligned as 75
        // long, and the pen goes on at 30.
        const Vector2 move(Snap(rightToLeft_ ? word.start : -word.start), Snap(baseLineStep_));
        MoveQuads(word.firstQuad, printed(), move);
        // Without a position map `unit_` stays 0 and the loop does not run, so the list may be
        // empty. The current character is not recorded yet; Run does that with the new pen.
        for (std::size_t unit = word.firstUnit; unit < unit_; ++unit) {
            params_.charPosition[unit] += move;
        }
        // Must come before the new line starts, which moves `lineFirstQuad_` on to the wrapped
        // word.
        AlignLine(word.firstQuad, wordEnd_);

        const float widthSoFar = totalOffsetX_ - word.start;
        NewlineAndCorretReturn(word.firstQuad);
        totalOffsetX_ = widthSoFar;
        word.start = wordEnd_ = 0;
    }

    void NewlineAndCorretReturn(std::size_t firstQuad) {
        currentBaseLine_ = Snap(currentBaseLine_ + baseLineStep_);
        lineFirstQuad_ = firstQuad;
        columnIndex_ = 0;
        totalOffsetX_ = 0;
    }

    /// The embeds of a line without glyphs move with the next line that has some.
    void AlignLine(std::size_t endQuad, float length) {
        if (endQuad == lineFirstQuad_) {
            return;
        }
        const TextAlign farEdge = rightToLeft_ ? TextAlign::left : TextAlign::right;
        // The pen starts at the near edge, so only the far edge takes all the spare width. A
        // centred line of 120 in an area of 200 shifts by 40, or by -40 from right to left.
        const float share = params_.align == farEdge ? 1 : params_.align == TextAlign::center ? 0.5f : 0;
        const float shift = Snap((params_.areaSize.x - length) * (rightToLeft_ ? -share : share));
        MoveQuads(lineFirstQuad_, endQuad, {shift, 0});
        for (; alignedEmbeds_ < embeds_.size(); ++alignedEmbeds_) {
            embeds_[alignedEmbeds_].position.x += shift;
        }
    }

    void AlignBlock() {
        if (params_.valign == TextVAlign::top) {
            return;
        }
        // The block ends one line height below the top of the last line, measured in the style
        // current at the end. With a height of 100, a last line at 40 and a line height of 20, 40
        // are spare. A block taller than the area gives a negative shift and moves up.
        const float spare = params_.areaSize.y - (currentBaseLine_ + params_.lineHeight * charSizeMul_);
        const float shift = Snap(params_.valign == TextVAlign::middle ? spare / 2 : spare);
        MoveQuads(0, printed(), {0, shift});
        for (TextEmbed& embed : embeds_) {
            embed.position.y += shift;
        }
    }

    void MoveQuads(std::size_t first, std::size_t end, Vector2 move) {
        for (std::size_t vertex = first * 4; vertex < end * 4; ++vertex) {
            quads_.positions[vertex] += Vector3(move, 0);
        }
    }

    void RecordPosition(std::string_view passed) {
        // A character outside the basic plane takes two units, and both get the same position.
        for (std::size_t left = params_.generatePositionMap ? Utf16Length(passed) : 0; left > 0; --left) {
            params_.charPosition[unit_++] = {ToX(totalOffsetX_), currentBaseLine_};
        }
    }

    /// The length of the tag that the text begins with, or zero if it is to be printed.
    std::size_t ReadTag(std::string_view text) {
        // Whatever character follows "</" is swallowed with it, usually the ">". With no span open
        // the tag changes nothing but is still not printed.
        if (text.starts_with("</")) {
            CloseSpan();
            const char* next = text.data() + 2;
            if (text.size() > 2) {
                utf8::unchecked::next(next);
            }
            return next - text.data();
        }
        // The search starts at index 3, so a body has at least one character and "<*>" does not
        // end at its own ">".
        const std::size_t end = text.starts_with("<*") ? text.find('>', 3) : std::string_view::npos;
        if (end == std::string_view::npos) {
            return 0;
        }
        try {
            OpenSpan(text.substr(2, end - 2));
            return end + 1;
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("Tags parce error {}", error.what()));
            // Zero makes Run print the "<" and read on behind it, so the broken tag shows up in
            // the label as plain text.
            return 0;
        }
    }

    void OpenSpan(std::string_view body) {
        // Starts from the enclosing style, so whatever the tag does not name is inherited. As the
        // copy is applied only after the loop, an item that throws leaves the current style and
        // the stack as they were.
        SpanStyle style = currentTextParams_;
        for (const TagItem& item : SplitTag(body)) {
            if (item.letter == U'e') {
                Embed(item.value);
            } else if (item.letter != U'x') {
                item.ApplyTo(style);
            } else if (const std::optional<float> x = item.Number("Invalid text xOffset format '")) {
                // The value counts from the left but the pen from the line's start. In a
                // right-to-left area of 200, an x of 50 pixels puts the pen at 150.
                totalOffsetX_ = ToX(*ScreenHeight(*x).ToPixels());
            }
        }
        textParamsStak_.push_back(currentTextParams_);
        UpdateFontParams(style);
    }

    void CloseSpan() {
        if (!textParamsStak_.empty()) {
            UpdateFontParams(textParamsStak_.back());
            textParamsStak_.pop_back();
        }
    }

    void Embed(std::string_view name) {
        if (!embedProcess_) {
            // Both exceptions end in ReadTag, which logs them and has the tag printed.
            throw std::runtime_error("Embed processing undefined");
        }
        if (embeds_.size() == kMaxEmbeds) {
            throw std::runtime_error("too many embeds");
        }
        TextEmbed embed{.name = std::string(name), .position = {ToX(totalOffsetX_), currentBaseLine_}};
        embedProcess_(embed);
        if (!rightToLeft_ || embed.width.type == SUnit::pixel) {
            totalOffsetX_ += embed.width.ToPixels().value_or(0);
        }
        embeds_.push_back(std::move(embed));
    }

    void UpdateFontParams(const SpanStyle& style) {
        currentTextParams_ = style;
        // A size that cannot be converted to pixels is taken as a plain number.
        charSizeMul_ = style.charSize.ToPixels().value_or(style.charSize.value);
        baseLineStep_ = params_.lineHeight * charSizeMul_;
        if (params_.pixelSnap) {
            // Rounded up, so that snapped lines never stand closer than their height: 18.3 becomes
            // 19. A line break uses the step of the style current at that moment, not of the
            // largest glyph in the line.
            baseLineStep_ = std::ceil(baseLineStep_);
        }
    }

    float Snap(float value) const { return params_.pixelSnap ? std::nearbyint(value) : value; }
    /// It is its own inverse.
    float ToX(float pen) const { return rightToLeft_ ? params_.areaSize.x - pen : pen; }

    Font& font_;
    TextRenderingParams& params_;
    const Handler<TextEmbed&>& embedProcess_;
    Engine::MeshData& quads_;
    const bool rightToLeft_ = Font::GetTextDirection() == TextDirection::rightToLeft;

    SpanStyle currentTextParams_;
    /// The spans that enclose the current one.
    std::vector<SpanStyle> textParamsStak_;
    /// Pixels to a font unit.
    float charSizeMul_ = 0;
    float baseLineStep_ = 0;

    /// The pen.
    float totalOffsetX_ = 0;
    /// The top of the line.
    float currentBaseLine_ = 0;
    std::size_t lineFirstQuad_ = 0;
    // The column that the next tab goes to; each line starts over at the first.
    std::size_t columnIndex_ = 0;
    std::optional<Word> word_;
    /// Where the last whole word ended.
    float wordEnd_ = 0;
    /// How much of the position map is written.
    std::size_t unit_ = 0;

    std::vector<TextEmbed> embeds_;
    // The first embed whose line is not aligned yet, so that none is shifted sideways twice.
    std::size_t alignedEmbeds_ = 0;
};

}  // namespace

void LayOutText(Font& font, std::string_view text, TextRenderingParams& params, const TextMesh& textMesh) {
    // Run decodes without checks, so a broken text is first decoded and encoded again, and the
    // valid result is laid out instead.
    if (!IsValidUtf8(text)) {
        return LayOutText(font, EncodeUtf8(DecodeUtf8(text)), params, textMesh);
    }

    // A text that may prove too long is laid out aside, so that the mesh can stay as it was.
    Engine::MeshData aside;
    // A quad needs at least one byte of text, so a shorter text cannot reach the limit and may be
    // written straight into the mesh.
    const bool mayOverflow = text.size() >= kMaxQuads;
    TextLayout layout(font, params, textMesh, mayOverflow ? aside : textMesh.mesh->Edit());
    layout.Run(text);
    if (layout.printed() >= kMaxQuads) {
        Engine::Log::Debug("more then 60 000");
    } else if (mayOverflow) {
        // The layout still refers to `aside`, so `printed()` no longer holds the count after this
        // move. FinishEmbeds reads only the embeds.
        textMesh.mesh->Edit() = std::move(aside);
    }
    layout.FinishEmbeds();
    // Extents are half the size of the bounds. For a rejected text this is the size of the mesh
    // that was kept.
    params.calculatedSize = textMesh.mesh->bounds().extents * 2.0f;
}

}  // namespace YarroSDK::UI
