#pragma once

#include "sdl/canvas.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pellivant {

/// How to make an image, and a key that is equal for equal images.
struct Recipe {
    std::string key;
    std::function<Surface()> make;
};

/// The textures of one canvas. Those that have gone unused for longest make room for new ones.
class TextureCache {
public:
    /// Three or four full screens with their sprites.
    static constexpr std::size_t defaultBudget = std::size_t{40} << 20U;

    explicit TextureCache(Canvas& canvas, std::size_t budget = defaultBudget) : canvas_(canvas), budget_(budget) {}

    /// What is asked for from now on stays until the next call, even beyond the budget.
    void beginFrame() { ++frame_; }
    /// Makes those that are missing, side by side; their recipes must be safe on any thread.
    void load(const std::vector<Recipe>& recipes);
    const Texture& get(const Recipe& recipe);
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed;
    };

    const Texture* use(const std::string& key);
    const Texture& keep(const std::string& key, Surface image);

    Canvas& canvas_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::map<std::string, Entry> entries_;
};

} // namespace pellivant
