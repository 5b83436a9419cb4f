// Draws the game's icon (an SVG sprite) into PNG files of the icon theme's sizes, at build
// time, with the same SVG reader the game draws its sprites with:
//   make_icons SPRITE.svg OUT_DIR SIZE...   writes OUT_DIR/SIZExSIZE/apps/NAME.png
// where NAME is the out files' name, taken from $ICON_NAME.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    const char* name = std::getenv("ICON_NAME");
    if (argc < 4 || name == nullptr || *name == '\0') {
        std::fprintf(stderr, "usage: ICON_NAME=NAME make_icons SPRITE.svg OUT_DIR SIZE...\n");
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "make_icons: not an icon size: %s\n", argv[i]);
            return 2;
        }
        SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* image = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
        if (file) SDL_RWclose(file);
        if (image == nullptr) {
            std::fprintf(stderr, "make_icons: cannot draw %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = std::filesystem::path(argv[2]) / dim / "apps";
        std::filesystem::create_directories(dir);
        const std::string out = (dir / (std::string(name) + ".png")).string();
        const int written = IMG_SavePNG(image, out.c_str());
        SDL_FreeSurface(image);
        if (written != 0) {
            std::fprintf(stderr, "make_icons: cannot write %s: %s\n", out.c_str(), SDL_GetError());
            return 1;
        }
    }
    return 0;
}
