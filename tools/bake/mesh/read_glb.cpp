/*
 * Parses a binary glTF file with tinygltf and rebuilds a Model from it. FromGlb walks the node
 * tree of the first scene, and each primitive of a node's mesh becomes a surface whose arrays are
 * copied out of the file's buffer views. Materials follow in file order; surfaces refer to them by
 * name, so ReadSurface turns the file's index into a name. Positions, rotations and meshes go
 * through OtherHanded, as they do on writing. Extras are left empty.
 */
#include <cstring>
#include <stdexcept>

#include <tiny_gltf.h>

#include "bake/mesh/handedness.h"
#include "bake/mesh/model.h"

namespace Tavro::Bake {
namespace {

template <int N>
glm::vec<N, float> ToVector(const std::vector<double>& numbers) {
    // at() throws when there are too few numbers. tinygltf leaves translation, rotation and scale
    // empty when the file omits them, so such a node is refused instead of getting glTF's
    // defaults.
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) {
        vector[i] = static_cast<float>(numbers.at(i));
    }
    return vector;
}

std::string_view ViewBytes(const tinygltf::Model& file, int index) {
    // The result points into the buffer of `file` and must not outlive it. substr throws if the
    // offset lies past the end but shortens a view that runs over it, which ReadAccessor notices
    // by the size.
    const tinygltf::BufferView& view = file.bufferViews.at(index);
    const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
    return std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size())
        .substr(view.byteOffset, view.byteLength);
}

template <typename T>
std::vector<T> ReadAccessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const std::string_view bytes = ViewBytes(file, accessor.bufferView);
    // A view must hold exactly one tightly packed array: 3 items of 12 bytes need 36. Interleaved
    // or shared views fail here, and the accessor's own offset is not consulted.
    if (bytes.size() != accessor.count * sizeof(T)) {
        throw std::runtime_error("the model's vertices are not laid out as the baker lays them");
    }
    std::vector<T> items(accessor.count);
    std::memcpy(static_cast<void*>(items.data()), bytes.data(), bytes.size());
    return items;
}

Surface ReadSurface(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    const auto positions = ReadAccessor<Vector3>(file, primitive.attributes.at("POSITION"));
    const auto normals = ReadAccessor<Vector3>(file, primitive.attributes.at("NORMAL"));
    const auto uvs = ReadAccessor<Vector2>(file, primitive.attributes.at("TEXCOORD_0"));
    const auto colors = ReadAccessor<Rgba>(file, primitive.attributes.at("COLOR_0"));
    const auto second = primitive.attributes.find("TEXCOORD_1");
    // Without one, (0, 1) in the file's sense, which turning v over makes the zero that means none.
    const auto uvs2 = second == primitive.attributes.end() ? std::vector<Vector2>(positions.size(), {0, 1})
                                                           : ReadAccessor<Vector2>(file, second->second);
    Mesh mesh{.indices = ReadAccessor<uint32_t>(file, primitive.indices)};
    // The positions set the number of vertices; at() throws if another attribute has fewer.
    for (size_t i = 0; i < positions.size(); ++i) {
        mesh.vertices.push_back({positions[i], normals.at(i), uvs.at(i), colors.at(i), uvs2.at(i)});
    }
    return {file.materials.at(primitive.material).name, OtherHanded(std::move(mesh))};
}

std::vector<Node> ReadNodes(const tinygltf::Model& file, const std::vector<int>& indices) {
    std::vector<Node> nodes;
    for (const int index : indices) {
        const tinygltf::Node& source = file.nodes.at(index);
        // glTF stores a quaternion as x, y, z, w, while glm's constructor takes w first.
        const Vector4 rotation = ToVector<4>(source.rotation);
        Node& node = nodes.emplace_back();
        node.name = source.name;
        node.position = OtherHanded(ToVector<3>(source.translation));
        node.rotation = OtherHanded(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
        node.scale = ToVector<3>(source.scale);
        node.children = ReadNodes(file, source.children);
        if (source.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : file.meshes.at(source.mesh).primitives) {
                node.surfaces.push_back(ReadSurface(file, primitive));
            }
        }
    }
    return nodes;
}

Material ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& source) {
    Material material{.name = source.name, .color = ToVector<4>(source.pbrMetallicRoughness.baseColorFactor)};
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
        material.texture =
            Image::FromPng(ViewBytes(file, file.images.at(file.textures.at(texture).source).bufferView));
    }
    return material;
}

}  // namespace

Model FromGlb(std::string_view bytes) {
    tinygltf::TinyGLTF reader;
    // tinygltf must not decode the pictures: the loader accepts each one untouched, and
    // ReadMaterial takes the PNG bytes from the buffer view.
    reader.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model file;
    std::string error;
    if (!reader.LoadBinaryFromMemory(&file, &error, nullptr,
                                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
        throw std::runtime_error("not a binary glTF file: " + error);
    }
    Model model{.nodes = ReadNodes(file, file.scenes.at(0).nodes)};
    for (const tinygltf::Material& material : file.materials) {
        model.materials.push_back(ReadMaterial(file, material));
    }
    return model;
}

}  // namespace Tavro::Bake
