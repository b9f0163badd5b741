/*
 * Paints the picture back to front in 100-unit coordinates, so later shapes cover earlier ones at
 * whatever size is asked.
 */
#include "assets/icon.h"

#include "assets/art.h"
#include "assets/paint.h"

namespace assets {

render::Image paint_icon(int size) {
    render::Image image(size, size);
    // The picture is 100 units square.
    Canvas c(image, size / 100.0);
    const Fill sky(rgb(38, 24, 62), 0, 0, rgb(196, 92, 60), 0, 100);
    c.rect(0, 0, 100, 100, sky);
    c.circle(50, 44, 30, rgb(250, 196, 120, 0.35));
    // From 25 to 155 degrees, the arc passes over the top.
    c.arc(50, 44, 34, 4, 25, 155, rgb(226, 230, 240));
    c.rect(0, 82, 100, 100, rgb(20, 14, 28));
    paint_hero_figure(c, 50, 58, 0.42, true);
    return image;
}

}  // namespace assets
