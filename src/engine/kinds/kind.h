#pragma once

namespace vorrald {

// The one shared instance of a kind class (a piece kind, an effect kind, a schedule entry), made
// on first use and alive for the whole run. Kinds refer to each other through these instances.
template <class Kind>
const Kind& kind() {
    static const Kind instance;
    return instance;
}

}  // namespace vorrald
