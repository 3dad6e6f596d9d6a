/*
 * Turns a material's shader file, variant and keywords into a linked OpenGL program and keeps the
 * outcome under a key made of all three. On a miss, the file's includes are expanded into one
 * text, which is compiled once per stage, linked and searched for uniforms. A failure to read,
 * compile or link is thrown, then caught and logged in one place, and an empty program is stored
 * so that the next lookup does not try again. Lookups and destruction both call OpenGL, so its
 * context must be current.
 */
#include "engine/render/gl/ShaderLibrary.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace wm {
namespace {

constexpr std::size_t kLogLength = 2048, kNameLength = 128;

/// A shader's text with its includes in place. The compiler knows each file by its index in `files`.
struct Source {
    std::string text;
    std::vector<std::filesystem::path> files;

    void Include(const std::filesystem::path& file) {
        if (std::ranges::find(files, file) != files.end()) return;
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
        const std::size_t index = files.size();
        // Listed before its lines are read, so that files which include each other stop at the
        // check above instead of recursing forever.
        files.push_back(file);

        constexpr std::string_view kDirective = "#include \"";
        text += fmt::format("#line 1 {}\n", index);
        int number = 1;
        for (std::string line; std::getline(stream, line); ++number) {
            if (!line.starts_with(kDirective)) {
                text += line + '\n';
                continue;
            }
            // Only the last part of the name counts: "../Common.glsl" is looked for as Common.glsl
            // beside the including file.
            const std::filesystem::path name = line.substr(kDirective.size(), line.rfind('"') - kDirective.size());
            Include(file.parent_path() / name.filename());
            text += fmt::format("#line {} {}\n", number + 1, index);
        }
    }

    std::runtime_error Failure(std::string_view log) const {
        std::string legend;
        for (std::size_t i = 0; i < files.size(); ++i) legend += fmt::format(" {}={}", i, files[i].filename().string());
        return std::runtime_error(fmt::format("{}(files:{})", log, legend));
    }
};

void AttachStage(GLuint program, GLenum stage, std::string_view defines, const Source& source) {
    // `#version` has to be the first line. The source opens with its own `#line`, so these added
    // lines do not shift the line numbers in errors.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines, source.text);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    char log[kLogLength] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes when its program is deleted, so the throw
    // below leaves nothing behind.
    glDeleteShader(shader);
    if (!compiled) throw source.Failure(log);
}

void Link(GLuint program, const Source& source) {
    GLint linked = 0;
    char log[kLogLength] = "";
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    if (!linked) throw source.Failure(log);
}

Program Inspect(GLuint id) {
    Program program{id, glGetUniformLocation(id, "uMorph")};
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kNameLength];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, sizeof name, nullptr, &size, &type, name);
        if (name[0] == '_') program.properties.push_back({name, glGetUniformLocation(id, name), type});
    }

    // `glUniform1i` writes to the program in use. This one stays in use after the return.
    glUseProgram(id);
    int unit = kFirstPictureUnit;
    // The order has to match `TextureUnit`: the pictures take 0 to 2, the field 3 and the shadow
    // map 4. A sampler the shader lacks has location -1, which OpenGL ignores, but still uses up
    // its unit.
    for (const char* sampler : {"uPicture1", "uPicture2", "uPicture3", "uField", "uShadowMap"})
        glUniform1i(glGetUniformLocation(id, sampler), unit++);
    return program;
}

}  // namespace

ShaderLibrary::~ShaderLibrary() {
    for (const auto& [key, program] : mPrograms) glDeleteProgram(program.id);
}

const Program* ShaderLibrary::Find(const Material& material, std::string_view variant) {
    mKey.assign(material.Shader()).append(variant);
    for (const std::string& keyword : material.Keywords()) mKey.append(" ").append(keyword);
    auto found = mPrograms.find(mKey);
    if (found == mPrograms.end()) found = mPrograms.emplace(mKey, Build(material, variant)).first;
    // Entries are never erased and a rehash does not move them, so the pointer holds for as long
    // as the library does.
    return found->second.id ? &found->second : nullptr;
}

Program ShaderLibrary::Build(const Material& material, std::string_view variant) const {
    const GLuint id = glCreateProgram();
    try {
        const std::filesystem::path file = std::filesystem::path(material.Shader() + ".glsl").lexically_normal();
        // Normalizing leaves a surviving ".." only at the front, so the first part is enough to
        // check: "Shader/../../Lit.glsl" becomes "../Lit.glsl".
        if (file.is_absolute() || *file.begin() == "..") throw std::runtime_error("it lies outside the resources");
        Source source;
        source.Include(mResources / file);

        std::string defines(variant);
        for (const std::string& keyword : material.Keywords()) defines += fmt::format("#define {}\n", keyword);
        AttachStage(id, GL_VERTEX_SHADER, defines, source);
        AttachStage(id, GL_FRAGMENT_SHADER, defines, source);
        Link(id, source);
        return Inspect(id);
    } catch (const std::runtime_error& error) {
        Log::Error("The shader \"{}\" cannot be used: {}", material.Shader(), error.what());
        glDeleteProgram(id);
        return {};
    }
}

}  // namespace wm
