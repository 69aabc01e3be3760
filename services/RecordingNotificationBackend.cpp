/*
 * Stores Start requests in call order and gives out the launch callback and due reminders that a
 * test put in beforehand.
 */
#include "services/RecordingNotificationBackend.h"

#include <utility>

namespace tumbleberry {

void RecordingNotificationBackend::Start(int id, const std::string& title, const std::string& text,
                                         int delaySeconds, const std::string& callback, bool special) {
  started.push_back({{id, title, text, callback}, delaySeconds, special});
}

// The exchange leaves an empty string behind, so a second call returns nothing until the field is
// set again.
std::string RecordingNotificationBackend::TakeLaunchCallback() { return std::exchange(launchCallback, {}); }

std::vector<Reminder> RecordingNotificationBackend::TakeDue() { return std::exchange(due, {}); }

}  // namespace tumbleberry
