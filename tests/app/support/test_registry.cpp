/*
 * Collects test case factories during static initialisation, then runs one or all of them through
 * Qt Test. Each case is built just before its run and destroyed before the next.
 */
#include "support/test_registry.h"

#include <QStringList>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>

namespace vorrald::testing {

namespace {
// Filled by static initialisers, so it must exist before the first of them runs.
std::map<std::string, TestCaseFactory>& registry() {
    static std::map<std::string, TestCaseFactory> cases;
    return cases;
}
}  // namespace

bool registerTestCase(const char* name, TestCaseFactory factory) {
    // A name already present keeps its first factory.
    registry().emplace(name, std::move(factory));
    return true;
}

int runTestCases(int argc, char** argv) {
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    std::string chosen;
    int first = 1;
    // A leading dash marks a Qt Test option, so every case runs with it.
    if (argc > 1 && argv[1][0] != '-') {
        chosen = argv[1];
        first = 2;
        if (!registry().count(chosen)) {
            std::fprintf(stderr, "no test case named %s\n", chosen.c_str());
            return 1;
        }
    }
    // The case name is left out, as Qt Test would take it for a test function.
    for (int i = first; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    int failures = 0;
    for (const auto& [name, factory] : registry()) {
        if (!chosen.empty() && name != chosen) continue;
        const std::unique_ptr<QObject> testCase = factory();
        failures += QTest::qExec(testCase.get(), arguments);
    }
    return failures;
}

}  // namespace vorrald::testing
