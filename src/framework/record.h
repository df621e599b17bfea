#pragma once
// A level's flags and counters: typed members, declared once, in the order of the save record.

#include "platform/store.h"

#include <string>
#include <string_view>
#include <vector>

namespace pellivant {

/// One saved value.
class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

protected:
    enum class Saved { asBoolean, asNumber };

    Field(Saved saved, int initial, int most) : value_(initial), saved_(saved), initial_(initial), most_(most) {}
    ~Field() = default;

    int value_;

private:
    friend class Record;

    Saved saved_;
    int initial_;
    int most_;
};

class Flag : public Field {
public:
    Flag() : Flag(Saved::asBoolean) {}

    operator bool() const { return value_ != 0; } // NOLINT(*-explicit-*)
    void set(bool value = true) { value_ = value ? 1 : 0; }

protected:
    explicit Flag(Saved saved) : Field(saved, 0, 1) {}
};

/// A flag that is saved as the number 0 or 1.
class Mark : public Flag {
public:
    Mark() : Flag(Saved::asNumber) {}
};

class Count : public Field {
public:
    Count() : Count(0, 99) {}

    operator int() const { return value_; } // NOLINT(*-explicit-*)
    void set(int value) { value_ = value; }
    void add(int amount) { value_ += amount; }

protected:
    Count(int initial, int most) : Field(Saved::asNumber, initial, most) {}
};

/// A number that starts at `First`. A saved value outside `First` to `Last` is not believed.
template <int First, int Last>
class CountFrom : public Count {
public:
    CountFrom() : Count(First, Last) {}
};

/// The base of each level's record (`MyVar8` and the like), which lists its keys with `RECORD_KEYS`.
class Record {
public:
    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    int lastFrame = 0; ///< the room or close-up shown last

    /// The names of the keys, in their order, each with whether it is written as a Boolean.
    using Layout = std::vector<std::pair<std::string, bool>>;

    /// Puts everything back to the start of a game.
    void reset_fun();
    Layout layout() const;
    /// Appends the value of every key, in their order.
    void snapshot(std::vector<int>& values) const;
    /// Appends the keys to a save record, with the values of a snapshot from `first` on. It reads nothing of a record,
    /// and so can be used on any thread.
    static void writeTo(Json& record, const Layout& layout, std::vector<int>::const_iterator first);
    /// A key that is missing, mistyped or out of range takes its reset value.
    void readFrom(const Store& store);

protected:
    struct Keys {
        template <class... Fields>
        Keys(Record& record, std::string_view names, Fields&... fields) {
            record.enrol(names, {&fields...});
        }
    };

private:
    void enrol(std::string_view names, const std::vector<Field*>& fields);

    std::vector<std::pair<std::string, Field*>> fields_;
};

/// The whole number that `value` holds, or `fallback` if it is anything else or lies outside `least` to `most`.
int believedNumber(const Json& value, int least, int most, int fallback);

#define PELLIVANT_JOIN(a, b) a##b
#define PELLIVANT_KEYS_NAME(line) PELLIVANT_JOIN(keysOnLine, line)

/// Declares members of one type in a `Record`, and makes them its next keys under their own names.
#define RECORD_KEYS(Type, ...)                                                                                         \
    Type __VA_ARGS__;                                                                                                  \
    Keys PELLIVANT_KEYS_NAME(__LINE__) {                                                                               \
        *this, #__VA_ARGS__, __VA_ARGS__                                                                               \
    }

} // namespace pellivant
