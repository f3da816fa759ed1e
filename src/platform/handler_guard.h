#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// The boundary of every event handler: no exception may leave a Qt slot. A UserError shows its own
// French message in an error box; any other exception shows a general French error message.

// Shows the error box for an exception caught at a handler boundary.
void reportHandlerException(std::exception_ptr exception) noexcept;

// Runs the handler; returns false when it threw (the error box has then been shown).
template <class Handler> bool runGuarded(Handler&& handler) noexcept {
    try {
        std::invoke(std::forward<Handler>(handler));
        return true;
    } catch (...) {
        reportHandlerException(std::current_exception());
        return false;
    }
}

// Wraps a handler for QObject::connect: the signal's arguments are passed on when the handler takes
// them, dropped when it takes none.
template <class Handler> auto guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&... arguments) mutable {
        runGuarded([&] {
            if constexpr (std::is_invocable_v<Handler&, decltype(arguments)...>)
                std::invoke(handler, std::forward<decltype(arguments)>(arguments)...);
            else
                std::invoke(handler);
        });
    };
}
