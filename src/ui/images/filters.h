#pragma once

#include <string_view>

#include "core/namespaces.h"

namespace YarroSDK::Engine {
class Material;
class RenderTexture;
class Texture;
}  // namespace YarroSDK::Engine

// Filters over whole pictures. A destination is never one of the sources. Step counts start at 1; others
// throw std::out_of_range.
namespace YarroSDK::Images::Filter {

using Engine::RenderTexture;
using Engine::Texture;

/// The material of "YarroSDK/ImageFilters/<shader>". Throws "<effect> effect cant init shader" if there is
/// none.
Engine::Material& FilterMaterial(std::string_view shader, std::string_view effect);

template <class Filter>
struct ShaderFilter {
    /// Makes the filter's one material, which `Applay` otherwise does.
    static Engine::Material& Init() { return FilterMaterial(Filter::kShader, Filter::kEffect); }
};

/// Each step blurs across by `uStep` source pixels, then up and down by `vStep`.
struct FastBlur : ShaderFilter<FastBlur> {
    static constexpr std::string_view kShader = "FastBlur", kEffect = "FastBlur";
    /// Without a destination the source is blurred in place; one that cannot be drawn into is reported.
    static void Applay(Texture& source, RenderTexture* destination, float uStep, float vStep, int stepCount);
};

/// The same with fewer samples.
struct FastBlurMobile : ShaderFilter<FastBlurMobile> {
    static constexpr std::string_view kShader = "FastBlurMobile", kEffect = "FastBlur";
    static void Applay(Texture& source, RenderTexture& destination, float uStep, float vStep, int stepCount);
};

/// Spreads what is bright or opaque in the same steps.
struct FastGrow : ShaderFilter<FastGrow> {
    static constexpr std::string_view kShader = "FastGrow", kEffect = "FastGrow";
    static void Applay(Texture& source, RenderTexture& destination, float uStep, float vStep, int stepCount);
};

/// Halves the picture so many times and stretches it again.
struct DownsampleBlur {
    static constexpr int kMostSteps = 9;
    static void Applay(Texture& source, RenderTexture& destination, int stepCount);
};

/// Shows `forward` where the mask is opaque, and `back` where it is clear.
struct MaskBlend : ShaderFilter<MaskBlend> {
    static constexpr std::string_view kShader = "MaskBlend", kEffect = "MaskBlend";
    static void Applay(Texture& back, Texture& forward, Texture& mask, RenderTexture& destination);
};

/// The colour of one picture with the alpha of another.
struct ColorAlphaMerge : ShaderFilter<ColorAlphaMerge> {
    static constexpr std::string_view kShader = "AlphaMerge", kEffect = "AlphaMerge";
    static void Applay(Texture& color, Texture& alpha, RenderTexture& destination);
};

struct AdditiveBlend : ShaderFilter<AdditiveBlend> {
    static constexpr std::string_view kShader = "AdditiveBlend", kEffect = "AdditiveBlend";
    static void Applay(Texture& source, RenderTexture& destination);
};

/// Adds the dirt of a lens where the mask is bright.
struct LensBloom : ShaderFilter<LensBloom> {
    static constexpr std::string_view kShader = "LenseBlend", kEffect = "LenseBlend";
    static void Applay(Texture& lens, Texture& mask, RenderTexture& destination);
};

/// The same through a clean lens.
struct CityMapBloom : ShaderFilter<CityMapBloom> {
    static constexpr std::string_view kShader = "LenseBlend", kEffect = "LenseBlend";
    static void Applay(Texture& mask, RenderTexture& destination);
};

/// Grey-green, lined and dark in the corners, as on a guard's monitor.
struct SecureCamera : ShaderFilter<SecureCamera> {
    static constexpr std::string_view kShader = "SecureCamera", kEffect = "SecureCamera";
    static void Applay(Texture& frame, RenderTexture& destination);
};

/// Copies a picture into a rectangle of the destination, in pixels from its bottom left corner.
struct Blit : ShaderFilter<Blit> {
    static constexpr std::string_view kShader = "Blit", kEffect = "Blit";
    static void Applay(Texture& texture, int offsetX, int offsetY, int width, int height,
                       RenderTexture& destination);
};

}  // namespace YarroSDK::Images::Filter
