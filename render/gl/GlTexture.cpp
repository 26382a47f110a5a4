/*
 * Creates and frees 2D textures and the framebuffers that draw into them. A render target has a
 * plain framebuffer around its colour texture and, when multisampling is asked for and works, a
 * second one that Bind prefers. Drawing then goes Bind, draw, Resolve, and only after Resolve does
 * the colour texture hold the picture. ShowInWindow does the resolve itself before it scales the
 * picture into the window.
 */
#include "render/gl/GlTexture.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette::render {

GlTexture& GlTexture::operator=(GlTexture&& o) noexcept {
    if (this != &o) {
        // The move constructor comes through here as well; its id_ is still 0, so nothing is
        // freed.
        Release();
        id_ = o.id_;
        width_ = o.width_;
        height_ = o.height_;
        stamp_ = o.stamp_;
        // Ownership has moved: without this the destructor of o would delete the texture now held
        // here.
        o.id_ = 0;
    }
    return *this;
}

void GlTexture::Create(int width, int height, int channels, const uint8_t* pixels, bool smooth,
                       bool mipmaps) {
    Release();
    stamp_ = NextContentStamp();
    width_ = width;
    height_ = height;
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel row 5 pixels wide
    // would be read as 8 bytes and the picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum internal = channels == 1 ? GL_R8 : GL_RGBA8;
    GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    GLint mag = smooth ? GL_LINEAR : GL_NEAREST;
    // Without mipmaps the filter must not ask for them: GL's default one does, and the texture
    // would count as incomplete.
    GLint min = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Release() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

bool GlRenderTarget::Create(int width, int height, int samples) {
    // Released before the binding is read: deleting the bound framebuffer makes GL fall back to 0,
    // so no deleted name is bound again at the end.
    Release();
    drawnSignature = 0;
    // A target may be made mid-frame (a picture first shown by the UI): drawing goes on where it was.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 where the driver allows 4 gives 4; a result of 0 or 1 skips the multisampled
    // buffers.
    samples = std::min(samples, static_cast<int>(maxSamples));
    if (samples > 1) {
        glGenRenderbuffers(1, &sampledColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, sampledColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &sampledDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, sampledDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &sampledFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampledColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sampledDepth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Not every driver multisamples every format: fall back to plain pixels.
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
            // This sets the sampled ids back to 0, so Bind picks the plain framebuffer and Resolve
            // returns at once.
            Release();
        }
    }
    // Made in both cases: multisampled renderbuffers cannot be sampled as a texture, so their
    // picture is copied into this one.
    color_.Create(width, height, 4, nullptr, true, false);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (!ok) {
        Log::Error(fmt("Render target {0}x{1} could not be made", width, height));
        Release();
    }
    return ok;
}

void GlRenderTarget::Release() {
    for (GLuint* fbo : {&fbo_, &sampledFbo_})
        if (*fbo) glDeleteFramebuffers(1, fbo);
    for (GLuint* rb : {&depth_, &sampledColor_, &sampledDepth_})
        if (*rb) glDeleteRenderbuffers(1, rb);
    // Zeroed ids make a second Release harmless, which matters as Create, its failure paths and
    // the destructor all call it.
    fbo_ = depth_ = sampledFbo_ = sampledColor_ = sampledDepth_ = 0;
    color_.Release();
}

void GlRenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFbo_ ? sampledFbo_ : fbo_);
    glViewport(0, 0, width(), height());
}

void GlRenderTarget::Resolve() const {
    if (!sampledFbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // Both boxes are the same because ES 3.0 cannot scale or shift while resolving samples. Only
    // colour is copied; depth stays behind.
    glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void GlRenderTarget::ShowInWindow(int x, int y, int width, int height, int windowWidth,
                                  int windowHeight) const {
    Resolve();
    BindDefault(windowWidth, windowHeight);
    // The scissor box would cut both the clear and the copy. It is left off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Only the read side moves to the picture; the draw side stays on the window that BindDefault
    // bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, this->width(), this->height(), x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTarget::BindDefault(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

}  // namespace lumette::render
