/*
 * Tests text scripts that play back input, from parsing to what the game sees. InputScript turns
 * text into events ordered by frame, InputScriptPlayer feeds the events of a frame into an Input,
 * and BeginFrame makes them visible to the queries. The parser tests go through Parsed and ErrorOf
 * for good and bad text, and the player tests use Played, which joins all three parts. Feed has to
 * run before BeginFrame in each frame, otherwise its events would show one frame late.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The name "s.txt" is only used in error messages; no file is opened. A failed parse is recorded
// and the test goes on with whatever s holds.
InputScript Parsed(const std::string& text) {
  InputScript s;
  std::string error;
  EXPECT_TRUE(InputScript::Parse(text, "s.txt", s, error)) << error;
  return s;
}

// Also checks that a refused script holds no events at all, not even those of good lines before
// the bad one.
std::string ErrorOf(const std::string& text) {
  InputScript s;
  std::string error;
  EXPECT_FALSE(InputScript::Parse(text, "s.txt", s, error)) << text;
  EXPECT_TRUE(s.empty());
  return error;
}

TEST(InputScript, ReadsEveryKindOfEventInFrameOrder) {
  // A tap is one line but two events, down in its frame and up in the next: "30 key tap Return"
  // gives events at 30 and 31. A relative frame counts from the line before it, so +10 after 30 is
  // 40 and +0 after 5 stays 5. Lines may stand in any order: "0 pad 1 plug" is near the end and
  // still comes first.
  InputScript s = Parsed(
      "# a comment, then a blank line\n"
      "\n"
      "30 key tap Return\r\n"
      "  +10\tkey down   Keypad 1  \n"
      "5 pad 2 plug Wireless Controller\n"
      "+0 pad 2 axis 1 -0.5\n"
      "40 pad 2 tap 7\n"
      "41 pointer down 960 540\n"
      "42 pointer move 0 1080\n"
      "43 tap 1920 0\n"
      "50 pad 2 unplug\n"
      "60 close\n"
      "0 pad 1 plug\n"
      "40 key up left shift\n");
  std::vector<std::string> seen;
  // Frame and kind are joined into text such as "30:" plus the kind's number, so the whole order
  // can be compared in one step.
  for (const InputEvent& e : s.events()) seen.push_back(std::to_string(e.frame) + ":" + std::to_string(e.kind));
  using E = InputEvent;
  auto at = [](long f, E::Kind k) { return std::to_string(f) + ":" + std::to_string(k); };
  // Events of the same frame keep the order of their lines: at frame 40 the keypad key, then the
  // pad button, then the release of left shift.
  EXPECT_EQ(seen, (std::vector<std::string>{at(0, E::PadPlug), at(5, E::PadPlug), at(5, E::PadAxis), at(30, E::KeyDown),
                                            at(31, E::KeyUp), at(40, E::KeyDown), at(40, E::PadDown), at(40, E::KeyUp),
                                            at(41, E::PadUp), at(41, E::PointerDown), at(42, E::PointerMove),
                                            at(43, E::PointerDown), at(44, E::PointerUp), at(50, E::PadUnplug),
                                            at(60, E::Close)}));
  const auto& ev = s.events();
  // A pad plugged without a name gets this one.
  EXPECT_EQ(ev[0].name, "Gamepad");
  EXPECT_EQ(ev[1].name, "Wireless Controller");
  EXPECT_EQ(ev[1].pad, 2);
  EXPECT_FLOAT_EQ(ev[2].value, -0.5f);
  EXPECT_EQ(ev[2].index, 1);
  EXPECT_EQ(ev[3].key, Key::Return);
  EXPECT_EQ(ev[5].key, Key::Keypad1) << "SDL's names with spaces, the relative frame after 30";
  EXPECT_EQ(ev[7].key, Key::LeftShift);
  EXPECT_EQ(ev[6].index, 7);
  EXPECT_EQ(ev[10].position, Vec2(0, 1080));
  EXPECT_EQ(ev[3].line, 3);
}

TEST(InputScript, ABadLineNamesFileLineAndProblem) {
  // 10 characters and 600 more make 610, past the limit of 512.
  const std::string tooLong = "1 key tap " + std::string(600, 'a');
  // The whole message is compared here, so any change of wording in the parser has to be repeated
  // in this table. Both ends of a printed range are allowed: x may be 1920 but not 1921. Words
  // such as "nan" and "1e999" are refused as axis values, and a very long word is quoted only in
  // part. The line number counts comments and blank lines as well.
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"key tap A\n", "s.txt:1: frame \"key\" is not a whole number 0-1000000000 (or +N)"},
      {"10\n", "s.txt:1: an event must follow the frame"},
      {"# ok\n-1 key tap A\n", "s.txt:2: frame \"-1\" is not a whole number 0-1000000000 (or +N)"},
      {"999999999999999999999999999999 key tap A\n",
       "s.txt:1: frame \"999999999999999999999999...\" is not a whole number 0-1000000000 (or +N)"},
      {"1000000000 key down A\n+1 key down B\n", "s.txt:2: frame \"+1\" lands past frame 1000000000"},
      {"1.5 key tap A\n", "s.txt:1: frame \"1.5\" is not a whole number 0-1000000000 (or +N)"},
      {"1 jump\n", "s.txt:1: unknown event \"jump\" (key, pad, pointer, tap or close)"},
      {"1 key tap Foo Bar\n", "s.txt:1: unknown key \"Foo Bar\""},
      {"1 key press A\n", "s.txt:1: key needs down, up or tap, not \"press\""},
      {"1 key tap\n", "s.txt:1: too few words: FRAME key down|up|tap KEY"},
      {"1 pad 5 tap 0\n", "s.txt:1: pad \"5\" is not a pad number 1-4"},
      {"1 pad 0 plug\n", "s.txt:1: pad \"0\" is not a pad number 1-4"},
      {"1 pad 1 tap 20\n", "s.txt:1: button \"20\" is not 0-19"},
      {"1 pad 1 tap 1 2\n", "s.txt:1: unexpected \"2\" after FRAME pad P down|up|tap BUTTON"},
      {"1 pad 1 axis 6 0\n", "s.txt:1: axis \"6\" is not 0-5"},
      {"1 pad 1 axis 0 1.5\n", "s.txt:1: axis value \"1.5\" is not a number from -1 to 1"},
      {"1 pad 1 axis 0 nan\n", "s.txt:1: axis value \"nan\" is not a number from -1 to 1"},
      {"1 pad 1 axis 0 1e999\n", "s.txt:1: axis value \"1e999\" is not a number from -1 to 1"},
      {"1 pad 1 unplug now\n", "s.txt:1: unexpected \"now\" after FRAME pad P unplug"},
      {"1 pad 1 plug " + std::string(41, 'x') + "\n", "s.txt:1: pad name longer than 40 characters"},
      {"1 pad 1 shake 3\n", "s.txt:1: pad needs down, up or tap, not \"shake\""},
      {"1 pointer down 1921 0\n", "s.txt:1: x \"1921\" is not a view position 0-1920"},
      {"1 tap 10 -1\n", "s.txt:1: y \"-1\" is not a view position 0-1080"},
      {"1 pointer drag 1 1\n", "s.txt:1: pointer needs down, move or up, not \"drag\""},
      {"1 tap 10\n", "s.txt:1: too few words: FRAME tap X Y"},
      {"1 close window\n", "s.txt:1: unexpected \"window\" after FRAME close"},
      {"1 key tap A\n2 key tap \x01\n", "s.txt:2: control character in the line"},
      {"\n\n" + tooLong + "\n", "s.txt:3: line longer than 512 characters"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text.substr(0, 60);
}

TEST(InputScript, AnyTextGivesEventsOrOneLineOfError) {
  // Random bytes and random words of the format: never a crash, and a
  // failure is always one line that starts with the file name.
  std::mt19937 rng(7);
  // The generator has a fixed seed, so each run tries the same texts and a failure can be
  // repeated. The words include bad numbers and stray bytes, to get past the first checks and
  // reach the deeper ones.
  const std::vector<std::string> words = {"0", "+1", "99999999999", "key", "pad", "tap", "down", "up", "axis",
                                          "plug", "unplug", "pointer", "move", "close", "1", "4", "-1", "0.5",
                                          "1e308", "Keypad", "Return", "#", "\t", "\xff\xfe"};
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    int lines = static_cast<int>(rng() % 4) + 1;
    for (int l = 0; l < lines; ++l) {
      // About one line in five is up to 39 random bytes, which may include line breaks; the others
      // are up to 6 words from the list.
      if (rng() % 5 == 0) {
        for (int b = static_cast<int>(rng() % 40); b > 0; --b) text += static_cast<char>(rng() % 256);
      } else {
        for (int w = static_cast<int>(rng() % 7); w > 0; --w) text += words[rng() % words.size()] + " ";
      }
      text += "\n";
    }
    InputScript s;
    std::string error;
    if (!InputScript::Parse(text, "f", s, error)) {
      // A match at position 0 means that the message starts with the file name.
      EXPECT_EQ(error.rfind("f:", 0), 0u) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
  }
}

TEST(InputScript, LoadsAFileAndRefusesOneItCannotRead) {
  testing_support::TempDir dir;
  dir.Write("ok.txt", "3 key tap Escape\n");
  InputScript s;
  std::string error;
  ASSERT_TRUE(InputScript::Load((dir / "ok.txt").string(), s, error)) << error;
  // One tap line, two events: down at 3 and up at 4.
  EXPECT_EQ(s.events().size(), 2u);
  dir.Write("bad.txt", "3 key tap Escape\n4 key tap Nowhere\n");
  EXPECT_FALSE(InputScript::Load((dir / "bad.txt").string(), s, error));
  // Load names the path as it was given and then reports the line just as Parse does. A file that
  // cannot be read has no line number to show.
  EXPECT_EQ(error, (dir / "bad.txt").string() + ":2: unknown key \"Nowhere\"");
  EXPECT_FALSE(InputScript::Load((dir / "missing.txt").string(), s, error));
  EXPECT_EQ(error, (dir / "missing.txt").string() + ": cannot read the input script");
}

// Runs the player and the Input as the app loop does: feed, then begin the frame.
struct Played {
  // Must stay above player: members are built in the order of declaration, and the player's
  // constructor is handed this object.
  Input input;
  InputScriptPlayer player;
  long frame = 0;
  explicit Played(const std::string& text) : player(Parsed(text), input) {}
  // Frames count from 1, as the number goes up before it is fed. Returns true in the frame where
  // the script closes the app.
  bool Next() {
    bool close = player.Feed(++frame);
    input.BeginFrame();
    return close;
  }
};

TEST(InputScriptPlayer, EventsShowInTheFrameTheyName) {
  // The first Next is frame 1, so K goes down in the second and up in the third. The tap needs no
  // line of its own for the release.
  Played p("2 key tap K\n3 pad 1 plug Pad\n4 pad 1 down 0\n4 pad 1 axis 0 -1\n6 pad 1 unplug\n8 close\n");
  p.Next();
  EXPECT_FALSE(p.input.GetKey(Key::K));
  p.Next();
  EXPECT_TRUE(p.input.GetKeyDown(Key::K));
  p.Next();
  EXPECT_TRUE(p.input.GetKeyUp(Key::K));
  EXPECT_EQ(p.input.JoystickNames()[0], "Pad");
  p.Next();
  EXPECT_TRUE(p.input.GetJoystickButtonDown(1, 0));
  EXPECT_EQ(p.input.GetJoystickAxis(1, 0), -1);
  // This is frame 5, where the script names nothing; the unplug comes with the next call.
  p.Next();
  p.Next();
  EXPECT_TRUE(p.input.GetJoystickButtonUp(1, 0)) << "unplugging releases what the pad held";
  EXPECT_EQ(p.input.JoystickNames()[0], "");
  EXPECT_FALSE(p.Next());
  // After frame 7 the close event is still waiting, so the script is not done.
  EXPECT_FALSE(p.player.done());
  EXPECT_TRUE(p.Next());
  EXPECT_TRUE(p.player.done());
}

TEST(InputScriptPlayer, AnEmptyPadPositionSendsNothing) {
  // No device sends buttons of a pad that is not there; a real pad the
  // script did not plug counts as there.
  Played p("1 pad 1 down 0\n1 pad 1 axis 0 1\n1 pad 2 down 0\n2 pad 1 plug\n3 pad 1 down 1\n4 pad 1 unplug\n"
           "4 pad 1 down 2\n");
  p.input.ConnectJoystick(2, "Real pad");
  // Connecting is queued like other changes. Without this frame, position 2 would still be empty
  // when the player feeds its first events.
  p.input.BeginFrame();  // the device arrived before the script's first frame
  p.Next();
  EXPECT_FALSE(p.input.GetJoystickButton(1, 0));
  EXPECT_EQ(p.input.GetJoystickAxis(1, 0), 0);
  EXPECT_TRUE(p.input.GetJoystickButtonDown(2, 0));
  p.Next();
  p.Next();
  EXPECT_TRUE(p.input.GetJoystickButtonDown(1, 1));
  p.Next();
  // Goes one frame past the last event, since Input may hold a press back by a frame; a late one
  // would show here.
  p.Next();
  EXPECT_FALSE(p.input.GetJoystickButton(1, 2)) << "pressed after the unplug in the same frame";
}

TEST(InputScriptPlayer, ATapBeginsAndEndsAtItsPlaceBesideRealFingers) {
  Played p("2 tap 960 540\n5 pointer down 100 100\n5 pointer up 100 100\n7 pointer down 0 0\n8 pointer move 10 20\n");
  // Script positions are in view units and are mapped before they reach Input. Halving makes the
  // effect visible: (960, 540) arrives as (480, 270).
  p.player.SetViewToWindow([](Vec2 v) { return v * 0.5f; });
  p.input.SetTouches({Touch{1, {5, 5}, Touch::Began}});  // a real finger, from the device backend
  // Looks the scripted pointer up by its id, among the real fingers. The result points into
  // Input's own list, so it is fetched again after every frame.
  auto scripted = [&p]() -> const Touch* {
    for (const Touch& t : p.input.touches())
      if (t.id == InputScriptPlayer::kPointerId) return &t;
    return nullptr;
  };
  p.Next();
  EXPECT_EQ(scripted(), nullptr);
  p.Next();
  ASSERT_NE(scripted(), nullptr);
  EXPECT_EQ(scripted()->phase, Touch::Began);
  EXPECT_EQ(scripted()->position, Vec2(480, 270));
  EXPECT_EQ(p.input.touches().size(), 2u) << "the real finger stays";
  // Frame 3, one after the tap's own frame: the touch is still listed, now as Ended, and is gone
  // in frame 4.
  p.Next();
  ASSERT_NE(scripted(), nullptr);
  EXPECT_EQ(scripted()->phase, Touch::Ended);
  p.Next();
  EXPECT_EQ(scripted(), nullptr);
  // Down and up in one frame: the game still sees the Began, then the Ended.
  p.Next();
  ASSERT_NE(scripted(), nullptr);
  EXPECT_EQ(scripted()->phase, Touch::Began);
  p.Next();
  ASSERT_NE(scripted(), nullptr);
  EXPECT_EQ(scripted()->phase, Touch::Ended);
  p.Next();
  // Frame 8 moves the pointer to (10, 20), which the mapping halves to (5, 10).
  p.Next();
  ASSERT_NE(scripted(), nullptr);
  EXPECT_EQ(scripted()->phase, Touch::Moved);
  EXPECT_EQ(scripted()->position, Vec2(5, 10));
  p.Next();
  ASSERT_NE(scripted(), nullptr);
  EXPECT_EQ(scripted()->phase, Touch::Stationary) << "a held pointer rests";
  // The real finger was sent once and never lifted, so it is still there beside the held pointer.
  EXPECT_EQ(p.input.touches().size(), 2u);
}

}  // namespace
