/*
 * Draws whole-picture filters, with one small entry function for each. The shader filters fetch
 * their material, bind their pictures by property name and draw through `DrawPass`, which unbinds
 * them again. The stepped blurs and the grow share `RunSteps`, while `DownsampleBlur` works by
 * plain copies of shrinking size. Pooled textures live in `Temporary` scopes, so they go back even
 * when something throws.
 */
#include "ui/images/filters.h"

#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "framework/dev_tools.h"

namespace YarroSDK::Images::Filter {

using Engine::FilterMode;
using Engine::Graphics;
using Engine::Material;

namespace {

struct Input {
    Engine::PropertyId property;
    Texture* texture;
};

void DrawPass(Material& material, std::initializer_list<Input> inputs, RenderTexture& destination,
              int pass = 0) {
    for (const Input& input : inputs) {
        material.SetTexture(input.property, input.texture);
    }
    Graphics::Blit(nullptr, destination, material, pass);
    // The material outlasts the pictures, and must not keep them.
    for (const Input& input : inputs) {
        material.SetTexture(input.property, nullptr);
    }
}

void CheckStepCount(int stepCount, int most = std::numeric_limits<int>::max()) {
    if (stepCount < 1 || stepCount > most) {
        throw std::out_of_range(fmt::format("An image filter cannot take {} steps", stepCount));
    }
}

/// A pooled texture, for the length of a scope.
class Temporary {
public:
    Temporary(int width, int height) : texture_(RenderTexture::GetTemporary(width, height)) {}
    // A copy would hand the same pooled texture back twice.
    Temporary(const Temporary&) = delete;
    ~Temporary() { RenderTexture::ReleaseTemporary(texture_); }

    RenderTexture& operator*() const { return *texture_; }

private:
    Ref<RenderTexture> texture_;
};

struct Steps {
    float u;
    float v;
    int count;
};

// Ends with the result in `destination` whatever the count, because each step draws twice: pass 0
// into the pooled texture, pass 1 back. Three steps make six draws.
void RunSteps(Material& material, Texture& source, RenderTexture& destination, const Texture& workingSize,
              Steps steps) {
    CheckStepCount(steps.count);
    // The shaders call the step across "_vStep".
    material.SetFloat("_vStep", steps.u / static_cast<float>(source.width()));
    // Steps come in source pixels and are passed as a fraction of the picture: 2 pixels of a
    // source 1000 high become 0.002, whatever size the working texture has.
    material.SetFloat("_uStep", steps.v / static_cast<float>(source.height()));
    const Temporary halfway(workingSize.width(), workingSize.height());
    for (int step = 0; step < steps.count; ++step) {
        // Only the first step reads the source; later ones read what the step before left in
        // `destination`.
        DrawPass(material, {{"_blendText", step == 0 ? &source : &destination}}, *halfway, 0);
        DrawPass(material, {{"_blendText", &*halfway}}, destination, 1);
    }
}

// With a source 1024 wide and 2 steps, copies of 512 and 256 are made, and the 256 one is
// stretched into `destination`. Each level holds its texture until the deeper ones are done.
void HalveAndStretch(Texture& source, RenderTexture& destination, int stepsLeft) {
    if (stepsLeft == 0) {
        return Graphics::Blit(source, destination);
    }
    const Temporary half(source.width() / 2, source.height() / 2);
    Graphics::Blit(source, *half);
    HalveAndStretch(*half, destination, stepsLeft - 1);
}

}  // namespace

Material& FilterMaterial(std::string_view shader, std::string_view effect) {
    const std::string name = fmt::format("YarroSDK/ImageFilters/{}", shader);
    if (!Engine::Shader::Find(name)) {
        throw std::runtime_error(fmt::format("{} effect cant init shader", effect));
    }
    return Graphics::BlitMaterial(name);
}

void FastBlur::Applay(Texture& source, RenderTexture* destination, float uStep, float vStep, int stepCount) {
    if (destination) {
        return RunSteps(Init(), source, *destination, source, {uStep, vStep, stepCount});
    }
    // Blurring in place ends with a copy back into the source, which must therefore be a render
    // texture.
    auto* drawable = dynamic_cast<RenderTexture*>(&source);
    if (!drawable) {
        return DevTools::Report("Blur source must be render target (it is a plain texture)",
                                "Source name :" + source.name(), ReportLevel::error);
    }
    const Temporary blurred(source.width(), source.height());
    RunSteps(Init(), source, *blurred, source, {uStep, vStep, stepCount});
    Graphics::Blit(*blurred, *drawable);
}

void FastBlurMobile::Applay(Texture& source, RenderTexture& destination, float uStep, float vStep,
                            int stepCount) {
    source.SetFilter(FilterMode::bilinear);
    destination.SetFilter(FilterMode::bilinear);
    // The pooled texture takes the destination's size here, while `FastBlur` gives it the
    // source's.
    RunSteps(Init(), source, destination, destination, {uStep, vStep, stepCount});
}

void FastGrow::Applay(Texture& source, RenderTexture& destination, float uStep, float vStep, int stepCount) {
    destination.SetFilter(FilterMode::bilinear);
    RunSteps(Init(), source, destination, destination, {uStep, vStep, stepCount});
}

void DownsampleBlur::Applay(Texture& source, RenderTexture& destination, int stepCount) {
    CheckStepCount(stepCount, kMostSteps);
    HalveAndStretch(source, destination, stepCount);
}

void MaskBlend::Applay(Texture& back, Texture& forward, Texture& mask, RenderTexture& destination) {
    DrawPass(Init(), {{"_back", &back}, {"_front", &forward}, {"_mask", &mask}}, destination);
}

void ColorAlphaMerge::Applay(Texture& color, Texture& alpha, RenderTexture& destination) {
    DrawPass(Init(), {{"_color", &color}, {"_alpha", &alpha}}, destination);
}

void AdditiveBlend::Applay(Texture& source, RenderTexture& destination) {
    DrawPass(Init(), {{"_source", &source}}, destination);
}

void LensBloom::Applay(Texture& lens, Texture& mask, RenderTexture& destination) {
    DrawPass(Init(), {{"_lens", &lens}, {"_mask", &mask}}, destination);
}

// Shares its shader name with `LensBloom` but binds no `_lens`, so it relies on `DrawPass`
// clearing that property after each draw.
void CityMapBloom::Applay(Texture& mask, RenderTexture& destination) {
    DrawPass(Init(), {{"_mask", &mask}}, destination);
}

void SecureCamera::Applay(Texture& frame, RenderTexture& destination) {
    DrawPass(Init(), {{"_frame", &frame}}, destination);
}

void Blit::Applay(Texture& texture, int offsetX, int offsetY, int width, int height,
                  RenderTexture& destination) {
    const Vector2 whole(destination.width(), destination.height());
    const Vector2 size(width, height);
    // The first pair is the rectangle's centre on a scale from -1 to 1, the second its share of
    // the destination. A size of 100 by 50 at offset 0, 0 in a destination of 200 by 100 gives
    // -0.5, -0.5 and 0.5, 0.5: the bottom left quarter.
    Init().SetVector("_projection",
                     {(size + 2.0f * Vector2(offsetX, offsetY) - whole) / whole, size / whole});
    DrawPass(Init(), {{"_source", &texture}}, destination);
}

}  // namespace YarroSDK::Images::Filter
