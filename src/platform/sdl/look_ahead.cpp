#include "sdl/look_ahead.h"

#include "platform/log.h"

#include <algorithm>
#include <iterator>
#include <utility>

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
    {
        const std::scoped_lock lock(mutex_);
        room_ = room;
        wanted_.clear();
        for (const Recipe& recipe : recipes)
            wanted_.insert(recipe.key);
        makeRoom(0, discarded_);
        std::erase_if(recipes, [&](const Recipe& recipe) { return made_.contains(recipe.key) || recipe.key == making_; });
        waiting_ = std::move(recipes);
    }
    changed_.notify_all();
}

bool LookAhead::makeRoom(std::size_t bytes, std::vector<Surface>& unwanted) {
    while (madeBytes_ + bytes > room_) {
        auto oldest = made_.end();
        for (auto made = made_.begin(); made != made_.end(); ++made)
            if (!wanted_.contains(made->first) &&
                (oldest == made_.end() || made->second.serial < oldest->second.serial))
                oldest = made;
        if (oldest == made_.end())
            return false;
        madeBytes_ -= bytesOf(oldest->second.image);
        unwanted.push_back(std::move(oldest->second.image));
        made_.erase(oldest);
    }
    return true;
}

void LookAhead::discard(std::vector<Surface> images) {
    if (images.empty())
        return;
    {
        const std::scoped_lock lock(mutex_);
        std::ranges::move(images, std::back_inserter(discarded_));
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
    Surface image = std::move(made->second.image);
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
        changed_.wait(lock, [&] { return stopping_ || !waiting_.empty() || !discarded_.empty(); });
        if (stopping_)
            return;
        if (!discarded_.empty()) {
            std::vector<Surface> images = std::exchange(discarded_, {});
            lock.unlock();
            images.clear();
            lock.lock();
            continue;
        }
        Recipe recipe = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        making_ = recipe.key;
        lock.unlock();
        Surface image;
        std::vector<Surface> unwanted;
        try {
            const std::size_t bytes = recipe.bytes();
            // Room is made before the image, so that its memory can be what was let go.
            lock.lock();
            const bool fits = wanted_.contains(recipe.key) && makeRoom(bytes, unwanted);
            lock.unlock();
            unwanted.clear();
            if (fits)
                image = recipe.make();
        } catch (const std::exception& error) {
            logLine(error.what()); // and it is made again when it is needed, which tells of it again
        }
        if (!lock.owns_lock())
            lock.lock();
        if (image && wanted_.contains(recipe.key)) {
            madeBytes_ += bytesOf(image);
            made_.emplace(recipe.key, Made{std::move(image), ++lastSerial_});
        }
        making_.clear();
        changed_.notify_all();
        if (image) { // wanted no longer
            lock.unlock();
            image.reset();
            lock.lock();
        }
    }
}

} // namespace pellivant
