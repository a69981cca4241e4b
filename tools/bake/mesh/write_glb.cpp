/*
 * Builds a tinygltf document from a Model and encodes it as a binary glTF string. The constructor
 * of GlbWriter does all the building: materials come first, because AddSurface finds them by name
 * in the document, and then the nodes, depth first. Vertices, indices and PNGs are appended to one
 * shared buffer through AddView, and accessors, images, meshes and nodes refer to each other by
 * the index that Push returns. Bytes then only encodes the finished document.
 */
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <glm/common.hpp>
#include <tiny_gltf.h>

#include "bake/mesh/handedness.h"
#include "bake/mesh/model.h"

namespace Tavro::Bake {
namespace {

tinygltf::Value ToValue(const Extras& json) {
    using tinygltf::Value;
    if (json.is_object()) {
        Value::Object members;
        for (const auto& member : json.items()) {
            members[member.key()] = ToValue(member.value());
        }
        return Value(members);
    }
    if (json.is_array()) {
        Value::Array items;
        std::ranges::transform(json, std::back_inserter(items), ToValue);
        return Value(items);
    }
    switch (json.type()) {
        case Extras::value_t::null: return {};
        case Extras::value_t::boolean: return Value(json.get<bool>());
        case Extras::value_t::string: return Value(json.get<std::string>());
        case Extras::value_t::number_float: return Value(json.get<double>());
        // Signed and unsigned integers both end up here and are stored as int, so whole numbers in
        // extras have to fit one.
        default: return Value(json.get<int>());
    }
}

template <int N>
std::vector<double> ToNumbers(const glm::vec<N, float>& vector) {
    // Two pointers select the vector's range constructor, even in braces, since a pointer does not
    // convert to double. This relies on the components lying next to each other from x on.
    return {&vector.x, &vector.x + N};
}

template <typename T>
int Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) {
        // AddView writes to buffers[0], so the buffer has to exist before the first material or
        // node is added.
        file_.buffers.resize(1);
        for (const Material& material : model.materials) {
            AddMaterial(material);
        }
        tinygltf::Scene scene;
        scene.extras = ToValue(model.extras);
        for (const Node& node : model.nodes) {
            scene.nodes.push_back(AddNode(node));
        }
        file_.defaultScene = Push(file_.scenes, scene);
        // glTF does not allow a buffer of zero bytes, so a model without meshes or textures has
        // none.
        if (file_.bufferViews.empty()) {
            file_.buffers.clear();
        }
    }

    std::string Bytes() const {
        std::ostringstream stream;
        tinygltf::TinyGLTF writer;
        // The PNGs already lie in buffer views, so tinygltf needs no image writer.
        writer.SetImageWriter(nullptr, nullptr);
        if (!writer.WriteGltfSceneToStream(&file_, stream, false, true)) {
            throw std::runtime_error("cannot encode the model");
        }
        return stream.str();
    }

private:
    int AddView(std::span<const std::byte> bytes) {
        std::vector<unsigned char>& buffer = file_.buffers[0].data;
        // Rounds up to a multiple of 4, because glTF wants floats and 32-bit indices aligned and a
        // PNG can end anywhere: 5 bytes become 8, and 8 stay 8. The offset is read after this
        // padding.
        buffer.resize((buffer.size() + 3) / 4 * 4);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes.size();
        std::ranges::transform(bytes, std::back_inserter(buffer), std::to_integer<unsigned char>);
        return Push(file_.bufferViews, view);
    }

    template <typename T>
    int AddAccessor(const std::vector<T>& items, int type, int componentType) {
        tinygltf::Accessor accessor;
        // Each accessor gets a view of its own, with no stride or offset, which is the layout that
        // ReadAccessor insists on.
        accessor.bufferView = AddView(std::as_bytes(std::span(items)));
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return Push(file_.accessors, accessor);
    }

    template <int N>
    int AddAttribute(const Mesh& mesh, glm::vec<N, float> Vertex::*field) {
        std::vector<glm::vec<N, float>> values;
        // The first vertex seeds the bounds, so the mesh must have one. AddNode passes on only
        // surfaces that have indices.
        glm::vec<N, float> low = mesh.vertices.front().*field;
        glm::vec<N, float> high = low;
        for (const Vertex& vertex : mesh.vertices) {
            // Tested before min and max, whose comparisons are false for NaN and could let it
            // vanish from the bounds.
            if (any(isnan(vertex.*field))) {
                throw std::runtime_error("a vertex is not a number");
            }
            values.push_back(vertex.*field);
            low = min(low, vertex.*field);
            high = max(high, vertex.*field);
        }
        // N is passed on as the accessor's type, which works only while tinygltf's constants equal
        // the number of components.
        static_assert(TINYGLTF_TYPE_VEC2 == 2 && TINYGLTF_TYPE_VEC3 == 3 && TINYGLTF_TYPE_VEC4 == 4);
        const int index = AddAccessor(values, N, TINYGLTF_COMPONENT_TYPE_FLOAT);
        // glTF demands the bounds for positions; here every attribute gets them.
        file_.accessors[index].minValues = ToNumbers(low);
        file_.accessors[index].maxValues = ToNumbers(high);
        return index;
    }

    void AddMaterial(const Material& source) {
        tinygltf::Material material;
        material.name = source.name;
        material.extras = ToValue(source.extras);
        material.emissiveFactor = {0, 0, 0};
        material.pbrMetallicRoughness.baseColorFactor = ToNumbers(source.color);
        // glTF takes a missing metallic factor as 1, so 0 has to be set.
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (source.texture) {
            const std::string png = source.texture->ToPng();
            tinygltf::Image image;
            image.mimeType = "image/png";
            image.bufferView = AddView(std::as_bytes(std::span(png)));
            tinygltf::Texture texture;
            texture.source = Push(file_.images, image);
            material.pbrMetallicRoughness.baseColorTexture.index = Push(file_.textures, texture);
        }
        file_.materials.push_back(material);
    }

    tinygltf::Primitive AddSurface(const Surface& surface) {
        // If two materials share a name, the first is used.
        const auto material = std::ranges::find(file_.materials, surface.material, &tinygltf::Material::name);
        if (material == file_.materials.end()) {
            throw std::runtime_error("the model has no material '" + surface.material + "'");
        }
        // Whether it has a second picture is asked before v is turned over.
        const bool secondPicture = std::ranges::any_of(
            surface.mesh.vertices, [](const Vertex& vertex) { return vertex.uv2 != Vector2(0); });
        // Turning v over makes an unset (0, 0) into (0, 1), so after this line an absent second uv
        // would look like a real one.
        const Mesh mesh = OtherHanded(surface.mesh);
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = static_cast<int>(material - file_.materials.begin());
        primitive.indices =
            AddAccessor(mesh.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        // A braced list is evaluated from left to right, so the arrays enter the buffer in this
        // order and equal models give equal bytes.
        primitive.attributes = {{"POSITION", AddAttribute(mesh, &Vertex::position)},
                                {"NORMAL", AddAttribute(mesh, &Vertex::normal)},
                                {"TEXCOORD_0", AddAttribute(mesh, &Vertex::uv)},
                                {"COLOR_0", AddAttribute(mesh, &Vertex::color)}};
        if (secondPicture) {
            primitive.attributes["TEXCOORD_1"] = AddAttribute(mesh, &Vertex::uv2);
        }
        return primitive;
    }

    int AddNode(const Node& source) {
        tinygltf::Node node;
        node.name = source.name;
        node.extras = ToValue(source.extras);
        const glm::quat rotation = OtherHanded(source.rotation);
        node.translation = ToNumbers(OtherHanded(source.position));
        node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        node.scale = ToNumbers(source.scale);

        tinygltf::Mesh mesh;
        mesh.name = source.name;
        for (const Surface& surface : source.surfaces) {
            // glTF has no empty primitives or meshes: a surface without indices is dropped,
            // without looking up its material, and a node left with none gets mesh -1.
            if (!surface.mesh.indices.empty()) {
                mesh.primitives.push_back(AddSurface(surface));
            }
        }
        node.mesh = mesh.primitives.empty() ? -1 : Push(file_.meshes, mesh);
        for (const Node& child : source.children) {
            node.children.push_back(AddNode(child));
        }
        // The node is stored after its children, whose indices it needs: a root with two leaves
        // gets index 2, and they get 0 and 1. Building it as a local also keeps it valid while the
        // recursion grows the list.
        return Push(file_.nodes, node);
    }

    // Only appended to while building, so indices handed out earlier stay right.
    tinygltf::Model file_;
};

}  // namespace

std::string ToGlb(const Model& model) {
    return GlbWriter(model).Bytes();
}

}  // namespace Tavro::Bake
