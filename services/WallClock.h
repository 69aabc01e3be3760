#pragma once
// The calendar time of the player's machine, for the services that care what
// hour it is (reminders, analytics lines). Nothing of play reads it, so the
// game stays the same run for the same seed and inputs. Tests put a fixed
// clock in its place.
#include <cstdint>
#include <string>

namespace tumbleberry {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Local civil time in seconds since 1970-01-01 00:00 of the local calendar
  // (the time zone's offset already added), so that hours and days are plain
  // arithmetic.
  virtual int64_t LocalNow() const;

  // The clock in use: the one handed to Use, else the machine's.
  static const WallClock& Current();
  // `clock` (not owned) from now on; nullptr goes back to the machine's clock.
  static void Use(const WallClock* clock);

  // Local seconds of a calendar date and time.
  static int64_t At(int year, int month, int day, int hour, int minute, int second = 0);
  static int HourOf(int64_t local);
  static int MinuteOf(int64_t local);
  // "2026-12-25 08:30:00".
  static std::string Format(int64_t local);
};

// A clock that stands still at `now` until a test moves it.
class FixedWallClock : public WallClock {
 public:
  explicit FixedWallClock(int64_t at) : now(at) {}
  int64_t LocalNow() const override { return now; }
  int64_t now;
};

}  // namespace tumbleberry
