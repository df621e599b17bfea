#pragma once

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

/// A persistent key-value store, kept as one JSON file. Only `flush` and `clear` touch the disk.
class Store {
public:
    /// A file that cannot be understood is set aside, and the store starts empty. `owner` hears how each write went.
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
    bool clear();

private:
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

/// The stores in one folder. Each is read when first opened and then stays open.
class Stores {
public:
    explicit Stores(std::filesystem::path folder) : folder_(std::move(folder)) {}
    Stores(const Stores&) = delete; // its stores point back to it
    Stores& operator=(const Stores&) = delete;

    Store& open(const std::string& name) {
        return stores_.try_emplace(name, folder_ / (name + ".json"), this).first->second;
    }

    /// Makes the folder if need be, and finds out whether files can be written in it, without writing one.
    void check();
    /// Hears of every write that fails, and of a failed `check`.
    void onFailure(std::function<void(const WriteFailure&)> listener) { listener_ = std::move(listener); }
    /// Why the last write failed, unless one has succeeded since.
    const std::optional<WriteFailure>& failing() const { return failing_; }

private:
    friend class Store;
    void note(const std::error_code& error);

    std::filesystem::path folder_;
    std::map<std::string, Store> stores_;
    std::function<void(const WriteFailure&)> listener_;
    std::optional<WriteFailure> failing_;
};

} // namespace pellivant
