#pragma once
// The reminders a player gets after leaving the game: a fixed series over the
// next four weeks, scheduled when the game is left and all cancelled when the
// player comes back. Kept for the whole run. On a desktop, leaving is quitting
// and coming back is the next start.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class NotificationControl : public engine::Component {
 public:
  static inline NotificationControl* _instance = nullptr;
  static inline std::array<std::string, 4> _notificationTexts;
  static constexpr int OneHour = 3600;
  static constexpr int OneDay = 86400;
  static constexpr const char* TITLE = "Tumbleberry";

  // The reminder the player came back through (the latest that came due while
  // the game was closed); empty when none. The title screen shows it.
  std::string dueReminder;

  static NotificationControl* GetInstance(engine::Runtime& rt);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Leaving (true) schedules the series; coming back (false) cancels everything stored.
  void OnApplicationPause(bool paused);

  void SendDefaultNoty();
  void Prepare() { SendDefaultNoty(); }
  // One reminder `dayNo` days ahead, moved out of the night.
  void SetDayNotification(int id, int dayNo, const std::string& msg);
  void SendNotiSpecial(const std::string& title, const std::string& message, int seconds,
                       const std::string& callBackMessage);
  void SendNoti(const std::string& title, const std::string& message, int seconds, const std::string& callBackMessage);
  void CancelDisplay();
  void CancelNoti();
  void CheckCallBack();

  // Times are local seconds (WallClock).
  static bool IsBadTime(int64_t t);
  static bool ShouldSetDayOne(int64_t t);
  static int64_t DelayIfNeeded(int64_t t);
};

}  // namespace tumbleberry
