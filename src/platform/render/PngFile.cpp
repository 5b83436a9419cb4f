/*
 * Encodes a surface as PNG through an SDL stream whose callbacks work on a string, then passes the
 * finished bytes to WriteWholeFile. The stream's data1 points at a local of SavePngFile, so the
 * callbacks may run only while that call is encoding.
 */
#include "platform/render/PngFile.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/files/WriteWhole.h"

namespace platform::render {

namespace {

// An SDL stream that grows a string: the encoder writes there instead of to the file.
struct GrowingBytes {
    std::string bytes;
    // Where the next write goes; a seek may put it past the end, and the write after it fills the
    // gap with zeros.
    std::size_t at = 0;
};

GrowingBytes& BytesOf(SDL_RWops* stream) { return *static_cast<GrowingBytes*>(stream->hidden.unknown.data1); }

Sint64 SizeOfBytes(SDL_RWops* stream) { return static_cast<Sint64>(BytesOf(stream).bytes.size()); }

Sint64 SeekInBytes(SDL_RWops* stream, Sint64 offset, int whence) {
    GrowingBytes& b = BytesOf(stream);
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(b.at)
                                                                           : static_cast<Sint64>(b.bytes.size());
    // SDL_SetError returns -1, the stream's failure value, and the position stays as it was.
    if (from + offset < 0) return SDL_SetError("seek before the start of the picture");
    b.at = static_cast<std::size_t>(from + offset);
    return static_cast<Sint64>(b.at);
}

std::size_t ReadNoBytes(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

std::size_t WriteIntoBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    GrowingBytes& b = BytesOf(stream);
    const std::size_t n = size * count;
    // Grows only when the write passes the end: with 100 bytes and at = 8, writing 4 overwrites 8
    // to 11 and the size stays 100.
    if (b.bytes.size() < b.at + n) b.bytes.resize(b.at + n);
    std::memcpy(b.bytes.data() + b.at, data, n);
    b.at += n;
    // SDL expects the number of items written, not bytes.
    return count;
}

int CloseNothing(SDL_RWops*) { return 0; }

}  // namespace

bool SavePngFile(SDL_Surface* picture, const std::string& path, std::string& why) {
    GrowingBytes png;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        why = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &png;
    stream->size = SizeOfBytes;
    stream->seek = SeekInBytes;
    stream->read = ReadNoBytes;
    stream->write = WriteIntoBytes;
    stream->close = CloseNothing;
    const bool encoded = IMG_SavePNG_RW(picture, stream, /*freedst=*/0) == 0;
    // Frees only the stream's own structure; the bytes stay in png for the write below.
    SDL_FreeRW(stream);
    if (!encoded) {
        why = std::string("cannot make the picture: ") + IMG_GetError();
        return false;
    }
    return WriteWholeFile(path, png.bytes, why);
}

}  // namespace platform::render
