/*
 * Keeps one indexed triangle mesh in a vertex array with its vertex and index buffers, plus a CPU
 * copy of the same data. An upload records attributes 0 to 2 in the vertex array; each instanced
 * draw then points attributes 4 to 10 at a buffer the caller passes in.
 */
#include "render/gl/GlMesh.h"

namespace lumette::render {

void GlMesh::UploadRaw(const void* vertices, size_t count, const std::vector<uint32_t>& indices) {
    // Frees the old buffers, so a mesh can be uploaded again. The arguments must not point into
    // data_, which is emptied here before they are read.
    Release();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(MeshVertex)), vertices,
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // The vertex array remembers this binding, so it must be made while vao_ is bound; draws then
    // need no index buffer of their own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexCount_ = indices.size();
    stamp_ = NextContentStamp();
    const auto* first = static_cast<const MeshVertex*>(vertices);
    data_.vertices.assign(first, first + count);
    data_.indices = indices;
}

void GlMesh::Release() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    vao_ = vbo_ = ibo_ = 0;
    indexCount_ = 0;
    data_ = {};
}

void GlMesh::DrawInstanced(GLuint instanceBuffer, size_t firstInstance, size_t count, size_t indexStart,
                           size_t indexCount) const {
    if (indexStart >= indexCount_) return;
    // A range past the end is cut: with 36 indices, start 30 and count 12 draw 6.
    if (indexCount == 0 || indexStart + indexCount > indexCount_) indexCount = indexCount_ - indexStart;
    if (!vao_ || indexCount == 0 || count == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // An instance is seven Vec4 (112 bytes), the matrix taking the first four. With firstInstance
    // 2 the base is 224, and attribute 8, the colour, reads from 288.
    const size_t base = firstInstance * sizeof(MeshInstance);
    // WebGL 2 has no base-instance draw, so the instance attributes are re-pointed per batch.
    for (GLuint i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + i * sizeof(Vec4)));
        glVertexAttribDivisor(4 + i, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(indexStart * sizeof(uint32_t)),
                            static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

}  // namespace lumette::render
