#pragma once
// Reminders on a desktop, where nothing runs while the game is closed: each
// scheduled reminder is kept with the hour it is due in the preference store
// ("desktop_reminders"), and the next start shows the ones that came due (a
// line on the title screen and the log). The latest of them counts as the
// notification the player came back through.
#include <cstdint>
#include <vector>

#include "services/NotificationBackend.h"

namespace tumbleberry {

class DesktopNotificationBackend : public NotificationBackend {
 public:
  static constexpr const char* KEY = "desktop_reminders";

  void Start(int id, const std::string& title, const std::string& text, int delaySeconds,
             const std::string& callback, bool special) override;
  void CancelScheduled(int id) override;
  // A desktop shows nothing that would need removing.
  void ClearShown() override {}
  // The callback of the latest reminder the last TakeDue found.
  std::string TakeLaunchCallback() override;
  // Moves what is due out of the stored list.
  std::vector<Reminder> TakeDue() override;

 private:
  struct Pending {
    Reminder reminder;
    int64_t due = 0;  // local seconds (WallClock)
  };
  std::vector<Pending> Read() const;
  void Write(const std::vector<Pending>& list) const;
  std::string launchCallback_;
};

}  // namespace tumbleberry
