/*
 * Reads a binary glTF file into a tree of nodes with their meshes, materials and scatters,
 * mirroring z and turning linear colours into sRGB on the way. The materials and meshes are
 * converted first, each list in the file's order, so that the walk over the scene's nodes can
 * share them by index. Numbers are read through columns that point into the parsed file, which
 * lives only as long as the reader; the finished tree holds its own copies. Damaged data throws
 * from wherever it is met, and the loader adds the model's path to the message.
 */
#include "engine/render/model/ModelData.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/render/MaterialFields.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

/// glTF is right-handed: its z, and with it the winding and the sense of turns, are the reverse of ours.
Vec3 OurPoint(Vec4 point) {
    // Normals and morph offsets come through here too, as mirroring z treats them like points. The
    // w is dropped.
    return {point.x, point.y, -point.z};
}

// Mirroring z reverses turns about x and y and keeps those about z, so a quarter turn about y
// becomes one about -y. glTF stores w last, while the constructor takes it first.
Quat OurRotation(Vec4 xyzw) {
    return {xyzw.w, -xyzw.x, -xyzw.y, xyzw.z};
}

// Alpha is not a colour and passes through unchanged.
Vec4 OurColor(Vec4 linear) {
    return glm::convertLinearToSRGB(linear);
}

// Parts that the file leaves out keep their value from `missing`, and numbers beyond the fourth
// are ignored.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 missing) {
    for (int i = 0; i < std::min(int(numbers.size()), Vec4::length()); ++i) missing[i] = float(numbers[i]);
    return missing;
}

/// The rows of an accessor, checked against its buffer. One that the file lacks reads as `missing` throughout.
class Column {
public:
    // A negative index stands for an absent accessor. The column then has no parts and a count of
    // zero, and gives `missing` for whatever row is asked.
    Column(const tinygltf::Model& file, int index, Vec4 missing = {}) : mMissing(missing) {
        if (index < 0) return;
        mAccessor = &file.accessors.at(index);
        const tinygltf::BufferView& view = file.bufferViews.at(mAccessor->bufferView);
        const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
        mStride = mAccessor->ByteStride(view);
        mPartSize = tinygltf::GetComponentSizeInBytes(mAccessor->componentType);
        mParts = tinygltf::GetNumComponentsInType(mAccessor->type);

        const std::size_t size = buffer.size(), start = view.byteOffset + mAccessor->byteOffset;
        // The count and start are held to the buffer's size before they enter the sum below, so
        // that huge values in a damaged file do not wrap it round. More than four parts would not
        // fit the Vec4 that a row is read into.
        const bool sane = mStride > 0 && mParts <= Vec4::length() && Count() > 0 && Count() <= size && start <= size;
        // The last row needs only its own parts, not a full stride: three rows of 12 bytes at a
        // stride of 16 take 2 * 16 + 12 = 44 bytes, not 48.
        if (!sane || start + (Count() - 1) * mStride + mParts * mPartSize > size)
            throw std::runtime_error("an accessor does not fit its buffer");
        mStart = buffer.data() + start;
    }

    std::size_t Count() const { return mAccessor ? mAccessor->count : 0; }

    // Parts that the accessor lacks also stay as in `missing`, so a colour stored as three numbers
    // gets its alpha from there.
    Vec4 operator[](std::size_t row) const {
        if (mAccessor && row >= Count()) throw std::runtime_error("an accessor is too short");
        Vec4 value = mMissing;
        for (int part = 0; part < mParts; ++part) value[part] = Number(mStart + row * mStride + part * mPartSize);
        return value;
    }

private:
    template <class T>
    float Read(const unsigned char* bytes) const {
        T value;
        // Copied rather than cast, because the bytes need not be aligned for T.
        std::memcpy(&value, bytes, sizeof value);
        // A normalized integer is a fraction of its type's largest value: the byte 51 reads as 51
        // / 255 = 0.2.
        return mAccessor->normalized ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
    }

    float Number(const unsigned char* bytes) const {
        switch (mAccessor->componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(bytes);
        }
        // Signed bytes and shorts end up here as well.
        throw std::runtime_error("an accessor has an unknown number type");
    }

    const tinygltf::Accessor* mAccessor = nullptr;
    const unsigned char* mStart = nullptr;
    int mStride = 0, mPartSize = 0, mParts = 0;
    Vec4 mMissing;
};

// The empty value fails every type test and has no elements or keys, so callers can use the result
// without asking whether the member was there.
const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& name) {
    static const tinygltf::Value kNone;
    return object.Has(name) ? object.Get(name) : kNone;
}

Vec4 ToVec4(const tinygltf::Value& array) {
    Vec4 vector;
    for (int i = 0; i < std::min(int(array.ArrayLen()), Vec4::length()); ++i)
        vector[i] = float(array.Get(i).GetNumberAsDouble());
    return vector;
}

void ReadProperty(Material& material, const std::string& name, const tinygltf::Value& value) {
    // The JSON type alone picks the kind of property: a string names a texture, a number of either
    // sort is a float, and the rest is read as a vector.
    if (value.IsString()) return material.SetTexture(name, LoadTexture(value.Get<std::string>()));
    if (value.IsNumber()) return material.SetFloat(name, float(value.GetNumberAsDouble()));
    material.SetVector(name, ToVec4(value));
}

/// The shader, keywords and properties are in a material's extras.
std::shared_ptr<const Material> ReadMaterial(const tinygltf::Value& extras) {
    const tinygltf::Value &shader = Member(extras, "shader"), &keywords = Member(extras, "keywords"),
                          &properties = Member(extras, "properties");
    // Empty extras are fine: they give this default shader with no keywords or properties.
    auto material = std::make_shared<Material>(shader.IsString() ? shader.Get<std::string>() : "Shader/Lit");
    for (int i = 0; i < int(keywords.ArrayLen()); ++i) material->SetKeyword(keywords.Get(i).Get<std::string>(), true);
    for (const std::string& name : properties.Keys()) ReadProperty(*material, name, properties.Get(name));
    return material;
}

class Reader {
public:
    explicit Reader(const std::string& bytes) {
        std::string error, warning;
        const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&mFile, &error, &warning, start, bytes.size()))
            throw std::runtime_error(error);
        for (const tinygltf::Material& material : mFile.materials) mMaterials.push_back(ReadMaterial(material.extras));
        // Only the first primitive of a mesh is used. A mesh with none throws here, which is why
        // `ReadNode` can index `primitives[0]` unchecked.
        for (const tinygltf::Mesh& mesh : mFile.meshes) mMeshes.push_back(ReadMesh(mesh.primitives.at(0)));
        mVisited.resize(mFile.nodes.size());
    }

    // The default scene is -1 when the file names none, and the first scene is taken instead.
    std::vector<ModelNode> Roots() { return ReadNodes(mFile.scenes.at(std::max(mFile.defaultScene, 0)).nodes); }

private:
    Column Attribute(const std::map<std::string, int>& attributes, const char* name, Vec4 missing = {}) const {
        const auto found = attributes.find(name);
        return {mFile, found == attributes.end() ? -1 : found->second, missing};
    }

    std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Primitive& primitive) const {
        const auto& named = primitive.attributes;
        const Column positions = Attribute(named, "POSITION"), normals = Attribute(named, "NORMAL", {kUp, 0}),
                     uvs = Attribute(named, "TEXCOORD_0"), colors = Attribute(named, "COLOR_0", Vec4(1)),
                     surfaces = Attribute(named, "_SURFACE"), corners(mFile, primitive.indices);
        // The positions decide how many vertices there are. Another attribute with fewer rows
        // throws when it runs out, and surplus rows are ignored.
        std::vector<Vertex> vertices(positions.Count());
        for (std::size_t i = 0; i < vertices.size(); ++i)
            vertices[i] = {OurPoint(positions[i]), OurPoint(normals[i]), uvs[i], ToBytes(OurColor(colors[i])),
                           ToBytes(surfaces[i])};

        std::vector<std::uint32_t> indices;
        for (std::size_t first = 0; first < corners.Count(); first += 3)
            for (const int corner : {0, 2, 1}) indices.push_back(std::uint32_t(corners[first + corner].x));
        return std::make_shared<Mesh>(std::move(vertices), std::move(indices), ReadMorph(primitive));
    }

    std::vector<MorphOffset> ReadMorph(const tinygltf::Primitive& primitive) const {
        // Only the first morph target is read; a mesh without one gets an empty list.
        if (primitive.targets.empty()) return {};
        const Column positions = Attribute(primitive.targets[0], "POSITION"),
                     normals = Attribute(primitive.targets[0], "NORMAL");
        std::vector<MorphOffset> morph(positions.Count());
        for (std::size_t i = 0; i < morph.size(); ++i) morph[i] = {OurPoint(positions[i]), OurPoint(normals[i])};
        return morph;
    }

    std::shared_ptr<const Scatter> ReadScatter(const tinygltf::Node& node, const Mesh& mesh) const {
        const auto extension = node.extensions.find("EXT_mesh_gpu_instancing");
        if (extension == node.extensions.end()) return nullptr;
        std::map<std::string, int> named;
        const tinygltf::Value& attributes = Member(extension->second, "attributes");
        for (const std::string& name : attributes.Keys()) named[name] = attributes.Get(name).GetNumberAsInt();
        // The translations set the number of copies. The other attributes may be absent and then
        // mean no turn, full size and a white tint.
        const Column positions = Attribute(named, "TRANSLATION"),
                     rotations = Attribute(named, "ROTATION", {0, 0, 0, 1}),
                     scales = Attribute(named, "SCALE", Vec4(1)), tints = Attribute(named, "_COLOR", Vec4(1));

        auto scatter = std::make_shared<Scatter>();
        for (std::size_t i = 0; i < positions.Count(); ++i) {
            const Mat4 placed =
                glm::translate(Mat4(1), OurPoint(positions[i])) * glm::mat4_cast(OurRotation(rotations[i]));
            // The scale is applied innermost, so each copy is sized, then turned, then moved.
            scatter->copies.push_back({glm::scale(placed, Vec3(scales[i])), Color::FromVec4(OurColor(tints[i]))});
            // The bounds grow to hold the whole mesh at each pose, not just the copies' origins.
            scatter->bounds.Add(mesh.LocalBounds().Transformed(scatter->copies.back().pose));
        }
        return scatter;
    }

    std::vector<ModelNode> ReadNodes(const std::vector<int>& indices) {
        std::vector<ModelNode> nodes;
        for (const int index : indices) {
            // Marking nodes before going into their children also stops a cycle, which would
            // otherwise recurse without end. `at` rejects an index outside the file, so the plain
            // indexing below stays in range.
            if (mVisited.at(index)) throw std::runtime_error("a node has two parents");
            mVisited[index] = true;
            nodes.push_back(ReadNode(mFile.nodes[index]));
        }
        return nodes;
    }

    ModelNode ReadNode(const tinygltf::Node& source) {
        const tinygltf::Value& shadow = Member(source.extras, "shadow");
        // Scale needs no conversion, since mirroring z leaves the factors along the axes alone. A
        // shadow entry that is not a boolean counts as absent, so only an explicit false turns
        // shadows off.
        ModelNode node{.name = source.name,
                       .position = OurPoint(ToVec4(source.translation, {})),
                       .rotation = OurRotation(ToVec4(source.rotation, {0, 0, 0, 1})),
                       .scale = ToVec4(source.scale, Vec4(1)),
                       .morphOffset = OurPoint(ToVec4(Member(source.extras, "morphOffset"))),
                       .castsShadow = !shadow.IsBool() || shadow.Get<bool>(),
                       .children = ReadNodes(source.children)};
        // Such a node only groups its children; its mesh, material and scatter stay null.
        if (source.mesh < 0) return node;
        node.mesh = mMeshes.at(source.mesh);
        const int material = mFile.meshes[source.mesh].primitives[0].material;
        node.material = material < 0 ? ReadMaterial({}) : mMaterials.at(material);
        node.scatter = ReadScatter(source, *node.mesh);
        return node;
    }

    tinygltf::Model mFile;
    std::vector<std::shared_ptr<const Material>> mMaterials;
    std::vector<std::shared_ptr<const Mesh>> mMeshes;
    std::vector<bool> mVisited;
};

// Searches depth first, a parent before its children. An empty name matches the first node that
// has a mesh. A node of the right name but without a mesh is passed over, though its children are
// still searched.
const ModelNode* FindMeshNode(const std::vector<ModelNode>& nodes, std::string_view name) {
    for (const ModelNode& node : nodes) {
        if (node.mesh && (name.empty() || node.name == name)) return &node;
        if (const ModelNode* found = FindMeshNode(node.children, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const ModelData> ModelData::Load(std::string_view path) {
    return GetResources().Cached<ModelData>(path, [path] {
        const std::optional<std::string> bytes = GetResources().Read(fmt::format("{}.glb", path));
        // Thrown outside the `try`, so that a missing file is not reported as a damaged one.
        if (!bytes) throw std::runtime_error(fmt::format("there is no model \"{}\"", path));
        try {
            return std::make_shared<ModelData>(Reader(*bytes).Roots());
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("the model \"{}\" is damaged: {}", path, error.what()));
        }
    });
}

std::shared_ptr<const ModelNode> ModelData::LoadMeshNode(std::string_view reference) {
    const std::size_t mark = reference.find('#');
    const auto model = Load(reference.substr(0, mark));
    // In "Models/Chips#Shard" the mark is at 12, so the path is the first 12 characters and the
    // name is "Shard". Without a mark, `substr` takes the whole reference as the path.
    const ModelNode* node = FindMeshNode(model->nodes, mark == reference.npos ? "" : reference.substr(mark + 1));
    if (!node) throw std::runtime_error(fmt::format("there is no mesh \"{}\"", reference));
    // The result points at the node but shares ownership of the whole model, so the node stays
    // valid while the caller holds it.
    return {model, node};
}

}  // namespace wm
