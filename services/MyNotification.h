#pragma once
// The game's only way to the device's reminder service. The backend is the
// platform's (on a desktop, DesktopNotificationBackend); tests hand in a
// recording one.
#include <string>

#include "services/NotificationBackend.h"

namespace tumbleberry {

class MyNotification {
 public:
  // Schedules one reminder `timeDelay` seconds ahead under a new random id,
  // which is added to the stored list first.
  static void SendPush(const std::string& title, const std::string& des, int timeDelay, bool isSpecial,
                       const std::string& callBack);
  static void CancelAllDisplayNotification();
  // Cancels every stored id in order, then empties the stored list.
  static void CancelAllScheduleNotification();
  // The callback text the game was opened with; empty when none. Read once.
  static std::string GetNotificationCallback();

  // The backend in use (not owned); nullptr goes back to the desktop one.
  static void UseBackend(NotificationBackend* backend);
  static NotificationBackend& Backend();
};

}  // namespace tumbleberry
