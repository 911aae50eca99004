#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace vorrald::testing {

using TestCaseFactory = std::function<std::unique_ptr<QObject>()>;

// Adds a Qt Test case to this executable; returns true so that it can initialise a static.
bool registerTestCase(const char* name, TestCaseFactory factory);

// With a case's name as the first argument, runs that case alone (the arguments after it go to
// Qt Test); otherwise runs every case in turn. Returns the number of failures.
int runTestCases(int argc, char** argv);

}  // namespace vorrald::testing

// Registers `Class` under its own name, so that CTest can run each case as a test of its own.
#define VORRALD_TEST_CASE(Class)                                                                       \
    [[maybe_unused]] static const bool Class##Registered = ::vorrald::testing::registerTestCase(    \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });
