#pragma once

namespace vorrald {

namespace detail {
template <class Kind>
Kind& madeKind() {
    static Kind instance;
    // A kind that resolves events learns which ones its class can change.
    if constexpr (requires { instance.template knowOwnClass<Kind>(); }) instance.template knowOwnClass<Kind>();
    return instance;
}
}  // namespace detail

// The one shared instance of a kind class (a piece kind, an effect kind, a schedule entry), made
// on first use and alive for the whole run. Kinds refer to each other through these instances.
template <class Kind>
const Kind& kind() {
    static const Kind& instance = detail::madeKind<Kind>();
    return instance;
}

}  // namespace vorrald
