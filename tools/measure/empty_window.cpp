// A window on the renderer the game would take, presented for as many frames
// as asked (600 unless given): the floor that the game's own memory is
// measured against (tools/measure-window.sh). With --draw it also draws one
// small picture each frame the way the game draws its pictures (its two blend
// modes, turned and mirrored), so that what the driver needs to draw at all
// (its shaders, its command buffers) is in the floor too.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "frontend/blend_modes.h"

int main(int argc, char** argv) {
    const bool draw = argc > 1 && std::strcmp(argv[1], "--draw") == 0;
    const long frames = argc > 1 + draw ? std::strtol(argv[1 + draw], nullptr, 10) : 600;
    // SDL set up as the game sets it up: display, events, pads, and a sound
    // device of the game's format that plays silence.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 2;
    }
    SDL_AudioSpec want{}, got{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = [](void*, Uint8* stream, int bytes) { std::memset(stream, 0, static_cast<size_t>(bytes)); };
    const SDL_AudioDeviceID sound = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (sound) SDL_PauseAudioDevice(sound, 0);
    // The game's window and renderer, asked for the same way.
    SDL_Window* window = SDL_CreateWindow("Duskblade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1000, 700,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 2;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 2;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("renderer %s\n", info.name);
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    static Uint32 pixels[64 * 64];
    for (Uint32& p : pixels) p = 0x80808080;
    SDL_UpdateTexture(picture, nullptr, pixels, 64 * 4);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    const SDL_BlendMode over = frontend::premultiplied_over(), add = frontend::premultiplied_add();
    for (long i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (draw)
            for (const SDL_BlendMode mode : {over, add}) {
                const SDL_FRect at{100, 100, 64, 64};
                SDL_SetTextureBlendMode(picture, mode);
                SDL_SetTextureColorMod(picture, 200, 180, 160);
                SDL_SetTextureAlphaMod(picture, 200);
                SDL_RenderCopyExF(renderer, picture, nullptr, &at, 30, nullptr, SDL_FLIP_HORIZONTAL);
            }
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    if (sound) SDL_CloseAudioDevice(sound);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
