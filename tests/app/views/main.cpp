// The views need the application object and the steps every front end takes before loading them.
#include <QGuiApplication>

#include "app_setup.h"
#include "support/test_registry.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    vorrald::prepareApplication();
    return vorrald::testing::runTestCases(argc, argv);
}
