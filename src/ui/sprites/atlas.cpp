/*
 * Keeps a registry of named atlases, each a texture with a table of sprites parsed from a text
 * map. Atlases enter it by being loaded, which counts locks, or by being added directly. A look-up
 * goes from the registry to the atlas and then to the sprite by name. Unloading takes an atlas out
 * of the registry and marks it, while those who hold a reference can go on using it.
 */
#include "ui/sprites/atlas.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "framework/assets/bundle_manager.h"
#include "framework/dev_tools.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK::UI {
namespace {

using Engine::Resources;
using Engine::TextAsset;
using Engine::Texture;
using Statistic::MetricsController;

/// The height of the screen that sprites are drawn for.
constexpr float kCanvasHeight = 1080;

// An atlas that was loaded starts with one lock, one that was added directly with none.
struct AtlasHandler {
    Ref<Atlas> atlas;
    int lockCount = 0;
};

// It is an Object so that it can be named as the owner of the callbacks of pending loads.
struct Registry : Object {
    std::map<std::string, AtlasHandler, std::less<>> list;
};

Ref<Registry> registry;

// Makes the registry on first use, and again after UnloadAllAtlas has dropped it. Find makes none,
// so a mere question leaves no empty registry behind.
Registry& TheRegistry() {
    if (!registry) {
        registry = Make<Registry>();
    }
    return *registry;
}

AtlasHandler* Find(std::string_view name) {
    if (!registry) {
        return nullptr;
    }
    const auto found = registry->list.find(name);
    return found == registry->list.end() ? nullptr : &found->second;
}

// Null means that the name is not registered and no lock was taken, so the caller has to load it.
Atlas* AddLock(std::string_view name) {
    AtlasHandler* handler = Find(name);
    if (!handler) {
        return nullptr;
    }
    ++handler->lockCount;
    return handler->atlas.get();
}

// The name is the key in the registry, while `source` becomes the atlas's own name, the one seen
// in its messages. The two differ when it is loaded from a folder.
Atlas& RegisterLoaded(std::string_view name, std::string_view source, const Ref<Texture>& texture,
                      const Ref<TextAsset>& map) {
    if (!texture || !map) {
        throw std::runtime_error(fmt::format("Atlas {} {} not found", name, texture ? "map" : "texture"));
    }
    // The map is parsed here, before the registry is touched, so a broken one throws and leaves no
    // entry. A side of 108 pixels becomes 0.1 of the screen's height.
    const Ref<Atlas> atlas =
        Make<Atlas>(source, Atlas::AtlasType::loadedFromResources, texture, map->text(),
                    [](int pixels) { return Unit::SH(static_cast<float>(pixels) / kCanvasHeight); });
    TheRegistry().list[std::string(name)] = {atlas, 1};
    return *atlas;
}

void ReportIssue(std::string_view kind, const std::string& subject) {
    MetricsController::LogCustomEvent(Statistic::CustomEventsNames::issue,
                                      {"gui", {{"atlas", {{kind, subject}}}}});
}

}  // namespace

Atlas& Atlas::Get(std::string_view name) {
    const AtlasHandler* handler = Find(name);
    if (!handler) {
        throw std::out_of_range(fmt::format("Atlas {} not found", name));
    }
    return *handler->atlas;
}

bool Atlas::ContainsAtlas(std::string_view name) {
    return Find(name) != nullptr;
}

// For a registered atlas the callback runs before this returns; otherwise it runs later, from the
// deferred load.
void Atlas::LoadAtlasAsync(std::string folder, std::string name, Callback<Atlas&> onComplite) {
    if (Atlas* atlas = AddLock(name)) {
        return onComplite(*atlas);
    }
    // LockTemporary looks the name up again when its turn comes. Of two requests made before
    // either has loaded, the first loads the atlas and the second only raises its count to 2.
    Resources::Defer({&TheRegistry(), [folder = std::move(folder), name = std::move(name), onComplite] {
                          onComplite(LockTemporary(folder, name));
                      }});
}

Atlas& Atlas::LockTemporary(std::string_view folder, std::string_view name) {
    if (Atlas* atlas = AddLock(name)) {
        return *atlas;
    }
    // The folder is joined without a separator, so it has to bring its own: "ui/main/" gives
    // "ui/main/atlas" and "ui/main/map".
    return RegisterLoaded(name, folder, Resources::Load<Texture>(fmt::format("{}atlas", folder)),
                          Resources::Load<TextAsset>(fmt::format("{}map", folder)));
}

void Atlas::LockFromBundle_(std::string_view url, const std::string& name,
                            Callback<BundleDescriptor&> onComplite, bool lowPriority) {
    // Captures by value, since the load may finish after this call has returned. The atlas is
    // registered before the callback runs, which can therefore already get it by name.
    const auto takeAtlas = [name, onComplite](BundleDescriptor& bundle) {
        RegisterLoaded(name, name, bundle.GetObjectOrNull<Texture>("atlas"),
                       bundle.GetObjectOrNull<TextAsset>("map"));
        onComplite(bundle);
    };
    BundleManager::LoadBundle(fmt::format("store:{}", url), name, {&TheRegistry(), takeAtlas}, lowPriority);
}

void Atlas::UnlockTemporary(std::string_view name) {
    AtlasHandler* handler = Find(name);
    if (!handler) {
        DevTools::Report(fmt::format("assimetric atlas unlock: {}", name), "", ReportLevel::warning);
    } else if (--handler->lockCount == 0) {
        Remove(name);
    }
}

void Atlas::Add(std::string_view name, Ref<Atlas> atlas) {
    if (ContainsAtlas(name)) {
        DevTools::Report(fmt::format("Atlas '{}' already exists", name), "", ReportLevel::warning);
    }
    // The new entry starts with no locks, whatever the one it replaces had.
    TheRegistry().list[std::string(name)] = {std::move(atlas)};
}

void Atlas::Add(std::string_view name, Ref<Texture> texture, std::string_view map,
                SizeProcessing sizeProcessing) {
    if (ContainsAtlas(name)) {
        throw std::invalid_argument(fmt::format("Atlas '{}' already exists", name));
    }
    Add(name, Make<Atlas>(name, AtlasType::staticLoaded, std::move(texture), map, sizeProcessing));
}

void Atlas::Remove(std::string_view name) {
    // Get throws for an unknown name, so the registry is sure to exist on the next line. Unload
    // throws for a statically loaded atlas, which then stays registered.
    Get(name).Unload();
    registry->list.erase(std::string(name));
}

void Atlas::UnloadAllAtlas() {
    // The registry is detached first, so look-ups made while it is being emptied no longer find
    // these atlases.
    if (const Ref<Registry> leaving = std::exchange(registry, nullptr)) {
        for (const auto& [name, handler] : leaving->list) {
            // Sets the flag directly, because Unload would throw for the statically loaded ones.
            handler.atlas->unloaded_ = true;
        }
        leaving->list.clear();
    }
}

Atlas::Atlas(std::string_view name, AtlasType type, Ref<Texture> texture, std::string_view map,
             SizeProcessing sizeProcessing)
    : name_(name), type_(type), texture_(std::move(texture)) {
    for (const std::string_view line : Split(map, '\n')) {
        ParseLine(
            line,
            sizeProcessing ? sizeProcessing : [](int pixels) { return Unit(static_cast<float>(pixels)); });
    }
}

// Reads "icon:0 1 0.5 0.5 64 32" as the sprite "icon" with left 0, top 1, right 0.5 and bottom
// 0.5, 64 wide and 32 high. Fields after the sixth are ignored.
void Atlas::ParseLine(std::string_view line, SizeProcessing sizeProcessing) {
    const std::size_t colon = line.find(':');
    // Blank lines and lines without a name are skipped, not treated as errors.
    if (colon == line.npos || colon == 0) {
        return;
    }
    const auto fail = [&] {
        return std::runtime_error(fmt::format("Atlas {} has a bad or repeated line: {}", name_, line));
    };
    const std::vector<std::string_view> fields = Split(line.substr(colon + 1), ' ');
    // The second argument serves only to pick the type: the edges are read as floats and the sides
    // as whole numbers. A field that is absent or unreadable throws.
    const auto read = [&]<class Number>(std::size_t index, Number) {
        const std::optional<Number> number =
            index < fields.size() ? ParseNumber<Number>(fields[index]) : std::nullopt;
        return number ? *number : throw fail();
    };
    AtlasSprite sprite{texture_,
                       {read(0, 0.f), read(1, 0.f), read(2, 0.f), read(3, 0.f), SUnit::uv},
                       sizeProcessing(read(4, 0)),
                       sizeProcessing(read(5, 0))};
    // A repeated name is not inserted, and throws. As this runs inside the constructor, one bad
    // line means no atlas at all.
    if (!sprites_.emplace(line.substr(0, colon), std::move(sprite)).second) {
        throw fail();
    }
}

AtlasSprite Atlas::operator[](std::string_view spriteName) const {
    // Only reports; the sprite is still looked up and returned below.
    if (unloaded_) {
        ReportIssue("unloaded", name_);
        MetricsController::LogError(
            "SDK", fmt::format("Atlas {} already unloaded. Sprite:{}", name_, spriteName), "");
    }
    if (const auto found = sprites_.find(spriteName); found != sprites_.end()) {
        return found->second;
    }
    ReportIssue("not_contain", fmt::format("{}:{}", name_, spriteName));
    DevTools::Report(fmt::format("Atlas {} not contain sprite {}", name_, spriteName), "",
                     ReportLevel::warning);
    return {Texture::White(), {0, 0, 1, 1}, 1, 1};
}

// The texture's memory goes with the last sprite that shows it.
void Atlas::Unload() {
    if (!std::exchange(unloaded_, true) && type_ == AtlasType::staticLoaded) {
        throw std::logic_error("Only temporary atlas can be removed");
    }
}

}  // namespace YarroSDK::UI
