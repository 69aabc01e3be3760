#pragma once
// The ids of the reminders now scheduled, kept so that the next return to the
// game can cancel them: {"notificationID":[12,34]} under "notification_data".
#include <vector>

namespace tumbleberry {

struct NotificationData {
  static constexpr const char* KEY = "notification_data";

  std::vector<int> notificationID;

  // A missing or empty key gives an empty list. A damaged one says so in the
  // log and keeps the ids it can still read.
  static NotificationData Load();
  void Save() const;
};

}  // namespace tumbleberry
