#include "runtime/contact_grid.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Clamped before the conversion, so that far-flung positions stay defined.
int cell_index(double v, int count) {
    const double cell = std::floor(v / ContactGrid::kCell);
    return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(count - 1)));
}
}  // namespace

int ContactGrid::column(double x) const { return cell_index(x, columns_); }

int ContactGrid::row(double y) const { return cell_index(y, rows_); }

void ContactGrid::begin(double room_width, double room_height, int kind_count) {
    // Instances beyond the room's edges fall into the border cells.
    columns_ = static_cast<int>(std::clamp(std::ceil(room_width / kCell), 1.0, 4096.0));
    rows_ = static_cast<int>(std::clamp(std::ceil(room_height / kCell), 1.0, 4096.0));
    if (layers_.size() < static_cast<size_t>(kind_count)) layers_.resize(static_cast<size_t>(kind_count));
    for (ObjectId kind : used_) layers_[static_cast<size_t>(kind)].pending.clear();
    used_.clear();
}

void ContactGrid::insert(ObjectId kind, const Box& box, std::uint32_t slot) {
    if (box.empty) return;
    Layer& layer = layers_[static_cast<size_t>(kind)];
    if (layer.pending.empty()) used_.push_back(kind);
    layer.pending.push_back({column(box.left - kMargin), row(box.top - kMargin), column(box.right + kMargin),
                             row(box.bottom + kMargin), slot});
}

void ContactGrid::finish() {
    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    for (ObjectId kind : used_) {
        Layer& layer = layers_[static_cast<size_t>(kind)];
        layer.offsets.assign(cells + 1, 0);
        // Count per cell, turn the counts into offsets, then fill in slot order.
        for (const Pending& p : layer.pending)
            for (int cy = p.y1; cy <= p.y2; ++cy)
                for (int cx = p.x1; cx <= p.x2; ++cx) ++layer.offsets[static_cast<size_t>(cy * columns_ + cx) + 1];
        for (size_t c = 1; c <= cells; ++c) layer.offsets[c] += layer.offsets[c - 1];
        layer.slots.resize(layer.offsets[cells]);
        std::vector<std::uint32_t> fill(layer.offsets.begin(), layer.offsets.end() - 1);
        for (const Pending& p : layer.pending)
            for (int cy = p.y1; cy <= p.y2; ++cy)
                for (int cx = p.x1; cx <= p.x2; ++cx)
                    layer.slots[fill[static_cast<size_t>(cy * columns_ + cx)]++] = p.slot;
    }
}

void ContactGrid::query(ObjectId kind, const Box& box, std::vector<std::uint32_t>& out) const {
    if (box.empty || static_cast<size_t>(kind) >= layers_.size()) return;
    const Layer& layer = layers_[static_cast<size_t>(kind)];
    if (layer.pending.empty()) return;
    const int x1 = column(box.left), x2 = column(box.right);
    const int y1 = row(box.top), y2 = row(box.bottom);
    for (int cy = y1; cy <= y2; ++cy)
        for (int cx = x1; cx <= x2; ++cx) {
            const size_t cell = static_cast<size_t>(cy * columns_ + cx);
            out.insert(out.end(), layer.slots.begin() + layer.offsets[cell],
                       layer.slots.begin() + layer.offsets[cell + 1]);
        }
}

}  // namespace rt
