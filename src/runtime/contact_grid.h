// What the contact phase knows about every instance, packed in arrays of its
// own so that the phase rarely reaches into the instances themselves: per
// instance slot its kind, whether it takes part, and its box, computed once a
// step and again for the two instances of a contact once its handler has run. Beside them, a uniform
// grid over the room answers "which instances of kind K may overlap this box"
// without testing every pair: one grid per kind that some contact handler
// looks for, stored as cell offsets into one array of entries that carry their
// own boxes (no sorting, no hashing, no pointer chasing while filtering). An
// entry sits in the one cell of its top-left corner; a query reaches back by
// the largest box of the kind, so each entry is met once.
#pragma once

#include <cmath>
#include <cstdint>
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

    // One slot's part in the phase.
    struct Body {
        Box box;  // as it stands: at the start, or since its last refresh
        ObjectId kind = -1;
        bool live = false;     // alive when the phase began and in it
        bool indexed = false;  // in the cells of its kind
        bool moved = false;    // refreshed to a box other than the one in the cells
    };

    // Starts a new phase over a room of this size with this many slots.
    void begin(double width, double height, int kind_count, std::size_t slots);
    // Records slot's kind and box; indexed: whether some handler looks for its kind.
    void add(std::uint32_t slot, ObjectId kind, const Box& box, bool indexed);
    void finish();

    const Body& body(std::uint32_t slot) const { return bodies_[slot]; }
    std::size_t slots() const { return bodies_.size(); }
    // The box of slot as it stands now. Returns whether it changed. Most
    // handlers leave the boxes as they were, which is found here, inline.
    bool refresh(std::uint32_t slot, const Box& box) {
        const Box& was = bodies_[slot].box;
        if (box.empty == was.empty && box.left == was.left && box.top == was.top && box.right == was.right &&
            box.bottom == was.bottom)
            return false;
        return change(slot, box);
    }

    // Appends to out, once each and in no set order, the indexed slots of kind
    // that may meet box: those not moved whose box overlaps box widened by
    // margin, and those moved whose box at the start lies within kMargin of box.
    // It may append a few more whose boxes lie within a few float steps of
    // that, never fewer: the caller tests the bodies' boxes.
    void query(ObjectId kind, const Box& box, double margin, std::vector<std::uint32_t>& out) const;

private:
    // A box in the cells, in floats rounded outward: it holds the exact box,
    // so a query finds every slot that the exact box would, and in half the
    // memory. The few more that it may find are sifted out by the exact boxes
    // of the bodies.
    struct Entry {
        float left, top, right, bottom;
        std::uint32_t slot;
        bool operator==(const Entry&) const = default;
    };
    struct Layer {
        std::vector<Entry> pending;
        std::vector<Entry> built;            // what the cells hold: a layer that stands still is not rebuilt
        std::vector<std::uint32_t> offsets;  // per cell, into entries; one past the end at the back
        std::vector<Entry> entries;
        double reach_x = 0, reach_y = 0;  // the largest width and height in the cells
        std::vector<Entry> wide;          // boxes too big for the cells
        std::vector<Entry> moved;         // boxes at the start of slots that have moved since
        std::size_t moved_slots = 0;      // slots of this kind that have moved, with a box or without
        bool used = false;                // some slot of this kind is indexed in this build
    };
    static Entry entry(const Box& box, std::uint32_t slot);
    bool change(std::uint32_t slot, const Box& box);
    int column(double x) const;
    int row(double y) const;
    int columns_ = 1, rows_ = 1;
    std::vector<Body> bodies_;
    std::vector<Layer> layers_;
    std::vector<ObjectId> used_;  // kinds with entries in this build
};

}  // namespace rt
