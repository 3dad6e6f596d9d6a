/*
 * Carries out drawing in OpenGL and keeps the device's side of textures and meshes. Such an object
 * is made when its resource is first bound, is found again through the link in the resource, and
 * is let go in BeginFrame. Within a frame a target is chosen first, then clip, clear, view and
 * instances, then the draws; choosing a target resets the clip and the depth offset. Each draw
 * binds its program and textures, then its vertex layout, and sets the blending and depth states
 * it depends on, since OpenGL keeps them from the draw before.
 */
#include "engine/render/gl/Device.h"

#include <bit>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Names.h"

namespace wm {
namespace {

/// The attribute locations of Geometry.glsl.
enum MeshAttribute { kPosition, kNormal, kUv, kColor, kSurface, kMorphPosition, kMorphNormal, kFirstOfInstance };
// An instance reaches the shader as Vec4 attributes, its rows at locations 7 to 9 and the tint
// after them, so Instance must stay a whole number of Vec4s.
constexpr int kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);

constexpr float kShadowSlopeBias = 1.5f, kShadowConstantBias = 4;
constexpr int kUploadStripRows = 64;
/// How long a picture that can be read from its file again stays on the device without being drawn.
constexpr int kIdleFrames = 5 * 60;
/// Up to this width, in real pixels, a picture's copy of half the size has all the detail that can be seen.
constexpr int kSmallWindow = 600;
/// A software rasteriser's threads start on what they were given only at a flush, and until then they wait while this
/// thread prepares the rest of the picture. Handed over in parts of this many triangles, the first parts are shaded
/// while the later ones are prepared. Fewer makes a flush cost more than it saves.
constexpr std::size_t kTrianglesAPart = 4000;

/// `#define` lines, written without touching the heap.
class Variant {
public:
    template <class... Values>
    explicit Variant(fmt::format_string<Values...> format, Values&&... values)
        : mLength(fmt::format_to_n(mText, sizeof mText, format, std::forward<Values>(values)...).size) {}
    operator std::string_view() const { return {mText, mLength}; }

private:
    // The view has no closing zero and takes its length from `size`, which counts the whole text
    // even if it was cut, so the text must fit here. Two pictures and a field make 35 characters.
    char mText[64];
    std::size_t mLength;
};

bool RastersInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

template <class T>
void Fill(GLenum target, gl::Buffer& buffer, std::span<const T> items, GLenum usage) {
    // The buffer stays bound, and Attribute relies on that: a vertex attribute remembers the array
    // buffer that is bound when its pointer is set.
    glBindBuffer(target, buffer.Get());
    glBufferData(target, items.size_bytes(), items.data(), usage);
}

template <class Record>
void Attribute(GLuint location, int parts, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, parts, type, type != GL_FLOAT, sizeof(Record), reinterpret_cast<void*>(offset));
}

const void* IndexOffset(std::uint32_t firstIndex) {
    return reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
}

void SetSampling(Sampling sampling) {
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void AttachStorage(GLenum attachment, gl::Renderbuffer& buffer, GLenum format, int samples, const Texture& like) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, like.Width(), like.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

/// On the device every colour is multiplied by its alpha, so that filtering and render textures leave no fringes.
void Premultiply(std::span<std::uint8_t> rgba) {
    // Adding 127 rounds to the nearest value: 100 at alpha 127 gives 12827 / 255 = 50, where 12700
    // / 255 would be cut to 49.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        for (int part = 0; part < 3; ++part) rgba[i + part] = (rgba[i + part] * rgba[i + 3] + 127) / 255;
}

Vec4 AsVector(const Material::Property* property, Vec4 missing) {
    if (!property) return missing;
    if (const auto* number = std::get_if<float>(&property->value)) return Vec4(*number);
    if (const auto* number = std::get_if<int>(&property->value)) return Vec4(float(*number));
    const auto* vector = std::get_if<Vec4>(&property->value);
    return vector ? *vector : missing;
}

void SetNumbers(const Program::Uniform& uniform, Vec4 value) {
    switch (uniform.type) {
        case GL_INT: return glUniform1i(uniform.location, GLint(value.x));
        case GL_FLOAT: return glUniform1f(uniform.location, value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
    }
}

}  // namespace

struct Device::TextureObject : GpuObject {
    gl::Texture texture;
    gl::Framebuffer flat, deep;
    gl::Renderbuffer deepColor, deepDepth;
    int deepSamples = 0;
    /// Of "X.png", the file "X.half.png". Empty until it has been looked for, and null if there is none.
    std::optional<std::shared_ptr<Texture>> half;
};

struct Device::MeshObject : GpuObject {
    gl::VertexArray layout;
    gl::Buffer vertices, indices, morph;
};

struct Device::Fixtures {
    gl::Buffer view, instances, shapeVertices, shapeIndices;
    gl::VertexArray shapeLayout, emptyLayout;
    /// Made anew when its size changes.
    struct ShadowTarget {
        gl::Texture map;
        gl::Framebuffer target;
        int size = 0;
        bool filtered = false;
    };
    std::unique_ptr<ShadowTarget> shadows = std::make_unique<ShadowTarget>();
    std::vector<std::uint8_t> strip;
};

Device::Device(const std::filesystem::path& resources)
    : mShaders(resources), mFixtures(std::make_unique<Fixtures>()), mWhite(1, 1), mIsSoftware(RastersInSoftware()) {
    glGetIntegerv(GL_MAX_SAMPLES, &mMostSamples);
    mWhite.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 255, 255, 255});

    // Rows of one-byte pixels need not be a multiple of four bytes long, which OpenGL assumes
    // unless told otherwise.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Colours are already multiplied by their alpha, so the source counts in full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
}

Device::~Device() {
    // Resources may outlive the device and share these holders, so the holders are emptied rather
    // than just dropped; Linked takes an empty one for none.
    for (const auto& object : mObjects) object->reset();
}

void Device::SetSamples(int samples) {
    mSamples = samples > 1 ? std::min(samples, mMostSamples) : 0;
}

void Device::BeginFrame(int width) {
    mIsSmall = width <= kSmallWindow;
    mStats = {.samples = mSamples};
    ++mFrame;
    // A count of one means that the resource has ended and just this list holds the object. A
    // picture from a file, last bound in frame 100, is kept until 400 and goes in 401; if its
    // resource is still alive, Linked finds the holder empty and makes a new object.
    for (const auto& object : mObjects)
        if (object.use_count() == 1 || (*object)->keepUntil < mFrame) object->reset();
    std::erase_if(mObjects, [](const auto& object) { return !*object; });
}

template <class T>
T& Device::Linked(const GpuLink& link) {
    // The holder is shared by the resource and mObjects, and the object lies on the heap, so the
    // reference stays good while the list grows. A link must be asked for with the same T each
    // time, as the cast isn't checked.
    if (!link.mObject || !*link.mObject)
        link.mObject = mObjects.emplace_back(std::make_shared<std::unique_ptr<GpuObject>>(std::make_unique<T>()));
    return static_cast<T&>(**link.mObject);
}

// Targets

void Device::Target(unsigned framebuffer, glm::ivec2 size) {
    mFramebuffer = framebuffer;
    mTargetSize = size;
    mUnflushedTriangles = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_POLYGON_OFFSET_FILL);
    Clip(kNoClip);
}

void Device::TargetFlat(const Texture& target) {
    TextureObject& object = Bind(target, kFirstPropertyUnit);
    const bool isNew = !object.flat.Exists();
    Target(object.flat.Get(), target.Size());
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.texture.Get(), 0);
}

void Device::TargetDeep(const Texture& owner) {
    auto& object = Linked<TextureObject>(owner.mGpu);
    const bool isNew = !object.deep.Exists();
    Target(object.deep.Get(), owner.Size());
    if (!isNew && object.deepSamples == mSamples) return;
    object.deepSamples = mSamples;
    AttachStorage(GL_COLOR_ATTACHMENT0, object.deepColor, GL_RGBA8, mSamples, owner);
    AttachStorage(GL_DEPTH_ATTACHMENT, object.deepDepth, GL_DEPTH_COMPONENT24, mSamples, owner);
}

void Device::TargetShadowMap(int size, bool filtered) {
    auto& shadows = mFixtures->shadows;
    // Storage made by glTexStorage2D can't be resized, so the old map and framebuffer go together,
    // and their successors count as new below.
    if (shadows->size != size) shadows = std::make_unique<Fixtures::ShadowTarget>();
    const bool isNew = !shadows->target.Exists();
    Target(shadows->target.Get(), {size, size});
    glEnable(GL_POLYGON_OFFSET_FILL);
    if (!isNew && shadows->filtered == filtered) return;

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows->map.Get());
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        SetSampling({.mipmaps = false});
        // A look-up then gives the outcome of a depth comparison, and under GL_LINEAR a blend of
        // such outcomes, rather than a depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadows->map.Get(), 0);
    }
    const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    shadows->size = size;
    shadows->filtered = filtered;
}

void Device::Clip(const Rect& part) {
    mClipMin = glm::round(glm::clamp(part.min, 0.f, 1.f) * Vec2(mTargetSize));
    // The far edge can't fall below the near one, as glScissor refuses a negative size; a reversed
    // or empty part leaves nothing to draw on. On a target 1000 wide, 0.25 to 0.75 becomes 250 to
    // 750.
    mClipMax = glm::max(mClipMin, glm::ivec2(glm::round(glm::clamp(part.max, 0.f, 1.f) * Vec2(mTargetSize))));
    Switch(GL_SCISSOR_TEST, mClipMax - mClipMin != mTargetSize);
    glScissor(mClipMin.x, mClipMin.y, mClipMax.x - mClipMin.x, mClipMax.y - mClipMin.y);
}

void Device::Clear(std::optional<Color> color) {
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear obeys the depth mask, which a blended mesh or a cover leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::Resolve(const Texture& destination) {
    // Taken before TargetFlat, which overwrites the framebuffer and the clip. The blit then copies
    // the clipped part to the same place, as a multisampled source needs equal rectangles.
    const GLuint source = mFramebuffer;
    const glm::ivec2 min = mClipMin, max = mClipMax;
    TargetFlat(destination);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::Present(const Texture& picture, glm::ivec2 corner) {
    // This makes the picture the source of the blit and puts its size in mTargetSize; the next
    // line points just the drawing side at the window.
    TargetFlat(picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (corner != glm::ivec2()) Clear(kBlack);
    const glm::ivec2 end = corner + mTargetSize;
    glBlitFramebuffer(0, 0, mTargetSize.x, mTargetSize.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Texture Device::ReadBack(const Texture& picture) {
    const int width = picture.Width(), height = picture.Height();
    const std::size_t rowBytes = std::size_t(width) * picture.BytesPerPixel();
    std::vector<std::uint8_t> pixels(rowBytes * height);
    TargetFlat(picture);
    // Four bytes a pixel are read, so the picture must be Rgba. The call waits until the device
    // has finished drawing it.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    Texture copy(width, height);
    for (int row = 0; row < height; ++row)
        copy.Write(0, height - 1 - row, width, 1, std::span(pixels).subspan(row * rowBytes));
    return copy;
}

// Resources

const Texture* Device::HalfOf(const Texture& texture) {
    if (texture.mFile.empty()) return nullptr;
    auto& object = Linked<TextureObject>(texture.mGpu);
    // The half hangs on the full picture's object, so that object is kept alive here although its
    // own texture may not have been made.
    object.keepUntil = mFrame + kIdleFrames;
    if (!object.half) {
        const std::filesystem::path file = std::filesystem::path(texture.mFile).replace_extension(".half.png");
        object.half = std::filesystem::exists(file) ? Texture::FromFile(file, texture.mSampling) : nullptr;
    }
    return object.half->get();
}

Device::TextureObject& Device::Bind(const Texture& texture, int unit) {
    if (const Texture* half = mIsSmall ? HalfOf(texture) : nullptr) return Bind(*half, unit);
    auto& object = Linked<TextureObject>(texture.mGpu);
    const bool isNew = !object.texture.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, object.texture.Get());
    // A picture without a file can't be read again, so it is kept until its resource ends.
    object.keepUntil = texture.mFile.empty() ? UINT64_MAX : mFrame + kIdleFrames;
    if (isNew) {
        // Decoding comes first, so that its working memory is free again before the device takes its share.
        if (!texture.IsRenderTarget()) texture.Pixels();
        // Enough levels to halve the longer side down to one texel: 256 gives 9, and so does 300.
        const int levels =
            texture.mSampling.mipmaps ? std::bit_width(unsigned(std::max(texture.Width(), texture.Height()))) : 1;
        glTexStorage2D(GL_TEXTURE_2D, levels, texture.Format() == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, texture.Width(),
                       texture.Height());
        SetSampling(texture.mSampling);
        texture.mStaleBegin = 0;
        texture.mStaleEnd = texture.IsRenderTarget() ? 0 : texture.Height();
    }
    if (texture.mStaleBegin != texture.mStaleEnd) Upload(texture);
    return object;
}

void Device::Upload(const Texture& texture) {
    const bool isRgba = texture.Format() == PixelFormat::Rgba;
    const std::size_t rowBytes = std::size_t(texture.Width()) * texture.BytesPerPixel();
    std::vector<std::uint8_t>& strip = mFixtures->strip;
    // Working in strips keeps the premultiplied copy small: 150 rows go as 64, 64 and 22.
    for (int row = texture.mStaleBegin; row < texture.mStaleEnd; row += kUploadStripRows) {
        const int rows = std::min(kUploadStripRows, texture.mStaleEnd - row);
        const auto pixels = texture.Pixels().subspan(row * rowBytes, rows * rowBytes);
        // Multiplying a copy leaves the texture's own pixels as they were, or a second upload
        // would multiply them again.
        strip.assign(pixels.begin(), pixels.end());
        if (isRgba) Premultiply(strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.Width(), rows, isRgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                        strip.data());
    }
    if (texture.mSampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    texture.mStaleBegin = texture.mStaleEnd = 0;
    texture.DropDecodedPixels();
}

void Device::Bind(const Mesh& mesh) {
    auto& object = Linked<MeshObject>(mesh.mGpu);
    const bool isNew = !object.layout.Exists();
    // The vertex array records the index buffer and the attribute pointers, so it is bound before
    // they are set, and a later bind brings them back.
    glBindVertexArray(object.layout.Get());
    if (!isNew && !mesh.mStale) return;
    mesh.mStale = false;

    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    Fill(GL_ELEMENT_ARRAY_BUFFER, object.indices, mesh.Indices(), usage);
    Fill(GL_ARRAY_BUFFER, object.vertices, mesh.Vertices(), usage);
    Attribute<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute<Vertex>(kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
    Attribute<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Attribute<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Attribute<Vertex>(kSurface, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, surface));
    // A divisor of one moves these on once per copy and not per vertex; Draw sets where they
    // start.
    for (int i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstOfInstance + i, 1);
    // Attributes that have not been turned on read as zero in x, y and z, so a mesh without morph
    // data gets offsets of zero.
    if (mesh.Morph().empty()) return;
    Fill(GL_ARRAY_BUFFER, object.morph, mesh.Morph(), usage);
    Attribute<MorphOffset>(kMorphPosition, 3, GL_FLOAT, offsetof(MorphOffset, position));
    Attribute<MorphOffset>(kMorphNormal, 3, GL_FLOAT, offsetof(MorphOffset, normal));
}

const Program* Device::Use(const Material& material, std::string_view variant) {
    const Program* program = mShaders.Find(material, variant);
    if (!program) return nullptr;
    glUseProgram(program->id);
    int unit = kFirstPropertyUnit;
    for (const Program::Uniform& uniform : program->properties) {
        if (uniform.type == GL_SAMPLER_2D) {
            const auto texture = material.GetTexture(uniform.name);
            // A sampler without a texture gets plain white, which leaves a colour multiplied by it
            // as it was.
            Bind(texture ? *texture : mWhite, unit);
            glUniform1i(uniform.location, unit++);
        } else {
            // An unset _Color counts as opaque white, while other unset numbers are zero.
            SetNumbers(uniform, AsVector(material.Find(uniform.name), Vec4(uniform.name == "_Color" ? 1 : 0)));
        }
    }
    return program;
}

// Drawing

void Device::SetView(const ViewUniforms& view) {
    Fill(GL_UNIFORM_BUFFER, mFixtures->view, std::span(&view, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, mFixtures->view.Get());
}

void Device::SetInstances(std::span<const Instance> instances) {
    Fill(GL_ARRAY_BUFFER, mFixtures->instances, instances, GL_STREAM_DRAW);
}

void Device::Draw(const MeshDraw& draw, bool receiveShadows) {
    const Material& material = *draw.style.material;
    const Program* program = Use(material, receiveShadows ? "#define SHADOWS\n" : "");
    if (!program) return;
    glUniform1f(program->morphLocation, draw.style.morph);

    Bind(*draw.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, mFixtures->instances.Get());
    // glDrawElementsInstanced has no parameter for a first instance, so the pointers themselves
    // move: for firstInstance 10 the third row is read from 10 * sizeof(Instance) + 32. They are
    // stored in the mesh's layout, so they are set after Bind and anew for each draw.
    for (int i = 0; i < kInstanceAttributes; ++i)
        Attribute<Instance>(kFirstOfInstance + i, 4, GL_FLOAT,
                            draw.firstInstance * sizeof(Instance) + i * sizeof(Vec4));

    Switch(GL_BLEND, draw.style.blended);
    Switch(GL_CULL_FACE, !material.HasKeyword("TWO_SIDED"));
    // With the depth test off OpenGL doesn't write depth either, so ON_TOP shapes leave no trace
    // in it.
    Switch(GL_DEPTH_TEST, !material.HasKeyword("ON_TOP"));
    glDepthMask(!draw.style.blended);
    // A mirroring matrix turns the winding of the triangles round, so the side that counts as the
    // front changes with it.
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT, IndexOffset(draw.firstIndex),
                            draw.instanceCount);
    Count(draw.indexCount / 3 * draw.instanceCount);
}

void Device::SetShapes(const DrawList& list) {
    using Packed = DrawList::PackedVertex;
    glBindVertexArray(mFixtures->shapeLayout.Get());
    Fill(GL_ELEMENT_ARRAY_BUFFER, mFixtures->shapeIndices, list.Indices(), GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, mFixtures->shapeVertices, list.Vertices(), GL_STREAM_DRAW);
    // Locations are given out in the order of these lines, from 0 to 5, so the shader's inputs
    // must keep to the same order.
    GLuint location = 0;
    Attribute<Packed>(location++, 2, GL_FLOAT, offsetof(Packed, position));
    Attribute<Packed>(location++, 2, GL_FLOAT, offsetof(Packed, uv));
    Attribute<Packed>(location++, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
    Attribute<Packed>(location++, 4, GL_UNSIGNED_BYTE, offsetof(Packed, outline));
    Attribute<Packed>(location++, 4, GL_FLOAT, offsetof(Packed, extra));
    Attribute<Packed>(location++, 1, GL_FLOAT, offsetof(Packed, source));
}

void Device::Draw(const DrawList::Batch& batch, const Material& material) {
    // Empty places are skipped and the rest take units in a row: with a picture, a gap and a
    // picture, PICTURES is 2.
    int pictures = 0;
    for (const Texture* picture : batch.pictures)
        if (picture) Bind(*picture, kFirstPictureUnit + pictures++);
    if (batch.field) Bind(*batch.field, kFieldUnit);
    if (!Use(material, Variant("#define PICTURES {}\n#define FIELD {}\n", pictures, batch.field ? 1 : 0))) return;

    glBindVertexArray(mFixtures->shapeLayout.Get());
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, IndexOffset(batch.firstIndex));
    Count(batch.indexCount / 3);
}

void Device::Draw(Cover cover, const Material& material, int pass) {
    if (!Use(material, Variant("#define PASS {}\n", pass))) return;
    // There are no vertex buffers here, so the shader must place the three corners by itself, but
    // a vertex array is bound all the same.
    glBindVertexArray(mFixtures->emptyLayout.Get());
    Switch(GL_BLEND, cover == Cover::Blend);
    Switch(GL_DEPTH_TEST, cover == Cover::Behind);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

void Device::Count(std::size_t triangles) {
    ++mStats.drawCalls;
    mStats.triangles += int(triangles);
    mUnflushedTriangles += triangles;
    // On a software rasteriser, draws of 1500 triangles are flushed after the third, at 4500, and
    // the count starts again from zero.
    if (!mIsSoftware || mUnflushedTriangles < kTrianglesAPart) return;
    glFlush();
    mUnflushedTriangles = 0;
}

}  // namespace wm
