#pragma once

#include <QObject>
#include <QQmlEngine>

namespace vorrald {

// Desktop or phone: layouts, sizes and the offered options branch on it.
enum class FormFactor { desktop, phone };

// The form factor of the platform this build runs on.
FormFactor platformFormFactor();

// Read-only platform tests for the views. Tests and the screenshot tool can run the phone form
// on a desktop, so the value comes from the application root, not from the compiler alone.
class Environment : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(bool isLandscape READ isLandscape CONSTANT)

public:
    explicit Environment(FormFactor formFactor, QObject* parent = nullptr) : QObject(parent), formFactor_(formFactor) {}

    bool isDesktop() const { return formFactor_ == FormFactor::desktop; }
    bool isMobile() const { return formFactor_ == FormFactor::phone; }
    bool isLandscape() const { return isDesktop(); }

private:
    FormFactor formFactor_;
};

}  // namespace vorrald
