/*
 * Represents local time as a count of seconds with the zone offset already inside, so the
 * conversions use the UTC functions and apply no offset again. Current picks between the machine's
 * clock and the one pointer that Use sets, which must stay valid while it is in use.
 */
#include "services/WallClock.h"

#include <ctime>

namespace tumbleberry {
namespace {

const WallClock* injected = nullptr;

// Division rounds toward zero, so a negative remainder takes one more off: Floor(-1, 3600) is 0 -
// 1 = -1. Expects b above zero.
int64_t Floor(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

}  // namespace

int64_t WallClock::LocalNow() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // timegm reads the broken-down local time as if it were UTC: the local calendar's seconds.
  return static_cast<int64_t>(timegm(&local));
}

const WallClock& WallClock::Current() {
  static const WallClock machine;
  return injected ? *injected : machine;
}

void WallClock::Use(const WallClock* clock) { injected = clock; }

int64_t WallClock::At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return static_cast<int64_t>(timegm(&t));
}

// Whole hours less 24 for each whole day: 90000 gives 25 - 24 = 1, and -1 gives -1 + 24 = 23.
int WallClock::HourOf(int64_t local) { return static_cast<int>(Floor(local, 3600) - Floor(local, 86400) * 24); }

int WallClock::MinuteOf(int64_t local) { return static_cast<int>(Floor(local, 60) - Floor(local, 3600) * 60); }

std::string WallClock::Format(int64_t local) {
  std::time_t t = static_cast<std::time_t>(local);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

}  // namespace tumbleberry
