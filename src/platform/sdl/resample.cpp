#include "platform/sdl/resample.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr std::ptrdiff_t channels = 4;
constexpr int alphaChannel = 3;

/// The source pixels, from `first` on, that make one pixel of the result.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

double catmullRom(double distance) {
    const double x = std::abs(distance);
    if (x < 1)
        return (1.5 * x - 2.5) * x * x + 1;
    return x < 2 ? ((-0.5 * x + 2.5) * x - 4) * x + 2 : 0;
}

std::vector<Taps> tapsFor(int sourceLength, int length) {
    const double step = static_cast<double>(sourceLength) / length;
    const double spread = std::max(1.0, step);
    std::vector<Taps> all(length);
    for (int index = 0; index < length; ++index) {
        const double centre = (index + 0.5) * step - 0.5;
        Taps& taps = all[index];
        taps.first = std::max(0, static_cast<int>(std::floor(centre - 2 * spread)) + 1);
        const int last = std::min(sourceLength - 1, static_cast<int>(std::ceil(centre + 2 * spread)) - 1);
        float sum = 0;
        for (int tap = taps.first; tap <= last; ++tap)
            sum += taps.weights.emplace_back(catmullRom((tap - centre) / spread));
        for (float& weight : taps.weights)
            weight /= sum;
    }
    return all;
}

void mixRows(const SDL_Surface& source, const PixelRect& region, const Taps& taps, std::vector<float>& mixed) {
    std::fill(mixed.begin(), mixed.end(), 0.0F);
    int y = region.y + taps.first;
    for (const float weight : taps.weights) {
        const Uint8* const row = rowOf(source, y++) + region.x * channels;
        for (std::size_t index = 0; index < mixed.size(); ++index)
            mixed[index] += weight * static_cast<float>(row[index]);
    }
}

/// The four channels of a pixel, worked on at once.
using Pixel = float __attribute__((vector_size(channels * sizeof(float))));

Pixel mixPixels(const std::vector<float>& row, const Taps& taps) {
    Pixel mixed = {};
    const float* next = &row[taps.first * channels];
    for (const float weight : taps.weights) {
        Pixel pixel;
        std::memcpy(&pixel, next, sizeof pixel);
        mixed += weight * pixel;
        next += channels;
    }
    return mixed;
}

void storePlain(Pixel pixel, Uint8* target) {
    const float alpha = pixel[alphaChannel];
    if (alpha < 0.5F)
        return;
    if (alpha < 254.5F) {
        pixel *= 255 / alpha;
        pixel[alphaChannel] = alpha;
    }
    constexpr Pixel none = {};
    constexpr Pixel full = none + 255;
    pixel = pixel < none ? none : pixel;
    pixel = (pixel > full ? full : pixel) + 0.5F;
    for (int channel = 0; channel < channels; ++channel)
        target[channel] = static_cast<Uint8>(pixel[channel]);
}

} // namespace

void premultiply(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        Uint8* const row = rowOf(surface, y);
        for (Uint8* pixel = row; pixel != row + surface.w * channels; pixel += channels)
            if (pixel[alphaChannel] != 255)
                for (int channel = 0; channel < alphaChannel; ++channel)
                    pixel[channel] = (pixel[channel] * pixel[alphaChannel] + 127) / 255;
    }
}

Surface resample(const SDL_Surface& source, const PixelRect& region, PixelSize size, bool mirrored) {
    Surface result = newSurface(size.width, size.height);
    const std::vector<Taps> across = tapsFor(region.width, size.width);
    const std::vector<Taps> down = tapsFor(region.height, size.height);
    std::vector<float> row(region.width * channels);
    bool opaque = true;
    for (int y = 0; y < size.height; ++y) {
        mixRows(source, region, down[y], row);
        Uint8* target = rowOf(*result, y);
        for (int x = 0; x < size.width; ++x, target += channels) {
            storePlain(mixPixels(row, across[mirrored ? size.width - 1 - x : x]), target);
            opaque = opaque && target[alphaChannel] == 255;
        }
    }
    SDL_SetSurfaceBlendMode(result.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return result;
}
