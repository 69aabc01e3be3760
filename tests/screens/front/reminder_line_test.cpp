/*
 * Checks the text filter for the reminder line and then the line as built, with a recording
 * backend standing in for the device. The fixture puts one due reminder into the backend before
 * the notification control starts, and each Build makes a fresh canvas. The first build uses the
 * reminder up, so the second still has its line object but switched off.
 */
#include "screens/front/ReminderLine.h"

#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "services/NotificationControl.h"
#include "services/MyNotification.h"
#include "services/RecordingNotificationBackend.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

TEST(ReminderLine, DropsThePictographsTheFontsCannotDraw) {
  // Trailing spaces go with the dropped signs, accented and Japanese letters stay, and a UTF-8
  // sequence cut short ("\xF0\x9F" lacks two of its four bytes) is dropped too.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Time to fight and relax!\u2694\u2694\u2694", "Time to fight and relax!"},
      {"\U0001F525\U0001F525\U0001F525Your hero is waiting for you!", "Your hero is waiting for you!"},
      {"Thanks for playing! \u2665\u2665\u2665", "Thanks for playing!"},
      {"Caf\u00e9 \u30d0\u30c8\u30eb", "Caf\u00e9 \u30d0\u30c8\u30eb"},
      {"\u26A1", ""},
      {"cut \xF0\x9F", "cut"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ReminderLine::Printable(in), out) << in;
}

class ReminderLineTest : public testing_support::GameTest {
 protected:
  ReminderLineTest() {
    MyNotification::UseBackend(&device_);
    device_.due = {{1, "Tumbleberry", "Wow, It's real cool battle\u26A1\u26A1\u26A1", "day 3"}};
    NotificationControl::GetInstance(rt_);
    Frames(1);
  }
  // device_ is destroyed right after this body, so the pointer handed over in the constructor is
  // withdrawn first.
  ~ReminderLineTest() override { MyNotification::UseBackend(nullptr); }
  engine::Text* Build() {
    engine::GameObject* canvas = rt_.CreateObject("Canvas");
    BuildReminderLine(canvas);
    Frames(1);
    engine::GameObject* line = canvas->transform().Find("ReminderLine");
    return line ? line->GetComponent<engine::Text>() : nullptr;
  }
  RecordingNotificationBackend device_;
};

TEST_F(ReminderLineTest, TheFirstTitleShowsTheReminderThatCameDueAndLaterOnesDoNot) {
  engine::Text* first = Build();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject().activeInHierarchy());
  EXPECT_EQ(first->text, "Wow, It's real cool battle");
  engine::Text* second = Build();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->gameObject().activeInHierarchy());
}

}  // namespace
