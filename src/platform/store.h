#pragma once

#include "platform/scheduler.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace pellivant {

/// Keys keep the order in which they were first written.
using Json = nlohmann::ordered_json;

class Stores;
class StoreWriter;

/// A persistent key-value store, kept as one JSON file. Only `flush`, `flushSoon` and `clear` touch the disk.
class Store {
public:
    /// A file that cannot be understood is set aside, and the store starts empty. `owner` hears how each write went,
    /// and writes on a thread of its own.
    explicit Store(std::filesystem::path file, Stores* owner = nullptr);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// Null for a key that the store does not hold.
    const Json& get(const std::string& key) const;
    void set(const std::string& key, Json value);
    /// Takes these keys and values in place of all that it holds.
    void assign(Json values);
    std::size_t size() const;

    /// True if the file now holds what the store does. A store that cannot be written goes on in memory.
    bool flush();
    /// The same without waiting for the disk: the owner's thread writes it, and the owner hears how it went.
    void flushSoon();
    bool clear();

private:
    /// Gives the owner's writer the text that the file is to hold now. False if there is none.
    bool handToWriter();
    bool written(const std::error_code& error, const char* failure) const;

    std::filesystem::path file_;
    Stores* owner_;
    std::unique_ptr<Json> values_;
};

/// Why the stores cannot be kept.
struct WriteFailure {
    std::filesystem::path folder;
    std::string reason; ///< in the system's words
};

/// Lets a tool see the stores at work. Each runs the work that it is given, and may time or count it.
struct StoreWatch {
    /// On the game's thread, around a record handed to the writer without waiting for the disk.
    std::function<void(const Action& handOver)> handing;
    /// On the writer's thread, around each file replaced or removed.
    std::function<void(const Action& write)> writing;
};

/// The stores in one folder. Each is read when first opened and then stays open.
class Stores {
public:
    explicit Stores(std::filesystem::path folder);
    Stores(const Stores&) = delete; // its stores point back to it
    Stores& operator=(const Stores&) = delete;
    /// Waits until all that was flushed or cleared is on the disk.
    ~Stores();

    Store& open(const std::string& name) {
        return stores_.try_emplace(name, folder_ / (name + ".json"), this).first->second;
    }

    /// Makes the folder if need be, and finds out whether files can be written in it, without writing one.
    void check();
    /// Hears of every write that fails, and of a failed `check`.
    void onFailure(std::function<void(const WriteFailure&)> listener) { listener_ = std::move(listener); }
    /// Why the last write failed, unless one has succeeded since.
    const std::optional<WriteFailure>& failing();
    /// Returns once all that was flushed or cleared so far is on the disk.
    void finishWriting();
    /// In place of any watch before it.
    void watch(StoreWatch watch);

private:
    friend class Store;
    void note(const std::error_code& error);
    /// Notes how the writes on the writer's thread went.
    void hearFromWriter() { finishWritingTo({}, false); }
    /// The same, once the writer has made every change it was given if `waiting`. True unless the last change to the
    /// file failed.
    bool finishWritingTo(const std::filesystem::path& file, bool waiting = true);

    std::filesystem::path folder_;
    std::unique_ptr<StoreWriter> writer_;
    std::map<std::string, Store> stores_;
    std::function<void(const WriteFailure&)> listener_;
    std::optional<WriteFailure> failing_;
    std::function<void(const Action&)> handing_;
};

} // namespace pellivant
