// The desktop program: SDL2 for the window, input and audio. Everything it
// shows and plays is made by the portable code in render/; this file only
// moves input in, steps the game at a fixed rate, and uploads and plays.
#include "frontend/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/script.h"
#include "app/session.h"
#include "frontend/png_file.h"
#include "render/game_view.h"
#include "render/mixer.h"
#include "render/recorder.h"
#include "render/settings.h"
#include "render/synth.h"
#include "render/touch_input.h"

namespace frontend {

namespace {

constexpr double kStepSeconds = 1.0 / 30.0;
// After a longer gap (a dragged window, a suspended laptop) the game goes on
// from where it was instead of racing through the missed steps.
constexpr double kStallSeconds = 0.25;
constexpr int kMaxStepsPerFrame = 2;

bool run_script_file(app::ScriptRunner& runner, const std::string& path, int& code) {
    if (path.empty()) return true;
    if (path == "-") {
        code = runner.run(std::cin);
        return true;
    }
    std::ifstream file(path);
    if (!file) {
        std::cerr << "duskblade: cannot read script '" << path << "'\n";
        code = app::kScriptBad;
        return false;
    }
    code = runner.run(file);
    return true;
}

// --screenshot: the game without a window. Runs the steps, paints the last
// frame with the portable compositor and writes it as a PNG.
int run_screenshot(const app::Options& options) {
    app::Session session(options.save_dir);
    if (!session.start(options.room)) {
        std::cerr << "duskblade: unknown room '" << options.room << "'\n";
        return 2;
    }
    app::ScriptRunner runner(session.world(), std::cout, std::cerr);
    if (options.steps) runner.set_step_limit(*options.steps);
    int code = app::kScriptOk;
    if (!run_script_file(runner, options.script, code)) return code;
    if (code == app::kScriptBad) return code;
    while (options.steps && !runner.reached_step_limit()) runner.run_line("step", 0);
    if (runner.steps_run() == 0) runner.run_line("step", 0);  // a frame needs one draw pass
    render::GameView view(static_cast<int>(rt::kViewWidth));
    std::string error;
    if (!write_png(options.screenshot, view.paint(session.world(), options.show_boxes), error)) {
        std::cerr << "duskblade: " << error << '\n';
        return 2;
    }
    return code;
}

// The game view's place in the window: the largest 10:7 rectangle, centred.
SDL_Rect letterbox(int w, int h) {
    const double aspect = rt::kViewWidth / rt::kViewHeight;
    int fw = w, fh = static_cast<int>(std::lround(w / aspect));
    if (fh > h) fh = h, fw = static_cast<int>(std::lround(h * aspect));
    return SDL_Rect{(w - fw) / 2, (h - fh) / 2, std::max(1, fw), std::max(1, fh)};
}

// Frame widths come in steps, so that resizing a window does not repaint the
// sprites for every pixel of a drag.
int frame_width_for(int letterbox_width) {
    const double s = std::clamp(std::round(letterbox_width / rt::kViewWidth * 4) / 4, 0.5, 3.0);
    return static_cast<int>(std::lround(s * rt::kViewWidth));
}

struct Audio {
    SDL_AudioDeviceID device = 0;
    render::Mixer mixer;
    std::vector<render::Pcm> bank;
    std::thread maker;
    std::atomic<bool> ready{false};

    static void callback(void* self, Uint8* stream, int bytes) {
        auto* a = static_cast<Audio*>(self);
        a->mixer.mix(reinterpret_cast<std::int16_t*>(stream), bytes / 2);
    }
    void open(bool muted) {
        mixer.set_muted(muted);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::cerr << "duskblade: no sound (" << SDL_GetError() << ")\n";
            return;
        }
        SDL_AudioSpec want{}, got{};
        want.freq = render::kSampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &Audio::callback;
        want.userdata = this;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
        if (!device) {
            std::cerr << "duskblade: no sound (" << SDL_GetError() << ")\n";
            return;
        }
        // The sounds are made in the background; the game starts at once.
        maker = std::thread([this] {
            bank = render::synthesize_all(render::kSampleRate);
            ready = true;
        });
        SDL_PauseAudioDevice(device, 0);
    }
    // Hands over the sound bank once it is made.
    void poll() {
        if (device && ready && maker.joinable()) {
            maker.join();
            SDL_LockAudioDevice(device);
            mixer.set_bank(&bank);
            SDL_UnlockAudioDevice(device);
        }
    }
    void apply(const std::vector<rt::SoundEvent>& events) {
        if (!device || events.empty()) return;
        SDL_LockAudioDevice(device);
        mixer.apply(events);
        SDL_UnlockAudioDevice(device);
    }
    void set_muted(bool m) {
        if (!device) return mixer.set_muted(m);
        SDL_LockAudioDevice(device);
        mixer.set_muted(m);
        SDL_UnlockAudioDevice(device);
    }
    void pause(bool p) {
        if (device) SDL_PauseAudioDevice(device, p ? 1 : 0);
    }
    void close() {
        if (maker.joinable()) maker.join();
        if (device) SDL_CloseAudioDevice(device);
        device = 0;
    }
    ~Audio() { close(); }
};

class Desktop {
public:
    explicit Desktop(const app::Options& o)
        : options_(o), session_(o.save_dir), runner_(session_.world(), std::cout, std::cerr) {}
    int run();

private:
    bool open_window();
    void step();
    void handle(const SDL_Event& e);
    std::optional<render::TouchPlace> place_at(double wx, double wy, bool clamp) const;
    void open_link_buttons();
    void present();
    void pause(bool p);

    const app::Options& options_;
    app::Session session_;
    app::ScriptRunner runner_;
    render::TouchInput input_;
    std::unique_ptr<std::ofstream> record_file_;
    std::unique_ptr<render::Recorder> recorder_;
    Audio audio_;
    render::Links links_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<render::GameView> view_;
    int wanted_width_ = 0;
    Uint64 resized_at_ = 0;
    bool vsync_ = false;
    bool paused_ = false;
    bool quit_ = false;
    bool dirty_ = true;
    bool display_awake_ = false;
};

bool Desktop::open_window() {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Duskblade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.window_width,
                               options_.window_height, flags);
    if (!window_) {
        std::cerr << "duskblade: cannot open a window: " << SDL_GetError() << '\n';
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 200, 140);
    // SDL keeps the display awake by default; the game asks for that itself.
    if (!display_awake_) SDL_EnableScreenSaver();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        std::cerr << "duskblade: cannot draw in the window: " << SDL_GetError() << '\n';
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    view_ = std::make_unique<render::GameView>(frame_width_for(letterbox(pw, ph).w));
    wanted_width_ = view_->width();
    return true;
}

std::optional<render::TouchPlace> Desktop::place_at(double wx, double wy, bool clamp) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const SDL_Rect box = letterbox(w, h);
    render::TouchPlace p;
    p.fx = (wx - box.x) / box.w;
    p.fy = (wy - box.y) / box.h;
    if (!clamp && (p.fx < 0 || p.fx > 1 || p.fy < 0 || p.fy > 1)) return std::nullopt;
    p.fx = std::clamp(p.fx, 0.0, 1.0), p.fy = std::clamp(p.fy, 0.0, 1.0);
    return p;
}

void Desktop::pause(bool p) {
    if (p == paused_) return;
    paused_ = p;
    if (p) input_.release_all();
    audio_.pause(p);
}

void Desktop::handle(const SDL_Event& e) {
    using render::Source;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                pause(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                pause(false);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int pw = 0, ph = 0;
                SDL_GetRendererOutputSize(renderer_, &pw, &ph);
                wanted_width_ = frame_width_for(letterbox(pw, ph).w);
                resized_at_ = SDL_GetTicks64();
                dirty_ = true;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            pause(true);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (auto p = place_at(e.button.x, e.button.y, false)) input_.down({Source::Kind::mouse, 0}, *p);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (auto p = place_at(e.motion.x, e.motion.y, true)) input_.move({Source::Kind::mouse, 0}, *p);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            input_.up({Source::Kind::mouse, 0});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            const Source s{Source::Kind::finger, static_cast<std::int64_t>(e.tfinger.fingerId) ^
                                                     (static_cast<std::int64_t>(e.tfinger.touchId) << 32)};
            const auto p = place_at(static_cast<double>(e.tfinger.x) * w, static_cast<double>(e.tfinger.y) * h,
                                    e.type != SDL_FINGERDOWN);
            if (e.type == SDL_FINGERDOWN && p) input_.down(s, *p);
            if (e.type == SDL_FINGERMOTION && p) input_.move(s, *p);
            if (e.type == SDL_FINGERUP) input_.up(s);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = e.key.keysym.sym;
            const bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.repeat) break;
            if (down && key == SDLK_F11) {
                const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                break;
            }
            if (down && key == SDLK_m) {
                audio_.set_muted(!audio_.mixer.muted());
                break;
            }
            const std::string sprite = render::button_sprite_for_key(SDL_GetKeyName(key));
            const Source s{Source::Kind::key, static_cast<std::int64_t>(e.key.keysym.scancode)};
            if (sprite.empty()) break;
            if (!down) {
                input_.up(s);
            } else if (auto p = render::button_centre(session_.registry(), sprite)) {
                input_.down(s, *p);
            }
            break;
        }
        default:
            break;
    }
}

// The link buttons of the screens open their web address on a touch released
// over them, through SDL's opener and only for http and https addresses.
void Desktop::open_link_buttons() {
    struct Link {
        const char* object;
        const std::string* address;
    };
    const Link links[] = {{"teleo", &links_.messaging}, {"instao", &links_.photos}, {"webo", &links_.weblog}};
    rt::World& world = session_.world();
    for (const Link& l : links) {
        if (!session_.registry().find_object(l.object)) continue;
        bool hit = false;
        world.each(l.object, [&](rt::Instance& inst) { hit = hit || world.released_on(inst); });
        if (hit && render::safe_web_address(*l.address)) SDL_OpenURL(l.address->c_str());
    }
}

void Desktop::step() {
    rt::World& world = session_.world();
    for (const std::string& line : input_.commands(world.view().width, world.view().height)) {
        runner_.run_line(line, 0);
        if (recorder_) recorder_->command(line);
    }
    runner_.run_line("step", 0);
    if (recorder_) recorder_->step();
    // The start lists feed scripts only; the mixer follows the start and stop records.
    world.sounds().take_started();
    world.take_new_effects();
    audio_.apply(world.sounds().take_events());
    open_link_buttons();
    // The display may dim as usual until a room asks to keep it awake.
    if (world.display_awake_requested() && !display_awake_) {
        SDL_DisableScreenSaver();
        display_awake_ = true;
    }
    if (world.quit_requested()) quit_ = true;
    if (options_.steps && runner_.steps_run() >= *options_.steps) quit_ = true;
    dirty_ = true;
}

void Desktop::present() {
    // Repaint the sprites for a new window size once the size has settled.
    if (wanted_width_ != view_->width() && SDL_GetTicks64() - resized_at_ > 250) {
        view_->resize(wanted_width_);
        if (texture_) SDL_DestroyTexture(texture_), texture_ = nullptr;
        dirty_ = true;
    }
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, view_->width(),
                                     view_->height());
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        dirty_ = true;
    }
    if (dirty_ && texture_) {
        const render::Image& frame = view_->paint(session_.world(), options_.show_boxes);
        SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), frame.width * 4);
        dirty_ = false;
    }
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const SDL_Rect box = letterbox(pw, ph);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, &box);
    SDL_RenderPresent(renderer_);
}

int Desktop::run() {
    // Touches arrive as touches only and the mouse as the mouse only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "duskblade: cannot start the display: " << SDL_GetError() << '\n';
        return 2;
    }
    std::string settings_error;
    links_ = render::load_links(settings_error);
    if (!settings_error.empty()) std::cerr << "duskblade: " << settings_error << "; using the built-in addresses\n";

    // The same start as a replayed script: the first room, then --room as a script line.
    session_.start();
    if (!options_.record.empty()) {
        record_file_ = std::make_unique<std::ofstream>(options_.record);
        if (!*record_file_) {
            std::cerr << "duskblade: cannot write '" << options_.record << "'\n";
            SDL_Quit();
            return 2;
        }
        recorder_ = std::make_unique<render::Recorder>(*record_file_);
        if (!options_.script.empty())
            std::cerr << "duskblade: the record holds the window's input only, not the lines of --script\n";
    }
    if (!options_.room.empty()) {
        const std::string line = "room " + options_.room;
        if (runner_.run_line(line, 0) != app::kScriptOk) {
            SDL_Quit();
            return 2;
        }
        if (recorder_) recorder_->command(line);
    }
    int code = app::kScriptOk;
    if (!run_script_file(runner_, options_.script, code) || code == app::kScriptBad) {
        SDL_Quit();
        return code;
    }
    if (!open_window()) {
        SDL_Quit();
        return 2;
    }
    audio_.open(options_.mute);
    audio_.apply(session_.world().sounds().take_events());

    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double backlog = 0;
    while (!quit_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        const Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / freq;
        last = now;
        if (elapsed > kStallSeconds) elapsed = kStepSeconds;
        if (!paused_) backlog += elapsed;
        for (int n = 0; backlog >= kStepSeconds && n < kMaxStepsPerFrame && !quit_; ++n) {
            step();
            backlog -= kStepSeconds;
        }
        backlog = std::min(backlog, kStepSeconds);
        audio_.poll();
        present();
        if (!vsync_ || paused_) SDL_Delay(paused_ ? 20 : 2);
    }
    if (recorder_) recorder_->flush();
    audio_.close();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    return code;
}

}  // namespace

int run_desktop(const app::Options& options) {
    if (!options.screenshot.empty()) return run_screenshot(options);
    // With no display at all, SDL's offscreen driver still runs the game.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Offscreen, SDL's own software renderer is far quicker than an emulated GPU.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && std::string(driver) == "offscreen")
        setenv("SDL_RENDER_DRIVER", "software", 0);
    Desktop desktop(options);
    return desktop.run();
}

}  // namespace frontend
