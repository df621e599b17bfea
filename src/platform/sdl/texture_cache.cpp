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
    for (const Recipe& recipe : recipes) {
        if (use(recipe.key) || std::ranges::find(missing, recipe.key, &Recipe::key) != missing.end())
            continue;
        if (Surface made = lookAhead_.take(recipe.key))
            keep(recipe.key, std::move(made));
        else
            missing.push_back(&recipe);
    }
    std::size_t needed = 0;
    for (const Recipe* recipe : missing)
        needed += recipe->bytes ? recipe->bytes() : 0;
    makeRoom(needed);
    std::vector<Surface> images = makeAll(missing);
    for (std::size_t i = 0; i < missing.size(); ++i)
        keep(missing[i]->key, std::move(images[i]));
}

const Texture& TextureCache::get(const Recipe& recipe) {
    if (const Texture* texture = use(recipe.key))
        return *texture;
    Surface made = lookAhead_.take(recipe.key);
    return keep(recipe.key, made ? std::move(made) : recipe.make());
}

void TextureCache::lookAhead(const std::vector<Recipe>& recipes) {
    upcoming_.clear();
    std::size_t kept = 0;
    std::vector<Recipe> ahead;
    std::set<std::string_view> seen;
    for (const Recipe& recipe : recipes) {
        if (!seen.insert(recipe.key).second)
            continue;
        const auto found = entries_.find(recipe.key);
        if (found == entries_.end()) {
            ahead.push_back(recipe);
            continue;
        }
        const std::size_t bytes = bytesOf(found->second.texture.width, found->second.texture.height);
        if (kept + bytes <= lookAheadRoom_ && found->second.lastUsed != frame_) {
            upcoming_.insert(recipe.key);
            kept += bytes;
        }
    }
    lookAhead_.want(std::move(ahead), lookAheadRoom_ - kept);
}

void TextureCache::clear() {
    entries_.clear();
    upcoming_.clear();
    bytes_ = 0;
}

const Texture* TextureCache::use(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    found->second.lastUsed = frame_;
    upcoming_.erase(key); // it is on show now, and held by that
    return &found->second.texture;
}

void TextureCache::makeRoom(std::size_t needed) {
    while (bytes_ + needed > budget_) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (entry->second.lastUsed != frame_ && !upcoming_.contains(entry->first) &&
                (oldest == entries_.end() || entry->second.lastUsed < oldest->second.lastUsed))
                oldest = entry;
        if (oldest == entries_.end())
            return;
        bytes_ -= bytesOf(oldest->second.texture.width, oldest->second.texture.height);
        entries_.erase(oldest);
    }
}

const Texture& TextureCache::keep(const std::string& key, Surface image) {
    const std::size_t needed = bytesOf(image->w, image->h);
    makeRoom(needed);
    const Entry& entry = entries_.emplace(key, Entry{canvas_.adopt(std::move(image)), frame_}).first->second;
    bytes_ += needed;
    return entry.texture;
}

} // namespace pellivant
