#include "platform/render/DisjointRects.h"

#include <algorithm>

#include "platform/render/RectMath.h"

namespace platform::render {

namespace {

// The parts of `piece` outside `cut`: up to a band above, a band below, and the two sides
// between them.
void Subtract(const SDL_Rect& piece, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
    const SDL_Rect overlap = Intersect(piece, cut);
    if (Empty(overlap)) {
        out.push_back(piece);
        return;
    }
    const int pieceBottom = piece.y + piece.h, overlapBottom = overlap.y + overlap.h;
    const int pieceRight = piece.x + piece.w, overlapRight = overlap.x + overlap.w;
    if (overlap.y > piece.y) out.push_back({piece.x, piece.y, piece.w, overlap.y - piece.y});
    if (overlapBottom < pieceBottom) out.push_back({piece.x, overlapBottom, piece.w, pieceBottom - overlapBottom});
    if (overlap.x > piece.x) out.push_back({piece.x, overlap.y, overlap.x - piece.x, overlap.h});
    if (overlapRight < pieceRight) out.push_back({overlapRight, overlap.y, pieceRight - overlapRight, overlap.h});
}

}  // namespace

std::vector<SDL_Rect> DisjointRects(const std::vector<SDL_Rect>& rects) {
    std::vector<SDL_Rect> result;
    for (const SDL_Rect& rect : rects) {
        if (rect.w <= 0 || rect.h <= 0) continue;
        std::vector<SDL_Rect> pieces{rect};
        for (const SDL_Rect& taken : result) {
            std::vector<SDL_Rect> rest;
            for (const SDL_Rect& piece : pieces) Subtract(piece, taken, rest);
            pieces.swap(rest);
            if (pieces.empty()) break;
        }
        result.insert(result.end(), pieces.begin(), pieces.end());
    }
    return result;
}

std::vector<SDL_Rect> Uncovered(const SDL_Rect& area, const std::vector<SDL_Rect>& covers, std::size_t maxPieces) {
    std::vector<SDL_Rect> pieces;
    if (area.w <= 0 || area.h <= 0) return pieces;
    // The covers' parts over the area, largest first: a large one taken out early leaves few
    // pieces, where small ones first would cut the area up before the large one is reached.
    std::vector<SDL_Rect> over;
    for (const SDL_Rect& cover : covers) {
        const SDL_Rect inside = Intersect(cover, area);
        if (!Empty(inside)) over.push_back(inside);
    }
    std::stable_sort(over.begin(), over.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
        return static_cast<long long>(a.w) * a.h > static_cast<long long>(b.w) * b.h;
    });
    pieces.push_back(area);
    std::vector<SDL_Rect> rest;
    for (const SDL_Rect& cover : over) {
        if (pieces.empty() || pieces.size() > maxPieces) break;
        rest.clear();
        for (const SDL_Rect& piece : pieces) Subtract(piece, cover, rest);
        pieces.swap(rest);
    }
    return pieces;
}

}  // namespace platform::render
