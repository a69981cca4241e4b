/*
 * Builds textures, materials, particle settings and lighting from JSON. The readers of maps first
 * call CheckKeys, so that a misspelt key is an error and not a silent default, and then read
 * values over what the target already holds. The overloads of Read pick the accepted form by the
 * target's type, and the numeric ones all end in ReadVector, where null keeps the fallback. Bad
 * input leaves as std::runtime_error.
 */
#include "engine/formats/descriptions.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/particles/particle_settings.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/lighting.h"

namespace YarroSDK::Engine {
namespace {

template <class T>
Ref<T> LoadNamed(const std::string& path) {
    // Turns a null result into an error that names the path.
    if (Ref<T> asset = Resources::Load<T>(path)) {
        return asset;
    }
    throw std::runtime_error(fmt::format("it needs '{}', which is missing", path));
}

Ref<Texture> FindTexture(const Json& source, EmbeddedTextures embedded) {
    if (source.IsString()) {
        return LoadNamed<Texture>(source.AsString());
    }
    // Whatever is no number becomes -1, and the cast makes any negative index huge, so one
    // comparison rejects both.
    if (const auto index = static_cast<std::size_t>(source.AsInt(-1)); index < embedded.size()) {
        return embedded[index];
    }
    throw std::runtime_error(fmt::format("there is no texture {}", source.Encode()));
}

float ReadNumber(const Json& value, float fallback) {
    // A list is accepted as well, and its first number counts.
    return ReadVector(value, Vector4(fallback)).x;
}

/// A number, or a list of the two ends.
void Read(Between<float>& range, const Json& value) {
    const Vector4 ends = ReadVector(value, {range.min, range.max, 0, 0});
    // The number 5 gives 5 to 5, and [2, 4] gives 2 to 4. A list of one changes only the lower
    // end, and null changes neither.
    range = {ends.x, value.IsNumber() ? ends.x : ends.y};
}

/// A colour, or a list of two.
void Read(Between<Rgba>& range, const Json& value) {
    // The first element tells the forms apart: [1, 0, 0] starts with a number, [[1, 0, 0], [0, 0,
    // 1]] with a list. Both start from white and not from the range's old value, so alpha is 1
    // when left out.
    if (value.GetObject(0).IsList()) {
        range = {ReadVector(value.GetObject(0), kWhite), ReadVector(value.GetObject(1), kWhite)};
    } else {
        range = ReadVector(value, kWhite);
    }
}

void Read(float& number, const Json& value) {
    number = ReadNumber(value, number);
}

void Read(Vector3& vector, const Json& value) {
    // Components that are not given stay: [2] over (1, 1, 1) makes (2, 1, 1), and so does the
    // plain number 2. A fourth number is dropped.
    vector = ReadVector(value, Vector4(vector, 0));
}

void Read(Rgba& color, const Json& value) {
    color = ReadVector(value, color);
}

/// A list of [time, value].
template <class T>
void Read(OverLife<T>& curve, const Json& keys) {
    for (const Json& key : keys) {
        // The key goes in with a value of 1 first, so parts the description leaves out, such as a
        // colour's alpha, count as 1.
        curve.keys.push_back({ReadNumber(key.GetObject(0), 0), T(1)});
        Read(curve.keys.back().value, key.GetObject(1));
    }
    // Equal times pass, which allows a sudden step between two values.
    if (!std::ranges::is_sorted(curve.keys, {}, &OverLife<T>::Key::time)) {
        throw std::runtime_error(fmt::format("the times of {} do not rise", keys.Encode()));
    }
}

void Read(EmitterShape& shape, const Json& description) {
    CheckKeys(description, {"kind", "radius", "angle", "rotation", "scale"});
    shape.kind = ReadEnum(description["kind"], shape.kind);
    Read(shape.radius, description["radius"]);
    Read(shape.angle, description["angle"]);
    Read(shape.rotation, description["rotation"]);
    Read(shape.scale, description["scale"]);
}

void Read(ParticleNoise& noise, const Json& description) {
    CheckKeys(description, {"strength", "frequency"});
    Read(noise.strength, description["strength"]);
    Read(noise.frequency, description["frequency"]);
}

}  // namespace

Json ParseDescription(std::string_view text) {
    std::string error;
    Json description = Json::Parse(text, &error);
    if (!description.IsMap()) {
        // The parser's message is empty when the text is sound JSON of another kind, such as a
        // list.
        throw std::runtime_error(error.empty() ? "it is no JSON map" : error);
    }
    return description;
}

void CheckKeys(const Json& map, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : map.members()) {
        if (std::ranges::find(known, key) == known.end()) {
            throw std::runtime_error(fmt::format("the key \"{}\" is unknown", key));
        }
    }
}

Vector4 ReadVector(const Json& value, Vector4 fallback) {
    if (value.IsNumber()) {
        // Only x changes: 5 over (0, 0, 0, 1) gives (5, 0, 0, 1).
        fallback.x = value.AsFloat();
    } else if (!value.IsNull()) {
        if (!value.IsList() || value.size() > 4 || !std::ranges::all_of(value.items(), &Json::IsNumber)) {
            throw std::runtime_error(fmt::format("{} is not one to four numbers", value.Encode()));
        }
        for (int at = 0; at < value.size(); ++at) {
            fallback[at] = value.GetFloat(at);
        }
    }
    return fallback;
}

Ref<Texture> ReadTexture(const Json& description, EmbeddedTextures embedded) {
    if (!description.IsMap()) {
        return FindTexture(description, embedded);
    }
    CheckKeys(description, {"texture", "cube", "filter", "wrap"});
    // If both keys are there, "cube" wins and "texture" is not looked at. A cube is made from the
    // pixels of the texture found, while the other branch returns that texture itself. The filter
    // and wrap set below on an embedded one therefore show wherever it is used.
    const Ref<Texture> texture = description.Contains("cube")
                                     ? Texture::Cube(FindTexture(description["cube"], embedded)->ReadPixels())
                                     : FindTexture(description["texture"], embedded);
    // Without a "filter", a cube becomes trilinear and any other texture keeps the filter it has.
    texture->SetFilter(
        ReadEnum(description["filter"], texture->isCube() ? FilterMode::trilinear : texture->filter()));
    if (description.Contains("wrap")) {
        texture->SetWrap(ReadEnum(description["wrap"], WrapMode::clamp));
    }
    return texture;
}

Ref<Material> ReadMaterial(const Json& description, EmbeddedTextures embedded) {
    // A string names a finished material, which is returned as loaded; a map makes a new one.
    if (description.IsString()) {
        return LoadNamed<Material>(description.AsString());
    }
    const Ref<Material> material = Make<Material>(description.GetString("shader", kDefaultShader));
    ApplyMaterialDescription(*material, description, embedded);
    return material;
}

void ApplyMaterialDescription(Material& material, const Json& description, EmbeddedTextures embedded) {
    // "shader" is accepted but not applied here, because a material gets its shader when it is
    // made, as in ReadMaterial.
    CheckKeys(description, {"shader", "queue", "blend", "cull", "keywords", "properties", "textures"});
    if (description.Contains("queue")) {
        material.SetRenderQueue(description.GetInt("queue"));
    }
    if (const Json* blend = description.TryGetArray("blend")) {
        material.SetBlend({ReadEnum(blend->GetObject(0), BlendFactor::one),
                           ReadEnum(blend->GetObject(1), BlendFactor::zero)});
    }
    // Set only when the key is there. Otherwise the fallback would overwrite what the material
    // already has; the same goes for the queue and the blend.
    if (description.Contains("cull")) {
        material.SetCull(ReadEnum(description["cull"], CullMode::back));
    }
    for (const Json& keyword : description["keywords"]) {
        material.EnableKeyword(std::string_view(keyword.AsString()));
    }
    for (const auto& [name, value] : description["properties"].members()) {
        // With w at 1, a colour of three numbers is opaque: [1, 0, 0] becomes (1, 0, 0, 1). A
        // single number lands in x.
        material.SetVector(std::string_view(name), ReadVector(value, {0, 0, 0, 1}));
    }
    for (const auto& [name, texture] : description["textures"].members()) {
        material.SetTexture(std::string_view(name), ReadTexture(texture, embedded));
    }
}

ParticleSettings ReadParticles(const Json& description) {
    CheckKeys(description,
              {"duration", "loop",  "playOnStart", "rate",  "burst",        "maxParticles", "space",
               "scaling",  "shape", "lifetime",    "speed", "size",         "rotation",     "spin",
               "color",    "force", "drag",        "noise", "sizeOverLife", "colorOverLife"});
    // Each default comes from this fresh object, as its own fields serve as fallbacks below. The
    // exception is the colour, whose Read falls back to white.
    ParticleSettings settings;
    settings.loop = description.GetBool("loop", settings.loop);
    settings.playOnStart = description.GetBool("playOnStart", settings.playOnStart);
    settings.burst = description.GetInt("burst", settings.burst);
    settings.maxParticles = description.GetInt("maxParticles", settings.maxParticles);
    settings.space = ReadEnum(description["space"], settings.space);
    settings.scaling = ReadEnum(description["scaling"], settings.scaling);
    Read(settings.duration, description["duration"]);
    Read(settings.rate, description["rate"]);
    Read(settings.shape, description["shape"]);
    Read(settings.lifetime, description["lifetime"]);
    Read(settings.speed, description["speed"]);
    Read(settings.size, description["size"]);
    Read(settings.rotation, description["rotation"]);
    Read(settings.spin, description["spin"]);
    Read(settings.color, description["color"]);
    Read(settings.force, description["force"]);
    Read(settings.drag, description["drag"]);
    Read(settings.noise, description["noise"]);
    Read(settings.sizeOverLife, description["sizeOverLife"]);
    Read(settings.colorOverLife, description["colorOverLife"]);
    return settings;
}

Lighting ReadLighting(const Json& description) {
    CheckKeys(description, {"fog", "probes"});
    Lighting lighting;
    const Json& fog = description["fog"];
    CheckKeys(fog, {"color", "start", "end"});
    // Without a fog map the colour has alpha 0. A map that names no colour gets opaque black, and
    // one with three numbers gets alpha 1.
    lighting.fog.color = ReadVector(fog["color"], fog.IsMap() ? kBlack : kTransparent);
    Read(lighting.fog.start, fog["start"]);
    Read(lighting.fog.end, fog["end"]);

    for (const Json& probe : description["probes"]) {
        CheckKeys(probe, {"position", "terms"});
        // The reference holds only until the next emplace_back, which may move the probes, so it
        // must not outlive this pass.
        Lighting::PlacedProbe& placed = lighting.probes.emplace_back();
        Read(placed.position, probe["position"]);
        // The probe's own size sets the count, so further terms in the list are not read.
        for (int term = 0; term < std::ssize(placed.probe); ++term) {
            Read(placed.probe[term], probe["terms"].GetObject(term));
        }
    }
    return lighting;
}

}  // namespace YarroSDK::Engine
