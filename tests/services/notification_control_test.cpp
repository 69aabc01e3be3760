/*
 * Checks how reminders are scheduled when the game is left and cancelled when it returns. The
 * fixture sets a fixed clock and a recording backend before it asks for the control, and a pause
 * or return is played by calling OnApplicationPause directly. The ids travel through the
 * preference store as NotificationData, which is how a later return, or a later run, knows what to
 * cancel. The last test swaps in the desktop backend to follow reminders from one run to the next.
 */
#include "services/NotificationControl.h"

#include <gtest/gtest.h>

#include "services/DesktopNotificationBackend.h"
#include "services/MyNotification.h"
#include "services/NotificationData.h"
#include "services/RecordingNotificationBackend.h"
#include "services/WallClock.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

constexpr int64_t kDay = NotificationControl::OneDay;
constexpr int64_t kHour = NotificationControl::OneHour;

class NotificationTest : public testing_support::GameTest {
 protected:
  NotificationTest() : clock_(WallClock::At(2026, 12, 25, 8, 30)) {
    WallClock::Use(&clock_);
    MyNotification::UseBackend(&device_);
    control_ = NotificationControl::GetInstance(rt_);
  }
  // Both pointers lead to members of this fixture, so they are dropped before those members are
  // destroyed.
  ~NotificationTest() override {
    MyNotification::UseBackend(nullptr);
    WallClock::Use(nullptr);
  }
  // Sets the clock first, because the delays depend on the time of day at which the pause arrives.
  void LeaveAt(int hour, int minute) {
    clock_.now = WallClock::At(2026, 12, 25, hour, minute);
    control_->OnApplicationPause(true);
  }
  std::vector<int> StartedIds() const {
    std::vector<int> ids;
    for (const auto& s : device_.started) ids.push_back(s.reminder.id);
    return ids;
  }

  FixedWallClock clock_;
  RecordingNotificationBackend device_;
  NotificationControl* control_ = nullptr;
};

struct SeriesCase {
  int hour, minute;
  // Days ahead and the delay each reminder got, in seconds.
  std::vector<std::pair<int, int64_t>> series;
};

TEST_F(NotificationTest, LeavingSchedulesTheSeriesOutOfTheNight) {
  // Leaving at 8:30 would put each reminder at 8:30 as well, which is a bad time. Two whole hours
  // move it to 10:30, so day 1 gets one day plus two hours. At 23:40 the hour is fine and the
  // delays are whole days.
  const std::vector<SeriesCase> cases = {
      // A bad hour moves forward by whole hours, to 10:30.
      {8, 30, {{1, kDay + 2 * kHour}, {2, 2 * kDay + 2 * kHour}, {3, 3 * kDay + 2 * kHour},
               {7, 7 * kDay + 2 * kHour}, {14, 14 * kDay + 2 * kHour}, {28, 28 * kDay + 2 * kHour}}},
      // No reminder for tomorrow at 18:50-18:59.
      {18, 55, {{2, 2 * kDay}, {3, 3 * kDay}, {7, 7 * kDay}, {14, 14 * kDay}, {28, 28 * kDay}}},
      {23, 40, {{1, kDay}, {2, 2 * kDay}, {3, 3 * kDay}, {7, 7 * kDay}, {14, 14 * kDay}, {28, 28 * kDay}}},
  };
  const auto& texts = NotificationControl::_notificationTexts;
  // The texts repeat after four reminders, so day 14 starts again at text 0. The text belongs to
  // the day and not to the position in the series: at 18:55 day 1 is left out, yet day 2 still
  // gets text 1.
  const std::map<int, int> textOfDay = {{1, 0}, {2, 1}, {3, 2}, {7, 3}, {14, 0}, {28, 1}};
  for (const SeriesCase& c : cases) {
    // The backend keeps adding to this list, so each case needs it empty for its indexes to line
    // up.
    device_.started.clear();
    LeaveAt(c.hour, c.minute);
    // A wrong count must end the test, as the loop below indexes the started reminders by the
    // expected series.
    ASSERT_EQ(device_.started.size(), c.series.size()) << c.hour << ":" << c.minute;
    for (size_t i = 0; i < c.series.size(); ++i) {
      const auto& s = device_.started[i];
      auto [day, delay] = c.series[i];
      SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " day " + std::to_string(day));
      EXPECT_EQ(s.delaySeconds, delay);
      EXPECT_EQ(s.reminder.callback, "day " + std::to_string(day));
      EXPECT_EQ(s.reminder.title, "Tumbleberry");
      EXPECT_EQ(s.reminder.text, texts[static_cast<size_t>(textOfDay.at(day))]);
      EXPECT_TRUE(s.special);
      EXPECT_GE(s.reminder.id, 0);
      EXPECT_LT(s.reminder.id, INT32_MAX);
    }
  }
  EXPECT_EQ(texts[0], "Time to fight and relax!\u2694\u2694\u2694");
  EXPECT_EQ(texts[1], "\U0001F525\U0001F525\U0001F525Your hero is waiting for you! Come back to fight!");
}

TEST_F(NotificationTest, TheNightAndTheTeaTimeRulesAtTheirEdges) {
  struct Edge {
    int hour, minute;
    bool bad, dayOne;
  };
  // The pairs sit on both sides of each boundary: the bad time runs from 0:00 through 9:59, and
  // tomorrow's reminder is dropped only from 18:50 through 18:59.
  for (const Edge& e : std::vector<Edge>{{0, 0, true, true},
                                         {9, 59, true, true},
                                         {10, 0, false, true},
                                         {18, 49, false, true},
                                         {18, 50, false, false},
                                         {18, 59, false, false},
                                         {19, 0, false, true},
                                         {23, 59, false, true}}) {
    int64_t t = WallClock::At(2026, 3, 1, e.hour, e.minute, 30);
    EXPECT_EQ(NotificationControl::IsBadTime(t), e.bad) << e.hour << ":" << e.minute;
    EXPECT_EQ(NotificationControl::ShouldSetDayOne(t), e.dayOne) << e.hour << ":" << e.minute;
  }
  // Minutes and seconds stay as they were.
  EXPECT_EQ(NotificationControl::DelayIfNeeded(WallClock::At(2026, 3, 1, 0, 7, 9)), WallClock::At(2026, 3, 1, 10, 7, 9));
}

TEST_F(NotificationTest, TwoPausesStoreEveryIdAndTheReturnCancelsThemAll) {
  LeaveAt(8, 30);
  LeaveAt(23, 40);
  NotificationData stored = NotificationData::Load();
  // Six reminders from each pause. The second pause must add to the stored ids, since overwriting
  // them would leave the first six impossible to cancel.
  EXPECT_EQ(stored.notificationID.size(), 12u);
  EXPECT_EQ(stored.notificationID, StartedIds());
  EXPECT_NE(store_->GetString(NotificationData::KEY).find("{\"notificationID\":["), std::string::npos);

  control_->OnApplicationPause(false);
  EXPECT_EQ(device_.cancelled, StartedIds());
  EXPECT_EQ(device_.clears, 1);
  EXPECT_TRUE(NotificationData::Load().notificationID.empty());

  device_.started.clear();
  LeaveAt(18, 52);
  LeaveAt(18, 59);
  // Both times fall in the ten minutes without a day 1 reminder, so each pause stores five ids. A
  // total of ten also shows that the return above emptied the record.
  EXPECT_EQ(NotificationData::Load().notificationID.size(), 10u);
}

TEST_F(NotificationTest, ADamagedIdRecordKeepsWhatItCanAndNeverStopsTheGame) {
  const std::vector<std::pair<std::string, std::vector<int>>> cases = {
      {"", {}},
      {"{not json", {}},
      {"[1,2]", {}},
      {"{\"notificationID\":\"12\"}", {}},
      {"{\"notificationID\":[5,\"x\",7,1e40,99999999999]}", {5, 7}},
      {"{\"notificationID\":[12,34]}", {12, 34}},
  };
  // A record that cannot be read as a whole gives no ids, while a readable list loses only its bad
  // entries. In the mixed case "x" is no number and 1e40 and 99999999999 do not fit an int, which
  // leaves 5 and 7.
  for (const auto& [text, ids] : cases) {
    store_->SetString(NotificationData::KEY, text);
    EXPECT_EQ(NotificationData::Load().notificationID, ids) << text;
    device_.cancelled.clear();
    control_->OnApplicationPause(false);
    EXPECT_EQ(device_.cancelled, ids) << text;
    // The return writes a fresh empty record whatever was there before, so damage does not last
    // beyond it.
    EXPECT_EQ(store_->GetString(NotificationData::KEY), "{\"notificationID\":[]}");
  }
}

TEST_F(NotificationTest, ADesktopShowsWhatCameDueAtTheNextStartAndCancelsTheRest) {
  DesktopNotificationBackend desk;
  MyNotification::UseBackend(&desk);
  LeaveAt(23, 40);
  EXPECT_TRUE(desk.TakeDue().empty()) << "nothing is due as the game is left";

  // Three days and an hour later the game starts again.
  clock_.now += 3 * kDay + kHour;
  // A new backend object has no memory of the first one, so whatever it finds due must come from
  // the preference store.
  DesktopNotificationBackend nextRun;
  MyNotification::UseBackend(&nextRun);
  // The frame lets the old control go before GetInstance is asked for a new one, whose start then
  // plays the next launch.
  rt_.Destroy(&control_->gameObject());
  Frames(1);
  control_ = NotificationControl::GetInstance(rt_);
  Frames(1);
  // At three days and one hour, days 1, 2 and 3 are due and only the last is shown, with text
  // index 2. Days 7, 14 and 28 are still ahead and get cancelled.
  EXPECT_EQ(control_->dueReminder, NotificationControl::_notificationTexts[2]) << "the latest due, day 3";
  EXPECT_EQ(nextRun.TakeLaunchCallback(), "") << "the launch callback is read once, at the start";
  EXPECT_TRUE(NotificationData::Load().notificationID.empty());
  EXPECT_EQ(store_->GetString(DesktopNotificationBackend::KEY), "[]") << "the later days are cancelled";

  // An unreadable stored list must count as no reminders at all.
  store_->SetString(DesktopNotificationBackend::KEY, "{broken");
  DesktopNotificationBackend damaged;
  EXPECT_TRUE(damaged.TakeDue().empty());
}

}  // namespace
