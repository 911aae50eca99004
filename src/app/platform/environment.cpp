#include "platform/environment.h"

#include "app_root.h"

namespace vorrald {

FormFactor platformFormFactor() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return FormFactor::phone;
#else
    return FormFactor::desktop;
#endif
}

Environment* Environment::create(QQmlEngine*, QJSEngine*) { return AppRoot::singleton(&AppRoot::environment); }

}  // namespace vorrald
