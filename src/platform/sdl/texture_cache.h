#pragma once

#include "sdl/canvas.h"
#include "sdl/look_ahead.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace pellivant {

/// The textures of one canvas. Those that have gone unused for longest make room for new ones, and what the next
/// screens need is made ahead on a thread of its own.
class TextureCache {
public:
    /// For what was seen last, beyond the screen on show, which stays whatever its size.
    static constexpr std::size_t defaultBudget = std::size_t{24} << 20U;
    /// For what may come next: the rooms beside a room and every close-up in it, in most rooms.
    static constexpr std::size_t defaultLookAhead = std::size_t{72} << 20U;

    explicit TextureCache(Canvas& canvas, std::size_t budget = defaultBudget, std::size_t lookAhead = defaultLookAhead)
        : canvas_(canvas), budget_(budget), lookAheadRoom_(lookAhead) {}

    /// What is asked for from now on stays until the next call, even beyond the budget.
    void beginFrame() { ++frame_; }
    /// Makes those that are missing, side by side, unless they have been made ahead; their recipes must be safe on
    /// any thread.
    void load(const std::vector<Recipe>& recipes);
    const Texture& get(const Recipe& recipe);
    /// What may be needed next, likeliest first, in place of what was asked for before. Those at hand stay, and the
    /// others are made ahead, as many as there is room for. The recipes must know their size.
    void lookAhead(const std::vector<Recipe>& recipes);
    /// Waits until all that fits has been made ahead. For measuring.
    void settle() { lookAhead_.settle(); }
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed;
    };

    const Texture* use(const std::string& key);
    /// Drops the textures that have gone unused for longest until this many more bytes fit in the budget, if they can.
    void makeRoom(std::size_t needed);
    const Texture& keep(const std::string& key, Surface image);
    /// Without making room first.
    const Texture& adopt(const std::string& key, Surface image);

    Canvas& canvas_;
    std::size_t budget_;
    std::size_t lookAheadRoom_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::map<std::string, Entry> entries_;
    std::set<std::string, std::less<>> upcoming_; ///< at hand and wanted ahead, so not dropped for others
    LookAhead lookAhead_;                         ///< last, since its thread may still be making an image
};

} // namespace pellivant
