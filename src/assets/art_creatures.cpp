// The parts that creatures are painted from: eyes. A family's own painter
// rows are in art_<family>.cpp.
#include "assets/art_parts.h"

namespace assets {

void paint_eye(Canvas& c, double x, double y, double r, const Colour& iris) {
    c.glow(x, y, r * 3, with_alpha(iris, 0.35));
    c.circle(x, y, r, rgb(250, 245, 220));
    c.circle(x - r * 0.25, y, r * 0.55, iris);
    c.circle(x - r * 0.35, y - r * 0.25, r * 0.18, rgb(255, 255, 255));
}

}  // namespace assets
