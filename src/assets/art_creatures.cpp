// The parts that creatures are painted from: eyes and wind-up poses. A
// family's own painter rows are in art_<family>.cpp.
#include <algorithm>

#include "assets/art_parts.h"

namespace assets {

// Layers go back to front and all scale with r. The iris sits left of centre, so the eye looks
// left; it reaches 0.8 r, still inside the white.
void paint_eye(Canvas& c, double x, double y, double r, const Colour& iris) {
    c.glow(x, y, r * 3, with_alpha(iris, 0.35));
    c.circle(x, y, r, rgb(250, 245, 220));
    c.circle(x - r * 0.25, y, r * 0.55, iris);
    c.circle(x - r * 0.35, y - r * 0.25, r * 0.18, rgb(255, 255, 255));
}

// The painter keeps the sprite pointer, not a copy of its text, so the name must outlive it. The
// base row is looked up at each paint.
Painter wind_up_pose(const char* sprite, WindUpLook look) {
    return [sprite, look](Canvas& c, const rt::SpriteDef& d, int frame) {
        const PainterRow* base = find_painter(sprite);
        const double w = d.width, h = d.height;
        // Frames out of range hold the first or last pose.
        const double t = (std::clamp(frame, 0, kPoseFrames - 1) + 1.0) / kPoseFrames;  // a quarter to whole
        const double dx = look.back * w * t, dy = look.crouch * h * t;
        // Shifted by the same dx and dy as the figure, so the glint stays on its striking part.
        const double x = look.strike_x * w + dx, y = look.strike_y * h + dy;
        const double r = look.glint * h * (0.6 + 0.4 * t);
        c.glow(x, y, r * 3, rgb(255, 90, 30, 0.25 + 0.3 * t));
        // Without a base painter the glint is still drawn. The figure holds its frame 0, between
        // the glow behind it and the one in front.
        if (base && base->paint) {
            Canvas gathered = c.moved(dx, dy);
            base->paint(gathered, d, 0);
        }
        c.glow(x, y, r * 1.4, rgb(255, 200, 120, 0.5 + 0.4 * t));
        // At t = 1 the rays reach 3 r, the radius of the rear glow.
        const double ray = r * (1.4 + 1.6 * t), waist = r * 0.22;
        const Colour star = rgb(255, 255, 235);
        c.polygon({{x - ray, y}, {x, y - waist}, {x + ray, y}, {x, y + waist}}, star);
        c.polygon({{x, y - ray}, {x + waist, y}, {x, y + ray}, {x - waist, y}}, star);
        c.circle(x, y, r * 0.35, rgb(255, 255, 255));
    };
}

}  // namespace assets
