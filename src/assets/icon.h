// The game's icon: the shadow warrior poised under a dusk sky and a crescent
// blade, painted with the game's own painter. Used for the browser's home
// screen and the desktop's menu.
#pragma once

#include "render/image.h"

namespace assets {

// An opaque size x size picture of the icon.
render::Image paint_icon(int size);

}  // namespace assets
