#pragma once

#include "framework/record.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace pellivant {

// NOLINTBEGIN(*-explicit-*): these are what the levels' tables are written in

/// A flag that a table entry sets, or none.
class FlagRef {
public:
    FlagRef() = default;
    FlagRef(Flag& flag) : flag_(&flag) {}

    bool exists() const { return flag_ != nullptr; }
    bool isSet() const { return flag_ && *flag_; }
    void set(bool value = true) const {
        if (flag_)
            flag_->set(value);
    }

private:
    Flag* flag_ = nullptr;
};

/// Something that is asked anew each time it matters: a flag, several in braces (all must hold), or any function.
/// An empty one always holds.
class Condition {
public:
    Condition() = default;
    Condition(const Flag& flag) : test_([&flag] { return bool(flag); }) {}
    Condition(FlagRef flag) : test_([flag] { return flag.isSet(); }) {}
    Condition(std::initializer_list<Condition> all)
        : test_([all = std::vector(all)] { return std::ranges::all_of(all, &Condition::holds); }) {}
    template <class Test, class = std::enable_if_t<std::is_invocable_r_v<bool, Test>>>
    Condition(Test test) : test_(std::move(test)) {}
    /// `!flag` would be decided once, when the table is made: write `isNot(flag)`.
    Condition(bool) = delete;

    bool holds() const { return !test_ || test_(); }
    /// Whether anything is asked at all.
    bool asks() const { return bool(test_); }

private:
    std::function<bool()> test_;
};

// NOLINTEND(*-explicit-*)

inline Condition never() {
    return [] { return false; };
}

inline Condition isNot(Condition condition) {
    return [condition = std::move(condition)] { return !condition.holds(); };
}

inline Condition anyOf(std::initializer_list<Condition> conditions) {
    return [any = std::vector(conditions)] { return std::ranges::any_of(any, &Condition::holds); };
}

} // namespace pellivant
