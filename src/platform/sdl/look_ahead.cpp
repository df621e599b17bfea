/*
 * A worker thread takes recipes from the front of a list, makes room for each image, makes it and
 * stores it until it is fetched by key. One mutex guards all the shared state, and is released
 * while recipes run and, as a rule, while images are freed. One condition variable serves both
 * directions: it wakes the worker for a new list or for the end, and wakes those who wait for an
 * image to be finished.
 */
#include "sdl/look_ahead.h"

#include "platform/log.h"

#include <algorithm>
#include <utility>

namespace pellivant {
namespace {

std::size_t bytesOf(const Surface& image) {
    return pixelBytes(image->w, image->h);
}

} // namespace

LookAhead::LookAhead() : thread_([this] { work(); }) {}

LookAhead::~LookAhead() {
    {
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // falling asleep.
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void LookAhead::want(std::vector<Recipe> recipes, std::size_t room) {
    std::vector<Surface> unwanted; // let go after the lock
    {
        const std::scoped_lock lock(mutex_);
        room_ = room;
        wanted_.clear();
        // The place in the list becomes the rank, 0 being likeliest. A key that comes twice keeps
        // its first rank.
        for (const Recipe& recipe : recipes)
            wanted_.emplace(recipe.key, wanted_.size());
        // A rank past the last one shields everything wanted, so only unwanted images go here,
        // even if the new room is too small for the rest.
        makeRoom(0, wanted_.size(), unwanted);
        std::erase_if(recipes,
                      [&](const Recipe& recipe) { return made_.contains(recipe.key) || recipe.key == making_; });
        waiting_ = std::move(recipes);
    }
    changed_.notify_all();
}

bool LookAhead::makeRoom(std::size_t bytes, std::size_t rank, std::vector<Surface>& unwanted) {
    while (madeBytes_ + bytes > room_) {
        // Ordered by what goes first: the unwanted, longest made first, and then the wanted, least likely first.
        const auto order = [&](const auto& made) {
            const auto wanted = wanted_.find(made.first);
            return wanted == wanted_.end() ? std::pair{0, made.second.serial}
                                           : std::pair{1, ~std::uint64_t{wanted->second}};
        };
        auto victim = made_.end();
        for (auto made = made_.begin(); made != made_.end(); ++made) {
            const auto wanted = wanted_.find(made->first);
            if (wanted != wanted_.end() && wanted->second <= rank)
                continue;
            if (victim == made_.end() || order(*made) < order(*victim))
                victim = made;
        }
        if (victim == made_.end())
            return false;
        madeBytes_ -= bytesOf(victim->second.image);
        unwanted.push_back(std::move(victim->second.image));
        made_.erase(victim);
    }
    return true;
}

Surface LookAhead::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    // An image under way is in neither list, so its key is awaited before looking among those
    // made.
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
        changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return;
        Recipe recipe = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        // Set under the same lock that took the recipe off the list, so settle() never finds both
        // empty while there is work in hand.
        making_ = recipe.key;
        lock.unlock();
        Surface image;
        std::vector<Surface> unwanted;
        try {
            const std::size_t bytes = recipe.bytes();
            // Room is made before the image, so that its memory can be what was let go.
            lock.lock();
            // Looked up afresh, as want() may have replaced the list while the size was being
            // found out.
            const auto wanted = wanted_.find(recipe.key);
            const bool fits = wanted != wanted_.end() && makeRoom(bytes, wanted->second, unwanted);
            lock.unlock();
            unwanted.clear();
            if (fits)
                image = recipe.make();
        } catch (const std::exception& error) {
            logLine(error.what()); // and it is made again when it is needed, which tells of it again
        }
        // An exception may arrive with the lock held or not, depending on which step threw.
        if (!lock.owns_lock())
            lock.lock();
        // Checked once more, since the list may have changed during the making. Storing moves the
        // image out, so whatever is still held below was not stored.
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
