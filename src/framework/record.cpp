#include "framework/record.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace pellivant {

int believedNumber(const Json& value, int least, int most, int fallback) {
    if (!value.is_number())
        return fallback;
    const auto number = value.get<double>();
    return number >= least && number <= most && number == std::floor(number) ? static_cast<int>(number) : fallback;
}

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

void Record::writeTo(Json& values) const {
    for (const auto& [name, field] : fields_)
        values[name] = field->saved_ == Field::Saved::asBoolean ? Json(field->value_ != 0) : Json(field->value_);
}

void Record::readFrom(const Store& store) {
    for (const auto& [name, field] : fields_) {
        const Json& value = store.get(name);
        if (field->saved_ == Field::Saved::asBoolean)
            field->value_ = value == true ? 1 : 0;
        else
            field->value_ = believedNumber(value, field->initial_, field->most_, field->initial_);
    }
}

} // namespace pellivant
