// A uniform grid over the room that answers "which instances of kind K may
// overlap this box" without testing every pair. Built once per contact phase
// from the instances whose kind some contact handler looks for: one grid per
// kind, stored as cell offsets into one array of slots (no sorting, no hashing).
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/instance.h"

namespace rt {

class ContactGrid {
public:
    static constexpr double kCell = 256;
    // Boxes are widened by this much when indexed, so that an instance moved a
    // little by an earlier contact handler of the same phase is still found.
    static constexpr double kMargin = 64;

    // Starts a new build over a room of this size.
    void begin(double room_width, double room_height, int kind_count);
    void insert(ObjectId kind, const Box& box, std::uint32_t slot);
    void finish();
    // Appends to out the slots of kind whose cells meet box (with duplicates).
    void query(ObjectId kind, const Box& box, std::vector<std::uint32_t>& out) const;

private:
    struct Pending {
        int x1, y1, x2, y2;
        std::uint32_t slot;
    };
    struct Layer {
        std::vector<Pending> pending;
        std::vector<std::uint32_t> offsets;  // per cell, into slots; one past the end at the back
        std::vector<std::uint32_t> slots;
    };
    int column(double x) const;
    int row(double y) const;
    int columns_ = 1, rows_ = 1;
    std::vector<Layer> layers_;
    std::vector<ObjectId> used_;  // kinds with entries in this build
};

}  // namespace rt
