// Writes the program's click sound: a RIFF WAVE of 1079 mono 16-bit samples at 22050 Hz
// (2202 bytes in all). Usage: make_click_sound OUTPUT.wav
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Appends v as four little-endian bytes, as the RIFF header needs: 0x12345678 is written as 78 56
// 34 12.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_click_sound OUTPUT.wav\n");
        return 2;
    }
    constexpr int kRate = 22050;
    constexpr int kSamples = 1079;
    constexpr double kPi = 3.14159265358979323846;

    // A soft wooden click: a fast attack, two damped tones and a touch of seeded noise.
    std::vector<std::int16_t> samples(kSamples);
    std::uint32_t noise = 12345;
    for (int n = 0; n < kSamples; ++n) {
        const double t = static_cast<double>(n) / kRate;
        // Rises linearly over the first 22 samples, about 1 ms at 22050 Hz, so the click does not
        // start with a step.
        const double attack = std::min(1.0, n / 22.0);
        const double body = std::exp(-t * 140.0) * std::sin(2 * kPi * 1850.0 * t) +
                            0.55 * std::exp(-t * 90.0) * std::sin(2 * kPi * 720.0 * t);
        // A linear congruential step from a fixed seed, so every run writes the same bytes. The
        // top 24 bits are then scaled to a value in [-0.5, 0.5).
        noise = noise * 1664525u + 1013904223u;
        const double hiss =
            (static_cast<double>(noise >> 8) / 16777216.0 - 0.5) * std::exp(-t * 600.0);
        // Falls linearly to zero over the last 60 samples, so the last sample, n = 1078, gets a
        // factor of 0.
        const double fadeOut = std::min(1.0, (kSamples - 1 - n) / 60.0);
        const double v = attack * fadeOut * (0.62 * body + 0.35 * hiss);
        // Clamping v to ±1 keeps the peak of ±22000 inside the int16 range.
        samples[n] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 22000.0));
    }

    std::string wav = "RIFF";
    const std::uint32_t dataBytes = kSamples * 2;
    // The RIFF size counts everything after this field: 36 header bytes plus 2158 data bytes gives
    // 2194, which makes a 2202-byte file.
    put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, kRate);
    put32(wav, kRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, dataBytes);
    for (std::int16_t s : samples)
        put16(wav, static_cast<std::uint16_t>(s));

    std::ofstream out(argv[1], std::ios::binary);
    out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    return out ? 0 : 1;
}
