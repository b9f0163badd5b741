// Registration inside the game-flow folder.
#pragma once

#include "runtime/registry.h"

namespace flow {

// The in-game back button `khabo` with `backt` and `gameover150`.
void register_back_button(rt::Registry& registry);
// Menu and stage buttons, `back2o`, `skipo` with `next3s`, `loadkono`.
void register_menus(rt::Registry& registry);
// `zoomo`, `zoom_factor` and the six zoom markers.
void register_zoom(rt::Registry& registry);
// Screen objects: `stopseda`, the title's tap and the splash placeholder.
void register_screens(rt::Registry& registry);
// The levels' music loops `levmuz1o`, `levmuz2o` and `levmuz3o`.
void register_music(rt::Registry& registry);
// The splash captions and `thist`, the silencer `zur2o`, the screens' decorations.
void register_splash(rt::Registry& registry);
// The level board and its four sequences.
void register_board(rt::Registry& registry);
// The opening pans, the speech and the tutorial panel.
void register_intro(rt::Registry& registry);
// Markers placed in rooms without behaviour of their own: their shapes.
void register_markers(rt::Registry& registry);

// Smallest zoom factor: keeps the view from shrinking to nothing when a
// zoom-in marker outlives its purpose.
inline constexpr double kMinZoom = 0.05;

}  // namespace flow
