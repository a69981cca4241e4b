#include "tests/journeys/support/legibility.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/graphics.h"
#include "engine/scene/node.h"
#include "game_ui/windows/window.h"
#include "tutorial/overlays/element_highliter.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

constexpr float kTextContrast = 4.5f;
constexpr float kTitleContrast = 3.0f;
/// In screen heights.
constexpr float kTitleSize = 0.05f;
/// A label this faint is on its way in or out, not read.
constexpr float kShownAlpha = 0.6f;
/// A pixel whose colour changes by more than this, of 1 in the brightest channel, when the text is taken away
/// belongs to the text; the glyphs' cores are those that change by at least this share of the most. A text
/// so faint that it hardly changes what lies beneath it is the least legible of all, so it is still found by
/// its faint ink; only a change of more than the plain ink threshold counts towards a stroke or a shadow.
constexpr float kInkChange = 0.16f;
constexpr float kFaintInk = 0.04f;
constexpr float kCoreShare = 0.7f;
/// Depths closer than this are one layer: z-indexes are tenths of a unit apart.
constexpr float kSameDepth = 0.01f;
/// A label of which less than this share of its width or height lies within its clip and the screen is cut
/// away, as at the end of a scrolled strip: nobody reads what is left of it.
constexpr float kLeastShown = 0.5f;
/// Fewer ink pixels than this: a text cut away or too small to judge.
constexpr int kLeastInk = 12;
/// Of a stroked or shadowed label's ink, the lightest and the darkest share that show the glyphs' and the
/// edge's own colours.
constexpr float kEdgeShare = 0.3f;
/// A window's layer at least this dark puts what lies beneath it out of play: nobody reads it.
constexpr float kDimmingAlpha = 0.1f;
/// A shop tile that was taken or sold out raises its shadow to this depth, over its content, beneath its
/// stamp.
constexpr int kTakenShadow = 40;

struct Shown {
    UI::Label* label;
    bool title;
};

/// A layer that dims what it covers and has a lower depth: the screen behind an open window, a window behind
/// its own pop-up, a taken shop tile's content, or all around a lesson's target. What lies in its hole stays
/// lit.
struct Dimming {
    const UI::Element* layer;
    std::optional<UI::StyleRect> cover;
    std::optional<UI::StyleRect> hole;
};

bool Inside(float x, float y, const UI::StyleRect& rect) {
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

void CollectDimming(UI::Element& element, std::vector<Dimming>& layers) {
    if (element.removed() || !element.realVisible()) {
        return;
    }
    if (element.color().a >= kDimmingAlpha) {
        if (dynamic_cast<UI::ScreenShader*>(&element) || element.name() == "deactiveShadow" ||
            (element.name() == "canvasShadow" && element.zIndex() >= kTakenShadow)) {
            layers.push_back({&element, element.clientRect(), std::nullopt});
        } else if (auto* dimmer = dynamic_cast<UI::Tutorial::ElementHighliter*>(&element);
                   dimmer && dimmer->overlayType() != UI::Tutorial::HighlighterOverlay::transparent) {
            const UI::Tutorial::ElementHighliter::LayoutData hole = dimmer->GetLayout();
            layers.push_back(
                {&element, std::nullopt,
                 UI::StyleRect{hole.leftInner, hole.topInner, hole.rightInner, hole.bottomInner}});
        }
    }
    for (UI::Element* child = element.firstChild(); child; child = child->nextElement()) {
        CollectDimming(*child, layers);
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

bool Dimmed(const UI::Element& element, const std::vector<Dimming>& layers) {
    const UI::StyleRect rect = element.clientRect();
    const float x = (rect.left + rect.right) / 2;
    const float y = (rect.top + rect.bottom) / 2;
    return std::ranges::any_of(layers, [&](const Dimming& dimming) {
        if (dimming.layer->curentZIndex() <= element.curentZIndex() || Within(element, *dimming.layer)) {
            return false;
        }
        const bool covered = !dimming.cover || Inside(x, y, *dimming.cover);
        const bool lit = dimming.hole && Inside(x, y, *dimming.hole);
        return covered && !lit;
    });
}

void CollectLabels(UI::Element& element, const std::vector<Dimming>& dimming, std::vector<Shown>& labels) {
    if (element.removed() || !element.realVisible()) {
        return;
    }
    if (auto* label = dynamic_cast<UI::Label*>(&element);
        label && !label->text().empty() && label->color().a >= kShownAlpha && !Dimmed(*label, dimming)) {
        const UI::Unit size = label->fontParams().charSize;
        const float sh =
            size.type == UI::SUnit::screenHeight ? size.value : size.value / UI::GUI::screenHeight();
        labels.push_back({label, sh >= kTitleSize - 1e-4f});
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

/// The label's drawn area, clipped by its parents and the screen, in screen pixels from the top left.
UI::StyleRect Area(const UI::Label& label, const Engine::Image& picture) {
    const UI::StyleRect client = label.clientRect();
    const UI::StyleRect& crop = label.cropRect();
    return {std::max({client.left, crop.left, 0.0f}), std::max({client.top, crop.top, 0.0f}),
            std::min({client.right, crop.right, static_cast<float>(picture.width)}),
            std::min({client.bottom, crop.bottom, static_cast<float>(picture.height)})};
}

/// Where a label's glyphs may lie: its rectangle, or as much about its centre as its text measures, for a
/// label that is only a line through the middle of a button. Clipped by the screen.
UI::StyleRect Drawn(const UI::Label& label, const Engine::Image& picture) {
    const UI::StyleRect client = label.clientRect();
    const Vector2 size = label.calculatedSize();
    const float x = (client.left + client.right) / 2;
    const float y = (client.top + client.bottom) / 2;
    return {std::max(std::min(client.left, x - size.x / 2), 0.0f),
            std::max(std::min(client.top, y - size.y / 2), 0.0f),
            std::min(std::max(client.right, x + size.x / 2), static_cast<float>(picture.width)),
            std::min(std::max(client.bottom, y + size.y / 2), static_cast<float>(picture.height))};
}

/// The areas of the texts drawn above this one. Where one of them lies over the label, what changes when the
/// texts are taken away may be its glyphs, not the label's: a pop-up's message over the window beneath it.
std::vector<UI::StyleRect> TextsAbove(const UI::Label& label, const std::vector<Shown>& labels,
                                      const Engine::Image& picture) {
    const UI::StyleRect area = Area(label, picture);
    std::vector<UI::StyleRect> above;
    for (const Shown& other : labels) {
        // What the renderer draws later: the depth of the node, which an element's z-index sets, and which an
        // outer element takes from where it hangs in the scene, not from its parent element.
        if (other.label->gameObject().position().z <= label.gameObject().position().z + kSameDepth) {
            continue;
        }
        const UI::StyleRect rect = Drawn(*other.label, picture);
        if (rect.left < area.right && rect.right > area.left && rect.top < area.bottom &&
            rect.bottom > area.top) {
            above.push_back(rect);
        }
    }
    return above;
}

std::optional<float> Measure(const UI::Label& label, const std::vector<UI::StyleRect>& above,
                             const Engine::Image& shown, const Engine::Image& bare) {
    const UI::StyleRect area = Area(label, shown);
    const UI::StyleRect client = label.clientRect();
    if (area.right - area.left < kLeastShown * (client.right - client.left) ||
        area.bottom - area.top < kLeastShown * (client.bottom - client.top)) {
        return std::nullopt;
    }
    struct Ink {
        Rgba text;
        Rgba beneath;
        float change;
    };
    std::vector<Ink> ink;
    for (int y = static_cast<int>(area.top); y < static_cast<int>(std::ceil(area.bottom)); ++y) {
        for (int x = static_cast<int>(area.left); x < static_cast<int>(std::ceil(area.right)); ++x) {
            // Row 0 of a picture is the bottom row.
            const int row = shown.height - 1 - y;
            const float centreX = static_cast<float>(x) + 0.5f;
            const float centreY = static_cast<float>(y) + 0.5f;
            if (std::ranges::any_of(
                    above, [&](const UI::StyleRect& rect) { return Inside(centreX, centreY, rect); })) {
                continue;
            }
            const Rgba text = shown.Pixel(x, row);
            const Rgba beneath = bare.Pixel(x, row);
            if (const float change = Change(text, beneath); change > kFaintInk) {
                ink.push_back({text, beneath, change});
            }
        }
    }
    if (static_cast<int>(ink.size()) < kLeastInk) {
        return std::nullopt;
    }
    const float most = std::ranges::max(ink, {}, &Ink::change).change;
    std::vector<Rgba> text;
    std::vector<Rgba> beneath;
    std::vector<Rgba> edge;
    std::vector<Rgba> drawn;
    for (const Ink& pixel : ink) {
        if (pixel.change >= kCoreShare * most) {
            text.push_back(pixel.text);
            beneath.push_back(pixel.beneath);
        } else if (pixel.change > kInkChange) {
            edge.push_back(pixel.text);
        }
        if (pixel.change > kInkChange) {
            drawn.push_back(pixel.text);
        }
    }
    const Rgba glyphs = Mean(text);
    const float onGround = ContrastRatio(glyphs, Mean(beneath));
    if (label.activeEffect() != UI::LabelEffect::stroke &&
        label.activeEffect() != UI::LabelEffect::dropShadow) {
        return onGround;
    }
    // A stroke or a shadow is what the glyphs stand against: the share of the label's own edge that lies
    // farthest from the glyphs in lightness, without the blend where the two meet. On a light ground a dark
    // edge changes the frame more than the glyphs do and is taken for them, so the lightest share of all the
    // label's ink is also set against its darkest share.
    float onEdge = onGround;
    const float lightness = Luminance(glyphs);
    std::ranges::sort(edge, std::ranges::greater{},
                      [&](const Rgba& color) { return std::abs(Luminance(color) - lightness); });
    edge.resize(static_cast<std::size_t>(static_cast<float>(edge.size()) * kEdgeShare));
    if (static_cast<int>(edge.size()) >= kLeastInk) {
        onEdge = std::max(onEdge, ContrastRatio(glyphs, Mean(edge)));
    }
    const auto share = static_cast<std::ptrdiff_t>(static_cast<float>(drawn.size()) * kEdgeShare);
    if (share >= kLeastInk) {
        std::ranges::sort(drawn, {}, Luminance);
        const std::vector<Rgba> darkest(drawn.begin(), drawn.begin() + share);
        const std::vector<Rgba> lightest(drawn.end() - share, drawn.end());
        onEdge = std::max(onEdge, ContrastRatio(Mean(lightest), Mean(darkest)));
    }
    return onEdge;
}

}  // namespace

float ContrastRatio(Rgba first, Rgba second) {
    const float a = Luminance(first);
    const float b = Luminance(second);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

std::vector<IllegibleText> FindIllegibleTexts(UI::Element& root, const Engine::Image& shown) {
    std::vector<Dimming> dimming;
    CollectDimming(root, dimming);
    std::vector<Shown> labels;
    CollectLabels(root, dimming, labels);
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
    for (Engine::Node* node : hidden) {
        node->SetActive(true);
    }

    std::vector<IllegibleText> illegible;
    for (const Shown& shownLabel : labels) {
        const float wanted = shownLabel.title ? kTitleContrast : kTextContrast;
        const std::vector<UI::StyleRect> above = TextsAbove(*shownLabel.label, labels, shown);
        if (const std::optional<float> contrast = Measure(*shownLabel.label, above, shown, bare);
            contrast && *contrast < wanted) {
            illegible.push_back(
                {std::string(shownLabel.label->name()), shownLabel.label->text(), *contrast, wanted});
        }
    }
    return illegible;
}

}  // namespace Tavro
