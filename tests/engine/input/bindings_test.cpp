/*
 * Tests the table that ties button and axis names to keys and pad inputs, from single key names up
 * to loading a whole file. Key names are turned into keys and back, Bindings::Parse is fed good
 * and bad JSON, and Input's load methods then put a table in force. The built-in defaults are the
 * reference throughout: the shipped file must match them, and a new Input starts with them. A
 * plain load that fails keeps the table in force, while LoadBindingsFileOrDefaults goes back to
 * the built-in one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"

using namespace engine;

namespace {

const std::string kShippedFile = std::string(TB_SOURCE_ASSETS) + "/input/bindings.json";

TEST(Key, EveryKeyHasANameThatReadsBack) {
  // Starts at 1 to leave out Key::Unknown, whose name is empty and is checked on its own below.
  for (int i = 1; i < kKeyCount; ++i) {
    Key k = static_cast<Key>(i);
    ASSERT_FALSE(KeyName(k).empty()) << i;
    EXPECT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);
  }
  EXPECT_EQ(KeyName(Key::Unknown), "");
  EXPECT_EQ(KeyName(Key::Count), "");
  // "Keypad 1" and "1" are different keys. Lookup ignores case, as "ESCAPE" shows, but not spaces:
  // "keypad1" finds nothing and gives Unknown.
  EXPECT_EQ(KeyFromName("Keypad 1"), Key::Keypad1);
  EXPECT_EQ(KeyFromName("ESCAPE"), Key::Escape);
  EXPECT_EQ(KeyFromName("1"), Key::Digit1);
  EXPECT_EQ(KeyFromName(","), Key::Comma);
  EXPECT_EQ(KeyFromName(""), Key::Unknown);
  EXPECT_EQ(KeyFromName("keypad1"), Key::Unknown);
}

TEST(Bindings, ShippedFileIsTheBuiltInDefaults) {
  std::ifstream file(kShippedFile);
  ASSERT_TRUE(file) << kShippedFile;
  std::stringstream text;
  text << file.rdbuf();
  Bindings shipped;
  std::string error;
  ASSERT_TRUE(Bindings::Parse(text.str(), shipped, error)) << error;
  EXPECT_EQ(shipped, Bindings::Defaults());
  // Stricter than the comparison above: the text must match byte for byte, so even a change of
  // spacing in the file has to be made in DefaultsJson too.
  EXPECT_EQ(text.str(), Bindings::DefaultsJson());
  // 6 keyboard entries of each kind, 3 buttons and 4 axes for each of four pads.
  EXPECT_EQ(shipped.size(), 2u * 3 + 2u * 2 + 4u * 7);

  Input in;
  EXPECT_TRUE(in.LoadBindingsFile(kShippedFile, error)) << error;
}

TEST(Bindings, DefaultsBindWhatTheGameExpects) {
  const Bindings& b = Bindings::Defaults();
  ASSERT_TRUE(b.FindButton("key2_ultra"));
  EXPECT_EQ(b.FindButton("key2_ultra")->keys, (std::vector<Key>{Key::Keypad3, Key::Slash}));
  for (int pad = 1; pad <= 4; ++pad) {
    std::string p = "joy" + std::to_string(pad);
    // Both names read the same pad axis, so one stick drives two virtual axes.
    for (const char* axis : {"_hor", "_hords4"}) {
      const AxisBinding* a = b.FindAxis(p + axis);
      ASSERT_TRUE(a) << p + axis;
      EXPECT_EQ(a->pad, pad);
      EXPECT_EQ(a->padAxis, 0);
      EXPECT_FLOAT_EQ(a->deadZone, 0.2f);
    }
    ASSERT_TRUE(b.FindButton(p + "_ultra"));
    EXPECT_EQ(b.FindButton(p + "_ultra")->padButtons, (std::vector<int>{1, 3}));
    EXPECT_EQ(b.FindButton(p + "_ultra")->pad, pad);
  }
  // Buttons and axes are looked up separately, and a name of the other kind gives null.
  EXPECT_FALSE(b.FindAxis("key1_smash")) << "a button is not an axis";
  EXPECT_FALSE(b.FindButton("key1_hor"));
}

TEST(Bindings, SingleNamesListsAndMixedSourcesParse) {
  Bindings b;
  std::string error;
  // A key may be given as one string or as a list, and one entry may mix keys with a pad. Button
  // 19 and axis 5 are the highest numbers accepted.
  ASSERT_TRUE(Bindings::Parse(R"({
    "buttons": { "fire": { "keys": "Space", "pad": 2, "buttons": [0, 19] } },
    "axes": { "steer": { "negative": "left", "positive": ["right", "d"], "pad": 2, "axis": 5 } }
  })", b, error)) << error;
  EXPECT_EQ(b.FindButton("fire")->keys, std::vector<Key>{Key::Space});
  EXPECT_EQ(b.FindButton("fire")->padButtons, (std::vector<int>{0, 19}));
  EXPECT_EQ(b.FindAxis("steer")->positive, (std::vector<Key>{Key::Right, Key::D}));
  // A dead zone that is left out reads as 0.
  EXPECT_EQ(b.FindAxis("steer")->deadZone, 0);
  // Parses into the object filled above: the old entries are replaced, not added to, so the size
  // drops to 0.
  ASSERT_TRUE(Bindings::Parse("{}", b, error)) << "no bindings at all is allowed";
  EXPECT_EQ(b.size(), 0u);
}

TEST(Bindings, BadInputIsRefusedWithTheEntryNamed) {
  struct Case {
    const char* json;
    // Only a part of the message, so the wording around it is free to change.
    const char* mustMention;
  };
  // The rows pin down the format's limits: pads end at 4, buttons at 19, axes at 5, and a dead
  // zone of 1.5 is too large. Member names are case-sensitive, so "deadzone" is unknown. A name
  // may be bound once in the whole file, even across the two sections. 1e999 is too big for a
  // double and fails as JSON, while 18446744073709551616, which is 2 to the power 64, gets through
  // the JSON parser and is refused as a pad number.
  std::vector<Case> cases = {
      {"", "not valid JSON"},
      {"{\"buttons\": {", "not valid JSON"},
      {"[]", "JSON object"},
      {R"({"buttons": [], "axes": {}})", "\"buttons\""},
      {R"({"keys": {}})", "unknown section \"keys\""},
      {R"({"buttons": {"fire": {"keys": ["jj"]}}})", "\"fire\": unknown key \"jj\""},
      {R"({"buttons": {"fire": {"keys": [3]}}})", "\"fire\""},
      {R"({"buttons": {"fire": {"keys": {}}}})", "\"fire\""},
      {R"({"buttons": {"fire": {"key": ["j"]}}})", "\"fire\": unknown member \"key\""},
      {R"({"buttons": {"fire": {}}})", "\"fire\": binds nothing"},
      {R"({"buttons": {"fire": "j"}})", "\"fire\": expected an object"},
      {R"({"buttons": {"fire": {"pad": 5, "buttons": [0]}}})", "\"fire\": \"pad\""},
      {R"({"buttons": {"fire": {"pad": 1.5, "buttons": [0]}}})", "\"fire\": \"pad\""},
      {R"({"buttons": {"fire": {"pad": 1, "buttons": [20]}}})", "\"fire\": \"buttons\""},
      {R"({"buttons": {"fire": {"pad": 1, "buttons": 2}}})", "\"fire\": \"buttons\""},
      {R"({"buttons": {"fire": {"buttons": [2]}}})", "\"fire\": \"pad\" and \"buttons\""},
      {R"({"buttons": {"fire": {"pad": 1, "keys": ["j"]}}})", "\"fire\": \"pad\" and \"buttons\""},
      {R"({"buttons": {"": {"keys": ["j"]}}})", "empty"},
      {R"({"axes": {"steer": {"pad": 1}}})", "\"steer\": \"pad\" and \"axis\""},
      {R"({"axes": {"steer": {"pad": 1, "axis": 6}}})", "\"steer\": \"axis\""},
      {R"({"axes": {"steer": {"pad": 1, "axis": 0, "deadZone": 1.5}}})", "\"steer\": \"deadZone\""},
      {R"({"axes": {"steer": {"pad": 1, "axis": 0, "deadZone": "0.2"}}})", "\"steer\": \"deadZone\""},
      {R"({"axes": {"steer": {"negative": ["a"], "deadzone": 0.2}}})", "\"steer\": unknown member \"deadzone\""},
      {R"({"axes": {"steer": {}}})", "\"steer\": binds nothing"},
      {R"({"buttons": {"fire": {"keys": ["j"]}, "fire": {"keys": ["k"]}}})", "\"fire\" is bound more than once"},
      {R"({"buttons": {"fire": {"keys": ["j"]}}, "axes": {"fire": {"negative": "a"}}})",
       "\"fire\" is bound more than once"},
      {R"({"buttons": {"fire": {"pad": 1e999, "buttons": [0]}}})", "not valid JSON: parse error at line 1"},
      {R"({"axes": {"steer": {"pad": 1, "axis": 0, "deadZone": -1e999}}})", "not valid JSON"},
      {R"({"buttons": {"fire": {"pad": 18446744073709551616, "buttons": [0]}}})", "\"fire\": \"pad\""},
  };
  // A key list nested far deeper than any file needs: refused, not walked.
  std::string deep = R"({"buttons": {"fire": {"keys": )" + std::string(5000, '[') + "\"j\"" +
                     std::string(5000, ']') + "}}}";
  // The case holds a bare pointer into deep, so that string has to live until the loop is over.
  cases.push_back({deep.c_str(), "nested more than"});
  for (const Case& c : cases) {
    // A new Input for each case starts with the defaults, so the last check shows that the refusal
    // changed nothing.
    Input in;
    std::string error;
    EXPECT_FALSE(in.LoadBindings(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.mustMention), std::string::npos) << c.json << "\n  gave: " << error;
    EXPECT_EQ(in.bindings(), Bindings::Defaults()) << "a refused file keeps the bindings in force";
  }
}

TEST(Bindings, LoadReplacesEveryBindingAndAMissingFileIsAnError) {
  Input in;
  std::string error;
  ASSERT_TRUE(in.LoadBindings(R"({"buttons": {"key1_smash": {"keys": ["space"]}}})", error)) << error;
  // J is a default key of key1_smash and stays held to the end. If it still counted, releasing
  // Space would leave the button held and GetButtonUp would be false.
  in.SetKey(Key::J, true);
  in.SetKey(Key::Space, true);
  in.BeginFrame();
  EXPECT_TRUE(in.GetButtonDown("key1_smash"));
  in.SetKey(Key::Space, false);
  in.BeginFrame();
  EXPECT_TRUE(in.GetButtonUp("key1_smash")) << "J no longer counts";
  // The loaded text names no axes, and the default ones are gone too, because a load replaces the
  // table instead of merging into it.
  EXPECT_FALSE(in.bindings().FindAxis("key1_hor"));

  EXPECT_FALSE(in.LoadBindingsFile("/nonexistent/bindings.json", error));
  EXPECT_NE(error.find("/nonexistent/bindings.json"), std::string::npos) << error;
  EXPECT_FALSE(in.bindings().FindAxis("key1_hor")) << "a failed load changes nothing";

  // The next call is expected to log its failure; this keeps that out of the test output.
  SetLogQuiet(true);
  EXPECT_FALSE(in.LoadBindingsFileOrDefaults("/nonexistent/bindings.json"));
  SetLogQuiet(false);
  EXPECT_EQ(in.bindings(), Bindings::Defaults()) << "start-up falls back to the built-in table";
  EXPECT_TRUE(in.LoadBindingsFileOrDefaults(kShippedFile));
}

TEST(Bindings, AnUnusableFileFallsBackToTheBuiltInOnesWithOneLine) {
  // The process id keeps test processes that run side by side out of each other's files.
  const std::string dir = testing::TempDir() + "tb-bindings-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/bindings.json";
  const std::string log = dir + "/log.txt";
  // Three ways to be unusable: a number too large for a double, lists nested 100000 deep, and
  // bytes that are not UTF-8.
  for (const std::string& text : {std::string("{\"buttons\": {\"x\": {\"pad\": 1e999}}}"),
                                  std::string(100000, '[') + std::string(100000, ']'), std::string("\xff\xfe")}) {
    std::ofstream(file, std::ios::binary) << text;
    // Empties the log between cases, so the line count below belongs to this file alone.
    std::ofstream(log, std::ios::trunc).close();
    Input in;
    std::string error;
    // Puts a different table in force first. Finding the defaults afterwards then proves a real
    // fallback and not just an untouched Input.
    ASSERT_TRUE(in.LoadBindings(R"({"buttons": {"key1_smash": {"keys": ["space"]}}})", error));
    // Quiet mode does not stop lines from reaching the log file, which is what this test counts.
    // Both settings are global and are put back right after the call.
    SetLogQuiet(true);
    SetLogFile(log);
    EXPECT_FALSE(in.LoadBindingsFileOrDefaults(file));
    SetLogFile("");
    SetLogQuiet(false);
    EXPECT_EQ(in.bindings(), Bindings::Defaults());
    std::ifstream in_log(log);
    std::string line, all;
    int lines = 0;
    while (std::getline(in_log, line)) ++lines, all += line;
    EXPECT_EQ(lines, 1) << all;
    // The first and the last match coincide only when there is no second one.
    EXPECT_EQ(all.find(file), all.rfind(file)) << "the file is named once: " << all;
    EXPECT_NE(all.find("using the built-in input bindings"), std::string::npos) << all;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
