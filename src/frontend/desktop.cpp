// The desktop program: SDL2 for the window, input and audio. Everything it
// shows and plays is made by the portable code in render/; this file only
// moves input in, steps the game at a fixed rate, and uploads and plays.
#include "frontend/desktop.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "app/feel.h"
#include "app/headless.h"
#include "app/live.h"
#include "app/script.h"
#include "app/session.h"
#include "app/settings.h"
#include "audio/mixer.h"
#include "audio/synth.h"
#include "data/names.h"
#include "frontend/png_file.h"
#include "frontend/sdl_draw.h"
#include "input/layout.h"
#include "input/recorder.h"
#include "input/settings_panel.h"
#include "render/game_view.h"
#include "runtime/text_file.h"
#include "runtime/types.h"

namespace frontend {

namespace {

constexpr double kStepSeconds = 1.0 / rt::kStepsPerSecond;
// After a longer gap (a dragged window, a suspended laptop) the game goes on
// from where it was instead of racing through the missed steps.
constexpr double kStallSeconds = 0.25;
constexpr int kMaxStepsPerFrame = 2;
// A present that waits less than this did not wait for a refresh (240 Hz and up
// wait at least 4 ms).
constexpr double kNoWaitSeconds = 0.002;

// Hands the pages that freed memory leaves behind back to the system: the
// pixels of pictures once uploaded, the painters' and the synthesizer's
// scratch. Without it they stay counted in the window's memory until
// something else is put there.
void give_back_freed_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool run_script_file(app::ScriptRunner& runner, const std::string& path, int& code) {
    if (path.empty()) return true;
    const auto text = app::read_script(path, std::cerr);  // bounded: not a device, a FIFO or an endless stream
    if (!text) {
        code = app::kScriptBad;
        return false;
    }
    std::istringstream lines(*text);
    code = runner.run(lines);
    return true;
}

// The picture scale for a letterbox of this width: in quarter steps, so that
// resizing a window does not repaint the pictures for every pixel of a drag,
// and at most twice the view's size (beyond it the GPU scales them up).
double picture_scale_for(int letterbox_width) {
    return std::clamp(std::round(letterbox_width / render::kScreenWidth * 4) / 4, 0.5, 2.0);
}

// The sound: an SDL audio device that the mixer fills from its own thread.
// With --mute no device is opened at all until the player unmutes. An effect
// is made when it is first played, before the mixer hears of the play, and
// kept. A music track is made in the background when it is first played
// (heard from where its play has got to once it is there); a tune is kept
// only two parts at a time, the one that plays and the next, the next made
// as the play enters a part. A track is let go when no voice plays it.
struct Audio {
    SDL_AudioDeviceID device = 0;
    bool failed = false;  // no sound card: the game plays on silently
    bool muted = false;
    audio::Mixer mixer;
    std::vector<audio::Pcm> bank;  // by sound id
    std::map<rt::SoundId, std::future<audio::Pcm>> making;

    static bool is_music(rt::SoundId id) { return rt::sound_def(id).kind == rt::SoundKind::music; }
    static void callback(void* self, Uint8* stream, int bytes) {
        auto* a = static_cast<Audio*>(self);
        a->mixer.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    }
    void open() {
        if (device || failed) return;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::cerr << "duskblade: no sound (" << SDL_GetError() << ")\n";
            failed = true;
            return;
        }
        SDL_AudioSpec want{}, got{};
        want.freq = audio::kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 512;
        want.callback = &Audio::callback;
        want.userdata = this;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
        if (!device) {
            std::cerr << "duskblade: no sound (" << SDL_GetError() << ")\n";
            failed = true;
            return;
        }
        bank.resize(rt::sound_table().size());
        mixer.set_bank(&bank);
        SDL_PauseAudioDevice(device, 0);
    }
    static bool ready(const auto& future) {
        return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Starts making a track, or the parts of a tune from `position` on.
    void make_music(rt::SoundId id, std::int64_t position) {
        making[id] = std::async(std::launch::async, [id, position] {
            return audio::made_in_parts(id) ? audio::synthesize_parts(id, position) : audio::synthesize(id);
        });
    }
    // Hands over the music made since, asks for the next part of a tune that
    // has entered its second one, and lets go of the tracks that no voice plays.
    void poll() {
        if (!device) return;
        std::vector<std::pair<rt::SoundId, audio::Pcm>> made;
        for (auto it = making.begin(); it != making.end();) {
            if (!ready(it->second)) {
                ++it;
                continue;
            }
            made.emplace_back(it->first, it->second.get());
            it = making.erase(it);
        }
        SDL_LockAudioDevice(device);
        for (auto& [id, pcm] : made) bank[static_cast<size_t>(id)] = std::move(pcm);
        for (size_t i = 0; i < bank.size(); ++i) {
            const auto id = static_cast<rt::SoundId>(i);
            if (!is_music(id) || (bank[i].samples.empty() && !making.count(id))) continue;
            // The newest play of the track is the one heard on.
            const auto& voices = mixer.voices();
            const auto newest = std::find_if(voices.rbegin(), voices.rend(),
                                             [id](const audio::Mixer::Voice& v) { return v.sound == id; });
            if (newest == voices.rend()) {
                bank[i] = {};
                continue;
            }
            if (audio::made_in_parts(id) && !bank[i].samples.empty() && !making.count(id) &&
                bank[i].first != audio::part_start(id, newest->position))
                make_music(id, newest->position);
        }
        SDL_UnlockAudioDevice(device);
    }
    void apply(const std::vector<rt::SoundEvent>& events, const audio::Listener& listener) {
        if (!device || events.empty()) return;
        std::vector<std::pair<rt::SoundId, audio::Pcm>> effects;
        for (const rt::SoundEvent& e : events) {
            const auto id = static_cast<size_t>(e.sound);
            if (e.type != rt::SoundEvent::Type::start || id >= bank.size() || !bank[id].samples.empty()) continue;
            if (!is_music(e.sound)) {
                if (std::none_of(effects.begin(), effects.end(),
                                 [&](const auto& made) { return made.first == e.sound; }))
                    effects.emplace_back(e.sound, audio::synthesize(e.sound, audio::kSampleRate));
            } else if (!making.count(e.sound)) {
                make_music(e.sound, 0);
            }
        }
        SDL_LockAudioDevice(device);
        for (auto& [id, pcm] : effects) bank[static_cast<size_t>(id)] = std::move(pcm);
        mixer.apply(events, listener);
        SDL_UnlockAudioDevice(device);
    }
    // Unmuting without a device opens one and picks up the looping plays (the music).
    void set_muted(bool m, const rt::SoundPlayer& plays, const audio::Listener& listener) {
        muted = m;
        if (!m && !device && !failed) {
            open();
            std::vector<rt::SoundEvent> loops;
            for (const rt::SoundPlay& p : plays.plays())
                if (p.loop) loops.push_back({rt::SoundEvent::Type::start, p.play_id, p.sound, true});
            apply(loops, listener);
        }
        if (!device) return;
        SDL_LockAudioDevice(device);
        mixer.set_muted(m);
        SDL_UnlockAudioDevice(device);
    }
    void set_volumes(const app::Volumes& v) { mixer.set_volumes(v.music / 100.0, v.effects / 100.0); }
    void pause(bool p) {
        if (device) SDL_PauseAudioDevice(device, p ? 1 : 0);
    }
    void close() {
        if (device) SDL_CloseAudioDevice(device);
        device = 0;
        for (auto& [id, future] : making) future.wait();
    }
    ~Audio() { close(); }
};

class Desktop {
public:
    explicit Desktop(const app::Options& o)
        : options_(o), session_(o.save_dir), runner_(session_.world(), std::cout, std::cerr), live_(session_) {}
    int run();

private:
    bool open_window();
    void step();
    void handle(const SDL_Event& e);
    void pad_input(SDL_JoystickID pad, int input, const char* name, bool down);
    // A pad's inputs: its buttons by SDL's number, then the axes used as buttons.
    static constexpr int kPadLeftTrigger = SDL_CONTROLLER_BUTTON_MAX, kPadRightTrigger = kPadLeftTrigger + 1;
    static constexpr int kPadStickLeft = kPadLeftTrigger + 2, kPadStickRight = kPadLeftTrigger + 3;
    static constexpr int kPadInputs = kPadLeftTrigger + 4;
    static input::Source pad_source(SDL_JoystickID pad, int input) {
        return {input::Source::Kind::pad, static_cast<std::int64_t>(pad) * 64 + input};
    }
    // Where the game and its controls are in the window now, and what a
    // point of the window (in window points) touches.
    input::Layout layout();
    input::Hit hit_at(double wx, double wy, bool moving);
    void touch_down(input::Source s, double wx, double wy);
    // The buttons' settings page, opened from the menu's cog: the game waits
    // while it is open, and each change goes to the settings file.
    void show_settings(bool open);
    void settings_touch(double wx, double wy);
    void open_links(const std::vector<rt::WebLink>& links);
    bool repaint_pictures();
    // Draws the frame t of the way from the step before the last to the last.
    bool present(double t);
    // A line for the frame just drawn, for --trace-frames.
    void trace(const rt::DrawList& list, double t);
    // The player pauses with P or a pad's start button; losing the window's
    // focus pauses too, until it comes back.
    void pause(bool by_player, bool p);
    bool paused() const { return paused_by_player_ || paused_by_focus_ || settings_open_; }

    const app::Options& options_;
    app::Session session_;
    app::ScriptRunner runner_;
    app::Live live_;
    std::unique_ptr<std::ofstream> record_file_;
    std::unique_ptr<input::Recorder> recorder_;
    std::unique_ptr<std::ofstream> trace_;
    Uint64 started_ = 0;
    Audio audio_;
    app::Links links_;
    app::Volumes volumes_;
    app::Motion motion_;
    input::ControlSettings controls_;
    render::FrameList frame_;  // the composed frame with the controls in their places
    std::vector<SDL_GameController*> pads_;
    // Feel: frames left of the hurt flash, of the shake and of a hit pause.
    int hurt_frames_ = 0, shake_frames_ = 0, pause_frames_ = 0;
    void feel(const app::Feel& f);
    std::map<SDL_JoystickID, std::array<bool, kPadInputs>> pad_held_;  // axes past their point
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::future<std::unique_ptr<render::GameView>> painting_;
    std::unique_ptr<render::GameView> view_;
    SdlFrame drawer_;
    double wanted_scale_ = 1;
    Uint64 resized_at_ = 0;
    // With vsync the loop is paced by the display: every refresh is drawn and
    // the steps fall on refreshes, so each step shows for the same number of
    // them. A display that does not wait (a virtual one) is found out by
    // presents that come back at once, and the loop sleeps between steps instead.
    bool vsync_ = false;
    int quick_presents_ = 0;
    bool paused_by_player_ = false;
    bool paused_by_focus_ = false;
    bool settings_open_ = false;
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
    wanted_scale_ = picture_scale_for(letterbox(pw, ph).w);
    // The pictures were being painted while the display started; a window whose
    // size differs from the guess has them painted again once it has settled.
    view_ = painting_.get();
    resized_at_ = SDL_GetTicks64();
    std::string error;
    if (!drawer_.upload(renderer_, view_->pictures().atlas(), error, true)) {
        std::cerr << "duskblade: " << error << '\n';
        return false;
    }
    give_back_freed_memory();
    dirty_ = true;
    return true;
}

// Once a new window size has settled, the pictures painted so far are painted
// again for it in the background while the old ones go on, scaled; when they
// are done they replace the old ones on the GPU and the atlas lets go of its
// pixels.
bool Desktop::repaint_pictures() {
    if (painting_.valid()) {
        if (painting_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
        drawer_.release();
        view_ = painting_.get();
        std::string error;
        if (!drawer_.upload(renderer_, view_->pictures().atlas(), error, true)) {
            std::cerr << "duskblade: " << error << '\n';
            return false;
        }
        give_back_freed_memory();
        dirty_ = true;
        return true;
    }
    if (wanted_scale_ != view_->pictures().scale() && SDL_GetTicks64() - resized_at_ > 250) {
        painting_ =
            std::async(std::launch::async, [scale = wanted_scale_, groups = view_->pictures().painted_groups()] {
                auto view = std::make_unique<render::GameView>(scale);
                view->pictures().paint_groups(groups);
                return view;
            });
    }
    return true;
}

input::Layout Desktop::layout() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const input::Screen screen{static_cast<double>(pw), static_cast<double>(ph),
                               w > 0 ? static_cast<double>(pw) / w : 1.0};
    rt::World& world = session_.world();
    return {
        screen, controls_, session_.registry(), world.view().width, world.view().height, input::shown_controls(world)};
}

input::Hit Desktop::hit_at(double wx, double wy, bool moving) {
    int w = 0, pw = 0, h = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const double k = w > 0 ? static_cast<double>(pw) / w : 1.0;
    return layout().hit(wx * k, wy * k, moving);
}

// The pause button pauses and goes on, also while paused; the rest only while
// the game runs.
void Desktop::touch_down(input::Source s, double wx, double wy) {
    if (settings_open_) return settings_touch(wx, wy);
    const input::Hit hit = hit_at(wx, wy, false);
    if (hit.kind == input::Hit::Kind::pause) pause(true, !paused_by_player_);
    if (hit.kind == input::Hit::Kind::settings) show_settings(true);
    if (hit.kind == input::Hit::Kind::game && !paused()) live_.touches().down(s, hit.place);
}

void Desktop::show_settings(bool open) {
    const bool before = paused();
    settings_open_ = open;
    if (paused() != before) {
        if (paused()) live_.touches().release_all();
        audio_.pause(paused());
    }
    dirty_ = true;
}

void Desktop::settings_touch(double wx, double wy) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const double k = w > 0 ? static_cast<double>(pw) / w : 1.0;
    const input::Rect view = layout().view();
    const input::PanelAction action = input::panel_hit((wx * k - view.x) / view.w * render::kScreenWidth,
                                                       (wy * k - view.y) / view.h * render::kScreenHeight);
    if (action == input::PanelAction::done) return show_settings(false);
    const input::ControlSettings changed = input::panel_apply(controls_, action);
    if (changed == controls_) return;
    controls_ = changed;
    dirty_ = true;
    std::string error;
    if (!app::save_controls(controls_, error)) std::cerr << "duskblade: " << error << '\n';
}

void Desktop::pause(bool by_player, bool p) {
    const bool before = paused();
    (by_player ? paused_by_player_ : paused_by_focus_) = p;
    if (paused() == before) return;
    if (paused()) live_.touches().release_all();
    audio_.pause(paused());
    dirty_ = true;
}

void Desktop::handle(const SDL_Event& e) {
    using input::Source;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                pause(false, true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                pause(false, false);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) dirty_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int pw = 0, ph = 0;
                SDL_GetRendererOutputSize(renderer_, &pw, &ph);
                wanted_scale_ = picture_scale_for(letterbox(pw, ph).w);
                resized_at_ = SDL_GetTicks64();
                dirty_ = true;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            pause(false, true);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            touch_down({Source::Kind::mouse, 0}, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            live_.touches().move({Source::Kind::mouse, 0}, hit_at(e.motion.x, e.motion.y, true).place);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            live_.touches().up({Source::Kind::mouse, 0});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            const Source s{Source::Kind::finger, static_cast<std::int64_t>(e.tfinger.fingerId) ^
                                                     (static_cast<std::int64_t>(e.tfinger.touchId) << 32)};
            const double x = static_cast<double>(e.tfinger.x) * w, y = static_cast<double>(e.tfinger.y) * h;
            if (e.type == SDL_FINGERDOWN) touch_down(s, x, y);
            if (e.type == SDL_FINGERMOTION) live_.touches().move(s, hit_at(x, y, true).place);
            if (e.type == SDL_FINGERUP) live_.touches().up(s);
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
            if (down && key == SDLK_p) {
                pause(true, !paused_by_player_);
                break;
            }
            if (down && settings_open_ && key == SDLK_ESCAPE) {
                show_settings(false);
                break;
            }
            if (down && key == SDLK_m) {
                audio_.set_muted(!audio_.muted, session_.world().sounds(), live_.listener());
                break;
            }
            if (paused()) break;
            const Source s{Source::Kind::key, static_cast<std::int64_t>(e.key.keysym.scancode)};
            if (live_.key(s, SDL_GetKeyName(key), down, (e.key.keysym.mod & KMOD_SHIFT) != 0)) dirty_ = true;
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A pad pulled out lets go of everything it held.
            for (auto it = pads_.begin(); it != pads_.end();) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it));
                if (id != e.cdevice.which) {
                    ++it;
                    continue;
                }
                for (int b = 0; b < kPadInputs; ++b) live_.touches().up(pad_source(id, b));
                pad_held_.erase(id);
                SDL_GameControllerClose(*it);
                it = pads_.erase(it);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            if (button == SDL_CONTROLLER_BUTTON_START) {
                if (down) pause(true, !paused_by_player_);
                break;
            }
            if (paused()) break;
            pad_input(e.cbutton.which, button, SDL_GameControllerGetStringForButton(button), down);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (paused()) break;
            // Triggers and the left stick act as buttons past half way, and let
            // go below a quarter, so that a resting stick does not flicker.
            const int v = e.caxis.value;
            auto as_button = [&](int input, const char* name, bool past, bool back) {
                bool& held = pad_held_[e.caxis.which][static_cast<size_t>(input)];
                if (!held && past) held = true, pad_input(e.caxis.which, input, name, true);
                if (held && back) held = false, pad_input(e.caxis.which, input, name, false);
            };
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
                as_button(kPadLeftTrigger, "lefttrigger", v > 16000, v < 8000);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                as_button(kPadRightTrigger, "righttrigger", v > 16000, v < 8000);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                as_button(kPadStickLeft, "dpleft", v<-16000, v> - 8000);
                as_button(kPadStickRight, "dpright", v > 16000, v < 8000);
            }
            break;
        }
        default:
            break;
    }
}

// A pad drives the same touch points as the keys (see app::Live::pad).
void Desktop::pad_input(SDL_JoystickID pad, int input, const char* name, bool down) {
    if (live_.pad(pad_source(pad, input), name ? name : "", down)) dirty_ = true;
}

// The links that the game asked for open their web address through SDL's
// opener, and only for http and https addresses.
void Desktop::open_links(const std::vector<rt::WebLink>& links) {
    for (const rt::WebLink link : links) {
        const std::string& address = link == rt::WebLink::messaging ? links_.messaging
                                     : link == rt::WebLink::photos  ? links_.photos
                                                                    : links_.weblog;
        if (app::safe_web_address(address)) SDL_OpenURL(address.c_str());
    }
}

void Desktop::step() {
    const app::Stepped stepped = live_.step();
    audio_.apply(stepped.sounds, live_.listener());
    open_links(stepped.asks.links);
    feel(stepped.feel);
    // The display may dim as usual until a room asks to keep it awake.
    if (stepped.asks.keep_awake && !display_awake_) {
        SDL_DisableScreenSaver();
        display_awake_ = true;
    }
    // A notice (a save that failed) shows in the window and is told here too.
    if (stepped.asks.notice) std::cerr << "duskblade: " << rt::escaped(stepped.asks.notice->text) << '\n';
    if (stepped.asks.quit) quit_ = true;
    if (options_.steps && runner_.steps_run() + live_.steps() >= *options_.steps) quit_ = true;
    dirty_ = true;
}

void Desktop::feel(const app::Feel& f) {
    if (f.hurt) {
        hurt_frames_ = app::kShakeFrames;
        if (volumes_.shake) {
            shake_frames_ = app::kShakeFrames;
            const auto strength = static_cast<Uint16>(0xFFFF * app::kRumbleStrength);
            for (SDL_GameController* pad : pads_) SDL_GameControllerRumble(pad, strength, strength, app::kRumbleMs);
        }
    }
    if (f.struck && volumes_.shake) pause_frames_ = app::kHitPauseFrames;
}

bool Desktop::present(double t) {
    if (!repaint_pictures()) return false;
    if (!dirty_) return true;
    render::Overlay overlay = live_.overlay(paused());
    if (hurt_frames_ > 0 || shake_frames_ > 0) {
        const app::Offset shake = app::shake_offset(shake_frames_);
        overlay.shake_x = shake.x, overlay.shake_y = shake.y;
        if (const rt::Instance* hero = session_.world().first(std::string_view(data::kHero)))
            overlay.hurt = hero->id, overlay.hurt_alpha = 0.8 * hurt_frames_ / app::kShakeFrames;
        hurt_frames_ = std::max(0, hurt_frames_ - 1), shake_frames_ = std::max(0, shake_frames_ - 1);
    }
    if (options_.show_boxes) overlay.boxes = render::collision_boxes(session_.world());
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // Pictures that the frame shows for the first time are painted as it is
    // composed, a few groups at a time, each batch going to the GPU (and
    // letting go of its pixels) before the next is painted.
    const rt::DrawList& list = live_.frame(t);
    std::string error;
    bool uploaded = true;
    const std::size_t tiles = view_->pictures().atlas().tiles().size();
    frame_ = view_->compose(list, render::scene_of(session_.world()), overlay,
                            [&] { uploaded = uploaded && drawer_.update(view_->pictures().atlas(), error, true); });
    // The controls go to their places, with the front end's own buttons and
    // the settings page over them.
    render::Pictures& pictures = view_->pictures();
    pictures.paint({pictures.pause_button()});
    const std::size_t unclipped = layout().place(frame_, pictures);
    if (settings_open_) {
        pictures.paint(input::panel_pictures(pictures));
        input::draw_panel(controls_, pictures, frame_);
    }
    if (!uploaded || !drawer_.update(pictures.atlas(), error, true)) {
        std::cerr << "duskblade: " << error << '\n';
        return false;
    }
    if (pictures.atlas().tiles().size() != tiles) give_back_freed_memory();
    drawer_.draw(frame_, pictures.atlas(), letterbox(pw, ph), unclipped);
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    if (vsync_) {
        const double waited = static_cast<double>(SDL_GetPerformanceCounter() - before) /
                              static_cast<double>(SDL_GetPerformanceFrequency());
        quick_presents_ = waited < kNoWaitSeconds ? quick_presents_ + 1 : 0;
        if (quick_presents_ > 60) vsync_ = false;
    }
    // The next frames show the flash and the shake dying away.
    dirty_ = hurt_frames_ > 0 || shake_frames_ > 0;
    if (trace_) trace(list, t);
    return true;
}

void Desktop::trace(const rt::DrawList& list, double t) {
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - started_) * 1000 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    *trace_ << rt::format_number(std::round(ms * 100) / 100) << ' ' << live_.steps() << ' '
            << rt::format_number(std::round(t * 1000) / 1000);
    if (const auto x = live_.hero_x(list)) {
        const auto hundredths = [](double v) { return rt::format_number(std::round(v * 100) / 100); };
        *trace_ << ' ' << hundredths(*x) << ' ' << hundredths((*x - list.view_x) * render::kScreenWidth / list.view_w);
    }
    *trace_ << '\n';
}

int Desktop::run() {
    // Touches arrive as touches only and the mouse as the mouse only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    std::string settings_error;
    links_ = app::load_links(settings_error, &volumes_, &motion_, &controls_);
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
        recorder_ = std::make_unique<input::Recorder>(*record_file_);
        live_.record(recorder_.get());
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
    if (!options_.trace_frames.empty()) {
        trace_ = std::make_unique<std::ofstream>(options_.trace_frames);
        if (!*trace_) {
            std::cerr << "duskblade: cannot write '" << rt::escaped(options_.trace_frames) << "'\n";
            SDL_Quit();
            return 2;
        }
        *trace_ << "# ms steps towards_next hero_room_x hero_screen_x\n";
    }
    int code = app::kScriptOk;
    if (!run_script_file(runner_, options_.script, code) || code == app::kScriptBad) {
        SDL_Quit();
        return code;
    }
    // The pictures of the first frame are painted while the display starts:
    // at the window's size as asked (high DPI and a full screen are known only
    // once the window is there). The others are painted when first shown.
    const double guess =
        options_.fullscreen ? 1.0 : picture_scale_for(letterbox(options_.window_width, options_.window_height).w);
    painting_ = std::async(std::launch::async,
                           [guess, list = session_.world().draw_list(), scene = render::scene_of(session_.world())] {
                               auto view = std::make_unique<render::GameView>(guess);
                               view->compose(list, scene);
                               return view;
                           });
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        std::cerr << "duskblade: cannot start the display: " << SDL_GetError() << '\n';
        return 2;
    }
    if (!open_window()) {
        SDL_Quit();
        return 2;
    }
    audio_.set_volumes(volumes_);
    audio_.muted = options_.mute;
    if (!options_.mute) audio_.open();
    audio_.apply(session_.world().sounds().take_events(), live_.listener());

    // Without vsync, smooth motion draws at the display's rate by the clock.
    SDL_DisplayMode mode{};
    const int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const double frame_seconds = 1.0 / std::clamp(hz, 30, 240);
    Uint64 last = SDL_GetPerformanceCounter();
    started_ = last;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double backlog = 0, since_frame = 0;
    while (!quit_) {
        // Sleep until input comes, the next step is due or, with smooth motion,
        // the next frame. Without it a frame is drawn only when a step (or the
        // window) changed it, so a still game costs little.
        const bool smooth = motion_.smooth && !paused();
        if (smooth && vsync_) dirty_ = true;
        double wait = paused() ? 0.1 : std::max(0.0, kStepSeconds - backlog);
        if (smooth && !vsync_) wait = std::min(wait, std::max(0.0, frame_seconds - since_frame));
        SDL_Event e;
        const int wait_ms = static_cast<int>(wait * 1000);  // down: a frame is late by less than a millisecond
        if (!dirty_ && wait_ms > 0 && SDL_WaitEventTimeout(&e, wait_ms)) handle(e);
        while (SDL_PollEvent(&e)) handle(e);
        const Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / freq;
        last = now;
        if (elapsed > kStallSeconds) elapsed = kStepSeconds;
        // A hit pause holds the steps for a few frames; the clock goes on.
        if (pause_frames_ > 0) {
            --pause_frames_;
            elapsed = 0;
        }
        if (!paused()) backlog += elapsed;
        for (int n = 0; backlog >= kStepSeconds && n < kMaxStepsPerFrame && !quit_; ++n) {
            step();
            backlog -= kStepSeconds;
        }
        backlog = std::min(backlog, kStepSeconds);
        since_frame += elapsed;
        if (smooth && !vsync_) {
            if (since_frame >= frame_seconds) {
                dirty_ = true;
                since_frame = std::min(since_frame - frame_seconds, frame_seconds);
            } else {
                dirty_ = false;  // a step waits for the frame's time, and shows in between
            }
        }
        audio_.poll();
        // With smooth motion the frame lies between the last two steps, as far
        // as the time since the last step has gone towards the next.
        if (!present(motion_.smooth ? backlog / kStepSeconds : 1)) {
            code = 2;
            break;
        }
    }
    if (recorder_) recorder_->flush();
    audio_.close();
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    drawer_.release();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    return code;
}

}  // namespace

int run_screenshot(const app::Options& options) {
    return app::run_headless(options, [&](const rt::World& world) {
        render::GameView view(1);
        render::Overlay overlay;
        if (options.show_boxes) overlay.boxes = render::collision_boxes(world);
        overlay.notice = render::notice_to_show(world);  // as the window shows it
        render::Image image;
        std::string error;
        if (!render_to_image(view.compose(world, overlay), view.pictures().atlas(),
                             static_cast<int>(render::kScreenWidth), static_cast<int>(render::kScreenHeight), image,
                             error) ||
            !write_png(options.screenshot, image, error)) {
            std::cerr << "duskblade: " << error << '\n';
            return false;
        }
        return true;
    });
}

int run_desktop(const app::Options& options) {
#ifdef __GLIBC__
    // The painting and sound threads would each get a heap of their own and
    // keep what they freed; two heaps are enough for a game that allocates
    // mostly as a room starts, and keep its memory near what it holds.
    mallopt(M_ARENA_MAX, 2);
    // Large blocks (textures, pictures, sounds) come from those heaps too, so
    // that a texture made after a picture is let go reuses its room instead
    // of being mapped apart.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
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
