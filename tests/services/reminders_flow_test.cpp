// Reminders over two whole runs of the game: quitting schedules the series,
// the next start shows what came due on the title and cancels the rest.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Text.h"
#include "engine/store/PreferenceStore.h"
#include "services/DesktopNotificationBackend.h"
#include "services/NotificationControl.h"
#include "services/NotificationData.h"
#include "services/WallClock.h"
#include "tests/support/ScriptedGame.h"

using namespace tumbleberry;

namespace {

struct Stored {
  std::string ids, reminders;
};

Stored ReadStore(const testing_support::ScriptedGame& game) {
  engine::PreferenceStore store;
  store.Open((game.dataDir() / engine::kPreferenceFileName).string());
  return {store.GetString(NotificationData::KEY), store.GetString(DesktopNotificationBackend::KEY)};
}

TEST(RemindersFlow, QuittingSetsTheSeriesAndTheNextStartShowsWhatCameDue) {
  FixedWallClock clock(WallClock::At(2026, 12, 25, 23, 40));
  WallClock::Use(&clock);
  testing_support::ScriptedGame game;
  testing_support::ScriptedRun first = game.Run("60 close\n", 200, {"--scene", "Title"});
  ASSERT_EQ(first.status, 0) << first.errors;
  Stored left = ReadStore(game);
  EXPECT_EQ(std::count(left.ids.begin(), left.ids.end(), ','), 5) << left.ids;
  EXPECT_NE(left.reminders.find("day 28"), std::string::npos);

  // Back two days and an hour later: day 1 and day 2 came due.
  clock.now += 2 * NotificationControl::OneDay + NotificationControl::OneHour;
  std::string shown;
  testing_support::ScriptedRun second = game.Run("", 180, {"--scene", "Title"}, [&](engine::Runtime& rt) {
    if (engine::GameObject* line = rt.Find("ReminderLine"))
      if (line->activeInHierarchy()) shown = line->GetComponent<engine::Text>()->text;
  });
  WallClock::Use(nullptr);
  ASSERT_EQ(second.status, 0) << second.errors;
  EXPECT_EQ(shown, "Your hero is waiting for you! Come back to fight!");
  Stored back = ReadStore(game);
  EXPECT_EQ(back.ids, "{\"notificationID\":[]}");
  EXPECT_EQ(back.reminders, "[]");
}

}  // namespace
