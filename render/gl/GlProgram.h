#pragma once
// A linked shader program with cached uniform locations.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "render/gl/Gl.h"

namespace lumette::render {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs the compiler's message with the program's name.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    bool ok() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }

    GLint Location(const char* uniform);
    void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
    void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
    void Set(const char* uniform, const Vec2& v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, const Vec3& v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, const Vec4& v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
    void Set(const char* uniform, const Mat4& m);

private:
    GLuint id_ = 0;
    std::string name_;
    // Looked up by the caller's text as it is: no string is built per uniform per draw.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations_;
};

}  // namespace lumette::render
