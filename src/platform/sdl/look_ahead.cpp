#include "sdl/look_ahead.h"

#include "platform/log.h"

#include <algorithm>

namespace pellivant {
namespace {

std::size_t bytesOf(const Surface& image) {
    return std::size_t{4} * image->w * image->h;
}

} // namespace

LookAhead::LookAhead() : thread_([this] { work(); }) {}

LookAhead::~LookAhead() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void LookAhead::want(std::vector<Recipe> recipes, std::size_t room) {
    std::vector<Surface> unwanted;
    {
        const std::scoped_lock lock(mutex_);
        room_ = room;
        wanted_.clear();
        for (const Recipe& recipe : recipes)
            wanted_.insert(recipe.key);
        for (auto made = made_.begin(); made != made_.end();) {
            if (wanted_.contains(made->first)) {
                ++made;
                continue;
            }
            madeBytes_ -= bytesOf(made->second);
            unwanted.push_back(std::move(made->second));
            made = made_.erase(made);
        }
        std::erase_if(recipes, [&](const Recipe& recipe) { return made_.contains(recipe.key) || recipe.key == making_; });
        waiting_ = std::move(recipes);
    }
    changed_.notify_all();
}

Surface LookAhead::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return making_ != key; });
    std::erase_if(waiting_, [&](const Recipe& recipe) { return recipe.key == key; });
    wanted_.erase(key);
    const auto made = made_.find(key);
    if (made == made_.end())
        return nullptr;
    Surface image = std::move(made->second);
    made_.erase(made);
    madeBytes_ -= bytesOf(image);
    return image;
}

void LookAhead::settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.empty() && making_.empty(); });
}

void LookAhead::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return;
        Recipe recipe = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        making_ = recipe.key;
        lock.unlock();
        Surface image;
        try {
            // Room is made before the picture, so that its memory can be what was let go.
            const std::size_t bytes = recipe.bytes();
            lock.lock();
            const bool fits = madeBytes_ + bytes <= room_ && wanted_.contains(recipe.key);
            lock.unlock();
            if (fits)
                image = recipe.make();
        } catch (const std::exception& error) {
            logLine(error.what()); // and it is made again when it is needed, which reports it
        }
        lock.lock();
        if (image && wanted_.contains(recipe.key)) {
            madeBytes_ += bytesOf(image);
            made_.emplace(recipe.key, std::move(image));
        }
        making_.clear();
        changed_.notify_all();
        if (image) { // no longer wanted: it is let go outside the lock
            lock.unlock();
            image.reset();
            lock.lock();
        }
    }
}

} // namespace pellivant
