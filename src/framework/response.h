#pragma once

#include "platform/clip.h"

#include <concepts>
#include <functional>
#include <utility>

namespace pellivant {

/// What a button of a lock does at a tap. The lock tells it how the entry stands (`Told`), so that nothing has to read
/// the pictures back to know where the player is; a button that does not care may take the clip alone, as a `Role`
/// does.
template <class... Told>
class Response {
public:
    Response() = default;

    template <class Respond>
    requires std::invocable<const Respond&, Clip&, const Told&...> Response(Respond respond)
        : respond_(std::move(respond)) {}

    template <class Respond>
    requires(std::invocable<const Respond&, Clip&> && !std::invocable<const Respond&, Clip&, const Told&...>)
        Response(Respond respond)
        : respond_([respond = std::move(respond)](Clip& button, const Told&...) { respond(button); }) {}

    explicit operator bool() const noexcept { return static_cast<bool>(respond_); }
    void operator()(Clip& button, const Told&... told) const { respond_(button, told...); }

private:
    std::function<void(Clip&, const Told&...)> respond_;
};

} // namespace pellivant
