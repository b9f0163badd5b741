#include "render/compose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/art.h"
#include "render/wind_ups.h"
#include "runtime/world.h"

namespace render {

using namespace assets;

namespace {

// How the HUD's bars sit on any backdrop: a dark backing a little larger than
// the bar's rectangle and a thin light frame around it, in room units. The
// backing reaches half the gap between the two bars, so neither covers the other.
constexpr double kBackingX = 2.5, kBackingY = 1;
constexpr double kFrame = 1;
constexpr rt::Rgb kBacking{14, 10, 20};
constexpr double kBackingAlpha = 0.8;
constexpr rt::Rgb kFrameColour{214, 200, 172};
// Each bar has a frame and a gem at its end of its own colours: warm gold and
// a red gem for health, cool silver-blue on a bluish backing and a blue gem
// for magic, so that the two never read alike whatever their fills show.
struct BarStyle {
    rt::Rgb backing, frame, gem;
};
constexpr BarStyle kHealthStyle{kBacking, kFrameColour, {225, 60, 60}};
constexpr BarStyle kMagicStyle{{10, 16, 42}, {150, 190, 255}, {90, 150, 255}};
constexpr double kFrameAlpha = 0.85;
// A locked magic slot: its button darkened and faint, its cost on a chip.
constexpr rt::Rgb kLockedShade{70, 70, 96};
constexpr double kLockedAlpha = 0.5;
// The hero's doubles as spirits: a cool tint, a halo of the silhouette lit
// around them, and two fading afterimages behind them along their way.
constexpr rt::Rgb kSpiritTint{150, 200, 255};
constexpr double kSpiritAlpha = 0.6;
constexpr rt::Rgb kHaloColour{80, 150, 255};
constexpr double kHaloAlpha = 0.3, kHaloReach = 2.5;  // reach in room units
constexpr int kEchoes = 2;
constexpr double kEchoAlpha = 0.22;
constexpr double kEchoGap = 14;  // room units between afterimages when it stands still
// A creature winding up: the warm rim around its pose, in room units.
constexpr rt::Rgb kRimColour{255, 110, 40};
constexpr double kRimReach = 3;
// What floats above the ground line (orbs; rings and smoke that deaths and
// pickups leave at head height) casts its light on the ground under it, as a
// soft flat pool of its colour over a little shadow: fainter the higher it
// stands. Room units.
constexpr double kShadowSquash = 0.22;
constexpr double kShadowAlpha = 0.55;
constexpr double kShadowFade = 600;                // gone entirely this high above the ground
constexpr double kShadowAbove = 12;                // nearer the ground than this, nothing
constexpr double kOrbShadow = 44;                  // an orb's shadow's width
constexpr double kEffectShadow[] = {40, 70, 110};  // an effect's, by size
// The painter's bounds: frame pixels from the origin, and times a picture's size.
constexpr double kMaxPlace = 1e7;
constexpr double kMaxScale = 1e4;
// A held button shrinks a little about its middle and darkens.
constexpr double kPressedScale = 0.92;
constexpr int kPressedShade = 185;
// A hit creature's white silhouette over it.
constexpr double kFlashAlpha = 0.75;
constexpr double kEdgeMarkWidth = 16, kEdgeMarkHeight = 64;
constexpr std::uint8_t kHurtGreenBlue = 120;  // the hurt hero's flash: white warmed to red
constexpr rt::Rgb kFocusColour{255, 220, 140};
constexpr double kFocusRadius = 20;  // the buttons' own corners and the ring's margin

// Clamps before narrowing, so 300 becomes 255 and does not wrap round to 44.
std::uint8_t u8(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

[[noreturn]] void unknown_name(const char* what, std::string_view name) {
    std::fprintf(stderr, "duskblade: the drawing of the frame names an unknown %s '%.*s'\n", what,
                 static_cast<int>(name.size()), name.data());
    std::exit(1);
}

rt::SpriteId known_sprite(std::string_view name) {
    const rt::SpriteId id = rt::find_sprite(name);
    if (id == rt::kNoSprite) unknown_name("sprite", name);
    return id;
}

// Which draws are the HUD, by sprite: the bars' frame, and every button of the
// GUI layer but the back button, which is for leaving, not for playing.
struct Hud {
    rt::SpriteId frame, back;
    bool part(rt::SpriteId s, bool gui) const { return s != rt::kNoSprite && (s == frame || (gui && s != back)); }
};

// The sprites that the frame draws in a way of their own, resolved once.
struct Known {
    Hud hud{known_sprite("jakhons"), known_sprite("backs")};
    rt::SpriteId pool = known_sprite(kPoolSprite);
    // Orbs, with the colour of the light each casts on the ground.
    std::array<rt::SpriteId, 3> orbs{known_sprite("redorbs"), known_sprite("sabzrobs"), known_sprite("abirobs")};
    std::array<rt::Rgb, 3> orb_light{{{255, 70, 60}, {70, 255, 110}, {80, 140, 255}}};
    // The giant hand's pictures, which it spins as it sweeps.
    std::array<rt::SpriteId, 4> hands{known_sprite("dasists"), known_sprite("daszads"), known_sprite("dasday1s"),
                                      known_sprite("dasday2s")};
};
const Known& known() {
    static const Known k;
    return k;
}

// A creature's sprite that has a pose, while it winds up.
const Scene::WindUpPose* pose_of(const Scene& scene, const rt::DrawCommand& c, const Pictures& pictures) {
    if (!c.instance) return nullptr;
    for (const Scene::WindUpPose& p : scene.wind_ups)
        if (p.instance == c.instance && pictures.pose(c.sprite, p.frame) != kNoPicture) return &p;
    return nullptr;
}

const Scene::Spirit* spirit_of(const Scene& scene, std::uint32_t instance) {
    if (!instance) return nullptr;
    for (const Scene::Spirit& s : scene.spirits)
        if (s.instance == instance) return &s;
    return nullptr;
}

struct Builder {
    const Pictures& pictures;
    FrameList& out;
    rt::InstanceId hurt = 0;  // drawn lit up white-red
    double hurt_alpha = 0;
    const Scene::WindUpPose* posed = nullptr;  // a sprite drawn in its wind-up pose

    void rect(double x0, double y0, double x1, double y1, rt::Rgb colour, double alpha, bool gui) {
        // Corners may come in any order. After the swap only a rectangle without area, or an
        // invisible one, is dropped.
        if (x1 < x0) std::swap(x0, x1);
        if (y1 < y0) std::swap(y0, y1);
        if (x1 - x0 <= 0 || y1 - y0 <= 0 || alpha <= 0) return;
        Draw d;
        d.picture = pictures.shapes().white;
        d.x = static_cast<float>(x0), d.y = static_cast<float>(y0);
        d.sx = static_cast<float>(x1 - x0), d.sy = static_cast<float>(y1 - y0);
        d.r = u8(colour.r), d.g = u8(colour.g), d.b = u8(colour.b);
        d.alpha = static_cast<float>(alpha);
        d.gui = gui;
        out.draws.push_back(d);
    }
    // An outline of width w inside the rectangle.
    void outline(double x0, double y0, double x1, double y1, double w, rt::Rgb colour, double alpha, bool gui) {
        // Top and bottom take the full width and the sides fit between them, so no corner is
        // covered twice; with a translucent colour, such as the bars' frame at 0.85, a double
        // corner would show.
        rect(x0, y0, x1, y0 + w, colour, alpha, gui);
        rect(x0, y1 - w, x1, y1, colour, alpha, gui);
        rect(x0, y0 + w, x0 + w, y1 - w, colour, alpha, gui);
        rect(x1 - w, y0 + w, x1, y1 - w, colour, alpha, gui);
    }

    void sprite(const rt::DrawCommand& c, double k, double ox, double oy, bool gui, bool pressed) {
        const PictureId id = posed ? pictures.pose(c.sprite, posed->frame) : pictures.sprite(c.sprite, c.frame);
        if (id == kNoPicture || c.alpha <= 0 || c.xscale == 0 || c.yscale == 0) return;
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.xscale) || !std::isfinite(c.yscale) ||
            !std::isfinite(c.rotation))
            return;
        const Picture& pic = pictures.atlas().picture(id);
        if (pic.page < 0 && pic.painted) return;  // blank; one not painted yet is named for painting
        // Far-flung numbers stop where a float and the frame still hold them:
        // places and scales are bounded, a rotation is reduced to one turn.
        auto place = [](double v) { return static_cast<float>(std::clamp(v, -kMaxPlace, kMaxPlace)); };
        auto scale = [](double v) { return static_cast<float>(std::clamp(v, -kMaxScale, kMaxScale)); };
        Draw d;
        d.picture = id;
        d.x = place((c.x - ox) * k), d.y = place((c.y - oy) * k);
        d.sx = scale(c.xscale * k), d.sy = scale(c.yscale * k);
        d.rotation = static_cast<float>(std::fmod(c.rotation, 360.0));
        d.r = u8(c.tint.r), d.g = u8(c.tint.g), d.b = u8(c.tint.b);
        d.alpha = static_cast<float>(std::clamp(c.alpha, 0.0, 1.0));
        d.gui = gui;
        if (pressed) {
            // Scaled about the picture's middle rather than its anchor.
            const double mx = pic.width / 2.0 - pic.anchor_x, my = pic.height / 2.0 - pic.anchor_y;
            d.x += static_cast<float>(mx * d.sx * (1 - kPressedScale));
            d.y += static_cast<float>(my * d.sy * (1 - kPressedScale));
            d.sx *= static_cast<float>(kPressedScale), d.sy *= static_cast<float>(kPressedScale);
            d.r = u8(d.r * kPressedShade / 255), d.g = u8(d.g * kPressedShade / 255),
            d.b = u8(d.b * kPressedShade / 255);
        }
        out.draws.push_back(d);
        const bool hurt_now = hurt != 0 && c.instance == hurt && hurt_alpha > 0;
        if (c.flash || hurt_now) {
            const PictureId white =
                posed ? pictures.pose_silhouette(c.sprite, posed->frame) : pictures.silhouette(c.sprite, c.frame);
            if (white == kNoPicture) return;
            d.picture = white;
            d.r = 255;
            d.g = d.b = hurt_now ? kHurtGreenBlue : 255;
            d.alpha *= static_cast<float>(hurt_now ? std::clamp(hurt_alpha, 0.0, 1.0) : kFlashAlpha);
            out.draws.push_back(d);
        }
    }

    // An outline of width w with rounded corners of radius r, centred on the
    // rectangle's edges: round-capped strokes along the sides and round the
    // corners, drawn opaque so that their overlaps do not show.
    void rounded_outline(double x0, double y0, double x1, double y1, double r, double w, rt::Rgb colour, bool gui) {
        constexpr int kCornerSteps = 5;
        r = std::clamp(r, 0.0, std::min(x1 - x0, y1 - y0) / 2);
        const double cx[] = {x1 - r, x1 - r, x0 + r, x0 + r}, cy[] = {y0 + r, y1 - r, y1 - r, y0 + r};
        std::vector<std::pair<double, double>> path;  // clockwise from the top right
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= kCornerSteps; ++i) {
                const double a = (corner + static_cast<double>(i) / kCornerSteps) * std::numbers::pi / 2;
                path.push_back({cx[corner] + r * std::sin(a), cy[corner] - r * std::cos(a)});
            }
        Particle p;
        p.shape = Particle::Shape::line, p.width = w;
        p.colour = rgb(colour.r, colour.g, colour.b);
        for (size_t i = 0; i < path.size(); ++i) {
            const auto& [ax, ay] = path[i];
            const auto& [bx, by] = path[(i + 1) % path.size()];
            p.x = ax, p.y = ay, p.x2 = bx, p.y2 = by;
            draw_particle(p, pictures.shapes(), 0, 0, 1, out);
            out.draws.back().gui = gui;
        }
    }

    void bar(const rt::DrawCommand& c, double k, double ox, double oy, bool gui, const BarStyle& style, bool gem) {
        const double x0 = (std::min(c.x, c.x2) - ox) * k, x1 = (std::max(c.x, c.x2) - ox) * k;
        const double y0 = (std::min(c.y, c.y2) - oy) * k, y1 = (std::max(c.y, c.y2) - oy) * k;
        const double bx = kBackingX * k, by = kBackingY * k;
        rect(x0 - bx, y0 - by, x1 + bx, y1 + by, style.backing, kBackingAlpha, gui);
        outline(x0 - bx - kFrame * k, y0 - by - kFrame * k, x1 + bx + kFrame * k, y1 + by + kFrame * k, kFrame * k,
                style.frame, kFrameAlpha, gui);
        rect(x0, y0, x1, y1, c.back, 1, gui);
        // Never less than empty: a value below zero shows no fill at all.
        const double t = std::isfinite(c.progress) ? std::clamp(c.progress, 0.0, 1.0) : 0.0;
        if (t > 0) rect(x0, y0, x0 + (x1 - x0) * t, y1, c.tint, 1, gui);
        // A small gem just past the bar's right end, unless the frame has its own.
        if (!gem) return;
        const double r = (y1 - y0) * 0.75, cx = x1 + bx + kFrame * k + r * 1.6, cy = (y0 + y1) / 2;
        Draw d;
        d.picture = pictures.shapes().white;
        d.x = static_cast<float>(cx), d.y = static_cast<float>(cy - r * std::sqrt(2.0));
        d.sx = d.sy = static_cast<float>(r * 2);
        d.rotation = -45;
        d.r = u8(style.gem.r), d.g = u8(style.gem.g), d.b = u8(style.gem.b);
        d.gui = gui;
        out.draws.push_back(d);
    }

    // A silhouette's light around a sprite: four copies `reach` room units
    // out each way, added in a colour at an opacity.
    void light_around(const rt::DrawCommand& c, PictureId white, rt::Rgb colour, double alpha, double reach, double k,
                      double ox, double oy) {
        if (white == kNoPicture) return;
        rt::DrawCommand around = c;
        around.flash = false;
        for (const auto& [dx, dy] : {std::pair{-1.0, 0.0}, {1.0, 0.0}, {0.0, -1.0}, {0.0, 1.0}}) {
            around.x = c.x + dx * reach, around.y = c.y + dy * reach;
            const size_t at = out.draws.size();
            sprite(around, k, ox, oy, false, false);
            if (out.draws.size() == at) continue;
            out.draws.resize(at + 1);  // a light, never a flash
            Draw& d = out.draws[at];
            d.picture = white;
            d.r = u8(colour.r), d.g = u8(colour.g), d.b = u8(colour.b);
            d.alpha = static_cast<float>(std::clamp(c.alpha, 0.0, 1.0) * alpha);
            d.blend = Blend::add;
        }
    }

    // A double of the hero as a spirit: afterimages, a cool halo, then itself
    // translucent in the same sprite.
    void spirit(const rt::DrawCommand& c, const Scene::Spirit& s, double k, double ox, double oy) {
        double dx = s.dx, dy = s.dy;
        if (std::hypot(dx, dy) < 1)
            dx = (c.xscale < 0 ? 1 : -1) * kEchoGap, dy = 0;  // behind its facing
        else
            dx = -dx * 2, dy = -dy * 2;
        for (int i = kEchoes; i >= 1; --i) {
            rt::DrawCommand echo = c;
            echo.x += dx * i, echo.y += dy * i;
            echo.tint = kSpiritTint;
            echo.alpha = c.alpha * kEchoAlpha / i;
            echo.flash = false;
            sprite(echo, k, ox, oy, false, false);
        }
        light_around(c, pictures.silhouette(c.sprite, c.frame), kHaloColour, kHaloAlpha, kHaloReach, k, ox, oy);
        rt::DrawCommand body = c;
        body.tint = {c.tint.r * kSpiritTint.r / 255, c.tint.g * kSpiritTint.g / 255, c.tint.b * kSpiritTint.b / 255};
        body.alpha = c.alpha * kSpiritAlpha;
        sprite(body, k, ox, oy, false, false);
    }

    // A creature winding up: a warm rim of its pose's silhouette around it,
    // the pose in its sprite's place, and a white flash at the wind-up's start.
    void wind_up(const rt::DrawCommand& c, const Scene::WindUpPose& pose, double k, double ox, double oy) {
        posed = &pose;
        const PictureId white = pictures.pose_silhouette(c.sprite, pose.frame);
        light_around(c, white, kRimColour, pose.rim, kRimReach, k, ox, oy);
        const size_t at = out.draws.size();
        sprite(c, k, ox, oy, false, false);
        if (pose.flash > 0 && out.draws.size() > at && white != kNoPicture) {
            Draw d = out.draws[at];
            d.picture = white;
            d.r = d.g = d.b = 255;
            d.alpha *= static_cast<float>(pose.flash);
            d.blend = Blend::add;
            out.draws.push_back(d);
        }
        posed = nullptr;
    }

    // A magic button that is there but locked: its own picture dim in its
    // place, with its cost on a chip over it.
    void locked_slot(const Scene::LockedSlot& slot, double k) {
        if (slot.sprite == rt::kNoSprite) return;
        const rt::SpriteDef& def = rt::sprite_table()[static_cast<size_t>(slot.sprite)];
        rt::DrawCommand c;
        c.layer = rt::DrawLayer::gui;
        c.sprite = slot.sprite;
        c.x = slot.gx + def.origin_x, c.y = slot.gy + def.origin_y;
        c.tint = kLockedShade;
        c.alpha = kLockedAlpha;
        sprite(c, k, 0, 0, true, false);
        Draw d;
        d.picture = pictures.cost_label(slot.cost);
        d.x = static_cast<float>((slot.gx + def.width / 2.0) * k),
        d.y = static_cast<float>((slot.gy + def.height / 2.0) * k);
        d.sx = d.sy = static_cast<float>(k);
        d.gui = true;
        if (d.picture != kNoPicture) out.draws.push_back(d);
    }

    // A soft flat shadow `width` across, centred on (x, ground) in room units,
    // for a thing `height` above the ground.
    void shadow(double x, double ground, double width, double height, double strength, rt::Rgb light, double k,
                double ox, double oy) {
        if (height < kShadowAbove) return;
        const double a = kShadowAlpha * strength * std::clamp(1 - height / kShadowFade, 0.0, 1.0);
        if (a <= 0.01) return;
        Draw d;
        d.picture = pictures.shapes().glow;
        d.x = static_cast<float>((x - ox) * k), d.y = static_cast<float>((ground - oy) * k);
        d.sx = static_cast<float>(width * k), d.sy = static_cast<float>(width * kShadowSquash * k);
        d.r = d.g = d.b = 0;
        d.alpha = static_cast<float>(a * 0.6);
        out.draws.push_back(d);
        d.sx *= 1.4f, d.sy *= 1.4f;
        d.r = u8(light.r), d.g = u8(light.g), d.b = u8(light.b);
        d.alpha = static_cast<float>(a);
        d.blend = Blend::add;
        out.draws.push_back(d);
    }

    // A room's own caption (the game over's words, a board's level), placed in the room.
    void caption(const Pictures::Caption& cap, double k, double ox, double oy) {
        if (cap.picture == kNoPicture) return;
        Draw d;
        d.picture = cap.picture;
        d.x = static_cast<float>((cap.x - ox) * k), d.y = static_cast<float>((cap.y - oy) * k);
        d.sx = d.sy = static_cast<float>(k);
        out.draws.push_back(d);
    }

    void effect(const rt::DrawCommand& c, double k, double ox, double oy, std::vector<Particle>& scratch) {
        // Built from place, kind and size but not from progress, so an effect that stays put gets
        // the same seed in each frame and its particles move on smoothly instead of being
        // scattered anew.
        const std::uint64_t seed = static_cast<std::uint64_t>(std::llround(c.x * 7.0 + c.y * 131.0)) * 2654435761ull +
                                   static_cast<std::uint64_t>(c.effect) * 97 +
                                   static_cast<std::uint64_t>(c.effect_size);
        scratch.clear();
        effect_particles(c.effect, c.effect_size, c.progress, c.tint, seed, scratch);
        // Particles are placed relative to the effect's own point, which is passed as the origin
        // in frame coordinates, with k as the scale.
        for (const Particle& p : scratch) draw_particle(p, pictures.shapes(), (c.x - ox) * k, (c.y - oy) * k, k, out);
    }
};

// What a locked magic slot shows: its button and the jado that a cast takes.
struct MagicSlot {
    const char* owner;
    int cost;
};
constexpr MagicSlot kMagicSlots[] = {{"jadoo", 5},     {"jaraado", 20}, {"jazamino", 30},
                                     {"panjkobo", 25}, {"saharo", 20},  {"charcahro", 20}};
// Where the bars' frame stands on the view, as the intro draws it.
constexpr double kFrameOnView[] = {148, 54};
// The hero's doubles, drawn as spirits.
constexpr const char* kSpirits[] = {"saia5kobo", "Sacharkharo"};

const rt::Instance* first_of(const rt::World& world, std::string_view object) {
    const auto id = world.registry().find_object(object);
    if (!id) unknown_name("object", object);
    for (const auto& inst : world.instances())
        if (inst->alive && inst->object == *id) return inst;
    return nullptr;
}

}  // namespace

Scene scene_of(const rt::World& world) {
    Scene s;
    s.room = world.room().name;
    s.width = world.room().width;
    s.height = world.room().height;
    // The room's definition says how it looks.
    if (const rt::RoomDef* room = world.registry().find_room(s.room)) {
        s.backdrop = room->backdrop;
        s.landscape = room->backdrop == "landscape";
        s.ground_y = room->ground_y;
        for (int p = 0; p < kPalettes; ++p)
            if (room->palette == kPaletteNames[static_cast<size_t>(p)]) s.palette = p;
    }
    // An opening hides the hero behind a stand-in: the HUD waits for him. A
    // line of speech while he plays hides the bars' frame: the HUD stays whole.
    const rt::Instance* frame = first_of(world, "jakhono");
    const rt::Instance* stand_in = first_of(world, "jasaiao");
    const rt::Instance* hero = first_of(world, "saia1o");
    s.hud = !(stand_in && stand_in->visible) && !(frame && !frame->visible && !(hero && hero->visible));
    s.frame_stand_in = s.hud && frame && !frame->visible;
    s.bars_framed = frame != nullptr;
    if (const rt::Instance* fire = first_of(world, "jadoo")) s.magic_bar = fire->id;
    if (s.hud)
        for (const MagicSlot& slot : kMagicSlots) {
            const rt::Instance* button = first_of(world, slot.owner);
            if (!button || button->visible) continue;
            for (const rt::ButtonDef& def : world.registry().buttons())
                if (def.owner == slot.owner) s.locked.push_back({rt::find_sprite(def.sprite), def.x, def.y, slot.cost});
        }
    for (const char* name : kSpirits) {
        const auto id = world.registry().find_object(name);
        if (!id) unknown_name("object", name);
        for (const auto& inst : world.instances())
            if (inst->alive && inst->object == *id)
                s.spirits.push_back({inst->id, inst->x - inst->prev_x, inst->y - inst->prev_y});
    }
    s.wind_ups = wind_up_poses(world);
    return s;
}

std::string notice_to_show(const rt::World& world) {
    const rt::Outbox& box = world.outbox();
    if (box.notice().key.empty() || world.steps() > box.notice().step + kNoticeSteps) return {};
    return box.notice().key;
}

void compose(const rt::DrawList& list, const Scene& scene, const Overlay& overlay, const Pictures& pictures,
             FrameList& out) {
    out.clear();
    // A shake moves the drawn room, backdrop and all, never the GUI.
    const double view_x = list.view_x - overlay.shake_x, view_y = list.view_y - overlay.shake_y;
    pictures.backdrops().draw(scene, view_x, view_y, list.view_w, pictures.shapes(), out);
    Builder b{pictures, out, overlay.hurt, overlay.hurt_alpha};
    const double k_room = kScreenWidth / list.view_w;
    const double k_gui = kScreenWidth / list.gui_w;
    const Known& names = known();
    const rt::SpriteId pool = scene.landscape ? names.pool : rt::kNoSprite;
    const Hud& hud = names.hud;
    // The giant hand spins as it sweeps; drawn turned, it is lifted as far as
    // its picture's turned corners would reach under the ground line.
    auto above_ground = [&](const rt::DrawCommand& c) {
        rt::DrawCommand lifted = c;
        if (!scene.landscape || std::fmod(c.rotation, 360.0) == 0 ||
            std::find(names.hands.begin(), names.hands.end(), c.sprite) == names.hands.end())
            return lifted;
        const PictureId id = pictures.sprite(c.sprite, c.frame);
        if (id == kNoPicture || !pictures.painted(id)) return lifted;
        const Picture& pic = pictures.atlas().picture(id);
        const double a = c.rotation * std::numbers::pi / 180, sn = std::sin(a), cs = std::cos(a);
        double lowest = -1e9;
        for (const double px : {-pic.anchor_x, pic.width - pic.anchor_x})
            for (const double py : {-pic.anchor_y, pic.height - pic.anchor_y})
                lowest = std::max(lowest, -px * c.xscale * sn + py * c.yscale * cs);
        if (c.y + lowest > scene.ground_y) lifted.y -= c.y + lowest - scene.ground_y;
        return lifted;
    };
    thread_local std::vector<Particle> scratch;
    for (const rt::DrawCommand& c : list.commands) {
        const bool gui = c.layer == rt::DrawLayer::gui;
        if (!scene.hud && (c.type == rt::DrawCommand::Type::bar || hud.part(c.sprite, gui))) continue;
        const double k = gui ? k_gui : k_room, ox = gui ? 0 : view_x, oy = gui ? 0 : view_y;
        switch (c.type) {
            case rt::DrawCommand::Type::sprite: {
                const bool held = c.pressed || (c.instance && std::find(overlay.held.begin(), overlay.held.end(),
                                                                        c.instance) != overlay.held.end());
                if (!gui && c.sprite == pool && pool != rt::kNoSprite) {
                    rt::DrawCommand on_ground = c;
                    on_ground.y = scene.ground_y + kPoolAboveOrigin * c.yscale;
                    b.sprite(on_ground, k, ox, oy, gui, held);
                } else if (const Scene::Spirit* spirit = spirit_of(scene, c.instance); spirit && !gui) {
                    b.spirit(c, *spirit, k, ox, oy);
                } else if (const Scene::WindUpPose* pose = pose_of(scene, c, pictures); pose && !gui) {
                    b.wind_up(above_ground(c), *pose, k, ox, oy);
                } else {
                    for (size_t i = 0; i < names.orbs.size(); ++i)
                        if (!gui && scene.landscape && c.sprite == names.orbs[i])
                            b.shadow(c.x, scene.ground_y, kOrbShadow * std::fabs(c.yscale), scene.ground_y - c.y,
                                     c.alpha, names.orb_light[i], k, ox, oy);
                    b.sprite(gui ? c : above_ground(c), k, ox, oy, gui, held);
                }
                break;
            }
            case rt::DrawCommand::Type::bar:
                b.bar(c, k, ox, oy, gui, c.instance && c.instance == scene.magic_bar ? kMagicStyle : kHealthStyle,
                      !scene.bars_framed);
                break;
            case rt::DrawCommand::Type::effect:
                if (scene.landscape && (c.effect == rt::EffectKind::ring || c.effect == rt::EffectKind::ellipse ||
                                        c.effect == rt::EffectKind::smoke || c.effect == rt::EffectKind::smokeup))
                    b.shadow(c.x, scene.ground_y, kEffectShadow[static_cast<int>(c.effect_size)], scene.ground_y - c.y,
                             1 - std::clamp(c.progress, 0.0, 1.0), c.tint, k, ox, oy);
                b.effect(c, k, ox, oy, scratch);
                break;
        }
    }
    if (scene.hud)
        for (const Scene::LockedSlot& slot : scene.locked) b.locked_slot(slot, k_gui);
    if (scene.frame_stand_in) {
        rt::DrawCommand frame;
        frame.sprite = hud.frame;
        frame.x = list.view_x + kFrameOnView[0], frame.y = list.view_y + kFrameOnView[1];
        b.sprite(frame, k_room, view_x, view_y, false, false);
    }
    b.caption(pictures.room_caption(scene.room), k_room, view_x, view_y);
    for (const rt::Box& box : overlay.boxes) {
        if (box.empty) continue;
        b.outline((box.left - list.view_x) * k_room, (box.top - list.view_y) * k_room,
                  (box.right - list.view_x) * k_room, (box.bottom - list.view_y) * k_room, 1, {255, 60, 200}, 1, true);
    }
    if (overlay.focus) {
        const rt::Box& f = *overlay.focus;
        const double m = 6;
        b.rounded_outline((f.left - list.view_x) * k_room - m, (f.top - list.view_y) * k_room - m,
                          (f.right - list.view_x) * k_room + m, (f.bottom - list.view_y) * k_room + m, kFocusRadius, 3,
                          kFocusColour, true);
    }
    for (const Overlay::EdgeMark& m : overlay.edge_marks) {
        // A tab hugging the edge: dark rim, warm core, a bright stripe at the very edge.
        const double w = kEdgeMarkWidth, h = kEdgeMarkHeight, y0 = m.gy - h / 2;
        const double x0 = m.right ? kScreenWidth - w : 0, x1 = x0 + w;
        b.rect(x0, y0, x1, y0 + h, {60, 0, 0}, 0.6, true);
        b.rect(x0 + 3, y0 + 3, x1 - 3, y0 + h - 3, {255, 70, 40}, 0.9, true);
        const double sx = m.right ? x1 - 4 : x0;
        b.rect(sx, y0 + 8, sx + 4, y0 + h - 8, {255, 230, 160}, 1, true);
    }
    if (!overlay.notice.empty()) {
        Draw d;
        d.picture = pictures.notice_label(overlay.notice);
        d.x = static_cast<float>(kScreenWidth / 2), d.y = 16;
        d.gui = true;
        if (d.picture != kNoPicture) out.draws.push_back(d);
    }
    if (overlay.paused) {
        b.rect(0, 0, kScreenWidth, kScreenHeight, {0, 0, 0}, 0.5, true);
        Draw d;
        d.picture = pictures.paused_label();
        d.x = static_cast<float>(kScreenWidth / 2), d.y = static_cast<float>(kScreenHeight / 2);
        d.gui = true;
        out.draws.push_back(d);
    }
}

}  // namespace render
