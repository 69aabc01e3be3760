/*
 * Passes reminder requests to the backend in use and keeps the ids of scheduled ones in
 * NotificationData, since the backend cancels by id.
 */
#include "services/MyNotification.h"

#include <climits>

#include "engine/core/Random.h"
#include "services/DesktopNotificationBackend.h"
#include "services/NotificationData.h"

namespace tumbleberry {
namespace {

NotificationBackend* injected = nullptr;

}  // namespace

void MyNotification::UseBackend(NotificationBackend* backend) { injected = backend; }

NotificationBackend& MyNotification::Backend() {
  // Built on the first call and kept until exit, so the launch callback found by TakeDue is still
  // there when GetNotificationCallback asks.
  static DesktopNotificationBackend desktop;
  return injected ? *injected : desktop;
}

void MyNotification::SendPush(const std::string& title, const std::string& des, int timeDelay, bool isSpecial,
                              const std::string& callBack) {
  // The game's one random source: reminders are scheduled only as the game is
  // left, so no match ever sees these draws.
  int id = engine::Random::Range(0, INT_MAX - 1);
  NotificationData data = NotificationData::Load();
  data.notificationID.push_back(id);
  // Saved before the backend starts the reminder, so nothing gets scheduled whose id was not put
  // on the list first.
  data.Save();
  Backend().Start(id, title, des, timeDelay, callBack, isSpecial);
}

void MyNotification::CancelAllDisplayNotification() { Backend().ClearShown(); }

void MyNotification::CancelAllScheduleNotification() {
  NotificationData data = NotificationData::Load();
  for (int id : data.notificationID) Backend().CancelScheduled(id);
  data.notificationID.clear();
  data.Save();
}

std::string MyNotification::GetNotificationCallback() { return Backend().TakeLaunchCallback(); }

}  // namespace tumbleberry
