#include "platform/render/QuarterTurn.h"

#include <cmath>

namespace platform::render {

std::optional<QuarterTurn> AsQuarterTurn(double angle, SDL_RendererFlip flip) {
    const double quarters = std::round(angle / 90.0);
    if (std::fabs(angle - quarters * 90.0) > 1e-3) return std::nullopt;
    QuarterTurn turn;
    turn.quarters = static_cast<int>(std::fmod(quarters, 4.0));
    if (turn.quarters < 0) turn.quarters += 4;
    turn.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    turn.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    return turn;
}

SurfacePtr TurnedSurface(SDL_Surface* source, QuarterTurn turn) {
    if (source == nullptr || source->format->BytesPerPixel != 4) return nullptr;
    const int w = source->w, h = source->h;
    const int outW = turn.SwapsSides() ? h : w, outH = turn.SwapsSides() ? w : h;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, source->format->format));
    if (!out) return nullptr;
    if (SDL_MUSTLOCK(source) && SDL_LockSurface(source) != 0) return nullptr;
    const auto* in = static_cast<const Uint8*>(source->pixels);
    for (int v = 0; v < outH; ++v) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + v * out->pitch);
        for (int u = 0; u < outW; ++u) {
            // The point of the mirrored image that lands on (u, v) once turned.
            int x = u, y = v;
            switch (turn.quarters) {
            case 1: x = v; y = h - 1 - u; break;
            case 2: x = w - 1 - u; y = h - 1 - v; break;
            case 3: x = w - 1 - v; y = u; break;
            default: break;
            }
            if (turn.flipX) x = w - 1 - x;
            if (turn.flipY) y = h - 1 - y;
            row[u] = reinterpret_cast<const Uint32*>(in + y * source->pitch)[x];
        }
    }
    if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
    return out;
}

SDL_Rect TurnedPlace(const SDL_Rect& dst, QuarterTurn turn) {
    if (!turn.SwapsSides()) return dst;
    // Turned about the rectangle's centre. When the two sides differ by an odd number of
    // pixels the turned image cannot sit on whole pixels around that centre, and it goes
    // half a pixel up and to the left (SDL itself goes either way, by its rounding).
    const auto down = [](int twice) { return twice >= 0 ? twice / 2 : -((1 - twice) / 2); };
    return {dst.x + down(dst.w - dst.h), dst.y + down(dst.h - dst.w), dst.h, dst.w};
}

}  // namespace platform::render
