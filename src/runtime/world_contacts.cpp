// The contact phase: every contact handler, once for each overlapping pair,
// found through the contact grid (or by testing all pairs, for checks of it).
#include <algorithm>

#include "runtime/world.h"

namespace rt {

namespace {
// How many selves ahead the cells of a query are asked for; where they
// begin is asked for twice as far ahead.
constexpr size_t kLookAhead = 4;

// Asks for the cache line that alive and collision_box read of an instance:
// its first.
void prefetch_shape(const Instance* inst) { __builtin_prefetch(inst); }
}  // namespace

void World::run_contacts() {
    const size_t n = instances_.size();
    const auto& targets = registry_->contact_targets();
    // Each box is computed once, here; after a handler runs, the boxes of its
    // two instances are computed again, as it may have moved them.
    grid_.begin(room_.width, room_.height, registry_->object_count(), n);
    contact_selves_.clear();
    for (size_t i = 0; i < n; ++i) {
        const Instance& inst = *instances_[i];
        if (!inst.alive) continue;
        const bool target = targets[static_cast<size_t>(inst.object)];
        const bool looks = contact_lookers_[static_cast<size_t>(inst.object)];
        if (!target && !looks) continue;
        grid_.add(static_cast<std::uint32_t>(i), inst.object, collision_box(inst), target && !brute_force_contacts_);
        if (looks) contact_selves_.push_back(static_cast<std::uint32_t>(i));
    }
    grid_.finish();
    std::vector<std::uint32_t>& candidates = contact_candidates_;
    for (size_t at = 0; at < contact_selves_.size(); ++at) {
        const std::uint32_t i = contact_selves_[at];
        // The cells of a query are most often far from the last one's: ask
        // for those of later selves while this one's pairs are handled.
        auto ask = [&](size_t ahead, void (ContactGrid::*prefetch)(ObjectId, std::uint32_t) const) {
            if (at + ahead >= contact_selves_.size()) return;
            const std::uint32_t later = contact_selves_[at + ahead];
            for (const ObjectKind::Contact& contact : registry_->kind(grid_.kind(later)).contacts)
                (grid_.*prefetch)(contact.other, later);
        };
        ask(2 * kLookAhead, &ContactGrid::prefetch_offsets);
        ask(kLookAhead, &ContactGrid::prefetch_cells);
        Instance& self = *instances_[i];
        const ObjectKind& kind = kind_of(self);
        for (const ObjectKind::Contact& contact : kind.contacts) {
            if (!self.alive) break;
            const Box start = grid_.box(i);
            if (start.empty) continue;
            candidates.clear();
            // Those that overlap now, in slot order; once a handler moves self,
            // all within the margin of where it began, as they may overlap
            // where it went. Until then no candidate's box changes (a handler
            // refreshes only its own two), so those found overlapping here are
            // the pairs; after that each is tested as it comes.
            bool wide = brute_force_contacts_;
            if (brute_force_contacts_) {
                for (std::uint32_t j = 0; j < n; ++j)
                    if (grid_.takes_part(j, contact.other)) candidates.push_back(j);
            } else {
                grid_.query(contact.other, start, 0, candidates);
                grid_.keep_overlapping(start, candidates);
                std::sort(candidates.begin(), candidates.end());
                // The instance of each pair is read next, a likely cache miss:
                // ask for them all at once.
                for (std::uint32_t slot : candidates) prefetch_shape(instances_[slot]);
            }
            for (size_t k = 0; k < candidates.size() && self.alive; ++k) {
                const std::uint32_t slot = candidates[k];
                if (slot == i || (wide && !grid_.overlap(i, slot))) continue;
                Instance& other = *instances_[slot];
                if (!other.alive) continue;
                ++contact_calls_;
                {
                    Acting acting(*this, self);
                    contact.handler(*this, self, other);
                }
                grid_.refresh(slot, collision_box(other));
                if (grid_.refresh(i, collision_box(self)) && !wide) {
                    wide = true;
                    std::vector<std::uint32_t> rest;
                    grid_.query(contact.other, start, ContactGrid::kMargin, rest);
                    std::erase_if(rest, [slot](std::uint32_t s) { return s <= slot; });
                    std::sort(rest.begin(), rest.end());
                    candidates.erase(candidates.begin() + static_cast<long>(k) + 1, candidates.end());
                    candidates.insert(candidates.end(), rest.begin(), rest.end());
                }
            }
        }
    }
}

}  // namespace rt
