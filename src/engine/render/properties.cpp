/*
 * Turns shader names into small numbers and keeps short lists of values under those numbers. Two
 * process-wide tables, one for properties and one for keywords, give out indices in order of first
 * sight. Ids and keywords hold just the index and go back to their table for the text. Property
 * tables then compare only numbers, searching a flat list from the front.
 */
#include "engine/render/properties.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/texture.h"

namespace YarroSDK::Engine {
namespace {

/// Numbers names in the order in which they are first seen.
class NameTable {
public:
    NameTable(std::size_t capacity, std::initializer_list<std::string_view> fixed) : capacity_(capacity) {
        for (const std::string_view name : fixed) {
            IndexOf(name);
        }
    }

    // A known name is found before the capacity is looked at, so a full table still answers for
    // the names it has; only a new one throws.
    std::size_t IndexOf(std::string_view name) {
        if (const auto known = indices_.find(name); known != indices_.end()) {
            return known->second;
        }
        if (names_.size() == capacity_) {
            throw std::length_error("There is no room for the shader name " + std::string(name));
        }
        // The map's keys are views of the strings in the deque. A deque does not move its elements
        // when it grows at the end, so the keys stay valid; in a vector, growth would leave them
        // dangling. The new index is the map's size before the insertion.
        return indices_.emplace(names_.emplace_back(name), indices_.size()).first->second;
    }

    const std::string& NameOf(std::size_t index) const { return names_.at(index); }

private:
    std::size_t capacity_;
    std::deque<std::string> names_;
    std::unordered_map<std::string_view, std::size_t> indices_;
};

// Both begin with the header's constants, in their order.
NameTable& PropertyNames() {
    // At most 65535 names, so the highest index is 65534 and the cast to 16 bits in the
    // constructor of `PropertyId` loses nothing.
    static NameTable names(std::numeric_limits<std::uint16_t>::max(),
                           {"_Color", "_uvOffset", "_Crop", "_MeshModifMatrix", "_MeshModifPetcpectiveCenter",
                            "_MainTex", "_MySrcMode", "_MyDstMode"});
    return names;
}

// The capacity is 64, so the highest index is 63 and the shift in `Keyword::bit` stays within its
// 64 bits.
NameTable& KeywordNames() {
    static NameTable names(
        std::numeric_limits<std::uint64_t>::digits,
        {"SGUI_VETREX_PROCESS_MATRIX", "SGUI_VETREX_PROCESS_PERSPECTIVE", "SGUI_MESH_COLOR_MULTIPLAY",
         "SGUI_CORRECTION_SATURATION", "SGUI_CORRECTION_ALPHA_CLIP", "SGUI_TINT_MULTIPLAY",
         "SGUI_TINT_OVERLAY", "SGUI_MASK_STENCIL", "SGUI_MASK_MOTION", "ADDITIVE", "UI_BATCH", "UNTEXTURED"});
    return names;
}

// The pointer leads into the vector itself, so it holds only until an entry is added or the table
// is cleared. For const entries it is a pointer to const.
template <class Entries>
auto* ValueIn(Entries& entries, PropertyId id) {
    const auto entry = std::ranges::find(entries, id, &Entries::value_type::first);
    return entry == entries.end() ? nullptr : &entry->second;
}

}  // namespace

PropertyId::PropertyId(std::string_view name)
    : index_(static_cast<std::uint16_t>(PropertyNames().IndexOf(name))) {}

const std::string& PropertyId::name() const {
    return PropertyNames().NameOf(index_);
}

Keyword::Keyword(std::string_view name) : index_(static_cast<std::uint8_t>(KeywordNames().IndexOf(name))) {}

const std::string& Keyword::name() const {
    return KeywordNames().NameOf(index_);
}

bool PropertyTable::Set(PropertyId id, Vector4 value) {
    if (Vector4* held = ValueIn(values_, id)) {
        // The exchange stores the new value and gives back the old one, which is what gets
        // compared.
        return std::exchange(*held, value) != value;
    }
    values_.emplace_back(id, value);
    return true;
}

bool PropertyTable::SetTexture(PropertyId id, Ref<Texture> texture) {
    // An absent entry and a held null look the same here. Setting null where nothing is set
    // therefore adds no entry and returns false, while null over a held texture keeps the entry,
    // empties it and returns true.
    if (FindTexture(id) == texture.get()) {
        return false;
    }
    if (Ref<Texture>* held = ValueIn(textures_, id)) {
        *held = std::move(texture);
    } else {
        textures_.emplace_back(id, std::move(texture));
    }
    return true;
}

const Vector4* PropertyTable::Find(PropertyId id) const {
    return ValueIn(values_, id);
}

Texture* PropertyTable::FindTexture(PropertyId id) const {
    const Ref<Texture>* held = ValueIn(textures_, id);
    return held ? held->get() : nullptr;
}

}  // namespace YarroSDK::Engine
