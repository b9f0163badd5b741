/*
 * Keeps the table of sounds and counts each running play down in steps. The rows must be added and
 * sealed before a sound is looked up or played, as a play takes its length from them. Starts and
 * stops change the list of plays and leave records, which wait until take_started and take_events
 * hand them over.
 */
#include "runtime/sounds.h"

#include <algorithm>
#include <utility>

#include "runtime/limits.h"
#include "runtime/table_rows.h"

namespace rt {

namespace {
// Built on the first call, so it is ready however early rows are added.
TableRows<SoundDef>& table() {
    static TableRows<SoundDef> rows("sound");
    return rows;
}
}  // namespace

void add_sound_rows(const char* owner, std::span<const SoundDef> rows) { table().add(owner, rows); }
void seal_sound_table() { table().seal(); }

const std::vector<SoundDef>& sound_table() { return table().rows(); }

SoundId find_sound(std::string_view name) { return table().find(name); }

// The id is an unchecked index: kNoSound must be turned away first, as play does.
const SoundDef& sound_def(SoundId id) { return sound_table()[static_cast<size_t>(id)]; }

void SoundPlayer::make_room() {
    if (plays_.size() < kMaxSoundPlays) return;
    const SoundPlay& oldest = plays_.front();
    // Recorded before the erase, because oldest refers into plays_. New plays go to the back, so
    // the front is the oldest.
    events_.push_back({SoundEvent::Type::stop, oldest.play_id, oldest.sound, oldest.loop});
    plays_.erase(plays_.begin());
}

void SoundPlayer::play(SoundId sound, bool loop, SoundSource source) {
    if (sound == kNoSound) return;
    make_room();
    const std::uint32_t id = next_id_++;
    plays_.push_back({id, sound, sound_def(sound).length_steps, loop});
    started_.push_back(sound);
    events_.push_back({SoundEvent::Type::start, id, sound, loop, source});
}

// Keeps the steps that were left rather than the full length, and adds nothing to started_, so
// scripts do not see a new start.
void SoundPlayer::resume(const SoundPlay& play) {
    make_room();
    const std::uint32_t id = next_id_++;
    plays_.push_back({id, play.sound, play.remaining, play.loop});
    events_.push_back({SoundEvent::Type::start, id, play.sound, play.loop});
}

void SoundPlayer::stop(SoundId sound) {
    std::erase_if(plays_, [&](const SoundPlay& p) {
        if (p.sound != sound) return false;
        events_.push_back({SoundEvent::Type::stop, p.play_id, p.sound, p.loop});
        return true;
    });
}

void SoundPlayer::stop_all() {
    for (const auto& p : plays_) events_.push_back({SoundEvent::Type::stop, p.play_id, p.sound, p.loop});
    plays_.clear();
}

bool SoundPlayer::is_playing(SoundId sound) const {
    return std::any_of(plays_.begin(), plays_.end(), [&](const SoundPlay& p) { return p.sound == sound; });
}

void SoundPlayer::advance() {
    // A play counts its start step as its first; a looped play starts its next pass.
    std::erase_if(plays_, [](SoundPlay& p) {
        // A length of 2 goes to 1 in the first advance and ends in the second.
        if (--p.remaining > 0) return false;
        if (p.loop) {
            p.remaining = sound_def(p.sound).length_steps;
            return false;
        }
        // A play that runs out leaves no stop event, unlike one ended by stop or make_room.
        return true;
    });
}

std::vector<SoundId> SoundPlayer::take_started() { return std::exchange(started_, {}); }
std::vector<SoundEvent> SoundPlayer::take_events() { return std::exchange(events_, {}); }

}  // namespace rt
