#include "bake/raster.h"

#include "bake/bitmap.h"
#include "bake/element.h"
#include "bake/sources.h"

#include <librsvg/rsvg.h>
#include <unistd.h>

#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace pellivant::bake {
namespace {

/// Raise it when the same drawing should come out differently, to leave what is cached behind.
constexpr int bakerVersion = 5;
constexpr int largestSide = 4096;
/// JPEG qualities. A soft picture is kept at half the size, where a flaw would be twice as large.
constexpr int quality = 78;
constexpr int softQuality = 86;
/// Up to this many pixels a sprite is one PNG, so that lettering stays crisp. A larger one would be slow to load, and
/// becomes a JPEG with its alpha beside it.
constexpr int largestLossless = 80 * 80;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A parsed drawing. Whatever has a filter, a mask or group opacity is cut off at the edge of its page.
class Document {
public:
    explicit Document(const Drawing& drawing, const Rect& page = stageRect)
        : viewport_{page.x, page.y, page.width, page.height}, place_(drawing.place) {
        const std::string viewBox =
            toText(page.x) + " " + toText(page.y) + " " + toText(page.width) + " " + toText(page.height);
        const std::string xml = R"(<svg xmlns="http://www.w3.org/2000/svg" overflow="visible" viewBox=")" + viewBox +
                                R"("><defs>)" + drawing.definitions + R"(</defs><g id="body">)" + drawing.body +
                                "</g></svg>";
        GError* error = nullptr;
        handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error));
        check(error);
    }

    Rect ink() const {
        RsvgRectangle ink{};
        RsvgRectangle logical{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle_.get(), "#body", &viewport_, &ink, &logical, &error);
        check(error);
        return {ink.x, ink.y, ink.width, ink.height};
    }

    Surface render(const PixelBox& box, double pixelsPerUnit) const {
        if (box.width > largestSide || box.height > largestSide)
            throw Mistake(place_, "this picture is too large: give it a window or less detail");
        Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
        cairo_translate(cairo.get(), -box.x, -box.y);
        cairo_scale(cairo.get(), pixelsPerUnit, pixelsPerUnit);
        GError* error = nullptr;
        rsvg_handle_render_document(handle_.get(), cairo.get(), &viewport_, &error);
        check(error);
        cairo_surface_flush(surface.get());
        return surface;
    }

private:
    void check(GError* error) const {
        const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
        if (error)
            throw Mistake(place_, error->message);
    }

    RsvgRectangle viewport_;
    std::string place_;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

PixelBox pixelsOf(const Rect& area, double pixelsPerUnit) {
    constexpr double slack = 1e-4;
    const int left = static_cast<int>(std::floor(area.x * pixelsPerUnit + slack));
    const int top = static_cast<int>(std::floor(area.y * pixelsPerUnit + slack));
    return {left, top, static_cast<int>(std::ceil(area.right() * pixelsPerUnit - slack)) - left,
            static_cast<int>(std::ceil(area.bottom() * pixelsPerUnit - slack)) - top};
}

/// A blur fades out towards the edge of what is rendered. A picture that fills the stage but for that is meant to fill
/// it.
bool isBackdrop(const Drawing& drawing, const Bitmap& bitmap, const PixelBox& box) {
    const PixelBox stage = pixelsOf(stageRect, drawing.pixelsPerUnit);
    const int fade = static_cast<int>(48 * drawing.pixelsPerUnit);
    return drawing.window == stageRect && box.width == stage.width && box.height == stage.height &&
           bitmap.cropped({fade, fade, box.width - 2 * fade, box.height - 2 * fade}).opaque();
}

nlohmann::json render(const Drawing& drawing, const fs::path& stem) {
    const double scale = drawing.pixelsPerUnit;
    const Rect ink = Document(drawing).ink();
    // The ink leaves out what filters add, so shadows and glows get room, and the empty rim is trimmed afterwards.
    Rect area = ink.grown(std::min(40 + std::max(ink.width, ink.height) / 4, 240 / std::max(scale, 2.0)));
    if (drawing.window)
        area = area.intersection(*drawing.window);
    const PixelBox box = pixelsOf(area, scale);
    if (ink.empty() || box.width <= 0 || box.height <= 0)
        return nullptr;

    // A clip drawn about its origin reaches beyond the stage's rectangle, so the page is the picture's own.
    const Rect page{box.x / scale, box.y / scale, box.width / scale, box.height / scale};
    const Surface surface = Document(drawing, page).render(box, scale);
    const Bitmap whole = Bitmap::fromPremultiplied(cairo_image_surface_get_data(surface.get()), box.width, box.height);
    const PixelBox shown = whole.extent(1);
    if (shown.width == 0)
        return nullptr;
    const Bitmap cut = whole.cropped(shown);
    // A clear rim lets filtering fade the edges of a sprite; a picture that is wholly opaque needs none.
    const int rim = cut.opaque() || isBackdrop(drawing, cut, shown) ? 0 : 1;
    const PixelBox kept{shown.x - rim, shown.y - rim, shown.width + 2 * rim, shown.height + 2 * rim};
    const Bitmap bitmap = rim == 0 ? cut : whole.cropped(kept);

    const auto inUnits = [&](const PixelBox& part) {
        return nlohmann::json{(box.x + part.x) / scale, (box.y + part.y) / scale, part.width / scale,
                              part.height / scale};
    };
    nlohmann::json picture{{"box", inUnits(kept)}, {"solid", inUnits(whole.extent(Bitmap::solidAlpha))}};
    const auto add = [&](const char* role, const char* extension, const std::string& bytes) {
        const fs::path file = stem.string() + extension;
        writeWhole(file, bytes);
        picture[role] = file.filename();
    };
    if (rim != 0)
        add("shape", ".shape", bitmap.toShape());
    if (drawing.hitArea)
        return picture;
    if (rim == 0) {
        const bool halves = kept.width * kept.height > largestLossless && bitmap.soft();
        add("texture", ".jpg", halves ? bitmap.halved().toJpeg(softQuality) : bitmap.toJpeg(quality));
    } else if (kept.width * kept.height <= largestLossless) {
        add("texture", ".png", bitmap.withColourBledOut().toPng());
    } else {
        add("texture", ".jpg", bitmap.withColourBledOut().toJpeg(quality));
        add("alpha", ".png", bitmap.alphaToPng());
    }
    return picture;
}

} // namespace

std::string Drawing::fingerprint() const {
    std::string recipe = std::to_string(bakerVersion) + (hitArea ? " area " : " ") + toText(pixelsPerUnit);
    if (window)
        for (const double value : {window->x, window->y, window->width, window->height})
            recipe += " " + toText(value);
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, (recipe + definitions + body).c_str(), -1), g_free);
    return {digest.get(), 16};
}

nlohmann::json bakePicture(const Drawing& drawing, const fs::path& cache) {
    const fs::path stem = cache / drawing.fingerprint();
    const fs::path description = stem.string() + ".json";
    if (!fs::exists(description))
        writeWhole(description, render(drawing, stem).dump());
    return nlohmann::json::parse(mustRead(description));
}

void writePreview(const Drawing& drawing, const fs::path& file) {
    const double scale = drawing.pixelsPerUnit;
    const Surface surface = Document(drawing).render(pixelsOf(drawing.window.value_or(stageRect), scale), scale);
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Mistake(file.string(), "cannot be written");
}

void writeWhole(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + "." + std::to_string(getpid());
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush))
        throw Mistake(file.string(), "cannot be written");
    fs::rename(draft, file);
}

} // namespace pellivant::bake
