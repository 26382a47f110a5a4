/*
 * Moves each renderer between two states, awake or filed in a column, and gathers a view's
 * candidates from both. Add starts it awake, Refresh files it once its box has settled, and a Look
 * that finds a filed one's box changed leads to Unfile. An Entry's slot points into awake_ or into
 * its column's members depending on that state, so the lists and the Entry have to change
 * together.
 */
#include "engine/render/RendererGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/MeshRenderer.h"

namespace lumette {

namespace {

// Compares bytes with no tolerance, so the smallest drift counts as movement.
bool SameBox(const Bounds& a, const Bounds& b) {
    return std::memcmp(&a, &b, sizeof(Bounds)) == 0;
}

// A box wider than two columns stays with the moving ones: looked at every frame, never filed.
bool Fileable(const Bounds& b) {
    if (b.empty()) return false;
    const Vec3 size = b.size();
    return size.x <= RendererGrid::kCellSize * 2 && size.z <= RendererGrid::kCellSize * 2;
}

// Removes without shifting the list: the last item fills the gap, and `moved` must record its new
// slot or later removals would hit the wrong item.
template <class T>
void SwapErase(std::vector<T*>& list, size_t slot, const std::function<void(T*, size_t)>& moved) {
    if (slot + 1 != list.size()) {
        list[slot] = list.back();
        moved(list[slot], slot);
    }
    list.pop_back();
}

}  // namespace

// Packs the column's x into the high half and z into the low half. Floor keeps -5 and 5 apart
// (columns -1 and 0), and the mask stops a negative z from spilling its sign bits into x.
int64_t RendererGrid::CellKey(const Vec3& p) {
    const auto x = static_cast<int64_t>(std::floor(p.x / kCellSize));
    const auto z = static_cast<int64_t>(std::floor(p.z / kCellSize));
    return (x << 32) ^ (z & 0xffffffff);
}

void RendererGrid::Add(MeshRenderer* r) {
    auto [it, added] = entries_.try_emplace(r);
    if (!added) return;
    Entry& e = it->second;
    e.order = nextOrder_++;
    e.slot = awake_.size();
    awake_.push_back(r);
}

void RendererGrid::Remove(MeshRenderer* r) {
    auto it = entries_.find(r);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    // Unfiling first puts it back in awake_ with a fresh slot, so the one erase below fits both
    // states.
    if (e.cell >= 0) {
        Unfile(r, e);
    }
    SwapErase<MeshRenderer>(awake_, e.slot, [this](MeshRenderer* m, size_t s) { entries_[m].slot = s; });
    entries_.erase(it);
}

bool RendererGrid::Look(MeshRenderer* r, Entry& e) {
    ++walked_;
    const Bounds b = r->bounds();
    if (SameBox(b, e.bounds)) return false;
    e.bounds = b;
    return true;
}

void RendererGrid::File(MeshRenderer* r, Entry& e) {
    // Has to come before e.slot is overwritten, as it still means the place in awake_ here.
    SwapErase<MeshRenderer>(awake_, e.slot, [this](MeshRenderer* m, size_t s) { entries_[m].slot = s; });
    const int64_t key = CellKey(e.bounds.center());
    auto [it, added] = cellIndex_.try_emplace(key, static_cast<int>(cells_.size()));
    if (added) cells_.emplace_back();
    Cell& cell = cells_[static_cast<size_t>(it->second)];
    cell.box.Encapsulate(e.bounds);
    e.cell = it->second;
    e.slot = cell.members.size();
    cell.members.push_back(r);
    e.filedSlot = filed_.size();
    filed_.push_back(r);
}

void RendererGrid::Unfile(MeshRenderer* r, Entry& e) {
    Cell& cell = cells_[static_cast<size_t>(e.cell)];
    SwapErase<MeshRenderer>(cell.members, e.slot,
                            [this](MeshRenderer* m, size_t s) { entries_[m].slot = s; });
    SwapErase<MeshRenderer>(filed_, e.filedSlot,
                            [this](MeshRenderer* m, size_t s) { entries_[m].filedSlot = s; });
    e.cell = -1;
    // It must keep still for the full settling time again before it can be filed.
    e.quiet = 0;
    e.slot = awake_.size();
    awake_.push_back(r);
}

void RendererGrid::Refresh() {
    walked_ = 0;
    settled_.clear();
    for (MeshRenderer* r : awake_) {
        Entry& e = entries_[r];
        e.quiet = Look(r, e) ? 0 : e.quiet + 1;
        // Only noted here, since File reorders awake_ while this loop walks it.
        if (e.quiet >= kSettleFrames && Fileable(e.bounds)) settled_.push_back(r);
    }
    for (MeshRenderer* r : settled_) File(r, entries_[r]);
    moved_.clear();
    // With 240 filed, a full round takes about 10 frames. With fewer than 24 the cursor wraps and
    // meets some again, but the first Look stored the new box, so moved_ gets no duplicates.
    for (int i = 0; i < kRecheckedPerFrame && !filed_.empty(); ++i) {
        if (recheckCursor_ >= filed_.size()) recheckCursor_ = 0;
        MeshRenderer* r = filed_[recheckCursor_++];
        if (Look(r, entries_[r])) moved_.push_back(r);
    }
    for (MeshRenderer* r : moved_) Unfile(r, entries_[r]);
}

void RendererGrid::Collect(const std::function<bool(const Bounds&)>& sees, std::vector<Candidate>& out) {
    out.clear();
    moved_.clear();
    // Awake renderers are handed out without asking `sees`.
    for (MeshRenderer* r : awake_) {
        Entry& e = entries_[r];
        if (e.bounds.empty()) Look(r, e);  // added since the last Refresh
        out.push_back({r, e.bounds, e.order});
    }
    for (const Cell& cell : cells_) {
        if (cell.members.empty() || !sees(cell.box)) continue;
        for (MeshRenderer* r : cell.members) {
            Entry& e = entries_[r];
            if (Look(r, e)) moved_.push_back(r);
            out.push_back({r, e.bounds, e.order});
        }
    }
    // Left until the loops end because Unfile reorders the members being walked; the candidates
    // already carry the new boxes.
    for (MeshRenderer* r : moved_) Unfile(r, entries_[r]);
    // Filing and swapping shuffle the lists, so the order number given in Add restores a
    // repeatable sequence.
    std::sort(out.begin(), out.end(),
              [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
}

}  // namespace lumette
