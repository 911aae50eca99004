#pragma once

namespace vorrald {

// The one shared instance of a kind class (a piece kind, an effect kind, a schedule entry), made
// on first use and alive for the whole run. Kinds refer to each other through these instances.
template <class Kind>
const Kind& kind() {
    static Kind instance;
    // A kind that resolves events learns which ones its class can change.
    if constexpr (requires { instance.template knowOwnClass<Kind>(); }) {
        static const bool known = (instance.template knowOwnClass<Kind>(), true);
        static_cast<void>(known);
    }
    return instance;
}

}  // namespace vorrald
