// The parts that the creatures' painters are built from, shared by the
// families' art files (art_<family>.cpp), with the looks of each family.
#pragma once

#include "assets/paint.h"
#include "runtime/sprites.h"

namespace assets {

// A flame about (cx, cy), s times its own size (47 units tall), for the fire
// button and the signboard's magic page.
void paint_flame(Canvas& c, double cx, double cy, double s, const Colour& outer, const Colour& inner);

// An eye with a glow, looking left.
void paint_eye(Canvas& c, double x, double y, double r, const Colour& iris);

// A creature built from a body, a head, legs or wings: enough to tell the
// families apart by shape and colour. `down` greys and slumps it (stunned,
// dead); `attack` bares its teeth or sting.
struct Beast {
    Colour body;
    Colour accent;
    Colour iris;
    int eyes;
    int legs;  // 0 floating, 2 upright, 4 four-legged, 8 spider
    bool wings;
    double body_w;  // of the sprite's width
};
void paint_beast(Canvas& c, const rt::SpriteDef& d, int frame, const Beast& b, bool down, bool attack);

// The looks of the families.
inline const Beast kArcherLook{rgb(70, 90, 50), rgb(130, 90, 50), rgb(255, 200, 40), 2, 2, false, 0.4};
inline const Beast kFairyLook{rgb(250, 200, 240), rgb(160, 255, 240), rgb(60, 30, 120), 2, 0, true, 0.4};
inline const Beast kBirdLook{rgb(50, 46, 60), rgb(200, 120, 60), rgb(255, 210, 60), 1, 0, true, 0.4};
inline const Beast kFlyLook{rgb(40, 50, 40), rgb(170, 230, 200), rgb(220, 30, 30), 2, 0, true, 0.4};
inline const Beast kCyclopsLook{rgb(110, 120, 150), rgb(90, 70, 60), rgb(255, 120, 20), 1, 2, false, 0.55};
inline const Beast kDogLook{rgb(140, 100, 60), rgb(90, 60, 40), rgb(255, 200, 60), 1, 4, false, 0.6};
inline const Beast kWolfLook{rgb(90, 96, 110), rgb(60, 60, 70), rgb(120, 220, 255), 1, 4, false, 0.65};
inline const Beast kSoldierLook{rgb(120, 40, 40), rgb(180, 180, 190), rgb(255, 230, 200), 2, 2, false, 0.4};
inline const Beast kSpiderLook{rgb(60, 36, 70), rgb(220, 40, 40), rgb(255, 60, 40), 6, 8, false, 0.6};

// The archer: hooded, with a bow. The soldier: with a spear, raised to strike.
void paint_archer(Canvas& c, const rt::SpriteDef& d, int frame, bool down, bool attack);
void paint_soldier(Canvas& c, const rt::SpriteDef& d, int frame, bool down, bool attack);
// A giant hand, palm toward the viewer, fingers up; sweeping, it lies flat.
void paint_hand(Canvas& c, const rt::SpriteDef& d, int frame, bool sweep, bool down);
// A spider's leg: a long jointed limb with a claw.
void paint_leg(Canvas& c, const rt::SpriteDef& d, int frame, bool strike);

// Props that rooms will hold: a jar (whole or broken), a chest (shut or
// open), and a large framed panel.
void paint_jar(Canvas& c, const rt::SpriteDef& d, int frame, bool broken);
void paint_chest(Canvas& c, const rt::SpriteDef& d, int frame, bool open);
void paint_panel(Canvas& c, const rt::SpriteDef& d, int frame);

}  // namespace assets
