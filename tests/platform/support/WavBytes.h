#pragma once
// Builds WAVE files byte by byte, so tests can write sound ones and broken ones alike.
#include <cstdint>
#include <string>

struct WavBytes {
    std::string bytes;

    WavBytes& Text(const char* four) { bytes.append(four, 4); return *this; }
    WavBytes& U16(std::uint16_t v) { bytes += char(v & 0xFF); bytes += char(v >> 8); return *this; }
    WavBytes& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes += char((v >> (8 * i)) & 0xFF);
        return *this;
    }
    WavBytes& Zeros(std::size_t n) { bytes.append(n, '\0'); return *this; }

    // RIFF/WAVE header whose size field counts what follows it.
    static WavBytes Header() { return WavBytes().Text("RIFF").U32(0).Text("WAVE"); }
    WavBytes& Fmt(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::uint16_t tag = 1) {
        std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
        return Text("fmt ").U32(16).U16(tag).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits);
    }
    // A data chunk saying `declared` bytes and holding `present` of them (silence).
    WavBytes& Data(std::uint32_t declared, std::uint32_t present) {
        return Text("data").U32(declared).Zeros(present);
    }
    std::string Done() {
        std::string out = bytes;
        std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
        for (int i = 0; i < 4; ++i) out[4 + i] = char((riff >> (8 * i)) & 0xFF);
        return out;
    }

    // Half a second of 16-bit mono at 8000 Hz.
    static std::string HalfSecond() { return Header().Fmt(1, 8000, 16).Data(8000, 8000).Done(); }
};
