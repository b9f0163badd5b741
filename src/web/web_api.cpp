// The game as a WebAssembly module for the browser page: a flat C interface
// that the page's scripts call. It holds one session and its live loop (as
// the desktop does: touch sources into the five touch points, keys onto the
// buttons and the menu focus, the step and what it asks of the platform), the
// mixer and the save slot file. The page only moves events in and pictures
// and audio out.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/feel.h"
#include "app/live.h"
#include "app/script.h"
#include "app/session.h"
#include "app/settings.h"
#include "audio/mixer.h"
#include "audio/synth.h"
#include "data/names.h"
#include "input/layout.h"
#include "input/touch_input.h"
#include "render/game_view.h"
#include "runtime/save.h"
#include "runtime/types.h"

namespace {

// The save slot lives in the module's memory file system; the page copies it
// to and from the browser's storage.
constexpr const char* kSaveDir = "/save";
constexpr const char* kSlot = "zur";

// What web_step reports to the page, as bits.
enum StepFlag : int {
    kQuit = 1,
    kKeepAwake = 2,
    kLinkMessaging = 4,
    kLinkPhotos = 8,
    kLinkWeblog = 16,
    kHurt = 32,      // the hero was hurt: the page vibrates the phone (when shake is on)
    kHitPause = 64,  // a strike landed: the page runs no step for app::kHitPauseFrames frames
    kNotice = 128,   // a notice came (web_notice): a save that failed
    kSaved = 256,    // the slot was written since web_save_taken last gave it
};

// A frame as the page's WebGL draws it (see web_frame): the batches before
// `clipped` are the view's.
struct Quads {
    std::vector<float> vertices;
    std::vector<std::int32_t> batches;
    std::int32_t clipped = 0;
};

// The draws of a frame list as quads, placed as the desktop's renderer places
// them: the picture's anchor on the draw's position, mirrored about the anchor
// by a negative scale, turned counterclockwise about it.
void build_quads(const render::FrameList& frame, std::size_t unclipped, const render::Atlas& atlas, Quads& out) {
    out.vertices.clear();
    out.batches.clear();
    out.clipped = -1;
    int page = -1, blend = -1;
    for (std::size_t i = 0; i < frame.draws.size(); ++i) {
        const render::Draw& d = frame.draws[i];
        if (i == unclipped) {  // a new batch begins where the clip ends
            out.clipped = static_cast<std::int32_t>(out.batches.size() / 4);
            page = -1;
        }
        if (d.picture < 0 || static_cast<size_t>(d.picture) >= atlas.size() || d.alpha <= 0) continue;
        const render::Picture& p = atlas.picture(d.picture);
        if (p.page < 0 || static_cast<size_t>(p.page) >= atlas.pages().size()) continue;
        const float sx = std::fabs(d.sx), sy = std::fabs(d.sy);
        if (sx == 0 || sy == 0) continue;
        const float ax = (d.sx < 0 ? p.width - p.anchor_x : p.anchor_x) * sx;
        const float ay = (d.sy < 0 ? p.height - p.anchor_y : p.anchor_y) * sy;
        const float w = p.width * sx, h = p.height * sy;
        const auto [pw, ph] = atlas.pages()[static_cast<size_t>(p.page)];
        float u0 = static_cast<float>(p.x) / static_cast<float>(pw),
              u1 = static_cast<float>(p.x + p.w) / static_cast<float>(pw);
        float v0 = static_cast<float>(p.y) / static_cast<float>(ph),
              v1 = static_cast<float>(p.y + p.h) / static_cast<float>(ph);
        if (d.sx < 0) std::swap(u0, u1);
        if (d.sy < 0) std::swap(v0, v1);
        // Most draws are not turned, and the sine and cosine are a good share of a quad's cost.
        const float turn = d.rotation * std::numbers::pi_v<float> / 180;
        const float c = d.rotation == 0 ? 1.0f : std::cos(turn), s = d.rotation == 0 ? 0.0f : std::sin(turn);
        // Alpha in the 256 steps that a texture's alpha modulation has.
        const float a = std::round(std::clamp(d.alpha, 0.0f, 1.0f) * 255) / 255;
        const float r = d.r / 255.0f * a, g = d.g / 255.0f * a, b = d.b / 255.0f * a;
        const float cx[4] = {-ax, w - ax, -ax, w - ax}, cy[4] = {-ay, -ay, h - ay, h - ay};
        const float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
        const int blend_of = d.blend == render::Blend::add ? 1 : 0;
        if (p.page != page || blend_of != blend) {
            page = p.page, blend = blend_of;
            out.batches.insert(out.batches.end(), {page, blend, static_cast<std::int32_t>(out.vertices.size() / 8), 0});
        }
        const size_t at = out.vertices.size();
        out.vertices.resize(at + 6 * 8);
        float* v = out.vertices.data() + at;
        for (int corner : {0, 1, 2, 2, 1, 3}) {
            // Counterclockwise on the screen, whose y grows downward.
            const float x = d.x + cx[corner] * c + cy[corner] * s, y = d.y - cx[corner] * s + cy[corner] * c;
            const float vertex[8] = {x, y, us[corner], vs[corner], r, g, b, a};
            v = std::copy(std::begin(vertex), std::end(vertex), v);
        }
        out.batches.back() += 6;
    }
    if (out.clipped < 0) out.clipped = static_cast<std::int32_t>(out.batches.size() / 4);
}

struct Game {
    app::Session session{kSaveDir};
    std::ostringstream out;
    app::ScriptRunner runner{session.world(), out, out};
    app::Live live{session};
    audio::Mixer mixer;
    std::vector<float> mixed;               // interleaved stereo
    bool slot_written = false;              // the game wrote its slot since the page last took it
    int hurt_frames = 0, shake_frames = 0;  // frames left of the hurt flash and the shake
};

Game* game = nullptr;

// The sounds and how they are heard outlive a game too.
struct Sound {
    std::vector<audio::Pcm> bank;
    bool ready = false;
    double music = app::Volumes{}.music, effects = app::Volumes{}.effects;  // percent
    bool shake = app::Volumes{}.shake;  // the feel setting, kept here beside the volumes
    bool muted = false;

    void configure(audio::Mixer& mixer) const {
        if (ready) mixer.set_bank(&bank);
        mixer.set_volumes(music / 100.0, effects / 100.0);
        mixer.set_muted(muted);
    }
} sounds;

// The pictures outlive a game: a new run draws with the same textures.
struct View {
    std::unique_ptr<render::GameView> pictures;
    size_t tiles_taken = 0;   // the atlas's tiles handed to the page so far
    size_t fresh_from = 0;    // the first of the last ones handed
    render::FrameList frame;  // the composed frame with the controls in their places
    std::vector<render::PictureId> missing;
    Quads quads;
    double hero_x = 0;  // in the last frame
    input::Screen screen;
    input::ControlSettings controls;
} view;
double numbers_out[4];  // the last rectangle handed to the page
// How long a frame may paint pictures before it waits for the next: the first
// too, so that no task of the start-up holds the page up long (on a phone's
// slower CPU a millisecond here is several).
constexpr double kPaintBudgetMs = 8;
double frame_parts[3];

// Where the game and its controls are on the page's canvas now.
input::Layout layout_now() {
    rt::World& world = game->session.world();
    return {view.screen,        view.controls,       game->session.registry(),
            world.view().width, world.view().height, input::shown_controls(world)};
}

const double* rect_out(const input::Rect& r) {
    numbers_out[0] = r.x, numbers_out[1] = r.y, numbers_out[2] = r.w, numbers_out[3] = r.h;
    return numbers_out;
}

std::string text_out;    // the last string handed to the page
audio::Pcm synthesized;  // the last sound that web_synth made

std::filesystem::path slot_path() { return rt::SaveStore{kSaveDir}.path_of(kSlot); }

input::Source source_of(int kind, double id) {
    using K = input::Source::Kind;
    return {kind == 0 ? K::finger : kind == 1 ? K::mouse : K::key, static_cast<std::int64_t>(id)};
}

}  // namespace

extern "C" {

// Starts the game in its first room (or `room` when not empty). The save slot,
// if the page has one, must be in place first (web_save_put). 0 on success.
EMSCRIPTEN_KEEPALIVE int web_start(const char* room) {
    delete game;
    game = new Game;
    sounds.configure(game->mixer);
    return game->session.start(room ? room : "") ? 0 : 2;
}

// The canvas in pixels, how many make a CSS pixel, and the safe area's
// insets in pixels (left, top, right, bottom): where the view and the
// controls go. Numbers that are not finite or out of bounds are refused.
EMSCRIPTEN_KEEPALIVE void web_screen(double width, double height, double pixels_per_point, double left, double top,
                                     double right, double bottom) {
    const auto ok = [](double v, double hi) { return std::isfinite(v) && v >= 0 && v <= hi; };
    if (!ok(width, 1e5) || !ok(height, 1e5) || !ok(pixels_per_point, 16) || pixels_per_point < 0.1) return;
    const double d[4] = {left, top, right, bottom};
    input::Screen s{width, height, pixels_per_point};
    double* into[4] = {&s.safe_left, &s.safe_top, &s.safe_right, &s.safe_bottom};
    for (int i = 0; i < 4; ++i) *into[i] = ok(d[i], width / 3) ? d[i] : 0;
    view.screen = s;
}

// The on-screen controls' size and opacity in percent and their hand, as the
// page's settings keep them; brought into their ranges.
EMSCRIPTEN_KEEPALIVE void web_controls(int size, int opacity, int left_handed) {
    view.controls = input::bounded({size, opacity, left_handed != 0});
}

// The 10:7 view on the canvas: x, y, width, height in pixels.
EMSCRIPTEN_KEEPALIVE const double* web_view_box() {
    return rect_out(input::letterbox(view.screen.width, view.screen.height));
}

// The page's own button at (x, y), in canvas pixels: 1 the pause button, 2
// the settings button, else 0.
EMSCRIPTEN_KEEPALIVE int web_page_button(double x, double y) {
    if (!game || !std::isfinite(x) || !std::isfinite(y)) return 0;
    const input::Hit::Kind kind = layout_now().hit(x, y, false).kind;
    return kind == input::Hit::Kind::pause ? 1 : kind == input::Hit::Kind::settings ? 2 : 0;
}

// A touch source: kind 0 a finger, 1 the mouse; phase 0 down, 1 move, 2 up,
// at (x, y) in canvas pixels. 1 when the game took it.
EMSCRIPTEN_KEEPALIVE int web_touch(int kind, double id, int phase, double x, double y) {
    if (!game || !std::isfinite(x) || !std::isfinite(y)) return 0;
    const input::Source source = source_of(kind, id);
    if (phase == 2) {
        game->live.touches().up(source);
        return 1;
    }
    const input::Hit hit = layout_now().hit(x, y, phase == 1);
    if (hit.kind != input::Hit::Kind::game) return 0;
    if (phase == 0) return game->live.touches().down(source, hit.place) ? 1 : 0;
    game->live.touches().move(source, hit.place);
    return 1;
}

// A key by its SDL-like name ("A", "Left", "Space", "1", "Escape", "Tab",
// "Return"), routed as on the desktop (app::Live::key).
EMSCRIPTEN_KEEPALIVE void web_key(const char* name, double code, int down, int shift) {
    if (game) game->live.key(source_of(2, code), name, down != 0, shift != 0);
}

EMSCRIPTEN_KEEPALIVE void web_release_all() {
    if (game) game->live.touches().release_all();
}

std::string notice;  // the last notice that a step brought

// One step of the game with the input as it stands. Returns StepFlag bits.
EMSCRIPTEN_KEEPALIVE int web_step() {
    if (!game) return 0;
    const app::Stepped stepped = game->live.step();
    game->mixer.apply(stepped.sounds, game->live.listener());
    const rt::Requests& asks = stepped.asks;
    int flags = 0;
    const app::Feel& feel = stepped.feel;
    if (feel.hurt) {
        game->hurt_frames = app::kShakeFrames;
        if (sounds.shake) game->shake_frames = app::kShakeFrames, flags |= kHurt;
    }
    if (feel.struck && sounds.shake) flags |= kHitPause;
    if (asks.quit) flags |= kQuit;
    if (asks.keep_awake) flags |= kKeepAwake;
    // The links that the game asked for in this step.
    for (const rt::WebLink link : asks.links)
        flags |= link == rt::WebLink::messaging ? kLinkMessaging
                 : link == rt::WebLink::photos  ? kLinkPhotos
                                                : kLinkWeblog;
    if (asks.notice) notice = asks.notice->text, flags |= kNotice;
    if (asks.saved) game->slot_written = true;
    if (game->slot_written) flags |= kSaved;
    return flags;
}

// The text of the notice that the last step with kNotice brought.
EMSCRIPTEN_KEEPALIVE const char* web_notice() { return notice.c_str(); }

// How many steps the game runs a second: the page's clock paces them.
EMSCRIPTEN_KEEPALIVE int web_steps_per_second() { return rt::kStepsPerSecond; }

EMSCRIPTEN_KEEPALIVE double web_steps() { return game ? static_cast<double>(game->session.world().steps()) : 0; }

// Runs one scenario line on the running game (for tests and trying things
// out); what it prints is in web_output. Returns the script's exit code.
EMSCRIPTEN_KEEPALIVE int web_run_line(const char* line) {
    if (!game) return 2;
    const int code = game->runner.run_line(line, 0);
    // Sounds that the line started go to the mixer as in a step.
    game->mixer.apply(game->session.world().sounds().take_events(), game->live.listener());
    return code;
}

// Every effect kind in every size around the hero, in both layers, for the
// page's benchmark of a busy frame.
EMSCRIPTEN_KEEPALIVE void web_show_every_effect() {
    if (!game) return;
    rt::World& world = game->session.world();
    const rt::Instance* hero = world.first(data::kHero);
    if (!hero) return;
    for (int kind = 0; kind < rt::kEffectKindCount; ++kind)
        for (int size = 0; size < 3; ++size)
            world.effect(static_cast<rt::EffectKind>(kind), static_cast<rt::EffectSize>(size),
                         kind % 2 ? rt::EffectLayer::above : rt::EffectLayer::below, hero->x - 400 + kind * 70,
                         hero->y - 150 + size * 80, {255, 120, 40});
}

// Everything printed since the last call.
EMSCRIPTEN_KEEPALIVE const char* web_output() {
    if (!game) return "";
    text_out = game->out.str();
    game->out.str({});
    return text_out.c_str();
}

// ---- pictures and frames

// Sets the pictures up at `scale` pixels per screen unit, none painted yet:
// each is painted when a frame first shows it (or ahead, by a worker or
// web_paint_ahead), so that a new scale (a turned phone) holds the page up no
// longer than a first frame does. The page makes its textures anew: one per
// page (web_page_*), and each picture is uploaded into its page as it comes
// (web_new_tiles). Returns the number of pages.
EMSCRIPTEN_KEEPALIVE int web_paint_pictures(double scale) {
    view.pictures = std::make_unique<render::GameView>(std::clamp(scale, 0.25, 4.0));
    view.tiles_taken = view.fresh_from = 0;
    return static_cast<int>(view.pictures->pictures().atlas().pages().size());
}

EMSCRIPTEN_KEEPALIVE int web_page_count() {
    return view.pictures ? static_cast<int>(view.pictures->pictures().atlas().pages().size()) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_page_width(int page) {
    return view.pictures->pictures().atlas().pages().at(static_cast<size_t>(page)).width;
}
EMSCRIPTEN_KEEPALIVE int web_page_height(int page) {
    return view.pictures->pictures().atlas().pages().at(static_cast<size_t>(page)).height;
}

// The pictures packed since the last call, for the page to upload: returns how
// many. web_tile(i) says where the i-th goes (page, x, y, width, height in
// pixels) and web_tile_pixels(i) gives its premultiplied RGBA bytes, until
// web_release_tiles lets go of them.
EMSCRIPTEN_KEEPALIVE int web_new_tiles() {
    if (!view.pictures) return 0;
    view.fresh_from = view.tiles_taken;
    view.tiles_taken = view.pictures->pictures().atlas().tiles().size();
    return static_cast<int>(view.tiles_taken - view.fresh_from);
}
EMSCRIPTEN_KEEPALIVE const std::int32_t* web_tile(int i) {
    static std::int32_t place[5];
    const render::Atlas& atlas = view.pictures->pictures().atlas();
    const render::Atlas::Tile& t = atlas.tiles().at(view.fresh_from + static_cast<size_t>(i));
    const render::Picture& p = atlas.picture(t.id);
    place[0] = p.page, place[1] = p.x - render::Atlas::kPad, place[2] = p.y - render::Atlas::kPad;
    place[3] = t.image.width, place[4] = t.image.height;
    return place;
}
EMSCRIPTEN_KEEPALIVE const std::uint32_t* web_tile_pixels(int i) {
    return view.pictures->pictures().atlas().tiles().at(view.fresh_from + static_cast<size_t>(i)).image.pixels.data();
}
EMSCRIPTEN_KEEPALIVE void web_release_tiles() {
    if (view.pictures) view.pictures->pictures().atlas().release_pixels();
}

// Paints pictures that no frame has shown yet, for the page's idle time: one
// group after another until `ms` have passed (at least one group). Returns 1
// while some are left. The page uploads them as web_new_tiles says.
EMSCRIPTEN_KEEPALIVE int web_paint_ahead(double ms) {
    if (!view.pictures) return 0;
    const double until = emscripten_get_now() + std::clamp(ms, 0.0, 1000.0);
    do {
        if (!view.pictures->pictures().paint_next()) return 0;
    } while (emscripten_get_now() < until);
    return 1;
}

// ---- pictures painted by a worker

// In a worker, a second instance of the module paints groups of pictures for
// the page: web_worker_prepare sets its pictures up at the page's scale,
// web_worker_paint paints a group's pictures and returns how many there are;
// web_worker_piece(i) gives eight numbers for each (id, pixel width and height,
// width and height in units, anchor x and y, edge kind) and
// web_worker_piece_pixels(i) its premultiplied RGBA bytes.
std::unique_ptr<render::Pictures> painter;
std::vector<render::Pictures::Piece> pieces;  // painted in the worker, or arriving in the page

EMSCRIPTEN_KEEPALIVE void web_worker_prepare(double scale) {
    painter = std::make_unique<render::Pictures>();
    painter->prepare(std::clamp(scale, 0.25, 4.0));
}
EMSCRIPTEN_KEEPALIVE int web_worker_paint(int group) {
    pieces = painter ? painter->paint_apart(group) : std::vector<render::Pictures::Piece>{};
    return static_cast<int>(pieces.size());
}
EMSCRIPTEN_KEEPALIVE const double* web_worker_piece(int i) {
    static double place[8];
    const render::Pictures::Piece& piece = pieces.at(static_cast<size_t>(i));
    const render::Painted& p = piece.picture;
    const double values[8] = {static_cast<double>(piece.id),
                              static_cast<double>(p.image.width),
                              static_cast<double>(p.image.height),
                              p.width,
                              p.height,
                              p.anchor_x,
                              p.anchor_y,
                              static_cast<double>(p.edge)};
    std::copy(std::begin(values), std::end(values), place);
    return place;
}
EMSCRIPTEN_KEEPALIVE const std::uint32_t* web_worker_piece_pixels(int i) {
    return pieces.at(static_cast<size_t>(i)).picture.image.pixels.data();
}

// In the page: a worker's pictures arrive one by one, each into the space that
// web_piece_slot makes for it (nullptr for a blank one or bad numbers), and
// web_take_group takes the group in (1), unless a frame needed it first and
// it was painted here meanwhile, or the pieces are not the group's (0).
EMSCRIPTEN_KEEPALIVE std::uint32_t* web_piece_slot(int id, int w, int h, double width, double height, double anchor_x,
                                                   double anchor_y, int edge) {
    if (w < 0 || h < 0 || w > 8192 || h > 8192 || edge < 0 || edge > 2) return nullptr;
    render::Painted p{render::Image(w, h), width, height, anchor_x, anchor_y, static_cast<render::Atlas::Edge>(edge)};
    pieces.push_back({id, std::move(p)});
    return w && h ? pieces.back().picture.image.pixels.data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int web_take_group(int group) {
    const bool taken = view.pictures && view.pictures->pictures().take_painted(group, std::move(pieces));
    pieces.clear();
    return taken ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int web_group_count() { return view.pictures ? view.pictures->pictures().group_count() : 0; }
EMSCRIPTEN_KEEPALIVE int web_group_painted(int group) {
    return view.pictures && view.pictures->pictures().group_painted(group) ? 1 : 0;
}

// Composes the frame of the world's last draw pass as textured quads: two
// triangles each, every vertex x, y in screen units (the view is 1000 by 700),
// u, v in its page, and premultiplied r, g, b, a. Consecutive draws of one page
// and blend form a batch of four numbers: page, blend (0 normal, 1 add), first
// vertex and vertex count. Returns the number of batches, or -1 when the frame
// is not ready yet (see below). `paused` draws the paused sign over the frame. `between` (0 to 1) is how far the frame
// lies from the step before the last towards the last (1 for the last step as it is; see render/in_between.h). Pictures
// shown for the first time are painted first; the page uploads them (web_new_tiles) before it draws.
EMSCRIPTEN_KEEPALIVE int web_frame(int paused, double between) {
    if (!game || !view.pictures) return 0;
    // Shown as on the desktop, with the menu focus, held buttons and a notice.
    render::Overlay overlay = game->live.overlay(paused != 0);
    if (game->hurt_frames > 0 || game->shake_frames > 0) {
        const app::Offset shake = app::shake_offset(game->shake_frames);
        overlay.shake_x = shake.x, overlay.shake_y = shake.y;
        if (const rt::Instance* hero = game->session.world().first(std::string_view(data::kHero)))
            overlay.hurt = hero->id, overlay.hurt_alpha = 0.8 * game->hurt_frames / app::kShakeFrames;
        game->hurt_frames = std::max(0, game->hurt_frames - 1);
        game->shake_frames = std::max(0, game->shake_frames - 1);
    }
    const double t = std::isfinite(between) ? std::clamp(between, 0.0, 1.0) : 1.0;
    const rt::DrawList& list = game->live.frame(t);
    const render::Scene scene = render::scene_of(game->session.world());
    // Pictures that the frame shows for the first time are painted a group at
    // a time, for no longer than the frame's share of the page's time: when
    // some are still missing the page keeps the last frame for now (-1), so
    // that a new room never holds the page up in one long task.
    render::Pictures& pictures = view.pictures->pictures();
    const double began = emscripten_get_now();
    const double until = began + kPaintBudgetMs;
    render::compose(list, scene, overlay, pictures, view.frame);
    view.missing.clear();
    for (const render::Draw& d : view.frame.draws)
        if (!pictures.painted(d.picture)) view.missing.push_back(d.picture);
    if (!pictures.painted(pictures.pause_button())) view.missing.push_back(pictures.pause_button());
    if (!view.missing.empty()) {
        for (const render::PictureId id : view.missing) {
            if (pictures.painted(id)) continue;
            if (emscripten_get_now() > until) return -1;
            pictures.paint({id});
        }
        render::compose(list, scene, overlay, pictures, view.frame);
    }
    const double composed = emscripten_get_now();
    const std::size_t unclipped = layout_now().place(view.frame, pictures);
    const double placed = emscripten_get_now();
    build_quads(view.frame, unclipped, pictures.atlas(), view.quads);
    const double done = emscripten_get_now();
    frame_parts[0] = composed - began, frame_parts[1] = placed - composed, frame_parts[2] = done - placed;
    // Where the hero was drawn, for the page's trace of frame pacing.
    view.hero_x = game->live.hero_x(list).value_or(std::nan(""));
    return static_cast<int>(view.quads.batches.size() / 4);
}

// The hero's room x in the last frame (web_frame), NaN when none was drawn.
EMSCRIPTEN_KEEPALIVE double web_hero_x() { return view.hero_x; }
EMSCRIPTEN_KEEPALIVE const float* web_frame_vertices() { return view.quads.vertices.data(); }
EMSCRIPTEN_KEEPALIVE const std::int32_t* web_frame_batches() { return view.quads.batches.data(); }
// How many of the batches are the view's, drawn inside it only; the rest are
// the controls, drawn wherever they are.
EMSCRIPTEN_KEEPALIVE int web_frame_clipped() { return view.quads.clipped; }
// How long the last frame took in ms: composing, placing the controls and
// making the quads (for the page's benchmark).
EMSCRIPTEN_KEEPALIVE const double* web_frame_parts() { return frame_parts; }

// Where the button drawn with a sprite is on the canvas (x, y, width, height
// in pixels), "pause" for the pause button; nullptr for none on the screen.
EMSCRIPTEN_KEEPALIVE const double* web_button_place(const char* sprite) {
    if (!game) return nullptr;
    const input::Layout layout = layout_now();
    const auto place = std::string(sprite) == "pause" ? layout.pause_place() : layout.place_of(sprite);
    return place ? rect_out(*place) : nullptr;
}

// Runs the page's start-up once and lets go of it again: a game started and
// stepped, and a first frame composed with what it may paint in its time. The
// worker that paints ahead calls it with the module that the page compiled,
// before the page starts: the browser compiles each function on its first
// call and the instances of a module share that code, so the page's own
// start-up then runs compiled code.
EMSCRIPTEN_KEEPALIVE void web_warm_up() {
    if (web_start("") != 0) return;
    web_step();
    web_paint_pictures(1);
    web_frame(0, 1);
    web_release_tiles();
    view.pictures.reset();
    delete game;
    game = nullptr;
}

// ---- the save slot

// Puts a slot text from the browser's storage in place, if it reads as a save
// of this game. The page passes the text in the module's heap, `length`
// bytes at `text`: a save of any size that the loader takes fits there. 1
// when it did.
EMSCRIPTEN_KEEPALIVE int web_save_put(const char* text, int length) {
    if (!text || length < 0 || static_cast<size_t>(length) > rt::kMaxSaveBytes) return 0;
    const std::string save(text, static_cast<size_t>(length));
    app::Session check{kSaveDir};
    std::string error;
    if (!rt::SaveCodec::decode(save, check.world(), error)) return 0;
    const rt::SaveStore store{kSaveDir};
    return store.write(kSlot, save, error) ? 1 : 0;
}

// The browser's storage refused the save that web_save_taken gave: the
// player sees the notice that a failed save shows on the desktop, the disk's
// (full: 1) or the general one.
EMSCRIPTEN_KEEPALIVE void web_save_refused(int full) {
    if (!game) return;
    rt::World& world = game->session.world();
    world.outbox().notify(
        {full ? "cannot save: the browser's storage is full" : "cannot save: the browser's storage refused the save",
         full ? "disk-full" : "other", world.steps()});
}

// The slot's text when the game wrote it since the last call (web_step said
// kSaved), else nullptr.
EMSCRIPTEN_KEEPALIVE const char* web_save_taken() {
    if (!game || !game->slot_written) return nullptr;
    game->slot_written = false;
    std::ifstream in(slot_path(), std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    text_out = text.str();
    return text_out.c_str();
}

// The key of the notice that the frame shows now ("disk-full", "refused", ...),
// empty for none: for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* web_notice_shown() {
    static std::string key;
    key = game ? render::notice_to_show(game->session.world()) : "";
    return key.c_str();
}

// ---- sound

EMSCRIPTEN_KEEPALIVE int web_sound_count() { return static_cast<int>(rt::sound_table().size()); }

// Makes one sound at a sample rate; its samples stay valid until the next
// call, and web_synth_size and web_synth_loopable tell about them.
EMSCRIPTEN_KEEPALIVE const std::int16_t* web_synth(int sound, int rate) {
    if (sound < 0 || sound >= web_sound_count() || rate < 8000 || rate > 192000) return nullptr;
    synthesized = audio::synthesize(sound, rate);
    return synthesized.samples.data();
}
EMSCRIPTEN_KEEPALIVE int web_synth_size() { return static_cast<int>(synthesized.samples.size()); }
EMSCRIPTEN_KEEPALIVE int web_synth_loopable() { return synthesized.loopable ? 1 : 0; }

// Space for one sound of the bank, to be filled by the page from a worker's
// synthesis; the bank goes to the mixer with web_bank_ready.
EMSCRIPTEN_KEEPALIVE std::int16_t* web_bank_slot(int id, int samples, int loopable) {
    if (sounds.ready || id < 0 || id >= web_sound_count() || samples < 0 || samples > 60 * audio::kSampleRate * 4)
        return nullptr;
    sounds.bank.resize(static_cast<size_t>(web_sound_count()));
    audio::Pcm& pcm = sounds.bank[static_cast<size_t>(id)];
    pcm.samples.assign(static_cast<size_t>(samples), 0);
    pcm.loopable = loopable != 0;
    return pcm.samples.data();
}

EMSCRIPTEN_KEEPALIVE void web_bank_ready() {
    sounds.bank.resize(static_cast<size_t>(web_sound_count()));
    sounds.ready = true;
    if (game) sounds.configure(game->mixer);
}

// The next `frames` stereo frames of the mix, left and right interleaved.
EMSCRIPTEN_KEEPALIVE const float* web_mix(int frames) {
    if (!game || frames <= 0 || frames > 16384) return nullptr;
    game->mixed.resize(static_cast<size_t>(frames) * 2);
    game->mixer.mix(game->mixed.data(), frames);
    return game->mixed.data();
}

EMSCRIPTEN_KEEPALIVE int web_sample_rate() { return audio::kSampleRate; }

EMSCRIPTEN_KEEPALIVE void web_mute(int muted) {
    sounds.muted = muted != 0;
    if (game) sounds.configure(game->mixer);
}

// Volumes of music and effects in percent, whole numbers 0 to 100 as in the
// desktop's settings; anything else keeps the built-in volume. 1 when both
// were taken.
EMSCRIPTEN_KEEPALIVE int web_volumes(double music, double effects) {
    const app::Volumes defaults;
    const auto ok = [](double v) { return v >= 0 && v <= 100 && v == std::floor(v); };
    sounds.music = ok(music) ? music : defaults.music;
    sounds.effects = ok(effects) ? effects : defaults.effects;
    if (game) sounds.configure(game->mixer);
    return ok(music) && ok(effects) ? 1 : 0;
}

// The feel setting: 0 stills the shake, the vibration and the hit pause.
EMSCRIPTEN_KEEPALIVE void web_shake(int on) { sounds.shake = on != 0; }
// Frames still to show the hurt flash or the shake, so the page keeps drawing.
EMSCRIPTEN_KEEPALIVE int web_feel_frames() { return game ? std::max(game->hurt_frames, game->shake_frames) : 0; }
// How many frames a hit pause lasts, and how long a vibration, for the page.
EMSCRIPTEN_KEEPALIVE int web_hit_pause_frames() { return app::kHitPauseFrames; }
EMSCRIPTEN_KEEPALIVE int web_rumble_ms() { return app::kRumbleMs; }

// ---- settings

// The built-in address of link 0 (messaging), 1 (photos) or 2 (web log).
EMSCRIPTEN_KEEPALIVE const char* web_default_link(int which) {
    static const app::Links defaults;
    return which == 0 ? defaults.messaging.c_str() : which == 1 ? defaults.photos.c_str() : defaults.weblog.c_str();
}

// 1 when the page may open the address: plain http and https only.
EMSCRIPTEN_KEEPALIVE int web_safe_address(const char* address) { return app::safe_web_address(address) ? 1 : 0; }

}  // extern "C"
