// Synthesises the program's own bells and writes them as WAV files (16-bit PCM,
// 44.1 kHz, mono): <output folder>/<name>.wav for each bell of
// platform/sound/OwnBells.cpp.
//
// Each bell is a sum of sine partials at inharmonic ratios of its pitch, every
// partial with its own loudness and exponential decay, as a struck bell, gong or
// block rings. A short attack avoids the click of a sudden start and a fade at the
// end the click of a sudden stop; the result is scaled to a peak of -3 dBFS.
// The wood block is struck twice, the second time softer.
// The output is the same on every run.
//
// Usage: velmora_bell_sounds <output folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Partial {
    double ratio;      // of the bell's pitch
    double amplitude;  // relative
    double decay;      // seconds for the partial to fall to 1/e
};

struct Bell {
    const char* name;
    double pitch;    // Hz
    double seconds;  // length of the file
    double attack;   // seconds of the rise at the start of each strike
    std::vector<Partial> partials;
    std::vector<double> strikes{0.0};  // seconds at which it is struck, the later ones softer
};

// Ratios after the partials of church bells (hum, prime, minor third, fifth,
// nominal and above), of a gong (closely spaced pairs that beat) and of a wooden
// block (few partials that die at once).
const std::vector<Bell>& Bells() {
    static const std::vector<Bell> bells{
        {"bright-bell", 880.0, 2.0, 0.002,
         {{0.5, 0.35, 0.90}, {1.0, 1.00, 0.70}, {1.19, 0.45, 0.50}, {1.5, 0.30, 0.40},
          {2.0, 0.55, 0.35}, {2.74, 0.20, 0.20}, {3.0, 0.15, 0.15}, {4.07, 0.08, 0.10}}},
        {"soft-bell", 523.25, 2.5, 0.015,
         {{0.5, 0.30, 1.20}, {1.0, 1.00, 1.00}, {1.2, 0.25, 0.70}, {2.0, 0.20, 0.50}, {2.76, 0.06, 0.25}}},
        {"low-gong", 196.0, 3.0, 0.010,
         {{1.0, 1.00, 1.40}, {1.006, 0.60, 1.30}, {1.42, 0.45, 0.90}, {2.03, 0.40, 0.70},
          {2.045, 0.25, 0.65}, {2.61, 0.20, 0.45}, {3.31, 0.12, 0.30}, {4.1, 0.06, 0.20}}},
        {"wood-block", 800.0, 1.0, 0.001,
         {{1.0, 1.00, 0.080}, {2.57, 0.35, 0.035}, {4.6, 0.15, 0.015}, {0.62, 0.20, 0.050}},
         {0.0, 0.28}},
    };
    return bells;
}

std::vector<double> Synthesise(const Bell& bell) {
    const auto count = static_cast<std::size_t>(bell.seconds * kRate);
    const double fade = 0.05;  // seconds of fade-out at the end
    std::vector<double> samples(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double now = static_cast<double>(i) / kRate;
        double value = 0.0;
        double loudness = 1.0;
        for (const double strike : bell.strikes) {
            const double t = now - strike;
            if (t >= 0.0) {
                const double rise = std::min(1.0, t / bell.attack);
                for (const Partial& partial : bell.partials) {
                    value += loudness * rise * partial.amplitude * std::exp(-t / partial.decay) *
                             std::sin(2.0 * std::numbers::pi * bell.pitch * partial.ratio * t);
                }
            }
            loudness *= 0.7;
        }
        const double fall = std::min(1.0, (bell.seconds - now) / fade);
        samples[i] = value * fall;
    }
    double peak = 0.0;
    for (const double sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    const double scale = peak > 0.0 ? std::pow(10.0, -3.0 / 20.0) / peak : 0.0;
    for (double& sample : samples) {
        sample *= scale;
    }
    return samples;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>(value >> (8 * i) & 0xFFU));
    }
}

bool WriteWav(const std::filesystem::path& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);          // size of the format chunk
    PutLittleEndian(out, 1, 2);           // PCM
    PutLittleEndian(out, 1, 2);           // mono
    PutLittleEndian(out, kRate, 4);
    PutLittleEndian(out, kRate * 2, 4);   // bytes per second
    PutLittleEndian(out, 2, 2);           // bytes per frame
    PutLittleEndian(out, 16, 2);          // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (const double sample : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const Bell& bell : Bells()) {
        const std::filesystem::path file = folder / (std::string(bell.name) + ".wav");
        if (!WriteWav(file, Synthesise(bell))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
            return 1;
        }
    }
    return 0;
}
