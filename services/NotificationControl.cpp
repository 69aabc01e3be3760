/*
 * Schedules a fixed series of comeback reminders on pause and cancels them on resume. Start takes
 * the resume path once: it collects what came due, reads the launch callback, then calls
 * OnApplicationPause(false). On pause, SendDefaultNoty walks the series and SetDayNotification
 * turns each day count into a delay in seconds that ends outside the night hours. Scheduling and
 * cancelling go through MyNotification, which keeps the ids.
 */
#include "services/NotificationControl.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "services/MyNotification.h"
#include "services/WallClock.h"

namespace tumbleberry {
namespace {

// The standard series: days ahead and text, the first only outside 18:50-18:59.
struct SeriesEntry {
  int days;
  // Index into _notificationTexts, so it must stay within 0 to 3.
  int text;
};
constexpr std::array<SeriesEntry, 6> kSeries = {{{1, 0}, {2, 1}, {3, 2}, {7, 3}, {14, 0}, {28, 1}}};

// Appends whole strings because these symbols take several bytes in UTF-8, which a repeated char
// could not express.
std::string Times(const char* symbol, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += symbol;
  return s;
}

}  // namespace

NotificationControl* NotificationControl::GetInstance(engine::Runtime& rt) {
  // The return below relies on Awake having set _instance by the time AddComponent comes back.
  if (!_instance) rt.CreateObject("NotificationControl")->AddComponent<NotificationControl>();
  return _instance;
}

void NotificationControl::Awake() {
  if (!engine::KeepFirstInstance(_instance, *this)) return;
  // The texts are static, so they are filled in only while the first is empty; texts set earlier
  // stay.
  if (_notificationTexts[0].empty())
    _notificationTexts = {"Time to fight and relax!" + Times("\u2694", 3),
                          Times("\U0001F525", 3) + "Your hero is waiting for you! Come back to fight!",
                          "Wow, It's real cool battle" + Times("\u26A1", 3),
                          "Thanks for playing! Hope to see you again." + Times("\u2665", 3)};
}

void NotificationControl::Start() {
  // A duplicate must not go on: TakeDue would use up reminders that the kept instance should show.
  if (_instance != this) return;
  // The game has just come to the front: what came due while it was away is
  // shown once, then everything still pending goes.
  std::vector<Reminder> due = MyNotification::Backend().TakeDue();
  if (!due.empty()) dueReminder = due.back().text;
  // Has to follow TakeDue, which sets the callback read here on a desktop.
  CheckCallBack();
  OnApplicationPause(false);
}

void NotificationControl::OnDestroy() { engine::ReleaseInstance(_instance, *this); }

void NotificationControl::OnApplicationPause(bool paused) {
  engine::LogDiagnostic(std::string("application pause ") + (paused ? "True" : "False"));
  if (paused) {
    // This adds to whatever is already scheduled, so a resume must come between two pauses or the
    // series is stored twice.
    SendDefaultNoty();
  } else {
    CancelDisplay();
    CancelNoti();
  }
}

void NotificationControl::SendDefaultNoty() {
  bool dayOne = ShouldSetDayOne(WallClock::Current().LocalNow());
  for (const SeriesEntry& e : kSeries) {
    if (e.days == 1 && !dayOne) continue;
    SetDayNotification(0, e.days, _notificationTexts[static_cast<size_t>(e.text)]);
  }
}

void NotificationControl::SetDayNotification(int /*id*/, int dayNo, const std::string& msg) {
  int64_t now = WallClock::Current().LocalNow();
  // Leaving at 03:20 with dayNo 1 gives 03:20 tomorrow, moved on seven hours to 10:20, so the
  // delay is 86400 + 25200 = 111600 seconds.
  int64_t target = DelayIfNeeded(now + static_cast<int64_t>(dayNo) * OneDay);
  SendNotiSpecial(TITLE, msg, static_cast<int>(target - now), "day " + std::to_string(dayNo));
}

void NotificationControl::SendNotiSpecial(const std::string& title, const std::string& message, int seconds,
                                          const std::string& callBackMessage) {
  engine::LogDiagnostic("Send Noti" + std::to_string(seconds));
  MyNotification::SendPush(title, message, seconds, true, callBackMessage);
}

void NotificationControl::SendNoti(const std::string& title, const std::string& message, int seconds,
                                   const std::string& callBackMessage) {
  MyNotification::SendPush(title, message, seconds, false, callBackMessage);
}

void NotificationControl::CancelDisplay() { MyNotification::CancelAllDisplayNotification(); }

void NotificationControl::CancelNoti() { MyNotification::CancelAllScheduleNotification(); }

void NotificationControl::CheckCallBack() {
  std::string callback = MyNotification::GetNotificationCallback();
  // The game sends no event of it; the log says which reminder brought the player back.
  if (!callback.empty()) engine::LogDiagnostic("notification_enter " + callback);
}

// Covers 00:00 to 09:59; 10:00 is the first allowed time.
bool NotificationControl::IsBadTime(int64_t t) { return WallClock::HourOf(t) <= 9; }

bool NotificationControl::ShouldSetDayOne(int64_t t) {
  // At 18:49 or 19:00 the one-day reminder is sent; at 18:55 it is left out and five remain.
  return !(WallClock::HourOf(t) == 18 && WallClock::MinuteOf(t) >= 50);
}

// Whole-hour steps keep the minutes, and the loop ends once the hour reaches 10.
int64_t NotificationControl::DelayIfNeeded(int64_t t) {
  while (IsBadTime(t)) t += OneHour;
  return t;
}

}  // namespace tumbleberry
