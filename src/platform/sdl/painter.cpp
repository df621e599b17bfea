/*
 * Turns a draw list into stamps on a canvas, in the list's order. The textures of its pictures are
 * loaded together first, while those of texts and lines are made when they are drawn; all come
 * from one cache, by key. Each `draw` extends the matrix that it is given until it starts from the
 * pixels of its texture. What is looked ahead for goes by the same keys as plain pictures, so a
 * later `paint` finds it.
 */
#include "sdl/painter.h"

#include "platform/letterbox.h"
#include "sdl/images.h"

namespace pellivant {
namespace {

// Both closures refer to the picture, so the recipe must be used up while the picture lives. The
// prefix keeps a silhouette apart from the plain texture of the same picture.
Recipe recipeFor(PixelPool& pool, const Picture& picture, bool silhouette) {
    const std::string key = picture.textureKey();
    const auto bytes = [&picture] { return imageBytes(picture.texture); };
    if (silhouette)
        return {"silhouette " + key,
                [&pool, &picture] { return whitened(loadImage(pool, picture.texture, picture.alphaFile)); }, bytes};
    return {key, [&pool, &picture] { return loadImage(pool, picture.texture, picture.alphaFile); }, bytes};
}

/// The same as a picture's plain recipe, for one that may still wait on the other thread after the art of its screen
/// has been let go: it holds its own file names.
Recipe lastingRecipeFor(PixelPool& pool, const Picture& picture) {
    // The pool is still held by reference, and so must outlive the other thread's work.
    return {picture.textureKey(),
            [&pool, texture = picture.texture, alpha = picture.alphaFile] { return loadImage(pool, texture, alpha); },
            [texture = picture.texture] { return imageBytes(texture); }};
}

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

// Rounds the edges rather than the size, so that areas that share an edge still do so in pixels.
// From 10.4, 10.2 wide, the edges 10.4 and 20.6 become 10 and 21, which makes 11 pixels, not 10.
SDL_Rect wholePixels(const Rect& area) {
    const int left = nearest(area.x);
    const int top = nearest(area.y);
    return {left, top, nearest(area.right()) - left, nearest(area.bottom()) - top};
}

} // namespace

void Painter::paint(const DrawList& list) {
    std::vector<Recipe> pictures;
    for (const DrawItem& item : list)
        if (const auto* picture = std::get_if<const Picture*>(&item.what))
            pictures.push_back(recipeFor(pixels_, **picture, item.silhouette.has_value()));
    textures_.beginFrame();
    textures_.load(pictures);

    const SDL_Rect area = canvas_.begin();
    const Matrix view = Letterbox(area.w, area.h).fromStage();
    for (const DrawItem& item : list) {
        const Stamp stamp{.matrix = view * item.matrix,
                          .clip = wholePixels(view(item.window.value_or(stageRect).intersection(stageRect))),
                          .alpha = std::min(item.alpha, 1.0)};
        // A matrix that flattens its item has no inverse to draw with, and the scale that `draw`
        // divides by for a line could be zero.
        if (!SDL_RectEmpty(&stamp.clip) && std::abs(stamp.matrix.determinant()) > 1e-9)
            std::visit([&](const auto& what) { draw(what, item, stamp); }, item.what);
    }
    canvas_.end();
}

void Painter::lookAhead(const std::vector<const Picture*>& pictures) {
    // By their keys, since those given before may have been let go since, and their memory given to others.
    if (std::ranges::equal(pictures, ahead_, {}, &Picture::textureKey)) // as after most frames
        return;
    ahead_.clear();
    std::vector<Recipe> recipes;
    recipes.reserve(pictures.size());
    for (const Picture* picture : pictures) {
        recipes.push_back(lastingRecipeFor(pixels_, *picture));
        ahead_.push_back(recipes.back().key);
    }
    textures_.lookAhead(recipes);
}

void Painter::draw(const Picture* picture, const DrawItem& item, Stamp stamp) {
    const Texture& texture = textures_.get(recipeFor(pixels_, *picture, item.silhouette.has_value()));
    const Rect& box = picture->box;
    // Stretches the texture over the box, whatever its resolution: with 200 pixels for a box 100
    // wide at x = 30, column 50 lands at 30 + 50 * 0.5 = 55.
    stamp.matrix = stamp.matrix * Matrix{box.width / texture.width, 0, 0, box.height / texture.height, box.x, box.y};
    stamp.tint = item.silhouette.value_or(stamp.tint);
    canvas_.draw(texture, stamp);
}

void Painter::draw(const Text& text, const DrawItem& /*item*/, Stamp stamp) {
    if (text.words.empty())
        return;
    const TextStyle& style = *text.style;
    // Twice as fine as the canvas, like the baked art, so that it stays crisp between pixels.
    const int pixels = std::clamp(nearest(2 * style.size * stamp.matrix.largestScale()), 4, 256);
    const Fonts::Face face = fonts_.face(style.font, pixels);
    // The colour is left out of the key, since it is only a tint: the same words in two colours
    // share a texture.
    const Texture& texture = textures_.get({"text " + style.font + " " + std::to_string(pixels) + " " + text.words,
                                            [&] { return face.render(text.words); }});
    const double before = style.anchor == TextStyle::Anchor::start    ? 0
                          : style.anchor == TextStyle::Anchor::middle ? texture.width / 2.0
                                                                      : texture.width;
    // Undoes the finer rendering, from the clamped size, so the words keep their size on the stage
    // even at the bounds: size 200 at scale 1 would want 400 pixels, gets 256, and is scaled by
    // 200 / 256.
    const double unit = style.size / pixels;
    // Applied from the right: the anchor and the ascent are shifts in texture pixels, so they must
    // come before the scaling.
    stamp.matrix = stamp.matrix * Matrix::translation(style.at) * Matrix::scaling(unit, unit) *
                   Matrix::translation({-before, -1.0 * face.ascent()});
    stamp.tint = style.colour;
    canvas_.draw(texture, stamp);
}

void Painter::draw(const Line& line, const DrawItem& /*item*/, Stamp stamp) {
    const double scale = stamp.matrix.largestScale();
    const Point along = line.to - line.from;
    const double length = std::hypot(along.x, along.y) * scale;
    const double width = line.width * scale;
    // Neither colour nor direction is in the key, so lines of one length and width share an image
    // at any angle.
    const Texture& texture = textures_.get({"line " + std::to_string(nearest(length)) + " " + std::to_string(width),
                                            [&] { return lineImage(nearest(length), width); }});
    // The image is centred on the origin, freed of the scale that its pixels already include,
    // turned, and moved to the line's middle. From (0, 0) to (30, 40) at scale 2, it is made for a
    // length of 100 and centred on (15, 20).
    stamp.matrix = stamp.matrix * Matrix::translation(line.from + along * 0.5) *
                   Matrix::rotation(degrees(std::atan2(along.y, along.x))) * Matrix::scaling(1 / scale, 1 / scale) *
                   Matrix::translation({-texture.width / 2.0, -texture.height / 2.0});
    stamp.tint = line.colour;
    canvas_.draw(texture, stamp);
}

} // namespace pellivant
