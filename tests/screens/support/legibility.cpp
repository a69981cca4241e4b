#include "tests/screens/support/legibility.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "game_ui/windows/window.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

constexpr float kTextContrast = 4.5f;
constexpr float kTitleContrast = 3.0f;
/// In screen heights.
constexpr float kTitleSize = 0.05f;
/// A label this faint while it or what holds it is animated is on its way in or out, not read. One that rests
/// so faint is read as it is.
constexpr float kShownAlpha = 0.6f;
/// A pixel whose colour changes by more than this, of 1 in the brightest channel, when the text is taken away
/// belongs to its glyphs; the glyphs' cores, whose colour is the fill's, are those that change by at least
/// this share of the most. A text so faint that it hardly changes what lies beneath it is the least legible
/// of all, so it is still found by its faint ink.
constexpr float kFaintInk = 0.04f;
constexpr float kEdgeShare = 0.5f;
constexpr float kCoreShare = 0.7f;
/// Depths closer than this are one layer: z-indexes are tenths of a unit apart.
constexpr float kSameDepth = 0.01f;
/// Scales closer to 1 than this draw a label where the layout placed it.
constexpr float kSameScale = 1e-3f;
/// A label of which less than this share of its width or height lies within its clip, or a text of which less
/// than this share of its glyphs' width or height lies on the screen, is cut away, as at the end of a
/// scrolled strip: nobody reads what is left of it.
constexpr float kLeastShown = 0.5f;
/// Fewer ink pixels than this: a text cut away or too small to judge.
constexpr int kLeastInk = 12;
/// An element at least this opaque, drawn over a text, may hide it; the frames tell whether it does. A text
/// of which such elements leave less than this share of its ink to be seen is hidden by them.
constexpr float kCoverAlpha = 0.5f;
constexpr float kLeastUncovered = 0.5f;
/// See `GroundDistance`: in pixels, and as a share of the text's size. The ring of ground is this wide.
constexpr float kLeastGroundDistance = 2.0f;
constexpr float kGroundDistanceShare = 0.08f;
constexpr float kRingWidth = 1.5f;
/// A window's layer at least this dark puts what lies beneath it out of play: nobody reads it.
constexpr float kDimmingAlpha = 0.1f;
/// A shop tile that was taken or sold out raises its shadow to this depth, over its content, beneath its
/// stamp.
constexpr int kTakenShadow = 40;
/// The colour of a label's stroke or shadow.
constexpr std::string_view kEffectColor = "_effect_Color";

struct Shown {
    UI::Label* label;
    bool title;
    /// The text's size, in pixels.
    float size;
};

bool Inside(float x, float y, const UI::StyleRect& rect) {
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

void CollectDimming(UI::Element& element, const DimmingOf& otherDimming, std::vector<Dimming>& layers) {
    if (element.removed() || !element.realVisible()) {
        return;
    }
    if (element.color().a >= kDimmingAlpha) {
        if (dynamic_cast<UI::ScreenShader*>(&element) || element.name() == "deactiveShadow" ||
            element.name() == "waitingUpdateShadow" ||
            (element.name() == "canvasShadow" && element.zIndex() >= kTakenShadow)) {
            layers.push_back({&element, element.clientRect(), std::nullopt});
        } else if (otherDimming) {
            if (std::optional<Dimming> other = otherDimming(element)) {
                layers.push_back(*other);
            }
        }
    }
    for (UI::Element* child = element.firstChild(); child; child = child->nextElement()) {
        CollectDimming(*child, otherDimming, layers);
    }
}

bool Within(const UI::Element& element, const UI::Element& ancestor) {
    for (const UI::Element* at = &element; at; at = at->parentNode()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

/// Judged at the middle of what of the element lies on the screen: a tile at the end of a scrolled strip has
/// its own middle beyond the edge, out of the dimmed layer's reach.
bool Dimmed(const UI::Element& element, const std::vector<Dimming>& layers) {
    const UI::StyleRect rect = element.clientRect();
    const float x = (std::max(rect.left, 0.0f) + std::min(rect.right, UI::GUI::screenWidth())) / 2;
    const float y = (std::max(rect.top, 0.0f) + std::min(rect.bottom, UI::GUI::screenHeight())) / 2;
    return std::ranges::any_of(layers, [&](const Dimming& dimming) {
        if (dimming.layer->curentZIndex() <= element.curentZIndex() || Within(element, *dimming.layer)) {
            return false;
        }
        const bool covered = !dimming.cover || Inside(x, y, *dimming.cover);
        const bool lit = dimming.hole && Inside(x, y, *dimming.hole);
        return covered && !lit;
    });
}

/// A text at most this opaque changes no pixel by more than `kFaintInk`: it has no ink of its own. Opacity is
/// not inherited, so its own is the one drawn. Whatever its place holds is another text's glyphs beneath it,
/// as under a title that has yet to come in, and it hides nothing drawn beneath it, as a stamp that waits.
bool DrawnClear(const UI::Label& label) {
    return label.color().a <= kFaintInk;
}

bool Fading(const UI::Element& element) {
    for (const UI::Element* at = &element; at; at = at->parentNode()) {
        if (at->animating()) {
            return true;
        }
    }
    return false;
}

void CollectLabels(UI::Element& element, const std::vector<Dimming>& dimming, std::vector<Shown>& labels) {
    if (element.removed() || !element.realVisible()) {
        return;
    }
    if (auto* label = dynamic_cast<UI::Label*>(&element);
        label && !label->text().empty() && !DrawnClear(*label) &&
        (label->color().a >= kShownAlpha || !Fading(*label)) && !Dimmed(*label, dimming)) {
        const UI::Unit size = label->fontParams().charSize;
        const float sh =
            size.type == UI::SUnit::screenHeight ? size.value : size.value / UI::GUI::screenHeight();
        labels.push_back({label, sh >= kTitleSize - 1e-4f, sh * UI::GUI::screenHeight()});
    }
    for (UI::Element* child = element.firstChild(); child; child = child->nextElement()) {
        CollectLabels(*child, dimming, labels);
    }
}

float Channel(float value) {
    return value <= 0.03928f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Rgba color) {
    return 0.2126f * Channel(color.r) + 0.7152f * Channel(color.g) + 0.0722f * Channel(color.b);
}

float Change(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Rgba Mean(const std::vector<Rgba>& colors) {
    Rgba sum{0, 0, 0, 0};
    for (const Rgba& color : colors) {
        sum += color;
    }
    return sum / static_cast<float>(colors.size());
}

/// How much larger than laid out a label is drawn: the scale of its node and of every holder's.
Vector2 DrawnScale(const UI::Label& label) {
    const Matrix4& transform = label.gameObject().localToWorld();
    return {glm::length(TransformVector(transform, kRight)), glm::length(TransformVector(transform, kUp))};
}

/// The label's rectangle where it is drawn. The layout places it unscaled, and a scaled holder, such as a
/// career stage behind the row, draws it smaller and elsewhere, about the centre that the node's transform
/// gives. An unscaled label, also a turned one such as a stamp's, is read where the layout placed it.
UI::StyleRect Placed(const UI::Label& label) {
    const Vector2 scale = DrawnScale(label);
    if (std::abs(scale.x - 1) < kSameScale && std::abs(scale.y - 1) < kSameScale) {
        return label.clientRect();
    }
    const Vector2 size = label.v2Size();
    const Vector3 centre = label.gameObject().TransformPoint({size.x / 2, size.y / 2, 0});
    return {centre.x - size.x * scale.x / 2, centre.y - size.y * scale.y / 2, centre.x + size.x * scale.x / 2,
            centre.y + size.y * scale.y / 2};
}

/// Where a label's glyphs may lie: its rectangle, or as much about its centre as its text measures, for a
/// label that is only a line through the middle of a button. Clipped by the screen.
UI::StyleRect Drawn(const UI::Label& label, const Engine::Image& picture) {
    const UI::StyleRect client = Placed(label);
    const Vector2 size = label.calculatedSize() * DrawnScale(label);
    const float x = (client.left + client.right) / 2;
    const float y = (client.top + client.bottom) / 2;
    return {std::max(std::min(client.left, x - size.x / 2), 0.0f),
            std::max(std::min(client.top, y - size.y / 2), 0.0f),
            std::min(std::max(client.right, x + size.x / 2), static_cast<float>(picture.width)),
            std::min(std::max(client.bottom, y + size.y / 2), static_cast<float>(picture.height))};
}

/// The box of the label's laid-out glyphs, in screen pixels from the top left, wherever its rectangle lies:
/// a short text in a wide label is on the screen even where most of the rectangle is not.
UI::StyleRect Glyphs(const UI::Label& label) {
    const Bounds box = label.mesh().bounds().Transformed(label.gameObject().localToWorld());
    return {box.center.x - box.extents.x, box.center.y - box.extents.y, box.center.x + box.extents.x,
            box.center.y + box.extents.y};
}

/// What clips a label as it is drawn: the clip that its material holds, the layout's clip of it.
UI::StyleRect ClipOf(const UI::Label& label) {
    if (label.cropMode() == UI::Element::CropMode::none || !label.drawnMaterial()) {
        constexpr float kFar = 1e6f;
        return {-kFar, -kFar, kFar, kFar};
    }
    const Vector4 crop = label.drawnValue(Engine::Property::kCrop);
    return {-crop.x, -crop.y, crop.z, crop.w};
}

/// The label's drawn area, clipped as the layout clips it and by the screen, in screen pixels from the top
/// left.
UI::StyleRect Area(const UI::Label& label, const Engine::Image& picture) {
    const UI::StyleRect drawn = Drawn(label, picture);
    const UI::StyleRect clip = ClipOf(label);
    return {std::max(drawn.left, clip.left), std::max(drawn.top, clip.top), std::min(drawn.right, clip.right),
            std::min(drawn.bottom, clip.bottom)};
}

/// Where a label's own ink may lie: the box of its laid-out glyphs and a pixel about it, for their smoothed
/// edges, within its clip and the screen. A label of some height also keeps its ink within its drawn area,
/// where its holders' scale puts it, while the laid-out box, a whole line's cells, may reach beyond it over
/// the texts about it; a label of no height, which hangs its glyphs below its line when it is aligned at its
/// top, has only that box. What the texts change beyond it is another text's, such as the name beside a row's
/// caption, drawn beneath it.
UI::StyleRect InkArea(const UI::Label& label, const Engine::Image& picture) {
    const UI::StyleRect glyphs = Glyphs(label);
    const UI::StyleRect clip = ClipOf(label);
    UI::StyleRect ink{std::max({glyphs.left - 1, clip.left, 0.0f}),
                      std::max({glyphs.top - 1, clip.top, 0.0f}),
                      std::min({glyphs.right + 1, clip.right, static_cast<float>(picture.width)}),
                      std::min({glyphs.bottom + 1, clip.bottom, static_cast<float>(picture.height)})};
    const UI::StyleRect placed = Placed(label);
    if (placed.bottom - placed.top >= 1) {
        const UI::StyleRect drawn = Drawn(label, picture);
        ink = {std::max(ink.left, drawn.left), std::max(ink.top, drawn.top), std::min(ink.right, drawn.right),
               std::min(ink.bottom, drawn.bottom)};
    }
    return ink;
}

/// Where the texts drawn above this one, but those `gone`, put their ink over it. There what changes when the
/// texts are taken away may be their glyphs, not the label's: a pop-up's message over the window beneath it.
/// Only their glyphs hide it, not the whole of a wide label's rectangle.
std::vector<UI::StyleRect> TextsAbove(const UI::Label& label, const std::vector<Shown>& labels,
                                      const Engine::Image& picture,
                                      const std::vector<const UI::Label*>& gone = {}) {
    const UI::StyleRect area = InkArea(label, picture);
    std::vector<UI::StyleRect> above;
    for (const Shown& other : labels) {
        if (std::ranges::find(gone, other.label) != gone.end()) {
            continue;
        }
        // What the renderer draws later: the depth of the node, which an element's z-index sets, and which an
        // outer element takes from where it hangs in the scene, not from its parent element.
        if (other.label->gameObject().position().z <= label.gameObject().position().z + kSameDepth) {
            continue;
        }
        const UI::StyleRect rect = InkArea(*other.label, picture);
        if (rect.left < area.right && rect.right > area.left && rect.top < area.bottom &&
            rect.bottom > area.top) {
            above.push_back(rect);
        }
    }
    return above;
}

/// Whether the node of this element is drawn later than the label's.
bool DrawnAbove(const UI::Element& element, const UI::Label& label) {
    return element.gameObject().position().z > label.gameObject().position().z + kSameDepth;
}

/// The elements other than texts that are drawn above a shown label and over it, such as the band under which
/// a scrolled list slides: the frames drawn without them tell how much of the text they hide.
void CollectCovers(UI::Element& element, const std::vector<Shown>& labels, const Engine::Image& picture,
                   std::vector<UI::Element*>& covers) {
    if (element.removed() || !element.realVisible()) {
        return;
    }
    if (!dynamic_cast<UI::Label*>(&element) && element.drawnMaterial() && element.color().a >= kCoverAlpha) {
        const UI::StyleRect rect = element.clientRect();
        const bool over = std::ranges::any_of(labels, [&](const Shown& shown) {
            const UI::StyleRect area = Area(*shown.label, picture);
            return !Within(*shown.label, element) && DrawnAbove(element, *shown.label) &&
                   rect.left < area.right && rect.right > area.left && rect.top < area.bottom &&
                   rect.bottom > area.top;
        });
        if (over) {
            covers.push_back(&element);
            return;
        }
    }
    for (UI::Element* child = element.firstChild(); child; child = child->nextElement()) {
        CollectCovers(*child, labels, picture, covers);
    }
}

/// The pixels of the label's ink area where its glyphs without their stroke or shadow (`plain`) change the
/// frame drawn without any text (`bare`), outside the areas of the texts drawn above it, whose ink is their
/// own. A text that what covers this one hides in turn, such as a stage's behind the row, comes out with the
/// covers beside this one's glyphs, and is not its ink.
int InkOf(const UI::Label& label, const std::vector<UI::StyleRect>& above, const Engine::Image& plain,
          const Engine::Image& bare) {
    const UI::StyleRect area = InkArea(label, plain);
    int inked = 0;
    for (int y = static_cast<int>(area.top); y < static_cast<int>(std::ceil(area.bottom)); ++y) {
        for (int x = static_cast<int>(area.left); x < static_cast<int>(std::ceil(area.right)); ++x) {
            const float centreX = static_cast<float>(x) + 0.5f;
            const float centreY = static_cast<float>(y) + 0.5f;
            if (std::ranges::any_of(
                    above, [&](const UI::StyleRect& rect) { return Inside(centreX, centreY, rect); })) {
                continue;
            }
            // Row 0 of a picture is the bottom row.
            const int row = plain.height - 1 - y;
            if (Change(plain.Pixel(x, row), bare.Pixel(x, row)) > kFaintInk) {
                ++inked;
            }
        }
    }
    return inked;
}

/// How far beyond a glyph's edge, in pixels, its ground is read, for a text of `size` pixels: 0.08 of the
/// size, about the width of the stems of the game's medium faces, and at least two pixels. A stroke or a
/// shadow that reaches that far is a band as heavy as the letters themselves, a ground of their own that the
/// eye takes them against; a thinner one reads as a dark rim of the letters, and the gaps between and within
/// them show what lies beyond it. The widest stroke that the text shaders draw, 0.11 of the size, is so
/// counted.
float GroundDistance(float size) {
    return std::max(kLeastGroundDistance, kGroundDistanceShare * size);
}

/// The distance of each pixel of a `width` by `height` grid from the nearest of `from`, in pixels, by the
/// chamfer of 1 and 1.4 that two passes give.
std::vector<float> Distances(const std::vector<bool>& from, int width, int height) {
    constexpr float kFar = 1e9f;
    constexpr float kDiagonal = 1.4142f;
    std::vector<float> distance(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        distance[i] = from[i] ? 0.0f : kFar;
    }
    const auto at = [&](int x, int y) -> float& {
        return distance[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float& here = at(x, y);
            if (x > 0)
                here = std::min(here, at(x - 1, y) + 1);
            if (y > 0)
                here = std::min(here, at(x, y - 1) + 1);
            if (x > 0 && y > 0)
                here = std::min(here, at(x - 1, y - 1) + kDiagonal);
            if (x + 1 < width && y > 0)
                here = std::min(here, at(x + 1, y - 1) + kDiagonal);
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            float& here = at(x, y);
            if (x + 1 < width)
                here = std::min(here, at(x + 1, y) + 1);
            if (y + 1 < height)
                here = std::min(here, at(x, y + 1) + 1);
            if (x + 1 < width && y + 1 < height)
                here = std::min(here, at(x + 1, y + 1) + kDiagonal);
            if (x > 0 && y + 1 < height)
                here = std::min(here, at(x - 1, y + 1) + kDiagonal);
        }
    }
    return distance;
}

/// The glyphs are found where the text without its stroke or shadow (`plain`) changes the frame drawn without
/// any text (`bare`); their fill is read from `shown`, and so is the ground: the ring of pixels that lies
/// `GroundDistance` beyond the glyphs' edge, which a stroke or a shadow covers only where it is that wide.
std::optional<float> Measure(const UI::Label& label, float size, const std::vector<UI::StyleRect>& above,
                             const Engine::Image& shown, const Engine::Image& plain,
                             const Engine::Image& bare) {
    const UI::StyleRect area = Area(label, shown);
    const UI::StyleRect drawn = Drawn(label, shown);
    if (area.right - area.left < kLeastShown * (drawn.right - drawn.left) ||
        area.bottom - area.top < kLeastShown * (drawn.bottom - drawn.top)) {
        return std::nullopt;
    }
    // What the screen's edge cuts away is judged by the glyphs, not by the label's rectangle, which may reach
    // far beyond the text.
    const UI::StyleRect glyphs = Glyphs(label);
    const float shownWidth =
        std::min(glyphs.right, static_cast<float>(shown.width)) - std::max(glyphs.left, 0.0f);
    const float shownHeight =
        std::min(glyphs.bottom, static_cast<float>(shown.height)) - std::max(glyphs.top, 0.0f);
    if (shownWidth < kLeastShown * (glyphs.right - glyphs.left) ||
        shownHeight < kLeastShown * (glyphs.bottom - glyphs.top)) {
        return std::nullopt;
    }
    const float reach = GroundDistance(size);
    // The ground may lie beyond the label's rectangle, where the glyphs fill it, within its clip.
    const UI::StyleRect ink = InkArea(label, shown);
    const UI::StyleRect crop = ClipOf(label);
    const int margin = static_cast<int>(std::ceil(reach + kRingWidth)) + 1;
    const auto pixel = [](float value) { return static_cast<int>(std::floor(value)); };
    const float outside = static_cast<float>(margin);
    const int left = pixel(std::max({ink.left - outside, crop.left, 0.0f}));
    const int top = pixel(std::max({ink.top - outside, crop.top, 0.0f}));
    const int right =
        pixel(std::ceil(std::min({ink.right + outside, crop.right, static_cast<float>(shown.width)})));
    const int bottom =
        pixel(std::ceil(std::min({ink.bottom + outside, crop.bottom, static_cast<float>(shown.height)})));
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const auto covered = [&](int x, int y) {
        const float centreX = static_cast<float>(x) + 0.5f;
        const float centreY = static_cast<float>(y) + 0.5f;
        return std::ranges::any_of(above,
                                   [&](const UI::StyleRect& rect) { return Inside(centreX, centreY, rect); });
    };
    const auto inArea = [&](int x, int y) {
        return x >= static_cast<int>(ink.left) && x < static_cast<int>(std::ceil(ink.right)) &&
               y >= static_cast<int>(ink.top) && y < static_cast<int>(std::ceil(ink.bottom));
    };
    // Row 0 of a picture is the bottom row.
    const auto row = [&](int y) { return shown.height - 1 - y; };
    std::vector<float> change(static_cast<std::size_t>(width * height), 0.0f);
    float most = 0;
    int inked = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!inArea(x, y) || covered(x, y)) {
                continue;
            }
            const float here = Change(plain.Pixel(x, row(y)), bare.Pixel(x, row(y)));
            if (here > kFaintInk) {
                change[static_cast<std::size_t>(y - top) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x - left)] = here;
                most = std::max(most, here);
                ++inked;
            }
        }
    }
    if (inked < kLeastInk) {
        return std::nullopt;
    }
    std::vector<bool> glyph(change.size());
    std::vector<Rgba> fill;
    for (std::size_t i = 0; i < change.size(); ++i) {
        // The glyph's edge is where it covers half a pixel, not the faint fringe beyond.
        glyph[i] = change[i] > kFaintInk && change[i] >= kEdgeShare * most;
        if (change[i] >= kCoreShare * most) {
            const int x = left + static_cast<int>(i) % width;
            const int y = top + static_cast<int>(i) / width;
            fill.push_back(shown.Pixel(x, row(y)));
        }
    }
    const std::vector<float> distance = Distances(glyph, width, height);
    std::vector<Rgba> ground;
    for (std::size_t i = 0; i < distance.size(); ++i) {
        const int x = left + static_cast<int>(i) % width;
        const int y = top + static_cast<int>(i) / width;
        // Another text's glyphs beside this one are not its ground.
        if (distance[i] >= reach && distance[i] < reach + kRingWidth && !covered(x, y) &&
            Change(plain.Pixel(x, row(y)), bare.Pixel(x, row(y))) <= kFaintInk) {
            ground.push_back(shown.Pixel(x, row(y)));
        }
    }
    if (static_cast<int>(ground.size()) < kLeastInk) {
        return std::nullopt;
    }
    return ContrastRatio(Mean(fill), Mean(ground));
}

}  // namespace

float ContrastRatio(Rgba first, Rgba second) {
    const float a = Luminance(first);
    const float b = Luminance(second);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

std::vector<IllegibleText> FindIllegibleTexts(UI::Element& root, const Engine::Image& shown,
                                              const DimmingOf& otherDimming) {
    std::vector<Dimming> dimming;
    CollectDimming(root, otherDimming, dimming);
    std::vector<Shown> labels;
    CollectLabels(root, dimming, labels);
    // The frame again with each text's stroke or shadow made clear, which shows the glyphs alone, and then
    // without any text. A material that several labels share is cleared and given back once.
    std::vector<std::pair<Engine::Material*, Vector4>> edges;
    for (const Shown& shownLabel : labels) {
        // Only a label with an effect is asked for its material, which would give any other one of its own.
        if (shownLabel.label->activeEffect() == UI::LabelEffect::none) {
            continue;
        }
        Engine::Material* material = shownLabel.label->material().get();
        if (material &&
            std::ranges::none_of(edges, [&](const auto& edge) { return edge.first == material; })) {
            const Vector4 color = material->GetVector(kEffectColor);
            edges.emplace_back(material, color);
            material->SetVector(kEffectColor, {color.x, color.y, color.z, 0});
        }
    }
    Engine::Graphics::DrawFrame();
    const Engine::Image plain = Engine::Graphics::ReadScreen();
    // Each of the two frames again without what is drawn over the texts, where something is: the ink that a
    // text has then is all of it, and a text of which the covers leave less than half is not read.
    std::vector<UI::Element*> covers;
    CollectCovers(root, labels, shown, covers);
    // A text that hangs beneath a cover in the scene is gone with it, and is judged as the player sees it.
    std::vector<const UI::Label*> underCovers;
    const auto drawUncovered = [&] {
        std::vector<Engine::Node*> uncovered;
        for (UI::Element* cover : covers) {
            if (Engine::Node& node = cover->gameObject(); node.activeSelf()) {
                node.SetActive(false);
                uncovered.push_back(&node);
            }
        }
        for (const Shown& shownLabel : labels) {
            if (shownLabel.label->gameObject().activeSelf() &&
                !shownLabel.label->gameObject().activeInHierarchy()) {
                underCovers.push_back(shownLabel.label);
            }
        }
        Engine::Graphics::DrawFrame();
        Engine::Image frame = Engine::Graphics::ReadScreen();
        for (Engine::Node* node : uncovered) {
            node->SetActive(true);
        }
        return frame;
    };
    const std::optional<Engine::Image> plainUncovered =
        covers.empty() ? std::nullopt : std::optional(drawUncovered());
    for (const auto& [material, color] : edges) {
        material->SetVector(kEffectColor, color);
    }
    std::vector<Engine::Node*> hidden;
    for (const Shown& shownLabel : labels) {
        Engine::Node& node = shownLabel.label->gameObject();
        if (node.activeSelf()) {
            node.SetActive(false);
            hidden.push_back(&node);
        }
    }
    Engine::Graphics::DrawFrame();
    const Engine::Image bare = Engine::Graphics::ReadScreen();
    const std::optional<Engine::Image> bareUncovered =
        covers.empty() ? std::nullopt : std::optional(drawUncovered());
    for (Engine::Node* node : hidden) {
        node->SetActive(true);
    }
    // The texts that hang beneath the covers are gone with them from the frames drawn without them, and their
    // areas then hold only the label's ink.
    const auto mostlyCovered = [&](const UI::Label& label, const std::vector<UI::StyleRect>& above) {
        if (covers.empty() || std::ranges::find(underCovers, &label) != underCovers.end()) {
            return false;
        }
        const int whole =
            InkOf(label, TextsAbove(label, labels, shown, underCovers), *plainUncovered, *bareUncovered);
        return whole >= kLeastInk &&
               static_cast<float>(InkOf(label, above, plain, bare)) < kLeastUncovered * whole;
    };

    std::vector<IllegibleText> illegible;
    for (const Shown& shownLabel : labels) {
        const std::vector<UI::StyleRect> above = TextsAbove(*shownLabel.label, labels, shown);
        if (mostlyCovered(*shownLabel.label, above)) {
            continue;
        }
        const float wanted = shownLabel.title ? kTitleContrast : kTextContrast;
        if (const std::optional<float> contrast =
                Measure(*shownLabel.label, shownLabel.size, above, shown, plain, bare);
            contrast && *contrast < wanted) {
            illegible.push_back(
                {std::string(shownLabel.label->name()), shownLabel.label->text(), *contrast, wanted});
        }
    }
    return illegible;
}

}  // namespace Tavro
