#pragma once
// Finds the renderers a view may see without looking at every renderer of the level each frame.
//
// A renderer whose box has kept still for a while (scenery, coins, gates not yet reached) is filed in a
// column of a grid on the ground; a view looks only at the columns whose box it sees, at the renderers
// still moving and at the few too large to file. A filed renderer met in a column a view sees is looked at
// again and taken out of the grid if it moved; every frame a few filed renderers are looked at in turn as
// well, so one that starts moving where no view looks is found again within a bounded time.
// What a frame looks at follows what is in view and what moves, not the level's length.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace lumette {

class MeshRenderer;

class RendererGrid {
public:
    static constexpr float kCellSize = 12;
    static constexpr int kSettleFrames = 30;  // frames a box must keep still before it is filed
    static constexpr int kRecheckedPerFrame = 24;

    void Add(MeshRenderer* r);
    void Remove(MeshRenderer* r);

    // Once per frame, before the views: looks at the moving renderers and a few filed ones.
    void Refresh();
    struct Candidate {
        MeshRenderer* renderer;
        Bounds bounds;  // its box this frame
        uint64_t order;
    };
    // Every renderer whose box the view may see (sees(box) true), in the order the renderers were
    // added; the caller tests each one's own box. Renderers in columns it does not see are left out.
    void Collect(const std::function<bool(const Bounds&)>& sees, std::vector<Candidate>& out);

    // Renderers looked at by the last Refresh and the Collects since: the cost this grid keeps small.
    int walked() const { return walked_; }
    int filed() const { return static_cast<int>(filed_.size()); }

private:
    struct Entry {
        uint64_t order = 0;
        Bounds bounds;
        int quiet = 0;
        int cell = -1;         // its column, once filed
        size_t slot = 0;       // its place in awake_ or in its column's members
        size_t filedSlot = 0;  // its place in filed_
    };
    struct Cell {
        Bounds box;  // around every box filed here (it never shrinks: a looser box only costs a look)
        std::vector<MeshRenderer*> members;
    };
    bool Look(MeshRenderer* r, Entry& e);  // true if its box moved since the last look
    void File(MeshRenderer* r, Entry& e);
    void Unfile(MeshRenderer* r, Entry& e);
    static int64_t CellKey(const Vec3& p);

    std::unordered_map<MeshRenderer*, Entry> entries_;
    std::vector<MeshRenderer*> awake_;
    std::vector<MeshRenderer*> filed_;
    std::vector<Cell> cells_;
    std::unordered_map<int64_t, int> cellIndex_;
    std::vector<MeshRenderer*> settled_, moved_;
    uint64_t nextOrder_ = 0;
    size_t recheckCursor_ = 0;
    int walked_ = 0;
};

}  // namespace lumette
