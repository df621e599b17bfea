/*
 * Holds a level's saved values as one ordered list of names and fields, and carries them into and
 * out of the save record. The layout and a snapshot are both made by walking that list, so they
 * match by position when written. Reading goes by name instead.
 */
#include "framework/record.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace pellivant {

// With bounds 0 and 99, 7.0 gives 7, while 7.5, 100 and the text "7" give the fallback. The range
// is tested before the cast, which is undefined for a double that an int cannot hold.
int believedNumber(const Json& value, int least, int most, int fallback) {
    if (!value.is_number())
        return fallback;
    const auto number = value.get<double>();
    return number >= least && number <= most && number == std::floor(number) ? static_cast<int>(number) : fallback;
}

// Takes one name per field from the macro's text: "a, b" yields "a", leaves ", b", and the next
// round skips the separator.
void Record::enrol(std::string_view names, const std::vector<Field*>& fields) {
    for (Field* field : fields) {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(name.size());
        fields_.emplace_back(name, field);
    }
}

void Record::reset_fun() {
    lastFrame = 0;
    for (const auto& [name, field] : fields_)
        field->value_ = field->initial_;
}

Record::Layout Record::layout() const {
    Layout layout;
    for (const auto& [name, field] : fields_)
        layout.emplace_back(name, field->saved_ == Field::Saved::asBoolean);
    return layout;
}

void Record::snapshot(std::vector<int>& values) const {
    for (const auto& [name, field] : fields_)
        values.push_back(field->value_);
}

void Record::writeTo(Json& record, const Layout& layout, std::vector<int>::const_iterator first) {
    // Appended without looking each name up. The names differ from each other and from the framework's keys, which the
    // shared test of every level's keys makes sure of.
    auto& entries = record.get_ref<Json::object_t&>();
    entries.reserve(entries.size() + layout.size());
    for (const auto& [name, isBoolean] : layout) {
        entries.emplace_back(name, isBoolean ? Json(*first != 0) : Json(*first));
        ++first;
    }
}

void Record::readFrom(const Store& store) {
    for (const auto& [name, field] : fields_) {
        const Json& value = store.get(name);
        // Only a JSON true sets a Boolean; the number 1 does not equal it. For numbers the initial
        // value is also the least accepted.
        if (field->saved_ == Field::Saved::asBoolean)
            field->value_ = value == true ? 1 : 0;
        else
            field->value_ = believedNumber(value, field->initial_, field->most_, field->initial_);
    }
}

} // namespace pellivant
