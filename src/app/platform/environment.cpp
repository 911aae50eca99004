/*
 * Chosen at compile time: Android and iOS builds give phone, others desktop.
 */
#include "platform/environment.h"


namespace vorrald {

FormFactor platformFormFactor() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return FormFactor::phone;
#else
    return FormFactor::desktop;
#endif
}

}  // namespace vorrald
