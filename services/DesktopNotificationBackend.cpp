/*
 * Keeps pending reminders as one JSON array under a single preference key and hands over those
 * whose time has passed. Each change reads the whole array, alters it in memory and writes it
 * back, so the stored text is the only record of what is pending. TakeDue also leaves the newest
 * callback in launchCallback_, so it has to run before TakeLaunchCallback. Without a current
 * preference store, reads give an empty list and writes do nothing.
 */
#include "services/DesktopNotificationBackend.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/res/JsonRecord.h"
#include "engine/store/PreferenceStore.h"
#include "services/WallClock.h"

namespace tumbleberry {
namespace {

std::string Str(const nlohmann::json& e, const char* key) {
  auto it = e.find(key);
  return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The range makes the later cast to int lossless: -1 or 2147483648 marks the entry as damaged.
bool IsId(const nlohmann::json& e) {
  auto it = e.find("id");
  return it != e.end() && it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= INT32_MAX;
}

}  // namespace

void DesktopNotificationBackend::Start(int id, const std::string& title, const std::string& text, int delaySeconds,
                                       const std::string& callback, bool /*special*/) {
  std::vector<Pending> list = Read();
  list.push_back({{id, title, text, callback}, WallClock::Current().LocalNow() + delaySeconds});
  Write(list);
}

void DesktopNotificationBackend::CancelScheduled(int id) {
  std::vector<Pending> list = Read();
  auto end = std::remove_if(list.begin(), list.end(), [id](const Pending& p) { return p.reminder.id == id; });
  if (end == list.end()) return;
  list.erase(end, list.end());
  Write(list);
}

// The exchange empties the member, so a second call gives an empty string until TakeDue finds
// something again.
std::string DesktopNotificationBackend::TakeLaunchCallback() { return std::exchange(launchCallback_, {}); }

std::vector<Reminder> DesktopNotificationBackend::TakeDue() {
  std::vector<Pending> later;
  std::vector<Pending> came;
  int64_t now = WallClock::Current().LocalNow();
  // A reminder due exactly now counts as come: with now at 1000, a due of 1000 goes to `came` and
  // 1001 to `later`.
  for (Pending& p : Read()) (p.due <= now ? came : later).push_back(std::move(p));
  std::vector<Reminder> due;
  if (came.empty()) return due;
  // Stable, so reminders with equal due times keep their stored order and the last one scheduled
  // supplies the callback.
  std::stable_sort(came.begin(), came.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  for (Pending& p : came) {
    engine::LogDiagnostic("reminder due " + WallClock::Format(p.due) + ": " + p.reminder.title + ": " + p.reminder.text);
    due.push_back(std::move(p.reminder));
  }
  // The player came back after the latest of them.
  launchCallback_ = due.back().callback;
  // Storing only the later ones is what makes each due reminder appear once.
  Write(later);
  return due;
}

std::vector<DesktopNotificationBackend::Pending> DesktopNotificationBackend::Read() const {
  std::vector<Pending> list;
  if (!engine::PreferenceStore::HasCurrent()) return list;
  std::string text = engine::PreferenceStore::Current().GetString(KEY, "");
  if (text.empty()) return list;
  nlohmann::json j;
  std::string error;
  // Resetting to null makes the array test fail whatever a failed parse left in `j`.
  if (!engine::ParseJson(text, j, error)) j = nlohmann::json();
  bool damaged = !j.is_array();
  if (!damaged)
    for (const nlohmann::json& e : j) {
      // An entry without a usable id or due time is skipped alone; missing texts merely become
      // empty.
      if (!e.is_object() || !IsId(e) || !e.contains("due") || !e["due"].is_number_integer()) {
        damaged = true;
        continue;
      }
      Pending p;
      p.reminder.id = static_cast<int>(e["id"].get<int64_t>());
      p.due = e["due"].get<int64_t>();
      p.reminder.title = Str(e, "title");
      p.reminder.text = Str(e, "text");
      p.reminder.callback = Str(e, "callback");
      list.push_back(std::move(p));
    }
  if (damaged)
    engine::Log(std::string("the stored reminders (\"") + KEY + "\") are damaged; the readable ones are kept");
  return list;
}

void DesktopNotificationBackend::Write(const std::vector<Pending>& list) const {
  if (!engine::PreferenceStore::HasCurrent()) return;
  nlohmann::json j = nlohmann::json::array();
  for (const Pending& p : list)
    j.push_back({{"id", p.reminder.id},
                 {"due", p.due},
                 {"title", p.reminder.title},
                 {"text", p.reminder.text},
                 {"callback", p.reminder.callback}});
  // By default dump throws on text that is not UTF-8; replacing the bad bytes keeps the list
  // storable.
  engine::PreferenceStore::Current().SetString(KEY, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace tumbleberry
