#pragma once

#include "sdl/handles.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pellivant {

/// How to make an image, and a key that is equal for equal images.
struct Recipe {
    std::string key;
    std::function<Surface()> make;
    /// What the image will take, found out more cheaply than by making it; unknown if empty.
    std::function<std::size_t()> bytes = {};
};

/// Makes images on a thread of its own before they are needed, so that the press that brings them on finds them made.
/// It makes them one at a time, likeliest first, and never holds more than its room allows: what it has made for less
/// likely use makes way for the likelier. What it has made and is no longer wanted stays while there is room, since the
/// player may well come back to where it was wanted.
class LookAhead {
public:
    LookAhead();
    LookAhead(const LookAhead&) = delete;
    LookAhead& operator=(const LookAhead&) = delete;
    ~LookAhead();

    /// What to make from now on, likeliest first, in this much room. The recipes must be safe on any thread, and must
    /// know their size.
    void want(std::vector<Recipe> recipes, std::size_t room);
    /// The image if it has been made, after waiting for it if it is being made; otherwise null, and it is not made.
    Surface take(const std::string& key);
    /// Waits until it has made all that fits. For measuring.
    void settle();

private:
    void work();
    /// Lets go of what is no longer wanted, longest made first, and then of what is wanted after `rank`, least likely
    /// first, until this many more bytes fit. Whether they do.
    bool makeRoom(std::size_t bytes, std::size_t rank, std::vector<Surface>& unwanted);

    struct Made {
        Surface image;
        std::uint64_t serial; ///< tells the order in which they were made
    };

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Recipe> waiting_;                            ///< wanted and not made yet, likeliest first
    std::map<std::string, std::size_t, std::less<>> wanted_; ///< with its place in the order of likelihood
    std::size_t room_ = 0;
    std::map<std::string, Made> made_;
    std::uint64_t lastSerial_ = 0;
    std::size_t madeBytes_ = 0;
    std::string making_; ///< the key of the image under way
    bool stopping_ = false;
    std::thread thread_; ///< last, so that it starts once all else is ready
};

} // namespace pellivant
