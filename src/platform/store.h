#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace pellivant {

/// Keys keep the order in which they were first written.
using Json = nlohmann::ordered_json;

/// A persistent key-value store, kept as one JSON file. Only `flush` and `clear` touch the disk.
class Store {
public:
    /// A file that cannot be understood is set aside, and the store starts empty.
    explicit Store(std::filesystem::path file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// Null for a key that the store does not hold.
    const Json& get(const std::string& key) const;
    void set(const std::string& key, Json value);
    /// Takes these keys and values in place of all that it holds.
    void assign(Json values);
    std::size_t size() const;

    void flush();
    void clear();

private:
    std::filesystem::path file_;
    std::unique_ptr<Json> values_;
};

/// The stores in one folder. Each is read when first opened and then stays open.
class Stores {
public:
    explicit Stores(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Store& open(const std::string& name) { return stores_.try_emplace(name, folder_ / (name + ".json")).first->second; }

private:
    std::filesystem::path folder_;
    std::map<std::string, Store> stores_;
};

} // namespace pellivant
