#pragma once
// What the game needs of a device's reminder service: show a notification
// after a delay, cancel one by id, remove the shown ones, and hand back the
// callback text of the notification the game was opened from.
#include <string>
#include <vector>

namespace tumbleberry {

// A reminder as the player meets it.
struct Reminder {
  int id = 0;
  std::string title;
  std::string text;
  std::string callback;
};

class NotificationBackend {
 public:
  virtual ~NotificationBackend() = default;
  // Shows `text` under `title` `delaySeconds` from now; opening the game from
  // it hands back `callback`. `special` asks for the heads-up kind where the
  // device has one.
  virtual void Start(int id, const std::string& title, const std::string& text, int delaySeconds,
                     const std::string& callback, bool special) = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void ClearShown() = 0;
  // Reminders that came due while the game was away, oldest first, once.
  virtual std::vector<Reminder> TakeDue() = 0;
  // The callback text the game was opened with, once; empty when none. Asked after TakeDue.
  virtual std::string TakeLaunchCallback() = 0;
};

}  // namespace tumbleberry
