/*
 * Follows the coin balance between its cached copy, Splash::coin, and the preference store, where
 * the stored value wins. The tests change one side behind the other's back, then check which
 * number comes out; the last one runs the boot scene itself.
 */
#include "persist/Splash.h"

#include <gtest/gtest.h>

#include "match/Gameplay.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

class SplashTest : public testing_support::GameTest {};

TEST_F(SplashTest, WalletStartsEmptyAndKeepsItsBalanceAcrossRuns) {
  EXPECT_EQ(Splash::GetCoin(), 0);
  Splash::SetCoin(130);
  EXPECT_EQ(store_->GetInt("tmp_coin"), 130);
  OpenStore();
  // Clearing the cache proves that the 130 comes from the reopened store.
  Splash::coin = 0;
  EXPECT_EQ(Splash::GetCoin(), 130);
}

TEST_F(SplashTest, GetCoinReReadsTheStore) {
  Splash::SetCoin(10);
  store_->SetInt("tmp_coin", 40);
  EXPECT_EQ(Splash::GetCoin(), 40);
  EXPECT_EQ(Splash::coin, 40);
}

TEST_F(SplashTest, PaymentsAddToTheStoredBalanceNotTheCachedOne) {
  Splash::SetCoin(10);
  // Another copy of the game, on the same save folder, pays into the wallet meanwhile.
  {
    engine::PreferenceStore other;
    ASSERT_TRUE(other.Open(store_->path()));
    EXPECT_EQ(other.AddInt(Splash::kCoinKey, 30), 40);
  }
  EXPECT_EQ(Splash::coin, 10);
  // The stored 40 plus a win of 30 gives 70; paying onto the cached 10 would give 40 and lose the
  // other copy's payment.
  Gameplay::AddCoins(Gameplay::COIN_WIN);
  EXPECT_EQ(Splash::coin, 70);
  OpenStore();
  EXPECT_EQ(Splash::GetCoin(), 70);
}

TEST_F(SplashTest, BootSceneReadsTheWalletAndMovesOn) {
  store_->SetInt("tmp_coin", 25);
  bool opened = false;
  rt_.scenes().Register("Boot", [](engine::Runtime& r) { r.CreateObject("Splash")->AddComponent<Splash>(); });
  rt_.scenes().Register("Opening", [&](engine::Runtime&) { opened = true; });
  rt_.scenes().LoadNow("Boot");
  Frames(2);
  EXPECT_TRUE(opened);
  EXPECT_EQ(Splash::coin, 25);
  EXPECT_EQ(rt_.scenes().activeName(), "Opening");
}

}  // namespace
