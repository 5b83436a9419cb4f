/*
 * Turns label text into white textures and keeps them for reuse until they go undrawn for a while.
 * A request that misses the cache gets its font, opened from font file bytes held in memory,
 * renders line by line with the other face filling in missing glyphs, and joins the lines into one
 * block that becomes the texture. Texts and open fonts are stamped with a shared frame counter,
 * which EndFrame compares and then advances, so it has to be called once per frame. The SDL
 * renderer is borrowed and must outlive the cache.
 */
#include "platform/render/TextCache.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/render/FileBytes.h"

namespace platform::render {

namespace {

// The font goes on reading from `bytes` while it is open, so the buffer must outlive it and stay
// where it is. The 1 hands the stream to SDL_ttf, which closes it even when opening fails.
FontPtr OpenFromMemory(const std::vector<char>& bytes, int pixelSize) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return nullptr;
    return FontPtr(TTF_OpenFontRW(rw, 1, pixelSize));
}

// Gives at least one line, and keeps empty ones so that line numbers still match rows: "a\r\n\nb"
// becomes "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

const char* FaceName(FontFace face) { return face == FontFace::Japanese ? "Japanese" : "Latin"; }

// The code point that starts at `i` of UTF-8 `s`, and how many bytes it takes; a stray byte
// counts as itself.
std::pair<Uint32, std::size_t> CodePointAt(const std::string& s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(i);
    // The lead byte tells the length. For ★ (E2 98 85) it is 3, the mask 0x7F >> 3 keeps the low
    // four bits, 2, and the two following bytes add six bits each, giving 0x2605.
    const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A continuation byte with no lead, or a sequence cut off by the end of the string, is taken
    // as one byte, so the caller moves forward and never reads past the end.
    if (n == 1 || i + n > s.size()) return {lead, 1};
    Uint32 cp = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (b(i + k) & 0x3F);
    return {cp, n};
}

// One line in `font`, with the characters it has no glyph for (the stars ★ in a rounded
// Latin face) in `fallback`, on the same baseline. A line that needs no fallback is drawn
// exactly as the font alone draws it.
SurfacePtr RenderLine(TTF_Font* font, TTF_Font* fallback, const std::string& line, SDL_Color colour) {
    struct Run {
        TTF_Font* font;
        std::string text;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size();) {
        const auto [cp, n] = CodePointAt(line, i);
        TTF_Font* f = font;
        // The fallback is used only when it really has the glyph; a character neither face has
        // stays with the main font, as does all ASCII.
        if (fallback != nullptr && cp > 0x7F && !TTF_GlyphIsProvided32(font, cp) && TTF_GlyphIsProvided32(fallback, cp))
            f = fallback;
        // Neighbouring characters of the same font share a run, so they are rendered together in
        // one call.
        if (runs.empty() || runs.back().font != f) runs.push_back({f, ""});
        runs.back().text.append(line, i, n);
        i += n;
    }
    if (runs.size() == 1 && runs.front().font == font) return SurfacePtr(TTF_RenderUTF8_Blended(font, line.c_str(), colour));
    int ascent = 0, width = 0, height = 0;
    std::vector<SurfacePtr> parts;
    for (const Run& run : runs) ascent = std::max(ascent, TTF_FontAscent(run.font));
    for (const Run& run : runs) {
        parts.emplace_back(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), colour));
        if (!parts.back()) return nullptr;
        width += parts.back()->w;
        // Each part is moved down by the difference in ascent to put the baselines level: with
        // ascents of 20 and 16, the second part starts at row 4, and its height counts from there.
        height = std::max(height, ascent - TTF_FontAscent(run.font) + parts.back()->h);
    }
    SurfacePtr joined(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!joined) return nullptr;
    // Transparent white rather than transparent black: linear scaling mixes neighbouring pixels,
    // and black ones would darken the letters' edges.
    SDL_FillRect(joined.get(), nullptr, SDL_MapRGBA(joined->format, 255, 255, 255, 0));
    int x = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        SDL_Surface* part = parts[r].get();
        SDL_Rect at{x, ascent - TTF_FontAscent(runs[r].font), part->w, part->h};
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(part, nullptr, joined.get(), &at);
        x += part->w;
    }
    return joined;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // Finding the font files is slow the first time; it runs while the first frame is made.
    LookUpFontsAhead();
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("text disabled, SDL_ttf failed to start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // Fonts have to be closed while SDL_ttf is still running; left to the members' own
    // destruction, they would be closed after TTF_Quit.
    texts_.clear();
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

const std::vector<char>* TextCache::FontBytes(FontFace face) {
    auto found = fontBytes_.find(face);
    if (found != fontBytes_.end()) return found->second ? &*found->second : nullptr;
    // The slot exists before the search, so a face without a usable file stays recorded as nullopt
    // and is neither searched for nor logged again. A filled slot is never replaced, which keeps
    // the bytes in place for the fonts opened from them.
    auto& slot = fontBytes_[face];
    for (const std::string& file : FontFilesFor(face)) {
        std::vector<char> bytes = ReadFileBytes(file);
        // A trial opening at an arbitrary size shows whether SDL_ttf can read the file; the first
        // file that passes is used for every size.
        if (bytes.empty() || !OpenFromMemory(bytes, 16)) continue;
        Log::Info(std::string(FaceName(face)) + " font: " + file);
        slot = std::move(bytes);
        return &*slot;
    }
    Log::Error(std::string("no usable font for ") + FaceName(face) + " text; labels are not drawn");
    return nullptr;
}

TTF_Font* TextCache::Font(FontFace face, int pixelSize, bool bold) {
    const auto key = std::make_tuple(face, pixelSize, bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        found->second.lastUsed = frame_;
        return found->second.font.get();
    }
    const std::vector<char>* bytes = FontBytes(face);
    if (bytes == nullptr) return nullptr;
    FontPtr font = OpenFromMemory(*bytes, pixelSize);
    if (!font) return nullptr;
    // Bold is a style set on the same font data, which is why weight is part of the key.
    TTF_SetFontStyle(font.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_Font* raw = font.get();
    fonts_[key] = FontEntry{std::move(font), frame_};
    return raw;
}

std::optional<TextImage> TextCache::Image(const std::string& text, int pixelSize, bool bold, TextAlign align,
                                          FontFace face) {
    if (!ttfReady_ || text.empty() || pixelSize <= 0) return std::nullopt;
    const auto key = std::make_tuple(text, pixelSize, bold, align, face);
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        found->second.lastUsed = frame_;
        if (!found->second.texture) return std::nullopt;
        return TextImage{found->second.texture.get(), found->second.width, found->second.height};
    }

    // The entry is stored before anything can fail. Each failure below leaves it without a
    // texture, and later calls return nothing at once instead of rendering again, for as long as
    // the entry is kept.
    TextEntry& entry = texts_[key];
    entry.lastUsed = frame_;
    TTF_Font* font = Font(face, pixelSize, bold);
    if (font == nullptr) return std::nullopt;

    const SDL_Color white{255, 255, 255, 255};
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Pure ASCII text never needs the other face, so that font is not even opened for it.
    TTF_Font* fallback =
        ascii ? nullptr : Font(face == FontFace::Latin ? FontFace::Japanese : FontFace::Latin, pixelSize, bold);
    std::vector<SurfacePtr> rendered;
    int width = 0;
    for (const std::string& line : SplitLines(text)) {
        // An empty or failed line keeps a null place in the list, so the lines after it stay on
        // their own rows.
        SurfacePtr surface(line.empty() ? nullptr : RenderLine(font, fallback, line, white));
        if (surface) width = std::max(width, surface->w);
        rendered.push_back(std::move(surface));
    }
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    // A line's image can be taller than the font's height: a Japanese face draws Latin
    // descenders (the "g" of "English") below its own descent. The block keeps them whole.
    int height = lineSkip * static_cast<int>(rendered.size() - 1) + std::max(1, TTF_FontHeight(font));
    for (std::size_t i = 0; i < rendered.size(); ++i)
        if (rendered[i]) height = std::max(height, static_cast<int>(i) * lineSkip + rendered[i]->h);
    // Text made only of line breaks ends here, as no line has any width.
    if (width <= 0) return std::nullopt;

    SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return std::nullopt;
    SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* line = rendered[i].get();
        if (line == nullptr) continue;
        const int x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? width - line->w : (width - line->w) / 2;
        SDL_Rect at{x, static_cast<int>(i) * lineSkip, line->w, line->h};
        // Lines never overlap, so copying their pixels as they are keeps the glyph edges'
        // alpha intact instead of blending them against the empty block.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, block.get(), &at);
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, block.get()));
    if (!texture) return std::nullopt;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry = TextEntry{std::move(texture), width, height, frame_};
    return TextImage{entry.texture.get(), width, height};
}

std::optional<std::pair<TextImage, int>> TextCache::Nearby(const std::string& text, int pixelSize, bool bold,
                                                           TextAlign align, FontFace face) {
    std::optional<std::pair<TextImage, int>> nearest;
    // The map is ordered by text, then pixel size: the sizes of this text lie side by side.
    for (auto it = texts_.lower_bound(std::make_tuple(text, (pixelSize + 1) / 2, false, TextAlign::Left, FontFace::Latin));
         it != texts_.end() && std::get<0>(it->first) == text && std::get<1>(it->first) <= 2 * pixelSize; ++it) {
        const auto& [entryText, size, entryBold, entryAlign, entryFace] = it->first;
        if (entryBold != bold || entryAlign != align || entryFace != face || !it->second.texture) continue;
        // Only a strictly nearer size replaces the one found, so on a tie the smaller wins: asked
        // for 20 with 18 and 22 at hand, 18 is returned.
        if (nearest && std::abs(size - pixelSize) >= std::abs(nearest->second - pixelSize)) continue;
        nearest.emplace(TextImage{it->second.texture.get(), it->second.width, it->second.height}, size);
    }
    // Only the image returned counts as used; the other sizes passed over go on ageing.
    if (nearest) texts_[std::make_tuple(text, nearest->second, bold, align, face)].lastUsed = frame_;
    return nearest;
}

void TextCache::EndFrame(int keepFrames) {
    const auto stale = [&](std::uint64_t lastUsed) {
        // With 120 frames to keep, something last used in frame 10 survives the end of frame 130
        // and goes at the end of 131.
        return frame_ - lastUsed > static_cast<std::uint64_t>(keepFrames);
    };
    std::erase_if(texts_, [&](const auto& item) { return stale(item.second.lastUsed); });
    // A font is stamped only when a new text is rendered with it, so it can close while its
    // textures are still drawn. Reopening it reads no file, as the bytes stay in memory.
    std::erase_if(fonts_, [&](const auto& item) { return stale(item.second.lastUsed); });
    ++frame_;
}

}  // namespace platform::render
