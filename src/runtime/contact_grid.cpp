#include "runtime/contact_grid.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
int cell_of(double v) { return static_cast<int>(std::floor(v / ContactGrid::kCell)); }
}  // namespace

std::uint64_t ContactGrid::key(ObjectId kind, int cx, int cy) {
    // 16 bits of kind, 24 bits for each cell coordinate (offset to stay positive).
    const auto ux = static_cast<std::uint64_t>(cx + (1 << 23)) & 0xFFFFFF;
    const auto uy = static_cast<std::uint64_t>(cy + (1 << 23)) & 0xFFFFFF;
    return (static_cast<std::uint64_t>(kind) << 48) | (ux << 24) | uy;
}

void ContactGrid::insert(ObjectId kind, const Box& box, std::uint32_t slot) {
    if (box.empty) return;
    const int x1 = cell_of(box.left - kMargin), x2 = cell_of(box.right + kMargin);
    const int y1 = cell_of(box.top - kMargin), y2 = cell_of(box.bottom + kMargin);
    for (int cy = y1; cy <= y2; ++cy)
        for (int cx = x1; cx <= x2; ++cx) entries_.push_back({key(kind, cx, cy), slot});
}

void ContactGrid::finish() {
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.slot < b.slot; });
}

void ContactGrid::query(ObjectId kind, const Box& box, std::vector<std::uint32_t>& out) const {
    if (box.empty) return;
    const int x1 = cell_of(box.left), x2 = cell_of(box.right);
    const int y1 = cell_of(box.top), y2 = cell_of(box.bottom);
    for (int cy = y1; cy <= y2; ++cy)
        for (int cx = x1; cx <= x2; ++cx) {
            const std::uint64_t k = key(kind, cx, cy);
            auto it = std::lower_bound(entries_.begin(), entries_.end(), k,
                                       [](const Entry& e, std::uint64_t v) { return e.key < v; });
            for (; it != entries_.end() && it->key == k; ++it) out.push_back(it->slot);
        }
}

}  // namespace rt
