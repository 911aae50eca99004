/*
 * Checks that random draws can be repeated from a seed, stay within their limits and pick suitable
 * shop pieces. One generator serves seeds, bounded numbers and shop offers, and each draw moves it
 * on. The order of calls is therefore part of the result.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "content/piece_data_service.h"
#include "kinds/piece_data.h"
#include "model/rng.h"

namespace vorrald {
namespace {

// The generator's output is fixed by the C++ standard and the bounded draw is our own, so these
// values hold on every platform and compiler; a change here changes every seeded round.
TEST(Rng, FirstDrawsOfAFixedSeedArePinned) {
    Rng rng(20240611);
    // Braced initialisers are evaluated left to right, so the draws happen in the order written;
    // function arguments would not promise that.
    std::vector<std::uint32_t> draws{rng.nextSeed(), rng.nextSeed(), rng.nextBelow(10), rng.nextBelow(3),
                                     rng.nextBelow(1000000)};
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{1140298097u, 1739633747u, 0u, 0u, 949556u}));
    EXPECT_EQ(rng.seed(), 20240611u);
    EXPECT_FALSE(Rng().seed().has_value());
}

TEST(Rng, SameSeedGivesTheSameShopDraws) {
    const auto& catalogue = PieceDataService::instance();
    const auto players = catalogue.playerPieces();
    Rng a(7), b(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.nextSeed(), b.nextSeed());
        // Kinds are shared objects, so equal addresses mean the same kind. Mixing three sorts of
        // draw would reveal one generator falling out of step.
        EXPECT_EQ(&a.nextShopPlayerPieceData(players), &b.nextShopPlayerPieceData(players));
        EXPECT_EQ(&a.nextShopSpecialPieceData(catalogue.specialPieces),
                  &b.nextShopSpecialPieceData(catalogue.specialPieces));
    }
}

TEST(Rng, ShopDrawsOnlySellableKinds) {
    const auto& catalogue = PieceDataService::instance();
    const auto players = catalogue.playerPieces();
    Rng rng(3);
    for (int i = 0; i < 200; ++i) {
        const PlayerPieceData& basic = rng.nextShopPlayerPieceData(players);
        EXPECT_EQ(basic.rank, 0);
        EXPECT_GE(basic.cost, 1);
        const PlayerPieceData& special = rng.nextShopSpecialPieceData(catalogue.specialPieces);
        EXPECT_EQ(special.rank, 3);
        EXPECT_GT(special.cost, 0);
    }
}

TEST(Rng, BoundedDrawsCoverTheRangeEvenly) {
    Rng rng(11);
    std::array<int, 7> counts{};
    for (int i = 0; i < 70000; ++i) ++counts[rng.nextBelow(7)];
    // 70000 / 7 = 10000 expected per value, with a standard deviation of about 93, so 500 leaves
    // ample room.
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
    // Seeds stay below 2^31 and so also fit a signed 32-bit integer.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(rng.nextSeed(), 1u << 31);
    EXPECT_THROW(rng.nextBelow(0), std::invalid_argument);
}

}  // namespace
}  // namespace vorrald
