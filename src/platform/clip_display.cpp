// How a clip looks, where it is, and what lies under a point.

#include "platform/clip.h"
#include "platform/stage.h"

#include <algorithm>
#include <utility>

namespace pellivant {
namespace {

/// A glow is the clip's silhouette, repeated this often around each of two rings.
constexpr int glowRays = 8;

bool isLight(const Layer* layer) {
    return layer && layer->light;
}

bool windowHides(const Layer* layer, Point point) {
    return layer && layer->window && !layer->window->contains(point);
}

} // namespace

void Clip::changed() const {
    if (shown())
        stage_.changed_ = true;
}

void Clip::moveTo(Point position) {
    if (std::exchange(position_, position) != position)
        changed();
}

void Clip::setScale(double scale) {
    scale_ = {scale, scale};
    changed();
}

void Clip::setRotation(double angle) {
    rotation_ = angle;
    changed();
}

void Clip::setAlpha(double alpha) {
    alpha_ = alpha;
    changed();
}

void Clip::setVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible)
        return;
    // The parent is asked because a clip that has just been hidden is no longer shown, so its own
    // changed() would mark nothing.
    if (parent_)
        parent_->changed();
    if (visible) // what it holds may have rested while it was hidden, with its pictures where they were
        wakeAll();
}

bool Clip::shown() const {
    return visible_ && !discarded_ && (!parent_ || parent_->shown());
}

void Clip::setGlow(std::optional<Glow> glow) {
    glow_ = glow;
    changed();
}

void Clip::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    changed();
}

void Clip::drawLine(const Line& line) {
    lines_.push_back(line);
    changed();
}

void Clip::clearLines() {
    lines_.clear();
    changed();
}

// Scale and shear come first, then rotation, then the move, so turning or scaling a clip leaves
// its origin at position_. Without rotation the product comes to the same six numbers, written out
// directly.
Matrix Clip::placement() const {
    if (rotation_ == 0) // nearly always, and every pick comes by here for every clip
        return {scale_.x, 0, shear_ * scale_.x, scale_.y, position_.x, position_.y};
    return Matrix::translation(position_) * Matrix::rotation(rotation_) *
           Matrix{scale_.x, 0, shear_ * scale_.x, scale_.y, 0, 0};
}

// The two alphas multiply: 0.5 in the motion and 0.5 on the clip give 0.25. A hidden clip gets
// alpha 0, which drawing, picking and covering all skip. The layer must stand on frame_, because
// motionAt indexes its poses without a check.
Layer::Pose Clip::poseOf(const Entry& entry) const {
    const Layer::Pose motion = entry.layer ? entry.layer->motionAt(frame_) : Layer::Pose{};
    if (!entry.clip)
        return motion;
    return {motion.matrix * entry.clip->placement(), entry.clip->visible_ ? motion.alpha * entry.clip->alpha_ : 0};
}

Matrix Clip::toStage() const {
    if (!parent_)
        return placement();
    // Where the layer does not stand on the parent's frame, motionAt would read outside its list
    // of poses, so such a clip counts as unmoved.
    const bool moved = layer_ && layer_->standsOn(parent_->frame_);
    return parent_->toStage() * (moved ? layer_->motionAt(parent_->frame_).matrix : Matrix{}) * placement();
}

/// An estimate, since only the drawing code knows the font.
Rect Clip::fieldBox() const {
    if (!data_.field)
        return {};
    const TextStyle& style = *data_.field;
    // Ten bytes of text at size 20 come to a width of 110; a middle anchor puts the left edge 55
    // before at.x, and the box runs from 16 above the baseline to 4 below.
    const double width = 0.55 * style.size * static_cast<double>(text_.size());
    const double before = style.anchor == TextStyle::Anchor::start    ? 0
                          : style.anchor == TextStyle::Anchor::middle ? width / 2
                                                                      : width;
    return {style.at.x - before, style.at.y - 0.8 * style.size, width, style.size};
}

// Visibility counts here but alpha does not, so a child faded to 0 still widens the bounds, though
// coversLocal passes over it.
Rect Clip::boundsUnder(const Matrix& matrix) const {
    Rect bounds = matrix(fieldBox());
    for (const Entry& entry : entries_) {
        if (isLight(entry.layer) || (entry.clip && !entry.clip->visible_))
            continue;
        const Matrix inner = matrix * poseOf(entry).matrix;
        Rect part = entry.clip ? entry.clip->boundsUnder(inner) : inner(entry.layer->picture->solid);
        // The window is in this clip's coordinates, so it goes through matrix and not through
        // inner.
        if (entry.layer && entry.layer->window)
            part = part.intersection(matrix(*entry.layer->window));
        if (!part.empty())
            bounds = bounds.united(part);
    }
    return bounds;
}

bool Clip::coversLocal(Point point) const {
    return fieldBox().contains(point) || std::ranges::any_of(entries_, [&](const Entry& entry) {
               const Layer::Pose pose = poseOf(entry);
               if (pose.alpha <= 0 || isLight(entry.layer) || windowHides(entry.layer, point))
                   return false;
               const Point inner = pose.matrix.inverse()(point);
               return entry.clip ? entry.clip->coversLocal(inner) : entry.layer->picture->covers(inner);
           });
}

// Samples the middle of each stage unit in the shared bounds and stops at the first point that
// both clips cover. Shared bounds of 40 by 30 cost up to 1200 tests, so the inverse matrices are
// found once, outside the loops.
bool Clip::pixelsOverlap(const Clip& other) const {
    const Rect shared = bounds().intersection(other.bounds());
    const Matrix toOwn = toStage().inverse();
    const Matrix toOther = other.toStage().inverse();
    for (int row = 0; row < shared.height; ++row) {
        for (int column = 0; column < shared.width; ++column) {
            const Point point{shared.x + column + 0.5, shared.y + row + 0.5};
            if (coversLocal(toOwn(point)) && other.coversLocal(toOther(point)))
                return true;
        }
    }
    return false;
}

Clip* Clip::pick(Point point, bool armedOnly) {
    if (input() == Input::off)
        return nullptr;
    // A clip with a pointer handler lifts the restriction for itself and for what it holds, so a
    // plain picture inside an armed button takes the tap. A descendant without a handler whose own
    // input_ is armedOnly sets it again.
    armedOnly = (armedOnly || input_ == Input::armedOnly) && !hasPointerHandler();
    // Front to back, so the foremost part wins; a child that returns null lets the search go on
    // behind it.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        const Layer::Pose pose = poseOf(*entry);
        if (pose.alpha <= 0 || isLight(entry->layer) || windowHides(entry->layer, point))
            continue;
        const Point inner = pose.matrix.inverse()(point);
        if (!entry->clip && !armedOnly && entry->layer->picture->covers(inner))
            return this;
        if (Clip* picked = entry->clip ? entry->clip->pick(inner, armedOnly) : nullptr)
            return picked;
    }
    return !armedOnly && fieldBox().contains(point) ? this : nullptr;
}

void Clip::paint(DrawList& list, const DrawItem& context) const {
    // With the default blur of 4 and strength of 2, eight copies lie 6 stage units out at 0.18 of
    // the alpha and eight lie 3.2 out at 0.6, all beneath the clip itself. Glows inside a
    // silhouette are left out, or the copies would multiply at each level.
    if (glow_ && !context.silhouette) {
        for (const double reach : {1.5, 0.8}) {
            for (int ray = 0; ray < glowRays; ++ray) {
                DrawItem copy = context;
                const Point offset = Matrix::rotation(360.0 * ray / glowRays)(Point{glow_->blur * reach, 0});
                copy.matrix = Matrix::translation(offset) * context.matrix;
                copy.alpha *= std::min(1.0, glow_->strength * (reach > 1 ? 0.09 : 0.3));
                copy.silhouette = glow_->colour;
                paintContent(list, copy);
            }
        }
    }
    paintContent(list, context);
}

void Clip::paintContent(DrawList& list, const DrawItem& context) const {
    for (const Entry& entry : entries_) {
        const Layer::Pose pose = poseOf(entry);
        DrawItem item = context;
        item.matrix = context.matrix * pose.matrix;
        item.alpha *= pose.alpha;
        if (item.alpha <= 0 || (context.silhouette && isLight(entry.layer)))
            continue;
        if (entry.layer && entry.layer->window)
            item.window = context.matrix(*entry.layer->window).intersection(context.window.value_or(stageRect));
        if (entry.clip) {
            entry.clip->paint(list, item);
            continue;
        }
        const Picture& picture = *entry.layer->picture;
        // For an upright picture this is the very area painted. One that is turned or skewed must
        // not clear the list below, since its box may fill the stage while its corners leave gaps.
        const Rect seen = item.matrix(picture.box).intersection(item.window.value_or(stageRect));
        if (picture.texture.empty() || seen.empty())
            continue;
        // What a backdrop hides need not even be loaded.
        if (picture.opaque() && item.alpha >= 1 && item.matrix.b == 0 && item.matrix.c == 0 && seen == stageRect)
            list.clear();
        item.what = &picture;
        list.push_back(std::move(item));
    }
    // Only pictures make up a silhouette; text and lines are painted once, over all entries.
    if (context.silhouette)
        return;
    if (data_.field && context.matrix(fieldBox()).overlaps(context.window.value_or(stageRect)))
        list.emplace_back(context).what = Text{&*data_.field, text_};
    for (const Line& line : lines_)
        list.emplace_back(context).what = line;
}

} // namespace pellivant
