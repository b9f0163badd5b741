// A uniform grid over the room that answers "which instances of kind K may
// overlap this box" without testing every pair. Built once per contact phase
// from the instances whose kind some contact handler looks for.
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

    void clear() { entries_.clear(); }
    void insert(ObjectId kind, const Box& box, std::uint32_t slot);
    void finish();  // sorts the entries; call after the inserts
    // Appends to out the slots of kind whose cells meet box (with duplicates).
    void query(ObjectId kind, const Box& box, std::vector<std::uint32_t>& out) const;

private:
    struct Entry {
        std::uint64_t key;
        std::uint32_t slot;
    };
    static std::uint64_t key(ObjectId kind, int cx, int cy);
    std::vector<Entry> entries_;
};

}  // namespace rt
