// Touch input for the game: the touch points of each step, the touch-button
// pattern that owners' GUI draws test, and press and release on an instance.
#include <algorithm>
#include <cmath>

#include "runtime/world.h"

namespace rt {

// ---- touch ------------------------------------------------------------------------

void World::set_touch(int point, bool down, double gx, double gy) {
    // A point outside the table is ignored.
    if (point < 0 || point >= kTouchPoints) return;
    TouchPoint& t = touch_input_[static_cast<size_t>(point)];
    t.held = down;
    // A lifted point keeps its last position, so a release can still be tested against the place
    // where it happened.
    if (down) {
        t.gx = gx;
        t.gy = gy;
    }
}

bool World::any_touch_released() const {
    for (const TouchPoint& t : touches_)
        if (t.released) return true;
    return false;
}

// Draws the button, then runs the event once for each touch point that is inside it and in the
// state that mode names, so two fingers can run it twice in one call.
void World::touch_button(Instance& owner, SpriteId sprite, double gx, double gy, TriggerMode mode, int event) {
    if (sprite == kNoSprite) return;
    // The GUI layer takes the view's size at every button, so a zoom carries over at once.
    draw_list_.gui_w = view_.width;
    draw_list_.gui_h = view_.height;
    const SpriteDef& def = sprite_def(sprite);
    // The frame wraps around: 5.7 in a sprite of 4 frames draws frame 1. A sprite without frames
    // takes 0, which avoids a division by zero.
    const int frame = def.frames > 0 ? static_cast<int>(std::floor(owner.frame)) % def.frames : 0;
    // Adding the origin makes gx, gy the top-left corner of the image, where the touch area below
    // also starts.
    draw_gui_sprite(sprite, frame, gx + def.origin_x, gy + def.origin_y);
    // Both sides of the test are moved by the view. The edges themselves miss: with left 10 and a
    // width of 20, 10 and 30 are outside.
    const double left = view_.x + gx, top = view_.y + gy;
    // A held button is drawn pressed, whatever state triggers it.
    draw_list_.commands.back().pressed = std::any_of(touches_.begin(), touches_.end(), [&](const TouchPoint& t) {
        const double tx = view_.x + t.gx, ty = view_.y + t.gy;
        return t.held && left < tx && tx < left + def.width && top < ty && ty < top + def.height;
    });
    // This and the pressed flag go to the last command in the list, so nothing may be queued
    // between the draw and here.
    draw_list_.commands.back().instance = owner.id;
    for (int i = 0; i < kTouchPoints; ++i) {
        const TouchPoint& t = touches_[static_cast<size_t>(i)];
        const bool state = mode == TriggerMode::held ? t.held : mode == TriggerMode::pressed ? t.pressed : t.released;
        if (!state) continue;
        const double tx = view_.x + t.gx, ty = view_.y + t.gy;
        if (left < tx && tx < left + def.width && top < ty && ty < top + def.height) {
            user_event(owner, event);
            // The event may have ended the owner, and a dead owner must not get the events of the
            // remaining touches.
            if (!owner.alive) return;
        }
    }
}

void World::touch_buttons_of(Instance& owner) {
    for (const Registry::OwnedButton& owned : registry_->buttons_of(owner.object)) {
        // Checked before each button, since an earlier button's event can end the owner.
        if (!owner.alive) return;
        const ButtonDef& b = registry_->buttons()[owned.index];
        touch_button(owner, owned.sprite, b.x, b.y, b.mode, b.event);
    }
}

namespace {
// Unlike a button, an instance is tested by its collision box in room coordinates, so the view's
// corner is added to the touch. An empty box is never touched.
bool touch_inside(const TouchPoint& t, const View& view, const Instance& inst) {
    const Box box = collision_box(inst);
    const double tx = view.x + t.gx, ty = view.y + t.gy;
    return !box.empty && box.left < tx && tx < box.right && box.top < ty && ty < box.bottom;
}
}  // namespace

bool World::touch_on(const Instance& inst, bool TouchPoint::*state) const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [&](const TouchPoint& t) { return t.*state && touch_inside(t, view_, inst); });
}

bool World::pressed_on(const Instance& inst) const { return touch_on(inst, &TouchPoint::pressed); }
bool World::released_on(const Instance& inst) const { return touch_on(inst, &TouchPoint::released); }
bool World::held_on(const Instance& inst) const { return touch_on(inst, &TouchPoint::held); }

}  // namespace rt
