/*
 * Collects one camera's surfaces, blob shadows and particles, then draws them in as few calls as
 * the order allows. Begin must come first, because the Add methods read its camera and lighting;
 * they only fill lists, and End does the GL work. End clears, draws the sky, then sorted opaque
 * batches, then blended surfaces from back to front, and last the spots. Instances pass through
 * staging_ into one shared buffer, and each step relies on the GL state that End or the step
 * before it has set.
 */
#include "render/ScenePass.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>
#include <utility>

#include "render/Digest.h"
#include "render/Shaders.h"

namespace lumette::render {

// Matches four matrix columns plus colour, flash and params.
static_assert(sizeof(MeshInstance) == 7 * sizeof(Vec4), "instance attributes are seven vec4s");
// Padding bytes have no fixed value, so equal lighting could otherwise give different digests.
static_assert(sizeof(SceneLighting) == 26 * sizeof(float),
              "the lighting is digested as its bytes: no padding");

// The fixed up vector is +Y, so eye and target must differ and must not lie exactly above one
// another, or the view matrix has no defined sideways axis.
CameraView CameraView::LookAt(const Vec3& eye, const Vec3& target, float fovYDegrees, float aspect,
                              float nearPlane, float farPlane) {
    CameraView c;
    c.view = glm::lookAt(eye, target, Vec3(0, 1, 0));
    c.projection = glm::perspective(glm::radians(fovYDegrees), aspect, nearPlane, farPlane);
    c.position = eye;
    return c;
}

// The GL context that made these objects must be current here.
ScenePass::~ScenePass() {
    GLuint buffers[] = {instanceBuffer_, quadBuffer_, spotBuffer_, bakedBuffer_, bakedIndexBuffer_};
    for (GLuint b : buffers)
        if (b) glDeleteBuffers(1, &b);
    GLuint vaos[] = {spotVao_, skyVao_, bakedVao_};
    for (GLuint v : vaos)
        if (v) glDeleteVertexArrays(1, &v);
}

bool ScenePass::Init() {
    bool ok = meshProgram_.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    // Build stands before ok in the expression so that it runs even after an earlier program has
    // failed.
    ok = shelledProgram_.Build("mesh with outlines", shaders::kMeshVertex, shaders::kShelledMeshFragment) &&
         ok;
    ok = skyProgram_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) && ok;
    ok = spotProgram_.Build("shadows and particles", shaders::kSpotVertex, shaders::kSpotFragment) && ok;
    if (!ok) return false;

    // Stands in where a surface has no texture, so that each item has one to bind and to compare
    // when batching.
    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    white_.Create(1, 1, 4, whitePixel, false);
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &spotBuffer_);
    glGenBuffers(1, &quadBuffer_);
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);

    glGenVertexArrays(1, &spotVao_);
    // The array object records the buffer bound at the time of each glVertexAttribPointer call.
    // Attribute 0 therefore reads the quad's corners and attributes 1 and 2 read the two vec4s of
    // a Spot.
    glBindVertexArray(spotVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, spotBuffer_);
    for (GLuint i = 1; i <= 2; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(Spot),
                              reinterpret_cast<void*>((i - 1) * sizeof(Vec4)));
        // Advances once per instance, so the six corners of a quad share one Spot.
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    // Left without attributes: DrawSky reads no vertex data but still binds an array object to
    // draw with.
    glGenVertexArrays(1, &skyVao_);

    glGenVertexArrays(1, &bakedVao_);
    glGenBuffers(1, &bakedBuffer_);
    glGenBuffers(1, &bakedIndexBuffer_);
    glBindVertexArray(bakedVao_);
    glBindBuffer(GL_ARRAY_BUFFER, bakedBuffer_);
    // The element buffer binding is part of the array object, so DrawBaked gets it back by binding
    // bakedVao_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bakedIndexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(BakedVertex));
    // Locations 4 to 7 are left disabled here; DrawBaked gives them constant values that make up
    // the model matrix.
    const std::pair<GLuint, size_t> attributes[] = {
        {0, offsetof(BakedVertex, position)}, {1, offsetof(BakedVertex, normal)},
        {2, offsetof(BakedVertex, uv)},       {8, offsetof(BakedVertex, color)},
        {9, offsetof(BakedVertex, flash)},    {10, offsetof(BakedVertex, params)}};
    for (const auto& [location, offset] : attributes) {
        glEnableVertexAttribArray(location);
        const GLint size = location == 0 || location == 1 ? 3 : location == 2 ? 2 : 4;
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    }
    glBindVertexArray(0);
    return CheckGl("ScenePass::Init");
}

void ScenePass::Begin(const CameraView& camera, const SceneLighting& lighting) {
    camera_ = camera;
    lighting_ = lighting;
    opaque_.clear();
    transparent_.clear();
    blobs_.clear();
    particles_.clear();
    drawCalls_ = 0;
    // Each Begin goes back to the sky, so another kind of clear has to be chosen after it.
    clear_ = Clear::sky;
}

void ScenePass::AddMesh(const GlMesh* mesh, const GlTexture* texture, const MeshInstance& instance,
                        int indexStart, int indexCount) {
    // Alpha decides the path: up to 0.001 nothing is drawn, below 0.999 the surface is blended,
    // and from there on it counts as opaque.
    if (!mesh || mesh->indexCount() == 0 || instance.color.w <= 0.001f) return;
    if (instance.color.w < 0.999f) {
        AddTransparentMesh(mesh, texture, instance, indexStart, indexCount);
        return;
    }
    Item item{mesh, texture ? texture : &white_, instance, 0, indexStart, indexCount, 0};
    // params.w marks the shell copies that DrawOpaque adds, so a value from the caller must not
    // get through.
    item.instance.params.w = 0;  // a shell is made at draw time
    opaque_.push_back(item);
}

void ScenePass::AddTransparentMesh(const GlMesh* mesh, const GlTexture* texture, const MeshInstance& instance,
                                   int indexStart, int indexCount, int order, const Vec3* boxMin,
                                   const Vec3* boxMax) {
    if (!mesh || mesh->indexCount() == 0 || instance.color.w <= 0.001f) return;
    // Column 3 of the model matrix is its translation, so depth is measured from the camera to the
    // mesh's origin and not to its nearest point.
    Vec3 center = Vec3(instance.model[3]);
    Item item{mesh,       texture ? texture : &white_,
              instance,   glm::distance(center, camera_.position),
              indexStart, indexCount,
              order};
    if (boxMin && boxMax) item.screen = ScreenBox(*boxMin, *boxMax);
    transparent_.push_back(item);
}

// Projects the box's eight corners and returns their bounds as (min x, min y, max x, max y) in
// normalised device coordinates, for the overlap test in GroupTransparent.
Vec4 ScenePass::ScreenBox(const Vec3& lo, const Vec3& hi) const {
    const Mat4 viewProj = camera_.projection * camera_.view;
    Vec2 a(1e9f), b(-1e9f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the sides: i = 5, binary 101, takes high x, low y and high z.
        const Vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const Vec4 clip = viewProj * Vec4(corner, 1.0f);
        // A corner at or behind the eye: the box may cover any part of the screen.
        if (clip.w <= 1e-4f) return Vec4(-1, -1, 1, 1);
        const Vec2 ndc = Vec2(clip) / clip.w;
        a = glm::min(a, ndc);
        b = glm::max(b, ndc);
    }
    return Vec4(a, b);
}

// Brings surfaces of one batch together without changing the picture, so the list must already be
// sorted for blending. Take A1, B1, A2 with A1 and A2 of one batch: if A2 does not overlap B1 the
// order becomes A1, A2, B1, otherwise A2 starts a group of its own.
void ScenePass::GroupTransparent() {
    auto overlap = [](const Vec4& p, const Vec4& q) {
        // Boxes that only touch count as overlapping, which errs towards keeping the order.
        return p.x <= q.z && q.x <= p.z && p.y <= q.w && q.y <= p.w;
    };
    // Groups in draw order, each a list of items of one batch in back-to-front order.
    std::vector<std::vector<size_t>> groups;
    for (size_t i = 0; i < transparent_.size(); ++i) {
        const Item& item = transparent_[i];
        // Walk back through the groups drawn before it; it may join one of its batch unless a surface
        // of a group in between (drawn after that one) covers a pixel of it.
        size_t join = groups.size();
        // Testing g-- > 0 lets the unsigned index count down to 0 without wrapping inside the
        // loop.
        for (size_t g = groups.size(); g-- > 0;) {
            if (transparent_[groups[g].front()].SameBatch(item)) {
                join = g;
                break;
            }
            bool covered = false;
            for (size_t j : groups[g]) covered = covered || overlap(transparent_[j].screen, item.screen);
            if (covered) break;
        }
        if (join == groups.size()) groups.emplace_back();
        groups[join].push_back(i);
    }
    // As many groups as items means nothing was joined, so the order has not changed.
    if (groups.size() == transparent_.size()) return;
    std::vector<Item> ordered;
    ordered.reserve(transparent_.size());
    for (const auto& g : groups)
        for (size_t i : g) ordered.push_back(transparent_[i]);
    transparent_.swap(ordered);
}

// Digests what the frame would show, so equal values mean the picture need not be drawn again. The
// lists are read in their current order, which End changes, so compare values taken at the same
// point of the frame.
uint64_t ScenePass::Signature() const {
    Digest d;
    d.Add(camera_.view);
    d.Add(camera_.projection);
    d.Add(camera_.position);
    d.Add(lighting_);
    d.Add(clear_);
    d.Add(clearColor_);
    for (const auto* list : {&opaque_, &transparent_}) {
        d.Add(list->size());
        for (const Item& item : *list) {
            d.Add(item.mesh);
            // The pointer tells which mesh it is, the stamp which upload; new contents in the same
            // object would go unnoticed by the pointer alone.
            d.Add(item.mesh->stamp());
            d.Add(item.texture);
            d.Add(item.texture->stamp());
            d.Add(item.instance);
            d.Add(item.depth);
            d.Add(item.indexStart);
            d.Add(item.indexCount);
            d.Add(item.order);
            d.Add(item.screen);
        }
    }
    for (const auto* list : {&blobs_, &particles_}) {
        d.Add(list->size());
        for (const Spot& s : *list) d.Add(s);
    }
    return d.value;
}

void ScenePass::AddBlobShadow(const Vec3& groundPoint, float radius, float strength) {
    if (radius <= 0 || strength <= 0) return;
    const Vec3& c = lighting_.shadowColor;
    // The strength is stored negated, so the last component is below zero for a blob and above
    // zero for a particle, which tells them apart in the shared buffer.
    blobs_.push_back({Vec4(groundPoint, radius), Vec4(c, -strength)});
}

void ScenePass::AddParticle(const Vec3& center, float size, const Color& color) {
    if (size <= 0 || color.a <= 0) return;
    particles_.push_back({Vec4(center, size), Vec4(color.r, color.g, color.b, color.a)});
}

void ScenePass::SetSceneUniforms(GlProgram& program) {
    program.Use();
    program.Set("uViewProj", camera_.projection * camera_.view);
    program.Set("uCameraPos", camera_.position);
    program.Set("uFogColor", lighting_.fogColor);
    program.Set("uFogRange", Vec2(lighting_.fogStart, lighting_.fogEnd));
}

void ScenePass::SetMeshUniforms(GlProgram& program) {
    SetSceneUniforms(program);
    program.Set("uLightDir", lighting_.lightDirection);
    program.Set("uLightColor", lighting_.lightColor);
    program.Set("uAmbient", lighting_.ambient);
    program.Set("uRimColor", lighting_.rimColor);
    program.Set("uTexture", 0);
}

// Replaces the whole buffer, so the draws of one list must be issued before the next list is
// uploaded.
void ScenePass::Upload(const std::vector<MeshInstance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                 instances.data(), GL_STREAM_DRAW);
}

void ScenePass::DrawBatch(const Item& first, size_t firstInstance, size_t count) {
    first.texture->Bind(0);
    first.mesh->DrawInstanced(instanceBuffer_, firstInstance, count, static_cast<size_t>(first.indexStart),
                              static_cast<size_t>(first.indexCount));
    ++drawCalls_;
}

// Lays out all instances first, uploads them once and then draws batch by batch. The list must be
// sorted by SortByBatch, since only neighbours are joined.
void ScenePass::DrawOpaque() {
    if (opaque_.empty()) return;
    struct Batch {
        size_t item, firstInstance, count;
        bool shells;
    };
    std::vector<Batch> batches;
    staging_.clear();
    for (size_t start = 0; start < opaque_.size();) {
        size_t end = start + 1;
        while (end < opaque_.size() && opaque_[end].SameBatch(opaque_[start])) ++end;
        Batch batch{start, staging_.size(), 0, false};
        for (size_t i = start; i < end; ++i) staging_.push_back(opaque_[i].instance);
        // Surfaces with params.y above zero get a second copy marked as a shell, placed after the
        // batch's plain instances. Three surfaces of which one has an outline make a count of 4,
        // drawn in a single call.
        for (size_t i = start; i < end; ++i) {
            if (opaque_[i].instance.params.y <= 0) continue;
            staging_.push_back(opaque_[i].instance);
            staging_.back().params.w = 1;
            batch.shells = true;
        }
        batch.count = staging_.size() - batch.firstInstance;
        batches.push_back(batch);
        start = end;
    }
    Upload(staging_);
    bool anyShells = false;
    for (const Batch& b : batches) anyShells = anyShells || b.shells;
    // Uniforms belong to a program, so both are filled before the loop, which then only switches
    // between them. The plain program goes last so that it is the one in use, as current assumes.
    if (anyShells) SetMeshUniforms(shelledProgram_);
    SetMeshUniforms(meshProgram_);
    const GlProgram* current = &meshProgram_;
    for (const Batch& b : batches) {
        GlProgram& wanted = b.shells ? shelledProgram_ : meshProgram_;
        if (&wanted != current) {
            wanted.Use();
            current = &wanted;
            // Plain and shell instances share one call, so culling cannot be switched between them
            // and stays off for the whole batch.
            if (b.shells)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
        }
        DrawBatch(opaque_[b.item], b.firstInstance, b.count);
    }
    // A last batch with shells leaves culling off, and DrawTransparent expects it on.
    glEnable(GL_CULL_FACE);
}

void ScenePass::DrawTransparent() {
    if (transparent_.empty()) return;
    SetMeshUniforms(meshProgram_);
    staging_.clear();
    // One instance per item in list order, so an item's index is also its first instance in
    // DrawBatch.
    for (const auto& item : transparent_) staging_.push_back(item.instance);
    Upload(staging_);
    auto runEnd = [this](size_t start) {
        size_t end = start + 1;
        while (end < transparent_.size() && transparent_[end].SameBatch(transparent_[start])) ++end;
        return end;
    };
    size_t start = 0;
    while (start < transparent_.size()) {
        // Batches that follow one another with one texture (surfaces of several meshes interleaved by
        // their distance) are drawn together.
        size_t end = runEnd(start), runs = 1;
        // Meshes A, B, A with one texture make three runs, which become one baked draw instead of
        // three calls and still keep their order.
        while (end < transparent_.size() && transparent_[end].texture == transparent_[start].texture) {
            end = runEnd(end);
            ++runs;
        }
        if (runs > 1) {
            DrawBaked(start, end);
            // DrawBaked leaves its own vertex buffer bound, so the instance buffer is put back for
            // the batches that follow.
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        } else {
            DrawBatch(transparent_[start], start, end - start);
        }
        start = end;
    }
}

// Merges the items from first up to but not including last into one stream of world-space
// triangles. They must share a texture, as only the first one's is bound. Indices are appended in
// item order, which keeps the blending from back to front.
void ScenePass::DrawBaked(size_t first, size_t last) {
    baked_.clear();
    bakedIndices_.clear();
    for (size_t i = first; i < last; ++i) {
        const Item& item = transparent_[i];
        const MeshData& data = item.mesh->data();
        // Clamps the range to the mesh: with 36 indices, a start of 30 and a count of 12, end is
        // 36 and six indices are used. A count of zero or less means everything from the start on.
        const size_t end = std::min(
            data.indices.size(), static_cast<size_t>(item.indexStart) + static_cast<size_t>(item.indexCount));
        const size_t from = std::min(static_cast<size_t>(item.indexStart), end);
        const size_t to = item.indexCount > 0 ? end : data.indices.size();
        const Mat4& model = item.instance.model;
        // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of 2
        // along x halves the normal's x instead of doubling it. Lengths are not restored here.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        // Each mesh counts its vertices from 0, so its indices are shifted by what is already in
        // the stream: after a mesh of 24 vertices, index 5 becomes 29.
        const auto base = static_cast<uint32_t>(baked_.size());
        for (const MeshVertex& v : data.vertices)
            baked_.push_back({Vec3(model * Vec4(v.position, 1.0f)), normalMatrix * v.normal, v.uv,
                              item.instance.color, item.instance.flash, item.instance.params});
        for (size_t k = from; k < to; ++k) bakedIndices_.push_back(base + data.indices[k]);
    }
    if (bakedIndices_.empty()) return;
    transparent_[first].texture->Bind(0);
    glBindVertexArray(bakedVao_);
    glBindBuffer(GL_ARRAY_BUFFER, bakedBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(baked_.size() * sizeof(BakedVertex)), baked_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bakedIndices_.size() * sizeof(uint32_t)),
                 bakedIndices_.data(), GL_STREAM_DRAW);
    // The stream is in world space already: the model matrix is the identity for every vertex.
    for (GLuint column = 0; column < 4; ++column) {
        Vec4 unit(0);
        unit[static_cast<int>(column)] = 1;
        glVertexAttrib4f(4 + column, unit.x, unit.y, unit.z, unit.w);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(bakedIndices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
}

void ScenePass::DrawSky() {
    skyProgram_.Use();
    skyProgram_.Set("uInverseViewProj", glm::inverse(camera_.projection * camera_.view));
    skyProgram_.Set("uSkyTop", lighting_.skyTop);
    skyProgram_.Set("uSkyHorizon", lighting_.skyHorizon);
    skyProgram_.Set("uFogColor", lighting_.fogColor);
    // The sky neither tests nor writes depth, so all later surfaces can cover it. End turns both
    // back on afterwards.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
}

void ScenePass::DrawSpots() {
    if (blobs_.empty() && particles_.empty()) return;
    // Blobs go first so that particles blend over the shadows. Neither list is sorted; each keeps
    // the order in which it was added.
    spots_.assign(blobs_.begin(), blobs_.end());
    spots_.insert(spots_.end(), particles_.begin(), particles_.end());
    SetSceneUniforms(spotProgram_);
    // The first two columns of the inverse view matrix are the camera's right and up axes in world
    // space.
    Mat4 inverseView = glm::inverse(camera_.view);
    spotProgram_.Set("uCameraRight", Vec3(inverseView[0]));
    spotProgram_.Set("uCameraUp", Vec3(inverseView[1]));
    glBindBuffer(GL_ARRAY_BUFFER, spotBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spots_.size() * sizeof(Spot)), spots_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(spotVao_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(spots_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
}

// Surfaces of one batch come together; the batches keep the order in which their first surface was listed
// (the scene's own order), not the order of where their meshes lie in memory: where two opaque surfaces
// meet at one depth the later one shows, so an order by address changed edge pixels from run to run.
void ScenePass::SortByBatch(std::vector<Item>& items) {
    meshRank_.clear();
    textureRank_.clear();
    // try_emplace keeps the first rank a mesh or texture was given, so meshes listed as M, N, M
    // get ranks 0 and 1 and sort to M, M, N.
    for (const Item& item : items) {
        meshRank_.try_emplace(item.mesh, static_cast<int>(meshRank_.size()));
        textureRank_.try_emplace(item.texture, static_cast<int>(textureRank_.size()));
    }
    std::stable_sort(items.begin(), items.end(), [this](const Item& a, const Item& b) {
        if (a.mesh != b.mesh) return meshRank_.at(a.mesh) < meshRank_.at(b.mesh);
        if (a.texture != b.texture) return textureRank_.at(a.texture) < textureRank_.at(b.texture);
        return a.indexStart < b.indexStart;
    });
}

void ScenePass::End() {
    // The caller's scissor stays: a camera drawing a part of the screen clears only its part.
    glDepthMask(GL_TRUE);
    // The depth mask is switched on beforehand because glClear leaves the depth buffer untouched
    // while it is off.
    glClearDepthf(1.0f);
    if (clear_ == Clear::color) {
        glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clear_ != Clear::nothing) {
        // Colour is not cleared here: the sky is about to be drawn over it, or the other modes
        // keep what is already there.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (clear_ == Clear::sky) DrawSky();

    SortByBatch(opaque_);
    // A lower order is drawn first whatever its distance; within one order the farthest comes
    // first. Ties keep the order in which they were added.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    GroupTransparent();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The winding that counts as the front depends on the camera, and a wrong choice would cull
    // the visible sides. The default is put back at the end.
    glFrontFace(camera_.FrontIsClockwise() ? GL_CW : GL_CCW);
    DrawOpaque();

    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over an empty pixel
    // stores 0.5, where the colour factors would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones but write no depth, so they do not cut out
    // what is drawn after them.
    glDepthMask(GL_FALSE);
    DrawTransparent();
    glDisable(GL_CULL_FACE);
    // The offset keeps a shadow off the ground it lies on; particles float clear of any surface, so it
    // changes nothing for them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    DrawSpots();
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Leaves depth writes on, and blending and polygon offset off, for whatever draws next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    CheckGl("ScenePass::End");
}

}  // namespace lumette::render
