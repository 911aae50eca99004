/*
 * Checks the textual form of generated UUIDs and that later ones differ from the first.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "util/uuid.h"

namespace vorrald {
namespace {

TEST(Uuid, IsARandomVersionFourUuidInLowerCase) {
    // The fixed 4 is the version digit; [89ab] holds the variant bits, binary 10 followed by two
    // free bits.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string first = newUuidV4();
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    for (int i = 0; i < 100; ++i) {
        const std::string next = newUuidV4();
        EXPECT_TRUE(std::regex_match(next, form)) << next;
        EXPECT_NE(next, first);
    }
}

}  // namespace
}  // namespace vorrald
