#include "sdl/soft_canvas.h"

#include "sdl/images.h"

#include <numeric>
#include <span>

namespace pellivant {
namespace {

constexpr Pixel solid = 0xFF000000;

/// `share` of `b`, from 0 to 256. Two channels go through each multiplication.
Pixel mix(Pixel a, Pixel b, Pixel share) {
    constexpr Pixel lanes = 0x00FF00FF;
    constexpr Pixel half = 0x00800080;
    const Pixel rest = 256 - share;
    const Pixel even = ((a & lanes) * rest + (b & lanes) * share + half) >> 8U;
    const Pixel odd = (a >> 8U & lanes) * rest + (b >> 8U & lanes) * share + half;
    return (even & lanes) | (odd & ~lanes);
}

Pixel tinted(Pixel pixel, Colour tint) {
    const auto channel = [&](unsigned shift) {
        return (pixel >> shift & 255U) * (tint >> shift & 255U) / 255 << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

/// A coordinate in a texture, in 1/65536 of a pixel.
using Fixed = std::int64_t;

Fixed toFixed(double pixels) {
    return std::llround(pixels * 65536);
}

/// Reads an image between its pixels.
class Sampler {
public:
    explicit Sampler(const SDL_Surface& image)
        : pixels_(rowOf(image, 0)), stride_(image.pitch / 4), lastU_(toFixed(image.w - 1)),
          lastV_(toFixed(image.h - 1)) {}

    /// (0, 0) is the middle of the first pixel.
    Pixel at(Fixed u, Fixed v) const {
        u = std::clamp<Fixed>(u, 0, lastU_);
        v = std::clamp<Fixed>(v, 0, lastV_);
        const Pixel across = u >> 8 & 255;
        const Pixel down = v >> 8 & 255;
        const Pixel* upper = pixels_ + (v >> 16) * stride_ + (u >> 16);
        if (across == 0 && down == 0)
            return *upper;
        const Pixel* lower = down == 0 ? upper : upper + stride_;
        const int right = across == 0 ? 0 : 1;
        if (((upper[0] | upper[right] | lower[0] | lower[right]) & solid) == 0)
            return 0;
        return mix(mix(upper[0], upper[right], across), mix(lower[0], lower[right], across), down);
    }

private:
    const Pixel* pixels_;
    Fixed stride_;
    Fixed lastU_;
    Fixed lastV_;
};

/// A run of columns in one row of the canvas.
struct Run {
    double from;
    double to;

    /// Keeps the columns x for which `start + x * step` lies between 0 and `size`.
    void keepWithin(double start, double step, double size) {
        if (std::abs(step) < 1e-9) {
            to = start >= 0 && start < size ? to : from;
            return;
        }
        const double enters = -start / step;
        const double leaves = (size - start) / step;
        from = std::max(from, std::ceil(std::min(enters, leaves)));
        to = std::min(to, std::ceil(std::max(enters, leaves)));
    }
};

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

int areaOf(const SDL_Rect& rect) {
    return rect.w * rect.h;
}

/// What joining two rectangles would paint that neither of them needs.
int waste(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect shared{};
    const int overlap = SDL_IntersectRect(&a, &b, &shared) == SDL_TRUE ? areaOf(shared) : 0;
    return areaOf(joined(a, b)) - areaOf(a) - areaOf(b) + overlap;
}

/// Joins rectangles that overlap or lie so close that one costs less than two, and then the closest until there are
/// few. Each is painted on its own, so none may overlap another.
std::vector<SDL_Rect> disjoint(std::vector<SDL_Rect> areas) {
    constexpr std::size_t most = 12;
    constexpr int slack = 2048; // pixels, about what a rectangle of its own costs beyond its area
    std::erase_if(areas, [](const SDL_Rect& area) { return SDL_RectEmpty(&area); });
    if (areas.size() > 4 * most) // a new screen
        areas = {std::accumulate(areas.begin() + 1, areas.end(), areas.front(), joined)};
    while (areas.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        bool overlaps = false;
        for (std::size_t a = 0; a < areas.size() && !overlaps; ++a) {
            for (std::size_t b = a + 1; b < areas.size() && !overlaps; ++b) {
                overlaps = SDL_HasIntersection(&areas[a], &areas[b]) == SDL_TRUE;
                if (overlaps || waste(areas[a], areas[b]) < waste(areas[first], areas[second]))
                    std::tie(first, second) = std::pair(a, b);
            }
        }
        if (!overlaps && areas.size() <= most && waste(areas[first], areas[second]) > slack)
            break;
        areas[first] = joined(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
    return areas;
}

} // namespace

void SoftCanvas::resize(int width, int height) {
    if (image_ && image_->w == width && image_->h == height)
        return;
    image_ = blankImage(width, height);
    SDL_SetSurfaceBlendMode(image_.get(), SDL_BLENDMODE_NONE);
    SDL_FillRect(image_.get(), nullptr, solid);
    shown_.clear();
}

SDL_Rect SoftCanvas::begin() {
    strokes_.clear();
    return {0, 0, image_->w, image_->h};
}

Texture SoftCanvas::adopt(Surface image) {
    Texture texture{.width = image->w, .height = image->h, .serial = ++lastSerial_};
    texture.pixels = std::move(image);
    return texture;
}

void SoftCanvas::draw(const Texture& texture, const Stamp& stamp) {
    const SDL_Rect& clip = stamp.clip;
    const Rect box = stamp.matrix(Rect{0, 0, 1.0 * texture.width, 1.0 * texture.height})
                         .grown(2) // for the rounding below
                         .intersection({1.0 * clip.x, 1.0 * clip.y, 1.0 * clip.w, 1.0 * clip.h});
    if (box.empty())
        return;
    strokes_.push_back({&texture, texture.serial, stamp});
    strokes_.back().stamp.clip = {static_cast<int>(box.x), static_cast<int>(box.y),
                                  static_cast<int>(box.right()) - static_cast<int>(box.x),
                                  static_cast<int>(box.bottom()) - static_cast<int>(box.y)};
}

void SoftCanvas::end() {
    changed_ = damage();
    for (const SDL_Rect& area : changed_) {
        SDL_FillRect(image_.get(), &area, solid);
        for (const Stroke& stroke : strokes_)
            if (Stamp part = stroke.stamp; SDL_IntersectRect(&stroke.stamp.clip, &area, &part.clip))
                rasterise(*stroke.texture, part);
    }
    shown_ = strokes_;
}

bool SoftCanvas::Stroke::operator==(const Stroke& other) const {
    return serial == other.serial && stamp.matrix == other.stamp.matrix && stamp.alpha == other.stamp.alpha &&
           stamp.tint == other.stamp.tint && SDL_RectEquals(&stamp.clip, &other.stamp.clip);
}

/// Around the strokes that are not common to both pictures in the same order. A pixel that none of them touches has
/// the same strokes over it, back to front, as before.
std::vector<SDL_Rect> SoftCanvas::damage() const {
    std::vector<SDL_Rect> areas;
    const auto add = [&](const Stroke& stroke) { areas.push_back(stroke.stamp.clip); };
    const std::span now(strokes_);
    const std::span before(shown_);
    // Both pictures nearly always go on alike after a change, so the nearest strokes that match again are taken.
    const auto nextMatch = [&](std::size_t i, std::size_t j) {
        for (std::size_t passed = 1; passed < now.size() - i + before.size() - j; ++passed)
            for (std::size_t inNow = 0; inNow <= passed; ++inNow)
                if (i + inNow < now.size() && j + passed - inNow < before.size() &&
                    now[i + inNow] == before[j + passed - inNow])
                    return std::pair(inNow, passed - inNow);
        return std::pair(now.size() - i, before.size() - j);
    };
    for (std::size_t i = 0, j = 0; i < now.size() || j < before.size();) {
        if (i < now.size() && j < before.size() && now[i] == before[j]) {
            ++i;
            ++j;
            continue;
        }
        const auto [newOnes, oldOnes] = nextMatch(i, j);
        std::for_each(now.begin() + i, now.begin() + i + newOnes, add);
        std::for_each(before.begin() + j, before.begin() + j + oldOnes, add);
        i += newOnes;
        j += oldOnes;
    }
    return disjoint(std::move(areas));
}

void SoftCanvas::rasterise(const Texture& texture, const Stamp& stamp) {
    const Sampler sampler(*texture.pixels);
    const Matrix back = stamp.matrix.inverse();
    const Fixed stepU = toFixed(back.a);
    const Fixed stepV = toFixed(back.b);
    const auto alpha = static_cast<Pixel>(std::lround(256 * std::clamp(stamp.alpha, 0.0, 1.0)));
    const Colour tint = stamp.tint;
    const bool plain = tint == 0xFFFFFF;
    const bool copies = plain && alpha == 256 && isOpaque(*texture.pixels) && stepU == toFixed(1) && stepV == 0;

    for (int y = stamp.clip.y; y < stamp.clip.y + stamp.clip.h; ++y) {
        const Point start = back(Point{0.5, y + 0.5});
        Run run{1.0 * stamp.clip.x, 1.0 * stamp.clip.x + stamp.clip.w};
        run.keepWithin(start.x, back.a, texture.width);
        run.keepWithin(start.y, back.b, texture.height);
        if (!(run.from < run.to))
            continue;
        Fixed u = toFixed(start.x + run.from * back.a - 0.5);
        Fixed v = toFixed(start.y + run.from * back.b - 0.5);
        Pixel* target = rowOf(*image_, y) + static_cast<int>(run.from);
        Pixel* const end = target + static_cast<int>(run.to - run.from);
        if (copies && ((u | v) & 0xFFFF) == 0) {
            std::copy_n(rowOf(*texture.pixels, static_cast<int>(v >> 16)) + (u >> 16), end - target, target);
            continue;
        }
        for (; target != end; ++target, u += stepU, v += stepV) {
            const Pixel source = sampler.at(u, v);
            const Pixel share = ((source >> 24U) + (source >> 31U)) * alpha >> 8U; // so that 255 counts as 256
            if (share == 0)
                continue;
            const Pixel colour = plain ? source : tinted(source, tint);
            *target = solid | (share == 256 ? colour : mix(*target, colour, share));
        }
    }
}

} // namespace pellivant
