#include "platform/store.h"

#include "platform/files.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

namespace fs = std::filesystem;

namespace pellivant {
namespace {

/// Discarded unless it is an object. Deep nesting is refused, since copying it could exhaust the stack.
Json parseRecord(const std::string& text) {
    constexpr int deepest = 8;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > deepest;
        return !tooDeep;
    };
    Json values = Json::parse(text, watchDepth, false);
    return values.is_object() && !tooDeep ? values : Json(Json::value_t::discarded);
}

void setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".unreadable";
    for (int n = 2; fs::exists(aside, error); ++n)
        aside = file.string() + ".unreadable-" + std::to_string(n);
    fs::rename(file, aside, error);
    logLine(file.string() + " cannot be read" + (error ? "" : "; it is kept as " + aside.filename().string()));
}

} // namespace

Store::Store(fs::path file, Stores* owner)
    : file_(std::move(file)), owner_(owner), values_(std::make_unique<Json>(Json::object())) {
    std::error_code error;
    if (!fs::exists(file_, error))
        return;
    if (Json values = parseRecord(readFile(file_).value_or("")); values.is_discarded())
        setAside(file_);
    else
        *values_ = std::move(values);
}

Store::~Store() = default;

const Json& Store::get(const std::string& key) const {
    static const Json absent;
    const auto found = values_->find(key);
    return found == values_->end() ? absent : *found;
}

void Store::set(const std::string& key, Json value) {
    (*values_)[key] = std::move(value);
}

void Store::assign(Json values) {
    *values_ = std::move(values);
}

std::size_t Store::size() const {
    return values_->size();
}

bool Store::flush() {
    std::error_code error;
    replaceFile(file_, values_->dump(1) + "\n", error);
    return written(error, " cannot be written: ");
}

bool Store::clear() {
    *values_ = Json::object();
    std::error_code error;
    if (!fs::exists(file_, error) && !error)
        return true; // which says nothing of whether the folder can be written
    removeFile(file_, error);
    return written(error, " cannot be removed: ");
}

bool Store::written(const std::error_code& error, const char* failure) const {
    if (error)
        logLine(file_.string() + failure + error.message());
    if (owner_)
        owner_->note(error);
    return !error;
}

void Stores::check() {
    std::error_code error;
    if (fs::create_directories(folder_, error); !error && ::access(folder_.c_str(), W_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        logLine(folder_.string() + " cannot be written: " + error.message());
    note(error);
}

void Stores::note(const std::error_code& error) {
    if (!error) {
        failing_.reset();
        return;
    }
    failing_ = WriteFailure{folder_, error.message()};
    if (listener_)
        listener_(*failing_);
}

} // namespace pellivant
