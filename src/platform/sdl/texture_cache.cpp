/*
 * Keeps textures by key within a budget of bytes, and makes those that are missing from their
 * recipes. A texture is sought among the entries, then among the images that the look-ahead has
 * ready, and only then made. Finding or adding an entry stamps it with the current frame, which
 * protects it from `makeRoom` for that frame; `upcoming_` protects those expected soon. The budget
 * can thus be exceeded when too little is spare.
 */
#include "sdl/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <future>

namespace pellivant {
namespace {

/// A screen is one large picture and some sprites: more threads would only hold more memory.
constexpr std::size_t mostThreads = 4;

// The threads draw indices from one counter, and each image has its own slot, so no lock is needed
// and the results keep the order of the recipes. The recipes must bear being made side by side.
std::vector<Surface> makeAll(const std::vector<const Recipe*>& recipes) {
    std::vector<Surface> images(recipes.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++)
            images[i] = recipes[i]->make();
    };
    std::vector<std::future<void>> others;
    // The caller works too: six recipes start three threads, and a single one starts none.
    while (others.size() + 1 < std::min(recipes.size(), mostThreads))
        others.push_back(std::async(std::launch::async, work));
    work();
    // Passes on an exception thrown while making an image on that thread.
    for (auto& other : others)
        other.get();
    return images;
}

} // namespace

void TextureCache::load(const std::vector<Recipe>& recipes) {
    // All that is at hand is marked as used before anything is made, so that it is not dropped to make room.
    std::vector<const Recipe*> missing;
    for (const Recipe& recipe : recipes)
        if (!use(recipe.key) && std::ranges::find(missing, recipe.key, &Recipe::key) == missing.end())
            missing.push_back(&recipe);
    if (missing.empty())
        return;
    std::vector<std::pair<const std::string*, Surface>> made;
    std::size_t needed = 0;
    std::erase_if(missing, [&](const Recipe* recipe) {
        Surface image = lookAhead_.take(recipe->key);
        if (!image)
            return false;
        needed += pixelBytes(image->w, image->h);
        made.emplace_back(&recipe->key, std::move(image));
        return true;
    });
    for (const Recipe* recipe : missing)
        needed += recipe->bytes ? recipe->bytes() : 0;
    // Room for the whole batch is made once, before the decoding, which can then reuse the memory
    // let go. That is why `adopt` follows rather than `keep`.
    makeRoom(needed);
    for (auto& [key, image] : made)
        adopt(*key, std::move(image));
    std::vector<Surface> images = makeAll(missing);
    for (std::size_t i = 0; i < missing.size(); ++i)
        adopt(missing[i]->key, std::move(images[i]));
}

// The reference holds while the entry does: adding others does not move it, and `makeRoom` spares
// it for this frame.
const Texture& TextureCache::get(const Recipe& recipe) {
    if (const Texture* texture = use(recipe.key))
        return *texture;
    Surface made = lookAhead_.take(recipe.key);
    if (!made) {
        makeRoom(recipe.bytes ? recipe.bytes() : 0); // before making it, so that it can have what is let go
        made = recipe.make();
    }
    return keep(recipe.key, std::move(made));
}

void TextureCache::lookAhead(const std::vector<Recipe>& recipes) {
    upcoming_.clear();
    std::size_t kept = 0;
    std::vector<Recipe> ahead;
    std::set<std::string_view> seen;
    for (const Recipe& recipe : recipes) {
        if (!seen.insert(recipe.key).second)
            continue;
        // Looked up without `use`, which would mark it as shown in this frame.
        const auto found = entries_.find(recipe.key);
        if (found == entries_.end()) {
            ahead.push_back(recipe);
            continue;
        }
        const std::size_t bytes = pixelBytes(found->second.texture.width, found->second.texture.height);
        // What is on show is held by its frame and takes none of the room. With room for 100,
        // spare entries of 60, 50 and 30 leave the first and last protected, and 10 for new
        // images.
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
    if (bytes_ + needed <= budget_)
        return;
    std::vector<std::map<std::string, Entry>::iterator> spare;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
        if (entry->second.lastUsed != frame_ && !upcoming_.contains(entry->first))
            spare.push_back(entry);
    // Longest unused first. With a budget of 100, 90 held and 30 needed, spare entries of 15, 10
    // and 20 lose the first two: 65 + 30 fits.
    std::ranges::sort(spare, {}, [](const auto& entry) { return entry->second.lastUsed; });
    // Their pixels go back to their pool at once, so that what is made next can have their memory.
    for (auto spent = spare.begin(); spent != spare.end() && bytes_ + needed > budget_; ++spent) {
        const Texture& texture = (*spent)->second.texture;
        bytes_ -= pixelBytes(texture.width, texture.height);
        entries_.erase(*spent);
    }
}

const Texture& TextureCache::keep(const std::string& key, Surface image) {
    makeRoom(pixelBytes(image->w, image->h));
    return adopt(key, std::move(image));
}

// The key must not be in the map yet: `emplace` would keep the old entry while its bytes were
// counted again. The size is read first, since the image is then moved away.
const Texture& TextureCache::adopt(const std::string& key, Surface image) {
    const std::size_t bytes = pixelBytes(image->w, image->h);
    const Entry& entry = entries_.emplace(key, Entry{canvas_.adopt(std::move(image)), frame_}).first->second;
    bytes_ += bytes;
    return entry.texture;
}

} // namespace pellivant
