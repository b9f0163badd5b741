/*
 * Turns keys and pad buttons into touches, runs the world one step at a time and gathers what the
 * front end needs afterwards. An input is offered to the menu focus first and falls back to the
 * on-screen button it stands for. Both routes end in touches_, whose changes reach the world only
 * in step(). The draw lists before and after that step are what frame() blends.
 */
#include "app/live.h"

#include "data/names.h"
#include "render/game_view.h"

namespace app {

void Live::press(input::Source source, const std::string& sprite, bool down) {
    // A release needs only its source, so it is handled before the sprite is looked at.
    if (!down) return touches_.up(source);
    if (sprite.empty()) return;
    if (auto place = input::button_centre(session_.registry(), sprite)) touches_.down(source, *place);
}

// Returns false when no menu focus is active or the input is not handled here, and the caller then
// treats it as a button. An arrow's release takes that way too, which lifts a touch its press may
// have begun before the menu was active.
bool Live::focus_key(input::Source source, bool back, bool on, bool press, bool down) {
    rt::World& world = session_.world();
    if (!focus_.active(world)) return false;
    if (down && (back || on)) {
        // Shift+Tab sets both back and on, so back has to be tested first.
        focus_.move(world, back ? -1 : 1);
        return true;
    }
    if (!press) return false;
    if (!down) {
        touches_.up(source);
    } else if (auto place = focus_.press_place(world)) {
        touches_.down(source, *place);
    }
    return true;
}

bool Live::key(input::Source source, std::string_view name, bool down, bool shift) {
    const bool tab = name == "Tab";
    if (focus_key(source, name == "Up" || name == "Left" || (tab && shift), name == "Down" || name == "Right" || tab,
                  name == "Return" || name == "Keypad Enter", down))
        return true;
    press(source, input::button_sprite_for_key(name), down);
    return false;
}

bool Live::pad(input::Source source, std::string_view button, bool down) {
    if (focus_key(source, button == "dpup" || button == "dpleft", button == "dpdown" || button == "dpright",
                  button == "a", down))
        return true;
    press(source, input::button_sprite_for_pad(button), down);
    return false;
}

Stepped Live::step() {
    rt::World& world = session_.world();
    // Changes are applied and recorded ahead of the step they belong to, so the recorder receives
    // them in the order the world did.
    for (const input::TouchChange& change : touches_.changes(world.view().width, world.view().height)) {
        input::apply(world, change);
        if (recorder_) recorder_->change(change);
    }
    // Copied before world.step() replaces the list; frame() needs it as the starting picture.
    before_ = world.draw_list();
    world.step();
    ++steps_;
    if (recorder_) recorder_->step();
    // The start lists feed scripts only; the mixer follows the start and stop records.
    world.sounds().take_started();
    world.take_new_effects();
    const Feel feel = feel_.after_step(world);
    // The front end's own cues join the sounds for the mixer alone (the game over's toll).
    std::vector<rt::SoundEvent> heard = world.sounds().take_events();
    // Runs after take_events, as it adds its cues to the list already taken.
    cues_.after_step(world.room().name, heard);
    return {world.outbox().take(), std::move(heard), feel};
}

const rt::DrawList& Live::frame(double t) {
    const rt::DrawList& now = session_.world().draw_list();
    // Before the first step before_ is still empty, so the current list is returned unblended.
    return steps_ ? between_.at(before_, now, t) : now;
}

render::Overlay Live::overlay(bool paused) {
    rt::World& world = session_.world();
    render::Overlay o;
    o.paused = paused;
    o.focus = focus_.shown(world);
    o.held = focus_.held(world);
    o.notice = render::notice_to_show(world);  // a save that failed
    o.edge_marks = render::edge_marks(world);  // attacks winding up out of sight
    return o;
}

audio::Listener Live::listener() const {
    const rt::View& v = session_.world().view();
    return {v.x, v.y, v.width, v.height};
}

std::optional<double> Live::hero_x(const rt::DrawList& list) const {
    const rt::Instance* hero = session_.world().first(data::kHero);
    for (const rt::DrawCommand& c : list.commands)
        if (hero && c.instance == hero->id && c.layer == rt::DrawLayer::room) return c.x;
    return std::nullopt;
}

}  // namespace app
