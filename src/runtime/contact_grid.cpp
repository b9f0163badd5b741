#include "runtime/contact_grid.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Clamped before the conversion, so that far-flung positions stay defined; a
// NaN fails every comparison and lands in the first cell.
int cell_index(double v, int count) {
    const double cell = v * (1 / ContactGrid::kCell);
    if (!(cell > 0)) return 0;
    if (cell >= count - 1) return count - 1;
    return static_cast<int>(cell);  // truncation is the floor of a positive number
}

// The four comparisons without branches: most entries a query reads miss.
bool in_area(const Box& a, double left, double top, double right, double bottom) {
    return (a.left < right) & (left < a.right) & (a.top < bottom) & (top < a.bottom);
}

// A float below v, and one above it: taken from a point more than a float's
// step further out, which rounds to the right side of v. Without a test, as
// the nearest float lies on either side as often.
inline float down(double v) {
    v = std::clamp(v, -1e30, 1e30);
    return static_cast<float>(v - std::fabs(v) * 0x1p-22 - 1e-30);
}
inline float up(double v) {
    v = std::clamp(v, -1e30, 1e30);
    return static_cast<float>(v + std::fabs(v) * 0x1p-22 + 1e-30);
}

}  // namespace

inline ContactGrid::Entry ContactGrid::entry(const Edges& box, std::uint32_t slot) {
    return {down(box.left), down(box.top), up(box.right), up(box.bottom), slot};
}

inline void ContactGrid::Layer::file(const Entry& e) {
    if (count == built.size()) {
        built.push_back(e);
        changed = true;
    } else if (!(built[count] == e)) {
        built[count] = e;
        changed = true;
    }
    ++count;
}

int ContactGrid::column(double x) const { return cell_index(x, columns_); }

int ContactGrid::row(double y) const { return cell_index(y, rows_); }

void ContactGrid::begin(double width, double height, int kind_count, std::size_t slots) {
    // Instances beyond the room's edges fall into the border cells.
    const int columns = static_cast<int>(std::clamp(std::ceil(width / kCell), 1.0, 4096.0));
    const int rows = static_cast<int>(std::clamp(std::ceil(height / kCell), 1.0, 4096.0));
    const bool resized = columns != columns_ || rows != rows_;
    columns_ = columns;
    rows_ = rows;
    if (layers_.size() < static_cast<size_t>(kind_count)) layers_.resize(static_cast<size_t>(kind_count));
    if (resized)
        for (Layer& layer : layers_) layer.offsets.clear();  // rebuilt when next used
    for (ObjectId kind : used_) layers_[static_cast<size_t>(kind)].used = false;
    used_.clear();
    // Every box is written by add before it is read; a slot left out has no tag.
    boxes_.resize(slots);
    tags_.assign(slots, Tag{});
}

void ContactGrid::add(std::uint32_t slot, ObjectId kind, const Box& box, bool indexed) {
    // A box with an edge that is not a number touches nothing. Written edge
    // by edge: a copy of a whole box made on the stack costs a stall here.
    Edges& e = boxes_[slot];
    if (box.empty || !box_is_finite(box)) {
        e = Edges{};
    } else {
        e.left = box.left;
        e.top = box.top;
        e.right = box.right;
        e.bottom = box.bottom;
    }
    Tag& tag = tags_[slot];
    tag.kind = kind;
    tag.flags = kLive;
    if (!indexed) return;
    tag.flags |= kIndexed;
    Layer& layer = layers_[static_cast<size_t>(kind)];
    if (!layer.used) {
        layer.used = true;
        layer.count = 0;
        layer.changed = false;
        layer.wide.clear();
        layer.moved.clear();
        layer.moved_slots = 0;
        used_.push_back(kind);
    }
    if (e.left == kNone) return;
    if (e.right - e.left > kWide || e.bottom - e.top > kWide)
        layer.wide.push_back(entry(e, slot));
    else
        layer.file(entry(e, slot));
}

void ContactGrid::finish() {
    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    for (ObjectId kind : used_) {
        Layer& layer = layers_[static_cast<size_t>(kind)];
        if (layer.count != layer.built.size()) {
            layer.built.resize(layer.count);
            layer.changed = true;
        }
        if (!layer.changed && layer.offsets.size() == cells + 1) continue;
        layer.offsets.assign(cells + 1, 0);
        layer.reach_x = layer.reach_y = 0;
        auto cell_of = [&](const Entry& e) { return static_cast<size_t>(row(e.top) * columns_ + column(e.left)); };
        // Count per cell, turn the counts into offsets, then fill in slot order.
        for (const Entry& e : layer.built) {
            ++layer.offsets[cell_of(e) + 1];
            layer.reach_x = std::max(layer.reach_x, static_cast<double>(e.right) - e.left);
            layer.reach_y = std::max(layer.reach_y, static_cast<double>(e.bottom) - e.top);
        }
        // A pixel more, so that no rounding of the reach loses an entry.
        layer.reach_x += 1;
        layer.reach_y += 1;
        for (size_t c = 1; c <= cells; ++c) layer.offsets[c] += layer.offsets[c - 1];
        layer.entries.resize(layer.offsets[cells]);
        std::vector<std::uint32_t> fill(layer.offsets.begin(), layer.offsets.end() - 1);
        for (const Entry& e : layer.built) layer.entries[fill[cell_of(e)]++] = e;
    }
}

bool ContactGrid::change(std::uint32_t slot, const Box& box) {
    const Edges now = edges(box);
    Edges& was = boxes_[slot];
    if (now.left == was.left && now.top == was.top && now.right == was.right && now.bottom == was.bottom) return false;
    Tag& tag = tags_[slot];
    if ((tag.flags & (kIndexed | kMoved)) == kIndexed) {
        // From now on the slot is found through its layer's list of moved ones.
        tag.flags |= kMoved;
        Layer& layer = layers_[static_cast<size_t>(tag.kind)];
        ++layer.moved_slots;
        if (was.left != kNone) layer.moved.push_back(entry(was, slot));
    }
    was = now;
    return true;
}

// Calls row_of_cells(first, last) with the first and last cell of each row of
// cells that a query of area reads in layer.
template <class Row>
void ContactGrid::each_row(const Layer& layer, const Box& area, Row&& row_of_cells) const {
    if (layer.built.empty()) return;
    // An entry whose top-left corner lies up to its kind's largest box before
    // the area may still reach into it.
    const int x1 = column(area.left - layer.reach_x), x2 = column(area.right);
    const int y1 = row(area.top - layer.reach_y), y2 = row(area.bottom);
    for (int cy = y1; cy <= y2; ++cy) {
        const size_t first = static_cast<size_t>(cy * columns_ + x1), last = static_cast<size_t>(cy * columns_ + x2);
        row_of_cells(first, last);
    }
}

void ContactGrid::keep_overlapping(const Box& box, std::vector<std::uint32_t>& slots) const {
    // Each box read here is a likely cache miss: ask for them all at once.
    for (std::uint32_t slot : slots) __builtin_prefetch(&boxes_[slot]);
    const Edges b = edges(box);
    std::erase_if(slots, [&](std::uint32_t slot) { return !meet(b, boxes_[slot]); });
}

void ContactGrid::query(ObjectId kind, const Box& box, double margin, std::vector<std::uint32_t>& out) const {
    if (box.empty || !box_is_finite(box) || static_cast<size_t>(kind) >= layers_.size()) return;
    const Layer& layer = layers_[static_cast<size_t>(kind)];
    if (!layer.used) return;
    const Box reach{box.left - kMargin, box.top - kMargin, box.right + kMargin, box.bottom + kMargin, false};
    for (const Entry& e : layer.moved)
        if (in_area(reach, e.left, e.top, e.right, e.bottom)) out.push_back(e.slot);
    const Box area = margin == kMargin ? reach
                     : margin == 0
                         ? box
                         : Box{box.left - margin, box.top - margin, box.right + margin, box.bottom + margin, false};
    auto take = [&](const Entry& e) {
        if (in_area(area, e.left, e.top, e.right, e.bottom) && (tags_[e.slot].flags & kMoved) == 0)
            out.push_back(e.slot);
    };
    for (const Entry& e : layer.wide) take(e);
    each_row(layer, area, [&](size_t first, size_t last) {
        const Entry* e = layer.entries.data() + layer.offsets[first];
        const Entry* end = layer.entries.data() + layer.offsets[last + 1];
        if (layer.moved_slots == 0) {
            // Nothing of the kind has moved, so the boxes alone decide: every
            // slot is written and kept only when its box overlaps, without a
            // branch to mispredict.
            const size_t at = out.size();
            out.resize(at + static_cast<size_t>(end - e));
            std::uint32_t* to = out.data() + at;
            size_t kept = 0;
            for (; e != end; ++e) {
                to[kept] = e->slot;
                kept += in_area(area, e->left, e->top, e->right, e->bottom);
            }
            out.resize(at + kept);
        } else {
            for (; e != end; ++e) take(*e);
        }
    });
}

const ContactGrid::Layer* ContactGrid::layer_for_query(ObjectId kind, std::uint32_t slot) const {
    if (boxes_[slot].left == kNone || static_cast<size_t>(kind) >= layers_.size()) return nullptr;
    const Layer& layer = layers_[static_cast<size_t>(kind)];
    return layer.used ? &layer : nullptr;
}

void ContactGrid::prefetch_offsets(ObjectId kind, std::uint32_t slot) const {
    const Layer* layer = layer_for_query(kind, slot);
    if (!layer) return;
    each_row(*layer, box(slot), [&](size_t first, size_t last) {
        __builtin_prefetch(&layer->offsets[first]);
        __builtin_prefetch(&layer->offsets[last + 1]);
    });
}

void ContactGrid::prefetch_cells(ObjectId kind, std::uint32_t slot) const {
    const Layer* layer = layer_for_query(kind, slot);
    if (!layer) return;
    each_row(*layer, box(slot), [&](size_t first, size_t last) {
        // From the line that holds the first entry to the one that holds the last.
        const auto* at = reinterpret_cast<const char*>(layer->entries.data() + layer->offsets[first]);
        const auto* end = reinterpret_cast<const char*>(layer->entries.data() + layer->offsets[last + 1]);
        at -= reinterpret_cast<std::uintptr_t>(at) % 64;
        for (; at < end; at += 64) __builtin_prefetch(at);
    });
}

}  // namespace rt
