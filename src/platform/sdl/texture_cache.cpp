#include "sdl/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <future>

namespace pellivant {
namespace {

/// A screen is one large picture and some sprites: more threads would only hold more memory.
constexpr std::size_t mostThreads = 4;

std::size_t bytesOf(int width, int height) {
    return std::size_t{4} * width * height;
}

std::vector<Surface> makeAll(const std::vector<const Recipe*>& recipes) {
    std::vector<Surface> images(recipes.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++)
            images[i] = recipes[i]->make();
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(recipes.size(), mostThreads))
        others.push_back(std::async(std::launch::async, work));
    work();
    for (auto& other : others)
        other.get();
    return images;
}

} // namespace

void TextureCache::load(const std::vector<Recipe>& recipes) {
    std::vector<const Recipe*> missing;
    for (const Recipe& recipe : recipes)
        if (!use(recipe.key) && std::ranges::find(missing, recipe.key, &Recipe::key) == missing.end())
            missing.push_back(&recipe);
    std::vector<Surface> images = makeAll(missing);
    for (std::size_t i = 0; i < missing.size(); ++i)
        keep(missing[i]->key, std::move(images[i]));
}

const Texture& TextureCache::get(const Recipe& recipe) {
    const Texture* texture = use(recipe.key);
    return texture ? *texture : keep(recipe.key, recipe.make());
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

const Texture* TextureCache::use(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.texture;
}

const Texture& TextureCache::keep(const std::string& key, Surface image) {
    const std::size_t needed = bytesOf(image->w, image->h);
    while (bytes_ + needed > budget_) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (oldest == entries_.end() || oldest->second.lastUsed == frame_)
            break;
        bytes_ -= bytesOf(oldest->second.texture.width, oldest->second.texture.height);
        entries_.erase(oldest);
    }
    const Entry& entry = entries_.emplace(key, Entry{canvas_.adopt(std::move(image)), frame_}).first->second;
    bytes_ += needed;
    return entry.texture;
}

} // namespace pellivant
