/*
 * Compiles and links a vertex and fragment shader pair and sets its uniforms by name. Build must
 * succeed and Use must be called before a Set, because GL writes uniforms into the program in use;
 * Set goes through Location, which asks GL once per name and then answers from the cache.
 */
#include "render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette::render {

namespace {

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed character, so the text is a valid empty string when the driver has
        // no message.
        std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        Log::Error(fmt("Shader {0} ({1}) does not compile: {2}", name,
                       stage == GL_VERTEX_SHADER ? "vertex" : "fragment", text.data()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    name_ = name;
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps attached shaders until the program is deleted, so they can be let go here whether
    // or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, text.data());
        Log::Error(fmt("Shader {0} does not link: {1}", name, text.data()));
        glDeleteProgram(program);
        return false;
    }
    // The old program goes only once the new one has linked, so a failed rebuild leaves it usable.
    // Locations belong to one link, so the cache is emptied with it.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    locations_.clear();
    return true;
}

GLint GlProgram::Location(const char* uniform) {
    auto it = locations_.find(std::string_view(uniform));
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, uniform);
    // A name the program does not use gives -1, which is cached too; GL ignores uniform writes to
    // -1.
    locations_.emplace(uniform, loc);
    return loc;
}

void GlProgram::Set(const char* uniform, const Mat4& m) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace lumette::render
