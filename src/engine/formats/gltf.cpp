/*
 * Turns a binary glTF into a tree of nodes. tinygltf parses the bytes, then Reader converts
 * textures, materials and meshes in that order, since materials look up textures, and last walks
 * the scene's nodes, which refer to them by index. Vertex data goes through Accessor, which checks
 * its range once and then reads without checks. Positions, normals, rotations and the order of
 * triangle corners are each changed for a mirrored x axis, so a change to one calls for a change
 * to the others. JSON in the extras is applied after the glTF's own values and so overrides them.
 */
#include "engine/formats/gltf.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/formats/descriptions.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace YarroSDK::Engine {
namespace {

// Multiplying by this negates x, which turns glTF's right-handed space into a left-handed one: (2,
// 3, 4) becomes (-2, 3, 4).
constexpr Vector3 kMirror{-1, 1, 1};

template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
    // tinygltf gives -1 for a reference that is left out. The cast turns a negative index into a
    // huge number, so this one test rejects it too.
    if (static_cast<std::size_t>(index) >= list.size()) {
        throw std::runtime_error(fmt::format("there is no {} {}", what, index));
    }
    return list[index];
}

// No extras count as an empty map, so callers can look up keys without testing for them first.
Json ExtrasOf(const std::string& text) {
    return text.empty() ? Json(Json::Map{}) : ParseDescription(text);
}

// Stands in for tinygltf's own image decoder. It copies the bytes still encoded, and ReadEmbedded
// decodes them later with Image::FromPng.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model Parse(std::string_view file) {
    tinygltf::TinyGLTF parser;
    // Without this the extras_json_string fields stay empty, and the descriptions in the file
    // would be passed over.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    parser.SetImageLoader(KeepEncoded, nullptr);
    tinygltf::Model model;
    std::string error;
    if (!parser.LoadBinaryFromMemory(&model, &error, nullptr,
                                     reinterpret_cast<const unsigned char*>(file.data()),
                                     static_cast<unsigned>(file.size()))) {
        throw std::runtime_error("it is no binary glTF: " + error);
    }
    return model;
}

/// A list of numbers or vectors in one of the file's buffers, checked to lie within it.
class Accessor {
public:
    // Follows the file's chain from accessor to buffer view to buffer. The object points into the
    // model's buffer, so it must not outlive the model.
    Accessor(const tinygltf::Model& model, int index) {
        const tinygltf::Accessor& accessor = At(model.accessors, index, "accessor");
        const tinygltf::BufferView& view = At(model.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& buffer = At(model.buffers, view.buffer, "buffer").data;
        const int stride = accessor.ByteStride(view);
        type_ = accessor.componentType;
        width_ = tinygltf::GetNumComponentsInType(accessor.type);
        count_ = accessor.count;

        const std::size_t size = buffer.size();
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Both offsets and the count are held to the buffer's size before they are used in sums,
        // so that a huge one cannot wrap around and pass. An empty accessor is refused before
        // count_ - 1 could wrap. The last item needs only its own width, not a whole stride: three
        // float positions at a stride of 32 need 2 * 32 + 12 = 76 bytes.
        if (stride <= 0 || std::max({view.byteOffset, accessor.byteOffset, count_}) > size || count_ == 0 ||
            start + (count_ - 1) * stride + width_ * tinygltf::GetComponentSizeInBytes(type_) > size) {
            throw std::runtime_error(fmt::format("accessor {} does not fit its buffer", index));
        }
        stride_ = stride;
        data_ = buffer.data() + start;
    }

    std::size_t count() const { return count_; }

    std::vector<std::uint32_t> Indices() const {
        std::vector<std::uint32_t> indices(count_);
        for (std::size_t item = 0; item < count_; ++item) {
            indices[item] = Index(item);
        }
        return indices;
    }

    /// What the file leaves out is 0, and a fourth number 1.
    Vector4 Vector(std::size_t item) const {
        Vector4 vector(0, 0, 0, 1);
        // A matrix can have more than four numbers to an item; those beyond the fourth are not
        // read.
        for (int part = 0; part < std::min(width_, 4); ++part) {
            vector[part] = Number(item, part);
        }
        return vector;
    }

private:
    // Items lie stride_ bytes apart, and the parts of an item side by side. T must have the size
    // of type_, because the constructor's range check counted on it.
    template <class T>
    T Raw(std::size_t item, int part) const {
        T value;
        // The bytes need not be aligned for T, so they are copied and not read through a cast
        // pointer.
        std::memcpy(&value, data_ + item * stride_ + part * sizeof value, sizeof value);
        return value;
    }

    // Widens an index to 32 bits. Signed and float types throw.
    std::uint32_t Index(std::size_t item) const {
        switch (type_) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Raw<std::uint8_t>(item, 0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Raw<std::uint16_t>(item, 0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Raw<std::uint32_t>(item, 0);
        }
        throw std::runtime_error("its indices are not whole numbers");
    }

    // Bytes and shorts are scaled to the range 0 to 1, so a colour byte of 255 becomes 1 and 51
    // becomes 0.2. Signed types throw.
    float Number(std::size_t item, int part) const {
        switch (type_) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Raw<float>(item, part);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Raw<std::uint8_t>(item, part) / 255.0f;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Raw<std::uint16_t>(item, part) / 65535.0f;
        }
        throw std::runtime_error("its vertices are of an unknown kind of number");
    }

    const unsigned char* data_;
    std::size_t count_;
    std::size_t stride_;
    int type_;
    int width_;
};

// Takes the transform from a matrix or from separate parts; where both are given, the parts win.
// The values stay in glTF's space until the setters at the end.
void ApplyTransform(Node& node, const tinygltf::Node& source) {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale(1);
    if (source.matrix.size() == 16) {
        // glTF stores a matrix column by column, as glm does, so matrix[3] is the translation.
        const Matrix4 matrix = glm::make_mat4(source.matrix.data());
        const glm::mat3 axes(matrix);
        position = matrix[3];
        // Lengths alone cannot show a reflection. A negative determinant means that the axes are
        // mirrored, and x takes the sign: lengths 2, 1, 1 then give a scale of (-2, 1, 1).
        // Dividing the axes by it leaves a plain rotation for quat_cast, provided the matrix has
        // no shear.
        scale = {std::copysign(glm::length(axes[0]), glm::determinant(axes)), glm::length(axes[1]),
                 glm::length(axes[2])};
        rotation = glm::quat_cast(glm::mat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z));
    }
    if (source.translation.size() == 3) {
        position = glm::make_vec3(source.translation.data());
    }
    if (const std::vector<double>& parts = source.rotation; parts.size() == 4) {
        // glTF stores x, y, z, w, while this constructor takes w first.
        rotation = glm::dquat(parts[3], parts[0], parts[1], parts[2]);
    }
    if (source.scale.size() == 3) {
        scale = glm::make_vec3(source.scale.data());
    }
    node.SetLocalPosition(position * kMirror);
    // Mirroring x keeps a turn about x and reverses those about y and z, so 90 degrees about y
    // become -90. Scale lies along the axes and needs no change.
    node.SetLocalRotation({rotation.w, rotation.x, -rotation.y, -rotation.z});
    node.SetLocalScale(scale);
}

// Holds the parsed model and what was made from it. Each list of results matches the model's list
// of the same kind entry for entry, so the file's indices serve for both.
class Reader {
public:
    // placed_ takes its size from model_, which must therefore stay declared before it. Meshes and
    // materials are converted whether or not the scene uses them, so a broken mesh throws even if
    // no node shows it.
    explicit Reader(std::string_view file) : model_(Parse(file)), placed_(model_.nodes.size()) {
        for (const tinygltf::Texture& texture : model_.textures) {
            textures_.push_back(ReadEmbedded(texture));
        }
        for (const tinygltf::Material& material : model_.materials) {
            materials_.push_back(ReadOwnMaterial(material));
        }
        for (const tinygltf::Mesh& mesh : model_.meshes) {
            meshes_.push_back(ReadMesh(mesh));
        }
    }

    Ref<Node> ReadScene(std::string_view name) {
        // A file that names no default scene has -1 here and gets scene 0.
        const tinygltf::Scene& scene = At(model_.scenes, std::max(model_.defaultScene, 0), "scene");
        const Ref<Node> root = Make<Node>(name, Node::Detached{});
        // A single top node is read into the root itself, so its transform and mesh land there.
        // None or several go beneath a root that is only their parent.
        if (scene.nodes.size() == 1) {
            Fill(*root, scene.nodes.front());
        } else {
            AddChildren(*root, scene.nodes);
        }
        // The scene's extras come last, so they win over those of a single top node.
        ApplyNodeDescription(*root, ExtrasOf(scene.extras_json_string), textures_);
        return root;
    }

private:
    Ref<Texture> ReadEmbedded(const tinygltf::Texture& source) const {
        const std::vector<unsigned char>& png = At(model_.images, source.source, "image").image;
        // A texture without a sampler gets tinygltf's default one, which ends up as repeat and
        // trilinear below.
        const tinygltf::Sampler sampler =
            source.sampler < 0 ? tinygltf::Sampler() : At(model_.samplers, source.sampler, "sampler");
        Ref<Texture> texture =
            Make<Texture>(Image::FromPng({reinterpret_cast<const char*>(png.data()), png.size()}));
        // Only the horizontal wrap is looked at, and mirrored repeat becomes plain repeat.
        texture->SetWrap(sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? WrapMode::clamp
                                                                              : WrapMode::repeat);
        // The filter for shrinking decides alone. The kinds that use mipmaps, and a filter left
        // out, become trilinear.
        texture->SetFilter(sampler.minFilter == TINYGLTF_TEXTURE_FILTER_NEAREST  ? FilterMode::point
                           : sampler.minFilter == TINYGLTF_TEXTURE_FILTER_LINEAR ? FilterMode::bilinear
                                                                                 : FilterMode::trilinear);
        return texture;
    }

    Ref<Material> ReadOwnMaterial(const tinygltf::Material& source) const {
        const Json extras = ExtrasOf(source.extras_json_string);
        // A named resource replaces the material as a whole: the file's colour, texture and alpha
        // mode and the other extras are then not read.
        if (extras.Contains("resource")) {
            return ReadMaterial(extras["resource"], textures_);
        }
        Ref<Material> material = Make<Material>(extras.GetString("shader", kDefaultShader));
        material->SetName(source.name);
        const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
        if (base.baseColorFactor.size() == 4) {
            material->SetColor(glm::make_vec4(base.baseColorFactor.data()));
        }
        if (base.baseColorTexture.index >= 0) {
            material->SetMainTexture(At(textures_, base.baseColorTexture.index, "texture"));
        }
        if (source.doubleSided) {
            material->SetCull(CullMode::off);
        }
        // OPAQUE, glTF's default, matches neither branch and leaves the material as it was made.
        if (source.alphaMode == "MASK") {
            material->EnableKeyword("ALPHA_TEST");
        } else if (source.alphaMode == "BLEND") {
            material->SetBlend({BlendFactor::srcAlpha, BlendFactor::oneMinusSrcAlpha});
            material->SetRenderQueue(RenderQueue::kTransparent);
        }
        ApplyMaterialDescription(*material, extras, textures_);
        return material;
    }

    // Joins the primitives into one mesh with common vertex lists, one part for each primitive and
    // in the same order, on which AddRenderer relies.
    Ref<Mesh> ReadMesh(const tinygltf::Mesh& source) const {
        MeshData mesh;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (&primitive != &source.primitives.front()) {
                // The first part starts at 0 and is not listed. Primitives of 6, 3 and 9 indices
                // give the starts 6 and 9.
                mesh.partStarts.push_back(static_cast<std::uint32_t>(mesh.indices.size()));
            }
            AppendPrimitive(mesh, primitive);
        }
        // A list that only the earlier parts had.
        const auto complete = [&](auto& list, auto filler) {
            // A list that no part had stays empty. Any other is brought to one entry for each
            // vertex, which also cuts off surplus values.
            list.resize(list.empty() ? 0 : mesh.positions.size(), filler);
        };
        complete(mesh.normals, kUp);
        complete(mesh.uvs, Vector2());
        complete(mesh.uvs2, Vector2());
        complete(mesh.colors, kWhite);
        return Make<Mesh>(std::move(mesh));
    }

    void AppendPrimitive(MeshData& mesh, const tinygltf::Primitive& primitive) const {
        const std::size_t first = mesh.positions.size();
        const auto append = [&](const char* attribute, auto& list, auto filler, auto convert) {
            if (const auto found = primitive.attributes.find(attribute);
                found != primitive.attributes.end()) {
                const Accessor values(model_, found->second);
                // Fills the gap left by earlier parts without this attribute. If 4 vertices
                // without colours came before and this part has 3 colours, the list gets 4 whites
                // and then the 3, so that entry 5 still belongs to vertex 5.
                list.resize(first, filler);
                for (std::size_t item = 0; item < values.count(); ++item) {
                    list.push_back(convert(values.Vector(item)));
                }
            }
        };
        const auto mirror = [](Vector3 vector) { return vector * kMirror; };
        // glTF counts v from the top of the picture and the engine from the bottom, so 0.25
        // becomes 0.75.
        const auto fromBottom = [](Vector2 uv) { return Vector2(uv.x, 1 - uv.y); };
        append("POSITION", mesh.positions, Vector3(), mirror);
        append("NORMAL", mesh.normals, kUp, mirror);
        append("TEXCOORD_0", mesh.uvs, Vector2(), fromBottom);
        append("TEXCOORD_1", mesh.uvs2, Vector2(), fromBottom);
        append("COLOR_0", mesh.colors, kWhite, std::identity());
        AppendTriangles(mesh, primitive, first);
    }

    // Indices in the file count from the part's own first vertex. They are checked against the
    // part's vertexCount and then moved by firstVertex: corners 0, 1, 2 of a part that starts at
    // vertex 4 are stored as 4, 6, 5.
    void AppendTriangles(MeshData& mesh, const tinygltf::Primitive& primitive,
                         std::size_t firstVertex) const {
        const std::size_t vertexCount = mesh.positions.size() - firstVertex;
        std::vector<std::uint32_t> corners(vertexCount);
        if (primitive.indices >= 0) {
            corners = Accessor(model_, primitive.indices).Indices();
        } else {
            // Without indices, every three vertices in a row form a triangle.
            std::iota(corners.begin(), corners.end(), 0);
        }
        // The loop below reads three corners at a time and counts on there being no remainder.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || corners.size() % 3 != 0) {
            throw std::runtime_error("a mesh is not made of triangles");
        }
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            // The mirror turns triangles inside out; this order turns them back.
            for (const std::uint32_t index : {corners[first], corners[first + 2], corners[first + 1]}) {
                if (index >= vertexCount) {
                    throw std::runtime_error(fmt::format("a mesh has no vertex {}", index));
                }
                mesh.indices.push_back(static_cast<std::uint32_t>(firstVertex + index));
            }
        }
    }

    void AddChildren(Node& parent, const std::vector<int>& children) {
        for (const int child : children) {
            Fill(*Make<Node>("", parent), child);
        }
    }

    void Fill(Node& node, int index) {
        const tinygltf::Node& source = At(model_.nodes, index, "node");
        // Marking a node before going into its children stops a file whose nodes form a loop,
        // which would otherwise recurse without end. It also refuses a node with two parents.
        if (std::exchange(placed_[index], 1)) {
            throw std::runtime_error(fmt::format("node {} is in the tree twice", index));
        }
        node.SetName(source.name.empty() ? node.name() : source.name);
        ApplyTransform(node, source);
        if (source.mesh >= 0) {
            AddRenderer(node, source.mesh);
        }
        AddChildren(node, source.children);
        // Comes after AddRenderer, because a material in the extras needs a renderer to go to.
        ApplyNodeDescription(node, ExtrasOf(source.extras_json_string), textures_);
    }

    // Lists one material for each primitive. Nodes that use the same material index share one
    // Material, while a primitive with none gets a new one each time.
    void AddRenderer(Node& node, int mesh) const {
        std::vector<Ref<Material>> materials;
        for (const tinygltf::Primitive& primitive : At(model_.meshes, mesh, "mesh").primitives) {
            materials.push_back(primitive.material < 0 ? Make<Material>(kDefaultShader)
                                                       : At(materials_, primitive.material, "material"));
        }
        // The loop above has checked the index with At, and meshes_ is as long as model_.meshes.
        node.AddComponent<MeshRenderer>(meshes_[mesh], nullptr)->SetMaterials(materials);
    }

    tinygltf::Model model_;
    // 1 for a node already in the tree. These are bytes and not bools, since std::exchange needs a
    // real reference, which std::vector<bool> does not give.
    std::vector<std::uint8_t> placed_;
    std::vector<Ref<Texture>> textures_;
    std::vector<Ref<Material>> materials_;
    std::vector<Ref<Mesh>> meshes_;
};

}  // namespace

Ref<Node> ReadGltf(std::string_view file, std::string_view name) {
    return Reader(file).ReadScene(name);
}

}  // namespace YarroSDK::Engine
