#pragma once

#include <QMarginsF>
#include <optional>

namespace vorrald {

// The window's edges that the system draws over or keeps for itself on a phone (a camera
// cut-out, the gesture bar), in the window's logical pixels. Qt 6.4 has no public call for them:
// on Android they come from the activity's window insets; desktop windows have none. Tests and the
// screenshot tool force their own.
class SafeArea {
public:
    explicit SafeArea(std::optional<QMarginsF> forced = std::nullopt) : forced_(forced) {}

    QMarginsF insets() const;

private:
    std::optional<QMarginsF> forced_;
};

}  // namespace vorrald
