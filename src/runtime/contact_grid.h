// What the contact phase knows about every instance, packed in arrays of its
// own so that the phase reads an instance only once its box truly overlaps
// another's: per instance slot its box, and apart from the boxes its kind and
// whether it takes part, computed once a step and again for the two instances
// of a contact once its handler has run. Beside them, a uniform grid over the
// room answers "which instances of kind K may overlap this box" without
// testing every pair: one grid per kind that some contact handler looks for,
// stored as cell offsets into one array of entries that carry their own boxes
// (no sorting, no hashing, no pointer chasing while filtering). An entry sits
// in the one cell of its top-left corner; a query reaches back by the largest
// box of the kind, so each entry is met once.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "runtime/instance.h"

namespace rt {

// True when every edge of the box is a finite number.
inline bool box_is_finite(const Box& b) {
    return std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom);
}

class ContactGrid {
public:
    static constexpr double kCell = 128;
    // How far a query reaches for an instance that a handler of the same phase
    // has moved since the phase began: such an instance is found while its box
    // at the start lies within this distance of the query.
    static constexpr double kMargin = 64;
    // A box wider or taller than this sits in one list that every query reads,
    // so that one huge box does not widen every query of its kind.
    static constexpr double kWide = 4 * kCell;

    // Starts a new phase over a room of this size with this many slots.
    void begin(double width, double height, int kind_count, std::size_t slots);
    // Records slot's kind and box; indexed: whether some handler looks for its kind.
    void add(std::uint32_t slot, ObjectId kind, const Box& box, bool indexed);
    void finish();

    std::size_t slots() const { return tags_.size(); }
    // Whether slot was alive when the phase began, takes part in it, and is of kind.
    bool takes_part(std::uint32_t slot, ObjectId kind) const {
        return tags_[slot].kind == kind && (tags_[slot].flags & kLive) != 0;
    }
    // The box of slot as it stands: at the start, or since its last refresh.
    Box box(std::uint32_t slot) const {
        const Edges& e = boxes_[slot];
        if (e.left == kNone) return {};
        return {e.left, e.top, e.right, e.bottom, false};
    }
    // Whether the boxes of two slots, as they stand, overlap.
    bool overlap(std::uint32_t a, std::uint32_t b) const { return meet(boxes_[a], boxes_[b]); }
    // The box of slot as it stands now. Returns whether it changed. Most
    // handlers leave the boxes as they were, which is found here, inline.
    bool refresh(std::uint32_t slot, const Box& box) {
        const Edges& was = boxes_[slot];
        if (!box.empty && box.left == was.left && box.top == was.top && box.right == was.right &&
            box.bottom == was.bottom)
            return false;
        return change(slot, box);
    }

    // Appends to out, once each and in no set order, the indexed slots of kind
    // that may meet box: those not moved whose box overlaps box widened by
    // margin, and those moved whose box at the start lies within kMargin of box.
    // It may append a few more whose boxes lie within a few float steps of
    // that, never fewer: the caller tests the boxes.
    void query(ObjectId kind, const Box& box, double margin, std::vector<std::uint32_t>& out) const;
    // Ask for what a query of kind around slot's box will read, so that the
    // query, made a little later, finds it at hand: first where its cells
    // begin, then, once that has come, the cells.
    void prefetch_offsets(ObjectId kind, std::uint32_t slot) const;
    void prefetch_cells(ObjectId kind, std::uint32_t slot) const;
    ObjectId kind(std::uint32_t slot) const { return tags_[slot].kind; }
    // Keeps of slots, in their order, those whose box as it stands overlaps box.
    void keep_overlapping(const Box& box, std::vector<std::uint32_t>& slots) const;

private:
    // A box as four edges. One without a shape is stored as one that
    // overlaps nothing: its left and top past every right and bottom.
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    struct Edges {
        double left = kNone, top = kNone, right = -kNone, bottom = -kNone;
    };
    static Edges edges(const Box& b) {
        if (b.empty || !box_is_finite(b)) return {};
        return {b.left, b.top, b.right, b.bottom};
    }
    // Open boxes: touching edges do not overlap.
    static bool meet(const Edges& a, const Edges& b) {
        return (a.left < b.right) & (b.left < a.right) & (a.top < b.bottom) & (b.top < a.bottom);
    }
    // A slot's part in the phase, beside its box.
    enum : std::uint8_t {
        kLive = 1,     // alive when the phase began and in it
        kIndexed = 2,  // in the cells of its kind
        kMoved = 4,    // refreshed to a box other than the one in the cells
    };
    struct Tag {
        ObjectId kind = -1;
        std::uint8_t flags = 0;
    };
    // A box in the cells, in floats rounded outward: it holds the exact box,
    // so a query finds every slot that the exact box would, and in half the
    // memory. The few more that it may find are sifted out by the exact boxes.
    struct Entry {
        float left, top, right, bottom;
        std::uint32_t slot;
        bool operator==(const Entry&) const = default;
    };
    struct Layer {
        // What the cells hold, in slot order: this step's entries are compared
        // with it in place and written only where they differ, so a layer that
        // stands still is neither copied nor rebuilt.
        std::vector<Entry> built;
        std::size_t count = 0;               // entries of this step so far
        bool changed = false;                // this step's entries differ from what the cells hold
        std::vector<std::uint32_t> offsets;  // per cell, into entries; one past the end at the back
        std::vector<Entry> entries;
        double reach_x = 0, reach_y = 0;  // the largest width and height in the cells
        std::vector<Entry> wide;          // boxes too big for the cells
        std::vector<Entry> moved;         // boxes at the start of slots that have moved since
        std::size_t moved_slots = 0;      // slots of this kind that have moved, with a box or without
        bool used = false;                // some slot of this kind is indexed in this build
        void file(const Entry& e);
    };
    template <class Row>
    void each_row(const Layer& layer, const Box& area, Row&& row_of_cells) const;
    const Layer* layer_for_query(ObjectId kind, std::uint32_t slot) const;
    static Entry entry(const Edges& box, std::uint32_t slot);
    bool change(std::uint32_t slot, const Box& box);
    int column(double x) const;
    int row(double y) const;
    int columns_ = 1, rows_ = 1;
    std::vector<Edges> boxes_;  // per slot
    std::vector<Tag> tags_;     // per slot
    std::vector<Layer> layers_;
    std::vector<ObjectId> used_;  // kinds with entries in this build
};

}  // namespace rt
