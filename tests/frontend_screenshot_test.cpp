// The built program paints the arena without a display: the hero, the bars and
// the buttons show where the game puts them.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "frontend/sdl_draw.h"
#include "input/layout.h"
#include "render/game_view.h"
#include "test_support.h"

namespace {

void expect_colour(const unsigned char* p, int r, int g, int b, const char* what) {
    EXPECT_EQ(p[0], r) << what;
    EXPECT_EQ(p[1], g) << what;
    EXPECT_EQ(p[2], b) << what;
}

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool read_png(const std::string& path, Shot& shot) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    shot.width = static_cast<int>(image.width), shot.height = static_cast<int>(image.height);
    shot.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, shot.rgba.data(), 0, nullptr) != 0;
}

Shot screenshot(const TempDir& dir, const std::string& name, const std::string& script,
                const std::string& room = "arena", int steps = 3) {
    const std::string png = (dir.path() / (name + ".png")).string();
    const std::string script_path = (dir.path() / (name + ".txt")).string();
    std::ofstream(script_path) << script;
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(DUSKBLADE_BINARY) +
                                "' --save-dir '" + dir.path().string() + "' --room " + room + " --script '" +
                                script_path + "' --screenshot '" + png + "' --steps " + std::to_string(steps);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Shot shot;
    EXPECT_TRUE(read_png(png, shot)) << png;
    EXPECT_EQ(shot.width, 1000);
    EXPECT_EQ(shot.height, 700);
    return shot;
}

// Share of the pixels of a rectangle that differ between two shots.
double changed(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    int n = 0, d = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const unsigned char *p = a.at(x, y), *q = b.at(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) ++d;
        }
    return n ? static_cast<double>(d) / n : 0;
}

TEST(FrontendScreenshot, ArenaShowsHeroBarsAndButtons) {
    TempDir dir;
    const Shot plain = screenshot(dir, "plain", "");
    if (plain.rgba.empty()) return;

    // The bars, full at 100: health green over (66, 61)-(259, 67), magic blue over (66, 69)-(259, 75).
    for (int x : {67, 150, 258}) {
        expect_colour(plain.at(x, 64), 0, 128, 0, "health bar");
        expect_colour(plain.at(x, 72), 0, 0, 255, "magic bar");
    }
    // Half a bar: the fill stops halfway and the red background shows beyond.
    const Shot half = screenshot(dir, "half", "set hp 50\n");
    if (half.rgba.empty()) return;
    expect_colour(half.at(100, 64), 64, 128, 0, "half health, filled part");
    expect_colour(half.at(240, 64), 255, 0, 0, "half health, background");

    // Every button drawn in the arena sits on its rectangle of the button table:
    // hiding its owner changes that rectangle (the magic buttons hide below their
    // magic thresholds, so the magic points go below zero too).
    app::Session session;
    std::string hide = "set jado -50\n";
    for (const rt::ButtonDef& b : session.registry().buttons()) hide += "set " + b.owner + ".visible 0\n";
    const Shot bare = screenshot(dir, "bare", hide);
    if (bare.rgba.empty()) return;
    session.start("arena");
    int checked = 0;
    for (const rt::ButtonDef& b : session.registry().buttons()) {
        if (!session.world().exists(b.owner)) continue;
        const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite(b.sprite));
        const int x0 = static_cast<int>(b.x), y0 = static_cast<int>(b.y);
        EXPECT_GT(changed(plain, bare, x0, y0, x0 + def.width, y0 + def.height), 0.4) << b.sprite;
        ++checked;
    }
    EXPECT_GE(checked, 13);  // the two walk, four strike and guard, six magic and the back button

    // The hero stands at the view's centre (1000, 900 in the room; the view at 500, 550):
    // a dark figure from his head to his feet.
    const Shot no_hero = screenshot(dir, "nohero", "set saia1o.visible 0\n");
    if (no_hero.rgba.empty()) return;
    EXPECT_GT(changed(plain, no_hero, 475, 270, 525, 430), 0.3);
    EXPECT_LT(changed(plain, no_hero, 300, 270, 400, 430), 0.01);  // nothing else moved
    int dark = 0;
    for (int y = 280; y < 420; ++y) {
        const unsigned char* p = plain.at(500, y);
        if (p[0] < 40 && p[1] < 40 && p[2] < 50) ++dark;
    }
    EXPECT_GT(dark, 60);
}

// A load that finds no save tells the player so on screen, in the notice's
// panel at the top, and leaves the rest of the stage screen as it was.
TEST(FrontendScreenshot, ALoadWithNoSaveShowsItsNotice) {
    TempDir dir;
    // LOAD is the plaque at (400, 420), 200 by 150; the slot of this run is empty.
    const Shot touched = screenshot(dir, "load", "step 2\ntouch 0 500 495\nstep 1\nlift 0\nstep 5\n", "roomload", 12);
    const Shot plain = screenshot(dir, "noload", "step 8\n", "roomload", 12);
    if (touched.rgba.empty() || plain.rgba.empty()) return;
    EXPECT_GT(changed(touched, plain, 300, 20, 700, 140), 0.3);   // the notice
    EXPECT_LT(changed(touched, plain, 0, 200, 1000, 700), 0.01);  // the cards and the plaque
}

}  // namespace

namespace {

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(FrontendScreenshot, HeadlessWritesTheSameFileOnEveryRun) {
    TempDir dir;
    const std::string script = (dir.path() / "fight.txt").string();
    // A fight with sparks, a hurt snake and the bars moving.
    std::ofstream(script) << "place maro 250 20\nstep 2\ntouch 0 @morabas\nstep 14\nlift 0\nset hp 40\nstep 3\n";
    std::string shots[2];
    for (int run = 0; run < 2; ++run) {
        const std::string png = (dir.path() / ("shot" + std::to_string(run) + ".png")).string();
        const std::string command = "SDL_VIDEODRIVER=offscreen '" + std::string(DUSKBLADE_BINARY) +
                                    "' --headless --save-dir '" + dir.path().string() + "' --room arena --script '" +
                                    script + "' --screenshot '" + png + "' --steps 30";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        shots[run] = slurp(png);
    }
    EXPECT_GT(shots[0].size(), 1000u);
    EXPECT_EQ(shots[0], shots[1]);
}

// A hero scaled far past the screen is drawn through the screen's clip: the
// screenshot neither asks for gigabytes (the allocation cap makes a try of it
// fail) nor comes out blank.
TEST(FrontendScreenshot, AHugelyScaledHeroDrawsWhatShowsOfHim) {
    TempDir dir;
    const std::string script = (dir.path() / "huge.txt").string();
    for (const char* scale : {"300", "1000", "-300"}) {
        std::ofstream(script) << "set saia1o.xscale " << scale << "\nset saia1o.yscale 300\nset saia1o.rotation 30\n";
        const std::string png = (dir.path() / "huge.png").string();
        const std::string command = "ASAN_OPTIONS=max_allocation_size_mb=512 SDL_VIDEODRIVER=offscreen '" +
                                    std::string(DUSKBLADE_BINARY) + "' --headless --save-dir '" + dir.path().string() +
                                    "' --room arena --script '" + script + "' --screenshot '" + png + "' --steps 2";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        Shot shot;
        EXPECT_TRUE(read_png(png, shot)) << scale;
    }
}

// The part of a picture that the clip draws lands where the whole picture
// would have put it: a picture just under the size at which the clip begins
// and one just over it, turned and mirrored, give the same screen to within
// the few pixels that the slightly larger scale moves.
TEST(FrontendScreenshot, AClippedPictureLandsWhereTheWholeOneWould) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    session.world().step();
    render::GameView view(1);
    view.compose(session.world());  // names the hero's pictures for painting
    const rt::Instance& hero = *session.world().first("saia1o");
    const render::PictureId picture = view.pictures().sprite(hero.sprite, static_cast<int>(std::floor(hero.frame)));
    ASSERT_NE(picture, render::kNoPicture);
    const render::Picture& p = view.pictures().atlas().picture(picture);
    const struct {
        float rotation;
        float mirror_x, mirror_y;
    } cases[] = {{0, 1, 1}, {0, -1, 1}, {30, 1, 1}, {-100, -1, -1}, {90, 1, -1}};
    for (const auto& c : cases) {
        render::Image shots[2];
        int n = 0;
        // 2000 screen units across is where the clip begins.
        for (const double across : {1999.0, 2001.0}) {
            const float k = static_cast<float>(across / p.width);
            render::FrameList one;
            render::Draw d;
            d.picture = picture;
            d.x = 520, d.y = 330, d.rotation = c.rotation;
            d.sx = k * c.mirror_x, d.sy = k * c.mirror_y;
            one.draws.push_back(d);
            std::string error;
            ASSERT_TRUE(frontend::render_to_image(one, view.pictures().atlas(), 1000, 700, shots[n++], error)) << error;
        }
        int differ = 0, ink = 0;
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 1000; ++x) {
                const std::uint32_t a = shots[0].row(y)[x], b = shots[1].row(y)[x];
                if ((a & 0xFFFFFF) != 0) ++ink;
                int diff = 0;
                for (int channel = 0; channel < 24; channel += 8)
                    diff += std::abs(static_cast<int>((a >> channel) & 255) - static_cast<int>((b >> channel) & 255));
                if (diff > 48) ++differ;
            }
        EXPECT_GT(ink, 20000) << c.rotation;  // the picture shows
        EXPECT_LT(differ, ink / 50) << c.rotation << " " << c.mirror_x << " " << c.mirror_y;
    }
}

TEST(FrontendWindow, LetterboxKeepsTheAspectAndClicksLandOnTheButtons) {
    app::Session session;
    const struct {
        int w, h;
    } sizes[] = {{1000, 700}, {1920, 1080}, {2560, 1600}, {700, 1000}, {333, 999}, {1366, 768}, {201, 141}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        const SDL_Rect box = frontend::letterbox(size.w, size.h);
        // Never stretched: 10 by 7 to within a pixel, centred, inside the window.
        EXPECT_NEAR(box.w * 0.7, box.h, 1.0);
        EXPECT_TRUE(box.w == size.w || box.h == size.h);
        EXPECT_LE(std::abs(box.x * 2 + box.w - size.w), 1);
        EXPECT_LE(std::abs(box.y * 2 + box.h - size.h), 1);
        // A click on the middle of a button's drawn place touches that button.
        for (const rt::ButtonDef& b : session.registry().buttons()) {
            const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite(b.sprite));
            const double cx = box.x + (b.x + def.width / 2.0) / 1000 * box.w;
            const double cy = box.y + (b.y + def.height / 2.0) / 700 * box.h;
            const auto place = frontend::place_in(box, cx, cy, false);
            ASSERT_TRUE(place) << b.sprite;
            const double gx = place->fx * 1000, gy = place->fy * 700;
            EXPECT_TRUE(gx > b.x && gx < b.x + def.width && gy > b.y && gy < b.y + def.height) << b.sprite;
        }
        // The black bars take no touches.
        if (box.x > 0) {
            EXPECT_FALSE(frontend::place_in(box, box.x - 1, size.h / 2.0, false));
        }
        if (box.y > 0) {
            EXPECT_FALSE(frontend::place_in(box, size.w / 2.0, box.y - 1, false));
        }
    }
}

TEST(FrontendWindow, AFrameDrawnAtAnySizeShowsTheButtonsInTheirPlaces) {
    Arena arena;
    app::Session& session = arena.session;
    session.world().step();
    render::GameView view(1);
    const render::FrameList with_buttons = view.compose(session.world());
    session.world().set_visible("saia1o", false);  // his walk buttons go with him
    session.world().step();
    const render::FrameList without = view.compose(session.world());
    for (const auto& size : {std::pair{1600, 900}, std::pair{700, 1000}}) {
        render::Image a, b;
        std::string error;
        ASSERT_TRUE(frontend::render_to_image(with_buttons, view.pictures().atlas(), size.first, size.second, a, error))
            << error;
        ASSERT_TRUE(frontend::render_to_image(without, view.pictures().atlas(), size.first, size.second, b, error));
        const SDL_Rect box = frontend::letterbox(size.first, size.second);
        for (const char* sprite : {"chaps", "rasts"}) {
            const rt::ButtonDef* bd = session.registry().find_button_by_sprite(sprite);
            const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite(sprite));
            int differ = 0, n = 0;
            for (double fy = 0.3; fy <= 0.7; fy += 0.1)
                for (double fx = 0.3; fx <= 0.7; fx += 0.1, ++n) {
                    const int x = box.x + static_cast<int>((bd->x + def.width * fx) / 1000 * box.w);
                    const int y = box.y + static_cast<int>((bd->y + def.height * fy) / 700 * box.h);
                    if (a.at(x, y) != b.at(x, y)) ++differ;
                }
            EXPECT_GT(differ, n / 2) << sprite;
        }
    }
}

}  // namespace

namespace {

// The CPU drawer that a front end without a GPU path uses draws what SDL's
// renderer draws, up to the filtering of scaled pictures.
TEST(FrontendWindow, TheCpuDrawerAndSdlsRendererDrawTheSameFrame) {
    Arena arena;
    rt::World& world = arena.world;
    const rt::Instance* hero = world.first("saia1o");
    world.create("maro", hero->x + 250, hero->y + 20);
    world.effect(rt::EffectKind::flare, rt::EffectSize::medium, rt::EffectLayer::above, hero->x - 200, hero->y - 150,
                 {255, 160, 60});
    world.effect(rt::EffectKind::smoke, rt::EffectSize::large, rt::EffectLayer::below, hero->x + 150, hero->y - 50,
                 {120, 120, 120});
    for (int i = 0; i < 5; ++i) world.step();
    render::GameView view(1);
    const render::Image& cpu = view.paint(world, 1000);
    render::Image sdl;
    std::string error;
    ASSERT_TRUE(frontend::render_to_image(view.frame(), view.pictures().atlas(), 1000, 700, sdl, error)) << error;
    int close = 0;
    double total = 0;
    for (size_t i = 0; i < cpu.pixels.size(); ++i) {
        const std::uint32_t a = cpu.pixels[i], b = sdl.pixels[i];
        const int d = std::abs(render::red(a) - render::red(b)) + std::abs(render::green(a) - render::green(b)) +
                      std::abs(render::blue(a) - render::blue(b));
        total += d;
        if (d <= 24) ++close;
    }
    EXPECT_GT(close, static_cast<int>(static_cast<double>(cpu.pixels.size()) * 0.97));
    EXPECT_LT(total / static_cast<double>(cpu.pixels.size()), 4.0);
}

}  // namespace

namespace {

// Pictures that a frame shows for the first time after the textures were made
// are painted then and go into the textures before the frame is drawn: the
// frame looks as one drawn from textures made after every picture was there.
TEST(FrontendWindow, PicturesPaintedAfterTheFirstUploadAreDrawnToo) {
    Arena arena;
    app::Session& session = arena.session;
    rt::World& world = arena.world;
    world.step();
    render::GameView view(1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 700, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    std::string error;
    {
        frontend::SdlFrame drawer;
        view.compose(world);
        ASSERT_TRUE(drawer.upload(renderer, view.pictures().atlas(), error, true)) << error;
        const size_t pages = view.pictures().atlas().pages().size();
        // A landscape of another palette, a snake and a spell's glow that the
        // first frame did not show.
        for (const rt::RoomDef& room : session.registry().rooms())
            if (room.palette == "night" && room.backdrop == "landscape") {
                world.goto_room(room.name);
                break;
            }
        world.step();
        const double x = world.view().x + 600, y = world.view().y + 450;
        world.create("maro", x, y);
        world.effect(rt::EffectKind::flare, rt::EffectSize::medium, rt::EffectLayer::above, x - 300, y - 200,
                     {255, 160, 60});
        for (int i = 0; i < 5; ++i) world.step();
        const render::FrameList& frame = view.compose(world);
        EXPECT_GT(view.pictures().atlas().pages().size(), pages);
        ASSERT_TRUE(drawer.update(view.pictures().atlas(), error, true)) << error;
        drawer.draw(frame, view.pictures().atlas(), frontend::letterbox(1000, 700));
        SDL_RenderPresent(renderer);
    }
    render::GameView fresh(1);
    render::Image want;
    ASSERT_TRUE(frontend::render_to_image(fresh.compose(world), fresh.pictures().atlas(), 1000, 700, want, error));
    SDL_LockSurface(surface);
    int differ = 0;
    for (int y = 0; y < 700; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 y * surface->pitch);
        for (int x = 0; x < 1000; ++x)
            if ((row[x] | 0xFF000000u) != want.at(x, y)) ++differ;
    }
    SDL_UnlockSurface(surface);
    EXPECT_EQ(differ, 0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// On a screen wider than the view, nothing of the room reaches the bars: the
// level-2 opening (whose hooded figure waits beyond the view's edge), a busy
// fight of effects, and the controls moved out to the sides, which are the
// only thing the bars show.
TEST(FrontendWindow, TheBarsOfAWideScreenShowOnlyTheControls) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("room2"));
    rt::World& world = session.world();
    for (int i = 0; i < 5; ++i) world.step();
    const rt::Instance* hero = world.first("saia1o");
    ASSERT_NE(hero, nullptr);
    for (int kind = 0; kind < rt::kEffectKindCount; ++kind)
        world.effect(static_cast<rt::EffectKind>(kind), rt::EffectSize::large, rt::EffectLayer::above,
                     hero->x - 600 + kind * 110, hero->y - 100, {255, 160, 60});
    world.step();
    const int w = 1400, h = 700;  // bars of 200 pixels at either side
    render::GameView view(1);
    std::string error;
    for (const bool with_controls : {false, true}) {
        render::FrameList frame = view.compose(world);
        std::size_t unclipped = frame.draws.size();
        input::Layout layout(input::Screen{w, h, 1, 0, 0, 0, 0}, {}, session.registry(), world.view().width,
                             world.view().height, input::shown_controls(world));
        if (with_controls) {
            view.pictures().paint({view.pictures().pause_button()});
            unclipped = layout.place(frame, view.pictures());
        }
        render::Image shot;
        ASSERT_TRUE(frontend::render_to_image(frame, view.pictures().atlas(), w, h, shot, error, unclipped)) << error;
        int stray = 0, controls = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (layout.view().contains(x, y)) continue;
                const bool on_control = [&] {
                    for (const char* sprite :
                         {"chaps", "rasts", "morabas", "mosalass", "dayeres", "zarbdars", "jachaojados", "jaraads",
                          "jazamins", "panjkobs", "savahs", "charcahrs", "backs"})
                        if (auto r = layout.place_of(sprite); r && r->contains(x, y)) return true;
                    return layout.pause_place()->contains(x, y);
                }();
                if (shot.at(x, y) == render::opaque(0, 0, 0)) continue;
                ++(with_controls && on_control ? controls : stray);
            }
        EXPECT_EQ(stray, 0) << (with_controls ? "with the controls" : "the room alone");
        if (with_controls) {
            EXPECT_GT(controls, 1000);
        }
    }
}

// --mute opens no audio device and says nothing about sound; without it the
// game opens one (SDL's disk driver writes a file for it).
TEST(FrontendAudio, MuteOpensNoDeviceAndSaysNothing) {
    TempDir dir;
    for (const bool mute : {true, false}) {
        const std::filesystem::path sound = dir.path() / (mute ? "muted.raw" : "heard.raw");
        const std::filesystem::path err = dir.path() / "stderr.txt";
        // The libraries that SDL's video driver loads keep some memory to the end,
        // which a sanitizer build would report as leaks that are not the game's.
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk "
            "SDL_DISKAUDIOFILE='" +
            sound.string() + "' '" + std::string(DUSKBLADE_BINARY) + "' --save-dir '" + dir.path().string() +
            "' --room arena --steps 10" + (mute ? " --mute" : "") + " 2>'" + err.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(std::filesystem::exists(sound), !mute) << command;
        if (mute) {
            EXPECT_EQ(slurp(err.string()), "") << command;  // SDL's disk driver itself talks when opened
        }
    }
}

}  // namespace

namespace {

// A dog winding up its lunge shows the glint at its jaws: a star of nearly
// white pixels that the same lunge, past its wind-up, does not have.
TEST(FrontendScreenshot, AWindUpShowsItsGlint) {
    TempDir dir;
    auto bright_near_the_dog = [&](int steps) {
        const std::string name = "dog" + std::to_string(steps);
        const std::string script = (dir.path() / (name + ".txt")).string(),
                          png = (dir.path() / (name + ".png")).string();
        std::ofstream(script) << "room arena\nstep 1\nplace sago 420 20\nset sago.timeline hamlesagt\nstep " << steps
                              << "\n";
        const std::string command = "SDL_VIDEODRIVER=offscreen '" + std::string(DUSKBLADE_BINARY) +
                                    "' --headless --save-dir '" + dir.path().string() + "' --script '" + script +
                                    "' --screenshot '" + png + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        Shot shot;
        EXPECT_TRUE(read_png(png, shot)) << png;
        int n = 0;
        for (int y = 220; y < 460 && !shot.rgba.empty(); ++y)
            for (int x = 520; x < 1000; ++x) {
                const unsigned char* p = shot.at(x, y);
                n += p[0] >= 245 && p[1] >= 240 && p[2] >= 225;
            }
        return n;
    };
    EXPECT_GT(bright_near_the_dog(8), 60);   // 8 steps into its 10-step wind-up
    EXPECT_LT(bright_near_the_dog(12), 20);  // lunging on, the pose gone
}

}  // namespace
