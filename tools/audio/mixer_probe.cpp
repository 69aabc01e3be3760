// Loads every file named on the command line with SDL2_mixer, the library the
// game plays sound through, so a generated file that the game could not open
// is caught here rather than in a match. Music loads as music (streamed),
// everything else as a chunk (decoded whole, as the effects are).
//
// Build: g++ -std=c++17 -O2 -Wall -Wextra -Werror mixer_probe.cpp $(pkg-config --cflags --libs SDL2_mixer)
// Usage: SDL_AUDIODRIVER=dummy mixer_probe [--music FILE...] [--chunk FILE...]

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "mixer_probe: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "mixer_probe: Mix_OpenAudio: %s\n", Mix_GetError());
        return 1;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
    bool music = false;
    int failures = 0;
    int loaded = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--music") == 0) { music = true; continue; }
        if (std::strcmp(argv[i], "--chunk") == 0) { music = false; continue; }
        if (music) {
            Mix_Music* m = Mix_LoadMUS(argv[i]);
            if (!m) {
                std::fprintf(stderr, "mixer_probe: cannot load music %s: %s\n", argv[i], Mix_GetError());
                ++failures;
                continue;
            }
            Mix_FreeMusic(m);
        } else {
            Mix_Chunk* c = Mix_LoadWAV(argv[i]);
            if (!c || c->alen == 0) {
                std::fprintf(stderr, "mixer_probe: cannot load clip %s: %s\n", argv[i], Mix_GetError());
                ++failures;
                if (c) Mix_FreeChunk(c);
                continue;
            }
            Mix_FreeChunk(c);
        }
        ++loaded;
    }
    std::printf("mixer_probe: %d files loaded, %d failed\n", loaded, failures);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
