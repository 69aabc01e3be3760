#pragma once
// A reminder service that only writes down what it was asked, for tests.
#include <vector>

#include "services/NotificationBackend.h"

namespace tumbleberry {

class RecordingNotificationBackend : public NotificationBackend {
 public:
  struct Started {
    Reminder reminder;
    int delaySeconds = 0;
    bool special = false;
  };

  std::vector<Started> started;
  std::vector<int> cancelled;
  int clears = 0;
  // Handed out by TakeLaunchCallback and TakeDue, as a device would.
  std::string launchCallback;
  std::vector<Reminder> due;

  void Start(int id, const std::string& title, const std::string& text, int delaySeconds,
             const std::string& callback, bool special) override;
  void CancelScheduled(int id) override { cancelled.push_back(id); }
  void ClearShown() override { ++clears; }
  std::string TakeLaunchCallback() override;
  std::vector<Reminder> TakeDue() override;
};

}  // namespace tumbleberry
