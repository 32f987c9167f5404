#pragma once

#include "platform/core/Error.h"

#include <QObject>

#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Every event handler of every screen runs inside guard(): an exception that
// escapes the handler goes to the installed error handler, the silent abort
// (core::Abort) is swallowed, and nothing reaches Qt's event loop.
namespace ui {

using ErrorHandler = std::function<void(const std::exception &)>;

// Installs the handler for escaped errors; an empty one restores the default,
// which shows the error's text as an error message (MessageService).
void setErrorHandler(ErrorHandler handler);
void defaultErrorHandler(const std::exception &error);

// Hands an error to the installed handler; an error of the handler itself is
// only logged.
void reportError(const std::exception &error) noexcept;

// The error's text for the user (core::Error keeps its own text).
QString errorText(const std::exception &error);

// Reports something thrown that is not a std::exception.
void reportUnknownError() noexcept;

// Runs the callable; false when it ended by an exception (reported or silent).
template <typename F>
bool guard(F &&callable) noexcept
{
    try {
        std::forward<F>(callable)();
        return true;
    } catch (const core::Abort &) {
        return false;
    } catch (const std::exception &e) {
        reportError(e);
        return false;
    } catch (...) {
        reportUnknownError();
        return false;
    }
}

namespace detail {

template <typename>
struct SignalArguments;
template <typename C, typename R, typename... A>
struct SignalArguments<R (C::*)(A...)> {
    using type = std::tuple<A...>;
};
template <typename C, typename R, typename... A>
struct SignalArguments<R (C::*)(A...) const> {
    using type = std::tuple<A...>;
};

// Calls f with the first arguments it accepts (a slot may take fewer than the
// signal sends, as with QObject::connect).
template <typename F, typename Tuple, std::size_t... I>
void callWithPrefix(F &f, Tuple &args, std::index_sequence<I...>)
{
    if constexpr (std::is_invocable_v<F &, std::tuple_element_t<I, Tuple> &...>) {
        f(std::get<I>(args)...);
    } else {
        static_assert(sizeof...(I) > 0, "the slot cannot take the signal's arguments");
        if constexpr (sizeof...(I) > 0)
            callWithPrefix(f, args, std::make_index_sequence<sizeof...(I) - 1>());
    }
}

template <typename F, typename Tuple>
struct GuardedSlot;
template <typename F, typename... A>
struct GuardedSlot<F, std::tuple<A...>> {
    F f;
    void operator()(A... args)
    {
        guard([&] {
            std::tuple<A &...> refs(args...);
            callWithPrefix(f, refs, std::make_index_sequence<sizeof...(A)>());
        });
    }
};

} // namespace detail

// Connects a signal to a handler that runs inside guard(); the connection
// ends with the receiver, as QObject::connect's functor form.
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, const QObject *receiver,
                                       F &&handler, Qt::ConnectionType type = Qt::AutoConnection)
{
    using Args = typename detail::SignalArguments<Signal>::type;
    return QObject::connect(sender, signal, receiver,
                            detail::GuardedSlot<std::decay_t<F>, Args>{std::forward<F>(handler)}, type);
}

} // namespace ui
