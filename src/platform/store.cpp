#include "platform/store.h"

#include "platform/files.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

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

Store::Store(fs::path file) : file_(std::move(file)), values_(std::make_unique<Json>(Json::object())) {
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

void Store::flush() {
    if (!replaceFile(file_, values_->dump(1) + "\n"))
        logLine(file_.string() + " cannot be written");
}

void Store::clear() {
    *values_ = Json::object();
    if (!removeFile(file_))
        logLine(file_.string() + " cannot be removed");
}

} // namespace pellivant
