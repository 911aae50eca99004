// The application's pure logic needs no application object.
#include "support/test_registry.h"

int main(int argc, char** argv) { return vorrald::testing::runTestCases(argc, argv); }
