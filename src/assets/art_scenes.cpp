// Pictures of the screens and scenes: the splash captions, the title's
// decorations and link buttons, the level board with its chain, sign, gauge,
// number and caption, the portrait and speech frames with the lines of
// speech, the hero's stand-in, the tutorial panel, and the weather.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/art.h"
#include "assets/art_parts.h"
#include "assets/painters.h"
#include "audio/synth.h"

namespace assets {

using namespace audio;  // the voices beside the pictures

namespace {

constexpr double kPi = std::numbers::pi;

const Colour kGold = rgb(236, 200, 118);
const Colour kGoldDark = rgb(150, 104, 44);
const Colour kInk = rgb(10, 8, 16);
const Colour kParchment = rgb(255, 246, 220);

double phase_of(const rt::SpriteDef& d, int frame) { return d.frames > 1 ? static_cast<double>(frame) / d.frames : 0; }

Fill gold_text(double cy, double height) {
    return Fill(rgb(255, 248, 225), 0, cy - height / 2, rgb(226, 170, 80), 0, cy + height / 2);
}

// A plaque: drop shadow, gold rim, a dark body lit from above.
void plaque(Canvas& c, double x0, double y0, double x1, double y1, const Colour& hue, double radius) {
    c.rect(x0 + 2, y0 + 4, x1 + 2, y1 + 3, rgb(0, 0, 0, 0.45), radius);
    c.rect(x0, y0, x1, y1, Fill(kGold, x0, y0, kGoldDark, x0, y1), radius);
    c.rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, Fill(lighten(hue, 0.12), x0, y0, darken(hue, 0.6), x0, y1),
           std::max(1.0, radius - 2));
    c.rect(x0 + 7, y0 + 6, x1 - 7, (y0 + y1) / 2, with_alpha(rgb(255, 255, 255), 0.07), std::max(1.0, radius - 5));
}

// ---- splash -------------------------------------------------------------------

void caption(Canvas& c, const rt::SpriteDef& d, const char* text, double height, bool blade) {
    const double w = d.width, cy = d.height / 2.0;
    // A warm haze behind the words: a row of glows no taller than the sheet, so
    // that it fades out inside it instead of ending in a cut edge.
    const double r = d.height * 0.48;
    for (double x = w * 0.2; x <= w * 0.8 + 0.5; x += r * 0.5) c.glow(x, cy, r, rgb(255, 170, 110, 0.05));
    paint_text(c, text, w / 2 + 2, cy + 3, height, rgb(0, 0, 0, 0.5), rgb(0, 0, 0, 0));
    paint_text(c, text, w / 2, cy, height, gold_text(cy, height), kInk);
    if (!blade) return;
    const double y = cy + height * 0.78;
    c.limb(w * 0.18, y, 1, w * 0.8, y, 3, Fill(rgb(220, 228, 244), 0, y - 3, rgb(120, 130, 160), 0, y + 3));
    c.line(w * 0.8, y - 10, w * 0.8, y + 10, 5, kGold);
    c.line(w * 0.8, y, w * 0.86, y, 6, rgb(70, 40, 30));
}

void opening_caption(Canvas& c, const rt::SpriteDef& d, int) {
    const double w = d.width, cy = d.height / 2.0;
    // A crescent between two rules, above the words.
    c.glow(w / 2, cy - 36, 26, rgb(255, 220, 160, 0.4));
    c.arc(w / 2, cy - 36, 10, 6, 110, 290, kGold);
    for (double side : {-1.0, 1.0})
        c.line(w / 2 + side * 30, cy - 36, w / 2 + side * 170, cy - 36, 2, with_alpha(kGold, 0.7));
    paint_text(c, "A TALE OF DUSK", w / 2, cy + 14, 40, gold_text(cy + 14, 40), kInk);
}

// ---- title decorations and the hero on screens ------------------------------

// A tattered banner on a spear, stirring.
void banner(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double ph = phase_of(d, frame) * 2 * kPi;
    const double x = 45, foot = 160, top = 12;
    c.line(x, foot, x, top, 4, rgb(70, 46, 30));
    c.polygon({{x, top - 10}, {x + 5, top}, {x - 5, top}}, rgb(200, 206, 220));
    std::vector<Point> cloth;
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        cloth.push_back({x + 2 + 40 * t, top + 8 + 6 * std::sin(ph + t * 4) * t});
    }
    for (int i = n; i >= 0; --i) {
        const double t = static_cast<double>(i) / n;
        const double tear = (i % 3 == 1) ? 8 : 0;
        cloth.push_back({x + 2 + 40 * t, top + 62 - tear + 7 * std::sin(ph + t * 4 + 0.6) * t});
    }
    c.polygon(cloth, Fill(rgb(178, 26, 38), x, top, rgb(90, 10, 20), x + 40, top + 60));
    c.circle(x + 20, top + 34, 7, with_alpha(kGold, 0.8));
}

// Crows wheeling round the moon: three birds on an ellipse, wings beating.
void crows(Canvas& c, const rt::SpriteDef& d, int frame) {
    // Few frames for a whole loop, so each bird keeps its place in the flock and
    // only sways a little while its wings beat: a bird that went round the
    // sheet would hop tens of pixels from frame to frame.
    const double ph = phase_of(d, frame);
    static const Point places[] = {{0.22, 0.32}, {0.52, 0.62}, {0.8, 0.3}};
    static const double sizes[] = {0.8, 1.05, 0.7};
    for (int b = 0; b < 3; ++b) {
        const double a = 2 * kPi * (ph + b / 3.0);
        const double x = d.width * places[b].x + std::cos(a) * 6, y = d.height * places[b].y + std::sin(a) * 4;
        const double flap = std::sin(2 * kPi * (ph * 2 + b * 0.3)) * 7, s = sizes[b];
        const Colour ink = rgb(24, 14, 30, 0.92);
        c.limb(x - 12 * s, y - flap * s, 1, x, y, 2.2 * s, ink);
        c.limb(x + 12 * s, y - flap * s, 1, x, y, 2.2 * s, ink);
        c.ellipse(x, y + 1, 4 * s, 2.4 * s, ink);
    }
}

// A bank of mist that drifts back and forth with its frames.
void mist(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double ph = phase_of(d, frame) * 2 * kPi;
    ArtRandom r(7);
    // Wisps inside the sheet, each three nested ellipses so that its edge is soft.
    for (int i = 0; i < 9; ++i) {
        const double rx = r.range(60, 110), ry = r.range(16, 26);
        const double x = r.range(rx + 16, d.width - rx - 16) + std::sin(ph + i) * 7;
        const double y = std::clamp(r.range(40, d.height - 30), ry + 2, d.height - ry - 2);
        const double a = (0.10 + 0.04 * std::sin(ph + i * 2)) / 2;
        for (double k : {1.0, 0.72, 0.45}) c.ellipse(x, y, rx * k, ry * k, rgb(210, 190, 230, a));
    }
}

// The hero's own idle picture, breathing with the frames.
void hero_on_screen(Canvas& c, const rt::SpriteDef& d, int frame) {
    static const PainterRow* const idle = find_painter("saiaists");
    if (idle && idle->paint) idle->paint(c, d, frame);
}

// The stand-in: the hero's shape under a dark hooded cloak.
void stand_in(Canvas& c, const rt::SpriteDef& d, int frame) {
    hero_on_screen(c, d, frame);
    const double x = d.origin_x, hip = d.height - 76.0, sway = 2 * std::sin(phase_of(d, frame) * 2 * kPi);
    c.polygon({{x - 6, hip - 112}, {x + 22, hip - 98}, {x + 34 + sway, hip + 70}, {x - 36 + sway, hip + 70}},
              Fill(rgb(40, 30, 56, 0.94), x, hip - 110, rgb(14, 10, 22, 0.96), x, hip + 70));
    c.circle(x + 6, hip - 100, 17, rgb(30, 22, 44));
    c.circle(x + 12, hip - 100, 2.2, rgb(255, 210, 120));
}

// Link buttons: a round plaque with an icon for each of the maker's channels.
void link_button(Canvas& c, const rt::SpriteDef& d, int which) {
    const double cx = d.width / 2.0, cy = d.height / 2.0, r = d.width * 0.42;
    const Colour hues[] = {rgb(40, 100, 160), rgb(150, 50, 110), rgb(60, 110, 70)};
    c.circle(cx + 2, cy + 4, r, rgb(0, 0, 0, 0.45));
    c.circle(cx, cy, r, Fill(kGold, cx, cy - r, kGoldDark, cx, cy + r));
    c.circle(cx, cy, r - 4, Fill(lighten(hues[which], 0.15), cx, cy - r, darken(hues[which], 0.5), cx, cy + r));
    const Colour ink = kParchment;
    if (which == 0) {  // a paper plane: the messaging channel
        c.polygon({{cx - 20, cy}, {cx + 20, cy - 16}, {cx + 6, cy + 18}}, ink);
        c.polygon({{cx + 20, cy - 16}, {cx - 2, cy + 5}, {cx + 1, cy + 16}}, darken(ink, 0.25));
    } else if (which == 1) {  // a camera: the photo profile
        c.rect(cx - 20, cy - 14, cx + 20, cy + 16, ink, 8);
        c.ring(cx, cy + 1, 9, 3.5, darken(hues[1], 0.3));
        c.circle(cx + 12, cy - 7, 2.5, darken(hues[1], 0.3));
    } else {  // a quill: the web log
        c.limb(cx - 16, cy + 18, 1, cx + 14, cy - 18, 7, ink);
        c.line(cx - 16, cy + 18, cx - 20, cy + 22, 2, ink);
        c.line(cx - 8, cy + 8, cx + 10, cy - 12, 1.2, darken(hues[2], 0.3));
    }
}

// ---- the level board ----------------------------------------------------------

void start_button(Canvas& c, const rt::SpriteDef& d, int) {
    const double w = d.width, h = d.height;
    plaque(c, 4, 4, w - 6, h - 6, rgb(120, 50, 36), 20);
    // A finger resting on the plaque's left.
    c.circle(44, h / 2, 20, with_alpha(kParchment, 0.2));
    c.ring(44, h / 2, 20, 2.5, kParchment);
    c.circle(44, h / 2, 8, kParchment);
    paint_text(c, "HOLD TO START", 44 + (w - 44) / 2, h / 2, 22, gold_text(h / 2, 22), kInk);
}

// Iron rings, link after link, alternately flat and edge-on. The pitch divides
// the length into an even number of links and the links that cross either end
// are drawn too, so that lengths laid end to end continue the chain seamlessly.
void chain_links(Canvas& c, double x0, double x1, double y, double pitch) {
    const int n = std::max(2, 2 * static_cast<int>(std::lround((x1 - x0) / pitch / 2)));
    pitch = (x1 - x0) / n;
    for (int i = -1; i <= n; ++i) {
        const double x = x0 + i * pitch;
        const bool flat = (i + 2) % 2 == 0;
        if (flat) {
            c.rect(x + 1, y - 9, x + pitch + 7, y + 9, Fill(rgb(170, 176, 190), 0, y - 9, rgb(70, 74, 88), 0, y + 9),
                   9);
            c.rect(x + 7, y - 4, x + pitch + 1, y + 4, rgb(12, 10, 18), 4);
        } else {
            c.line(x, y, x + pitch + 8, y, 5, Fill(rgb(200, 206, 220), 0, y - 3, rgb(90, 94, 110), 0, y + 3));
        }
    }
}

void chain(Canvas& c, const rt::SpriteDef& d, int) { chain_links(c, 0, d.width, d.height / 2.0, 40); }

// The board hangs from the rail by two short chains: an iron-bound panel with
// the crest burnt into it.
void board(Canvas& c, const rt::SpriteDef& d, int) {
    const double w = d.width, top = 150, bottom = d.height;
    for (double x : {70.0, w - 70}) {
        for (double y = 4; y < top; y += 22) {
            c.rect(x - 7, y, x + 7, y + 24, Fill(rgb(170, 176, 190), x - 7, 0, rgb(70, 74, 88), x + 7, 0), 7);
            c.rect(x - 2.5, y + 6, x + 2.5, y + 18, rgb(12, 10, 18), 2);
        }
    }
    c.rect(6, top + 6, w - 2, bottom - 2, rgb(0, 0, 0, 0.5), 14);
    c.rect(0, top, w - 6, bottom - 8, Fill(rgb(122, 80, 48), 0, top, rgb(66, 40, 24), 0, bottom), 14);
    for (int i = 1; i < 6; ++i) {  // planks
        const double y = top + (bottom - top - 8) * i / 6.0;
        c.line(10, y, w - 16, y, 2, rgb(50, 30, 18, 0.7));
    }
    for (double y : {top + 22, bottom - 30}) {  // iron bands with rivets
        c.rect(0, y - 10, w - 6, y + 10, Fill(rgb(120, 124, 138), 0, y - 10, rgb(50, 52, 62), 0, y + 10), 3);
        for (double x = 18; x < w - 10; x += 44) c.circle(x, y, 3.5, rgb(210, 214, 226));
    }
    const double cx = (w - 6) / 2, cy = (top + bottom - 8) / 2;
    c.glow(cx, cy, 110, rgb(255, 150, 60, 0.25));
    c.ring(cx, cy, 70, 8, Fill(kGold, cx, cy - 70, kGoldDark, cx, cy + 70));
    for (double a : {-40.0, 40.0}) {
        const double ra = a * kPi / 180;
        c.limb(cx - std::sin(ra) * 80, cy + std::cos(ra) * 80, 3, cx + std::sin(ra) * 80, cy - std::cos(ra) * 80, 8,
               Fill(rgb(230, 236, 250), cx, cy - 80, rgb(120, 130, 160), cx, cy + 80));
    }
    c.circle(cx, cy, 14, rgb(178, 26, 38));
}

void level_sign(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double w = d.width, h = d.height;
    const char* labels[] = {"LEVEL 1", "LEVEL 2", "LEVEL 3"};
    plaque(c, 4, 4, w - 6, h - 6, rgb(40, 40, 80), 16);
    paint_text(c, labels[std::clamp(frame, 0, 2)], w / 2, h / 2, 40, gold_text(h / 2, 40), kInk);
}

void needle(Canvas& c, const rt::SpriteDef& d, int) {
    const double w = d.width, h = d.height;
    c.glow(w / 2, h / 2, w * 0.5, rgb(255, 240, 160, 0.45));
    c.polygon({{4, h / 2}, {18, 2}, {w - 18, 2}, {w - 4, h / 2}, {w - 18, h - 2}, {18, h - 2}},
              Fill(rgb(255, 255, 230), 0, 2, rgb(255, 190, 60), 0, h - 2));
}

// The gauge's segments warm from green at the bottom to red at the top.
void segment(Canvas& c, const rt::SpriteDef& d, int n) {
    const double w = d.width, h = d.height, t = (n - 1) / 7.0;
    const Colour hue = t < 0.5 ? mix(rgb(60, 230, 90), rgb(250, 230, 60), t * 2)
                               : mix(rgb(250, 230, 60), rgb(255, 60, 40), (t - 0.5) * 2);
    c.glow(w / 2, h / 2, w * 0.6, with_alpha(hue, 0.35));
    c.rect(6, 5, w - 6, h - 5, Fill(lighten(hue, 0.35), 0, 5, darken(hue, 0.35), 0, h - 5), 6);
    c.rect(12, 9, w - 12, h / 2, with_alpha(rgb(255, 255, 255), 0.3), 4);
}

void emblem(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double cx = d.width / 2.0, cy = d.height / 2.0;
    const double pulse = 0.5 + 0.5 * std::sin(phase_of(d, frame) * 2 * kPi);
    c.glow(cx, cy, 100, rgb(120, 220, 255, 0.2 + 0.2 * pulse));
    c.ring(cx, cy, 80, 8, Fill(kGold, cx, cy - 80, kGoldDark, cx, cy + 80));
    for (double a : {-40.0, 40.0}) {
        const double ra = a * kPi / 180;
        c.limb(cx - std::sin(ra) * 90, cy + std::cos(ra) * 90, 3, cx + std::sin(ra) * 90, cy - std::cos(ra) * 90, 9,
               Fill(rgb(230, 236, 250), cx, cy - 90, rgb(120, 130, 160), cx, cy + 90));
    }
    c.circle(cx, cy, 16, mix(rgb(178, 26, 38), rgb(255, 90, 80), pulse));
}

void level_number(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double cx = d.width / 2.0, cy = d.height / 2.0;
    const char* digits[] = {"1", "2", "3", "4"};
    c.glow(cx, cy, 90, rgb(120, 230, 255, 0.35));
    c.circle(cx, cy, 72, Fill(rgb(20, 50, 80, 0.85), cx, cy - 72, rgb(6, 14, 30, 0.9), cx, cy + 72));
    c.ring(cx, cy, 72, 6, Fill(kGold, cx, cy - 72, kGoldDark, cx, cy + 72));
    paint_text(c, digits[std::clamp(frame, 0, 3)], cx, cy, 96, gold_text(cy, 96), kInk);
}

void power_caption(Canvas& c, const rt::SpriteDef& d, int frame) {
    const char* lines[] = {"BLADE AWAKENS", "BLADE GROWS", "BLADE BURNS", "BLADE UNBOUND"};
    const double w = d.width, h = d.height;
    // On the notices' panel: a dark body in a thin gold rim.
    plaque(c, 10, 8, w - 12, h - 10, rgb(44, 30, 52), 14);
    paint_text(c, lines[std::clamp(frame, 0, 3)], w / 2, h / 2 - 1, 32, gold_text(h / 2, 32), kInk);
}

// ---- portrait, speech and the tutorial panel ------------------------------------

// A masked face in a gold medallion; the eyes glint with the frames.
void portrait(Canvas& c, double cx, double cy, double r, double glint) {
    c.circle(cx, cy, r + 3, Fill(kGold, cx, cy - r, kGoldDark, cx, cy + r));
    c.circle(cx, cy, r, Fill(rgb(60, 40, 80), cx, cy - r, rgb(16, 10, 24), cx, cy + r));
    c.ellipse(cx, cy + r * 0.1, r * 0.55, r * 0.7, rgb(30, 22, 40));
    c.rect(cx - r * 0.6, cy - r * 0.12, cx + r * 0.6, cy + r * 0.12, rgb(178, 26, 38), 2);
    for (double side : {-1.0, 1.0})
        c.circle(cx + side * r * 0.24, cy, r * 0.08, mix(rgb(230, 200, 140), rgb(255, 255, 230), glint));
}

// The frame around the health and magic bars, which show through its middle.
void bars_frame(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double glint = 0.5 + 0.5 * std::sin(phase_of(d, frame) * 2 * kPi);
    const double x0 = 40, x1 = 245, y0 = 36, y1 = 60;
    c.rect(x0 - 6, y0 - 6, x1 + 6, y0, Fill(kGold, 0, y0 - 6, kGoldDark, 0, y0));
    c.rect(x0 - 6, y1, x1 + 6, y1 + 6, Fill(kGold, 0, y1, kGoldDark, 0, y1 + 6));
    c.rect(x1, y0 - 6, x1 + 6, y1 + 6, kGoldDark);
    c.polygon({{x1 + 6, y0 - 6}, {x1 + 26, (y0 + y1) / 2}, {x1 + 6, y1 + 6}}, kGold);
    // A gem for each bar on the frame's point, level with it: red for health,
    // blue for magic, so that the two bars never read alike.
    for (const auto& [gy, gem] : {std::pair{44.0, rgb(225, 60, 60)}, std::pair{52.0, rgb(90, 150, 255)}}) {
        c.ellipse(x1 + 12, gy, 4.5, 3.6, kGoldDark);
        c.ellipse(x1 + 12, gy, 3.4, 2.6, Fill(lighten(gem, 0.4), x1 + 10, gy - 2, darken(gem, 0.3), x1 + 14, gy + 2));
    }
    portrait(c, 22, 48, 21, glint);
}

void speech_frame(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double w = d.width, h = d.height;
    const double glint = 0.5 + 0.5 * std::sin(phase_of(d, frame) * 2 * kPi);
    c.rect(4, 6, w - 2, h - 2, rgb(0, 0, 0, 0.45), 16);
    c.rect(0, 2, w - 6, h - 6, Fill(kGold, 0, 2, kGoldDark, 0, h - 6), 16);
    c.rect(3, 5, w - 9, h - 9, Fill(rgb(34, 22, 44, 0.96), 0, 5, rgb(12, 8, 18, 0.96), 0, h - 9), 14);
    portrait(c, 44, h / 2 - 2, 30, glint);
}

// The lines of speech, two rows each, in the game's own capitals.
void speech_line(Canvas& c, const rt::SpriteDef& d, int frame) {
    struct Line {
        const char* first;
        const char* second;
    };
    static const Line lines[] = {
        {"THE DUSK HAS COME AGAIN", "AND THE NIGHT WITH IT"},
        {"I WILL WALK IT TO ITS END", "WITH MY BLADE IN HAND"},
        {"SOMETHING STIRS AHEAD", "KEEP YOUR GUARD UP"},
    };
    const Line& l = lines[std::clamp(frame, 0, 2)];
    const double cx = d.width / 2.0;
    paint_text(c, l.first, cx, 18, 17, kParchment, kInk);
    paint_text(c, l.second, cx, 46, 17, kParchment, kInk);
}

// The finisher as the panel teaches it: stars circling over a curled-up
// creature, and the circle strike's own sign beside it.
void finisher_lesson(Canvas& c, double cx, double cy) {
    const Colour violet = rgb(220, 180, 255);
    c.ellipse(cx - 14, cy + 18, 26, 13, rgb(70, 110, 60));  // the stunned creature, curled up
    for (int k = 0; k < 3; ++k) {                           // the ring of stars above it
        const double a = 2 * kPi * k / 3;
        const double x = cx - 14 + std::cos(a) * 22, y = cy - 8 + std::sin(a) * 6;
        c.glow(x, y, 11, rgb(255, 236, 140, 0.9));
        c.circle(x, y, 4, rgb(255, 246, 190));
    }
    c.arc(cx + 22, cy + 2, 16, 4, 120, 400, violet);
    c.polygon({{cx + 30, cy - 20}, {cx + 40, cy - 11}, {cx + 27, cy - 6}}, violet);
}

void tutorial_panel(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double w = d.width, h = d.height;
    c.line(w * 0.25, h * 0.6, w * 0.25, h, 10, rgb(80, 52, 30));
    c.line(w * 0.75, h * 0.6, w * 0.75, h, 10, rgb(80, 52, 30));
    c.rect(8, 10, w - 4, h * 0.68, rgb(0, 0, 0, 0.45), 10);
    c.rect(4, 6, w - 8, h * 0.66, Fill(rgb(140, 96, 56), 0, 6, rgb(80, 50, 28), 0, h * 0.66), 10);
    const char* labels[] = {"WALK", "STRIKE", "GUARD", "MAGIC"};
    const int page = std::clamp(frame, 0, 3);
    const double cy = h * 0.26, cx = w / 2;
    if (page == 0) {
        c.polygon({{cx - 70, cy}, {cx - 40, cy - 22}, {cx - 40, cy + 22}}, kParchment);
        c.polygon({{cx + 70, cy}, {cx + 40, cy - 22}, {cx + 40, cy + 22}}, kParchment);
    } else if (page == 1) {
        c.limb(cx - 60, cy + 24, 2, cx + 60, cy - 24, 6,
               Fill(rgb(230, 236, 250), 0, cy - 24, rgb(120, 130, 160), 0, cy + 24));
        c.arc(cx, cy, 46, 4, 200, 320, with_alpha(kParchment, 0.7));
    } else if (page == 2) {
        // Before the first snakes: guard what comes, and finish what is
        // stunned (the ring above it) with the circle strike.
        const double gx = cx - 72, fx = cx + 72;
        c.polygon({{gx, cy - 34},
                   {gx + 30, cy - 22},
                   {gx + 26, cy + 12},
                   {gx, cy + 32},
                   {gx - 26, cy + 12},
                   {gx - 30, cy - 22}},
                  Fill(kGold, gx, cy - 34, kGoldDark, gx, cy + 32));
        finisher_lesson(c, fx, cy);
        paint_text(c, "GUARD", gx, h * 0.53, 22, kParchment, kInk);
        paint_text(c, "FINISH", fx, h * 0.53, 22, kParchment, kInk);
        return;
    } else {
        // The first magic the hero learns: a flame in its own glow.
        c.glow(cx, cy, 44, rgb(255, 170, 60, 0.55));
        paint_flame(c, cx, cy + 2, 1.1, rgb(255, 150, 30), rgb(255, 240, 140));
    }
    paint_text(c, labels[page], cx, h * 0.53, 26, kParchment, kInk);
}

// ---- weather ---------------------------------------------------------------------

// Rain falls down and to the right: streaks at 45 degrees, kept inside the
// sheet so that sheets laid edge to edge show no cut streak.
void rain_sheet(Canvas& c, const rt::SpriteDef& d, int count, double length, double width, double alpha,
                std::uint64_t seed) {
    ArtRandom r(seed);
    for (int i = 0; i < count; ++i) {
        const double len = length * r.range(0.6, 1.0), x = r.range(4, d.width - len - 4),
                     y = r.range(4, d.height - len - 4);
        c.line(x, y, x + len * 0.7, y + len * 0.7, width, rgb(200, 215, 240, alpha * r.range(0.6, 1.0)));
    }
}

void snow_sheet(Canvas& c, const rt::SpriteDef& d, int count, double size, double alpha, std::uint64_t seed) {
    ArtRandom r(seed);
    for (int i = 0; i < count; ++i) {
        const double s = size * r.range(0.6, 1.0), x = r.range(s + 2, d.width - s - 2),
                     y = r.range(s + 2, d.height - s - 2);
        // Warm white: the snow falls under the ember sky and catches its light.
        c.glow(x, y, s * 2.2, rgb(255, 214, 186, alpha * 0.35));
        c.circle(x, y, s, rgb(255, 244, 234, alpha));
    }
}

void cloud(Canvas& c, const rt::SpriteDef& d, bool rainy) {
    const double w = d.width, h = d.height;
    const Colour top = rainy ? rgb(110, 110, 130, 0.85) : rgb(230, 220, 240, 0.55);
    const Colour low = rainy ? rgb(50, 50, 66, 0.9) : rgb(170, 150, 190, 0.5);
    ArtRandom r(rainy ? 41 : 17);
    if (rainy)
        for (int i = 0; i < 14; ++i) {
            const double x = r.range(w * 0.2, w * 0.8), y = h * 0.62;
            c.line(x, y, x + 14, y + h * 0.3, 1.6, rgb(190, 205, 235, 0.5));
        }
    // A faint haze under the lobes, then the lobes: every lobe stays inside the
    // sheet, so the cloud never shows a cut edge.
    c.ellipse(w / 2, h * 0.56, w * 0.46, h * 0.3, with_alpha(low, low.a * 0.35));
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.22 + 0.093 * i), y = h * (0.5 - 0.12 * std::sin(i * 1.3)),
                     rx = r.range(w * 0.1, w * 0.17) * (i == 0 || i == 6 ? 0.8 : 1.0);
        c.ellipse(x, y, rx, rx * 0.62, Fill(top, x, y - rx, low, x, y + rx));
    }
}

void butterfly(Canvas& c, const rt::SpriteDef& d, int frame, const Colour& wing) {
    const double cx = d.width / 2.0, cy = d.height / 2.0;
    const double open = 0.25 + 0.75 * std::fabs(std::cos(phase_of(d, frame) * kPi));
    for (double side : {-1.0, 1.0}) {
        c.ellipse(cx + side * d.width * 0.22 * open, cy - 3, d.width * 0.22 * open + 1, d.height * 0.3,
                  Fill(lighten(wing, 0.3), cx, cy - 10, darken(wing, 0.3), cx, cy + 6), side * 20);
        c.ellipse(cx + side * d.width * 0.16 * open, cy + 6, d.width * 0.14 * open + 1, d.height * 0.2,
                  darken(wing, 0.15), -side * 20);
    }
    c.ellipse(cx, cy + 1, 2, d.height * 0.3, rgb(30, 20, 20));
}

// A puddle under a dripping eave: ripples spread with the frames.
void puddle(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double w = d.width, y = d.origin_y;
    const double t = phase_of(d, frame);
    c.ellipse(w / 2, y, w * 0.45, 8, rgb(60, 70, 100, 0.6));
    for (int k = 0; k < 2; ++k) {
        const double u = std::fmod(t + k * 0.5, 1.0);
        c.ellipse(w / 2, y, 6 + u * w * 0.38, 2 + u * 6, Fill(rgb(200, 215, 240, 0.7 * (1 - u))));
        c.ellipse(w / 2, y, 4 + u * w * 0.38, 1 + u * 5, Fill(rgb(60, 70, 100, 0.6)));
    }
    c.line(w / 2, 4 + t * (y - 10), w / 2, 10 + t * (y - 10), 2.5, rgb(200, 215, 240, 0.8 * (1 - t)));
}

}  // namespace

std::vector<PainterRow> scene_painters() {
    std::vector<PainterRow> rows = {
        {"khodaos", opening_caption},
        {"tarvos", [](Canvas& c, const rt::SpriteDef& d, int) { caption(c, d, "ONE BLADE", 80, true); }},
        {"thisgames", [](Canvas& c, const rt::SpriteDef& d, int) { caption(c, d, "AGAINST THE NIGHT", 50, false); }},
        {"mo1s", banner},
        {"mo2s", crows},
        {"mo3s", mist},
        {"saias", hero_on_screen},
        {"jasaias", stand_in},
        {"teles", [](Canvas& c, const rt::SpriteDef& d, int) { link_button(c, d, 0); }},
        {"instas", [](Canvas& c, const rt::SpriteDef& d, int) { link_button(c, d, 1); }},
        {"webs", [](Canvas& c, const rt::SpriteDef& d, int) { link_button(c, d, 2); }},
        {"pwaction1s", start_button},
        {"jachaosbs", board},
        {"zanjirs", chain},
        {"levgos", level_sign},
        {"jjalevpors", needle},
        {"jachaoss", emblem},
        {"levos", level_number},
        {"mpwos", power_caption},
        {"jakhons", bars_frame},
        {"jaharfs", speech_frame},
        {"s1s", speech_line},
        {"mtozi1s", tutorial_panel},
        {"bar1s", [](Canvas& c, const rt::SpriteDef& d, int) { rain_sheet(c, d, 34, 70, 1.8, 0.55, 1); }},
        {"bar2s", [](Canvas& c, const rt::SpriteDef& d, int) { rain_sheet(c, d, 40, 50, 1.4, 0.45, 2); }},
        {"bar3s", [](Canvas& c, const rt::SpriteDef& d, int) { rain_sheet(c, d, 48, 34, 1.0, 0.35, 3); }},
        {"barf1s", [](Canvas& c, const rt::SpriteDef& d, int) { snow_sheet(c, d, 18, 4.5, 0.9, 4); }},
        {"barf2s", [](Canvas& c, const rt::SpriteDef& d, int) { snow_sheet(c, d, 26, 3.2, 0.75, 5); }},
        {"barf3s", [](Canvas& c, const rt::SpriteDef& d, int) { snow_sheet(c, d, 36, 2.2, 0.6, 6); }},
        {"abr0s", [](Canvas& c, const rt::SpriteDef& d, int) { cloud(c, d, false); }},
        {"abrbar4s", [](Canvas& c, const rt::SpriteDef& d, int) { cloud(c, d, true); }},
        {"parvane1s", [](Canvas& c, const rt::SpriteDef& d, int f) { butterfly(c, d, f, rgb(250, 170, 40)); }},
        {"parvaneh1bs", [](Canvas& c, const rt::SpriteDef& d, int f) { butterfly(c, d, f, rgb(120, 170, 255)); }},
        {"parvane2s", [](Canvas& c, const rt::SpriteDef& d, int f) { butterfly(c, d, f, rgb(250, 240, 210)); }},
        {"parvane2bs", [](Canvas& c, const rt::SpriteDef& d, int f) { butterfly(c, d, f, rgb(230, 90, 150)); }},
        {"jabar3s", puddle},
    };
    static const char* const segments[] = {"levpor1s", "levpor2s", "levpor3s", "levpor4s",
                                           "levpor5s", "levpor6s", "levpor7s", "levpor8s"};
    for (int n = 1; n <= 8; ++n)
        rows.push_back({segments[n - 1], [n](Canvas& c, const rt::SpriteDef& d, int) { segment(c, d, n); }});
    return rows;
}

std::vector<RecipeRow> scene_recipes() {
    // The splash's chime: three bells, each a fifth above the one before.
    const auto chime = [](std::string_view, double L) -> std::vector<Voice> {
        return {{Wave::sine, 660, 660, 0, L, 0.002, 0.35},
                {Wave::sine, 1320, 1320, 0, L * 0.6, 0.002, 0.12},
                {Wave::sine, 990, 990, 0.12, L - 0.12, 0.002, 0.3},
                {Wave::sine, 1485, 1485, 0.24, L - 0.24, 0.002, 0.28}};
    };
    // The game over's toll: a low bell that sinks a little as it dies away,
    // over a soft thud.
    const auto toll = [](std::string_view, double L) -> std::vector<Voice> {
        return {{Wave::sine, 196, 185, 0, L, 0.004, 0.45},
                {Wave::sine, 466, 440, 0, L * 0.7, 0.004, 0.16},
                {Wave::triangle, 98, 92, 0, L, 0.01, 0.3},
                {Wave::sine, 80, 40, 0, 0.25, 0.002, 0.4}};
    };
    return {{"vesko", chime}, {"fellseda", toll}};
}

}  // namespace assets
