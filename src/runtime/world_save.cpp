// Saving and loading: the save slot through the save store, notices of what
// failed, and a loaded state taken over at the end of the step.
#include "runtime/text_file.h"
#include "runtime/world.h"

namespace rt {

// ---- saving and loading -------------------------------------------------------------

bool World::save_slot(std::string_view slot) {
    // A failed save keeps the old one and tells the player why. The text is
    // read back first: a save that the game would refuse is not written.
    std::string text;
    int error_number = 0;
    bool ok = false, refused = false;
    if (!store_)
        save_error_ = "no save directory";
    else if (!SaveCodec::encode_checked(*this, text, save_error_))
        refused = true;
    else
        ok = store_->write(slot, text, save_error_, &error_number);
    if (ok)
        outbox_.slot_written();
    else
        outbox_.notify({"cannot save: " + save_error_, refused ? "refused" : error_key(error_number), step_count_});
    return ok;
}

bool World::load_slot(std::string_view slot) {
    if (!store_) {
        save_error_ = "no save directory";
        return false;
    }
    bool missing = false;
    auto text = store_->read(slot, save_error_, &missing);
    if (text && load_text(*text)) return true;
    // An empty slot is no fault, only shown; a damaged one the player is told of.
    if (missing)
        outbox_.show({"", "empty", step_count_});
    else
        outbox_.notify({"cannot load: " + save_error_, "load", step_count_});
    return false;
}

bool World::load_text(std::string_view text) {
    auto state = std::make_unique<World>(*registry_);
    if (!SaveCodec::decode(text, *state, save_error_)) return false;
    if (in_step_)
        pending_state_ = std::move(state);
    else
        adopt_state(*state);
    return true;
}

void World::adopt_state(World& other) {
    // The other world's instances come with the pool that holds them; ours go
    // with the other world.
    for (Instance* inst : instances_) pool_.give_back(inst);
    std::swap(pool_, other.pool_);
    instances_ = std::move(other.instances_);
    by_kind_ = std::move(other.by_kind_);
    stepping_ = std::move(other.stepping_);
    leaving_ = std::move(other.leaving_);
    ticking_.clear();
    destroyed_ = other.destroyed_;
    next_id_ = other.next_id_;
    flashes_.clear();
    globals_ = std::move(other.globals_);
    room_.name = std::move(other.room_.name);
    room_.width = other.room_.width;
    room_.height = other.room_.height;
    view_ = std::move(other.view_);
    sounds_.stop_all();
    for (const SoundPlay& p : other.sounds_.plays()) sounds_.resume(p);
    effects_ = std::move(other.effects_);
    rng_ = other.rng_;
    pending_room_.clear();
    ++scene_;
}

}  // namespace rt
