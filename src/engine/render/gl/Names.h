#pragma once

#include <GLES3/gl3.h>

/// Owners of OpenGL objects, for the device's own files.
namespace wm::gl {

/// Makes its object when it is first asked for it.
template <auto Generate, auto Delete>
class Name {
public:
    Name() = default;
    ~Name() {
        if (mName) Delete(1, &mName);
    }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    bool Exists() const { return mName != 0; }
    GLuint Get() {
        if (!mName) Generate(1, &mName);
        return mName;
    }

private:
    GLuint mName = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace wm::gl
