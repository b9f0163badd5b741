// The buttons' settings page for a front end that draws it itself (the
// desktop's window; the browser has a page of its own): a plaque over the
// view with a row each for the size, the opacity and the hand, each stepped
// by the walk pads' arrows, and Done. Everything in the frame's units.
#pragma once

#include "input/layout.h"
#include "render/frame_list.h"
#include "render/pictures.h"

namespace input {

enum class PanelAction { none, smaller, bigger, fainter, stronger, other_hand, done };

// What a point of the frame (1000 by 700 units) touches on the page.
PanelAction panel_hit(double x, double y);
// The settings after an action: the size and the opacity step by 10 within
// their ranges, the hand changes.
ControlSettings panel_apply(ControlSettings settings, PanelAction action);
// The page's draws, on top of the frame; false while some of its pictures are
// not painted (they are painted first: see panel_pictures).
bool draw_panel(const ControlSettings& settings, const render::Pictures& pictures, render::FrameList& frame);
std::vector<render::PictureId> panel_pictures(const render::Pictures& pictures);

}  // namespace input
