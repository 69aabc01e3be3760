/*
 * Checks how an art manifest in JSON becomes a catalogue of sprites and animation sets, and how
 * bad input is refused. Good input is looked up by name and then read by index or pointer. Bad
 * input must give false, an error that points to the fault, and an empty catalogue. Repeated loads
 * of one path must follow the file as it changes on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "RenderTestArt.h"
#include "engine/render/ArtManifest.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

TEST(ArtManifest, ReadsSpritesAndAnimationSets) {
  ArtManifest art = rtest::TestArt();
  // FindSprite() gives an index for sprite(), or -1 for an unknown name, so the index is checked
  // before it is used.
  int box = art.FindSprite("box");
  ASSERT_GE(box, 0);
  EXPECT_EQ(art.sprite(box).path, "/art/box.svg");
  EXPECT_EQ(art.sprite(box).size, (Vec2{2, 1}));
  EXPECT_EQ(art.sprite(art.FindSprite("corner")).pivot, (Vec2{0, 0}));
  EXPECT_TRUE(art.sprite(art.FindSprite("panel")).ui);
  EXPECT_EQ(art.sprite(art.FindSprite("run0")).pivot, (Vec2{0.5f, 0.5f}));  // defaults
  EXPECT_EQ(art.FindSprite("nope"), -1);

  const AnimationSet* hero = art.FindSet("hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->defaultState, "Idle");
  // A trigger name need not be a state name: \"Go\" leads to \"Run\". A name that is neither gives
  // null.
  EXPECT_EQ(hero->TriggerTarget("Go")->name, "Run");
  EXPECT_EQ(hero->TriggerTarget("Hit")->name, "Hit");  // a state's own name works as a trigger
  EXPECT_EQ(hero->TriggerTarget("Nothing"), nullptr);
  EXPECT_FALSE(hero->FindState("Hit")->loop);
  EXPECT_EQ(hero->FindState("Run")->frames.size(), 3u);
}

TEST(ArtManifest, RejectsBadFilesWithTheField) {
  // The field is a piece of text the error must contain, not the whole message. Two sizes look
  // alike but fail at different stages: 1e300 fits a double and is refused later as a sprite size,
  // while 1e999 overflows a double and is already a parse error.
  struct Case {
    const char* json;
    const char* field;
  } cases[] = {
      {"[1, 2]", "JSON object"},
      {"{ not json", "parse error at line 1, column 4"},
      {R"({"sprites": {"a": {"file": "a.svg", "size": [1e300, 1]}}})", "sprites.a.size"},
      {R"({"sprites": {"a": {"file": "a.svg", "size": [1, 1e999]}}})", "parse error at line 1"},
      {R"({"animations": {"s": {"states": {"A": {"frames": [], "fps": 1e300}}}}})", "fps"},
      {R"({"sprites": {"a": {"size": [1, 1]}}})", "sprites.a.file"},
      {R"({"sprites": {"a": {"file": "../../etc/passwd.svg"}}})", "inside the art folder"},
      {R"({"sprites": {"a": {"file": "/etc/x.svg"}}})", "inside the art folder"},
      {R"({"sprites": {"a": {"file": "a.svg", "size": [1]}}})", "sprites.a.size"},
      {R"({"sprites": {"a": {"file": "a.svg", "raster": 0}}})", "sprites.a.raster"},
      {R"({"sprites": {"a": {"file": "a.svg", "raster": 1.5}}})", "sprites.a.raster"},
      {R"({"sprites": {"a": {"file": "a.svg", "raster": "half"}}})", "sprites.a.raster"},
      {R"({"animations": {"s": {"states": {"A": {"frames": "x"}}}}})", "animations.s.states.A.frames"},
      {R"({"animations": {"s": {"states": {"A": {"frames": [], "fps": 0}}}}})", "fps"},
      {R"({"animations": {"s": {"default": "B", "states": {"A": {"frames": []}}}}})", "animations.s.default"},
      {R"({"animations": {"s": {"states": {"A": {"frames": []}}, "triggers": {"t": "Z"}}}})", "triggers.t"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.json);
    // A new catalogue for each case, so that empty() speaks for this input alone.
    ArtManifest art;
    std::string error;
    EXPECT_FALSE(art.Parse(c.json, "/art", error));
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    EXPECT_TRUE(art.empty());
  }
  ArtManifest art;
  std::string error;
  // A file that can't be opened is reported by its path, as there is no field to name.
  EXPECT_FALSE(art.LoadFile("/no/such/manifest.json", error));
  EXPECT_NE(error.find("/no/such/manifest.json"), std::string::npos);
}

// Every start of the game in a process loads the catalogue again; what it
// gets must always be what the file holds now.
TEST(ArtManifest, EachLoadOfAFileGetsWhatTheFileHoldsNow) {
  testing_support::TempDir dir;
  const std::string path = (dir / "manifest.json").string();
  const std::string box = R"({"sprites": {"box": {"file": "box.svg", "size": [2, 1]}}})";
  const std::string ring = R"({"sprites": {"ring": {"file": "ring.svg"}, "box": {"file": "b.svg"}}})";
  std::string error;
  // Each load has its own catalogue, so a sprite from an earlier load can't make a later check
  // pass.
  ArtManifest first, again, changed, broken, back;
  dir.Write("manifest.json", box);
  ASSERT_TRUE(first.LoadFile(path, error)) << error;
  // The file is the same as for the first load, so the content must match while the version must
  // differ.
  ASSERT_TRUE(again.LoadFile(path, error)) << error;
  EXPECT_EQ(again.spriteCount(), 1);
  EXPECT_EQ(again.sprite(again.FindSprite("box")).path, dir.str() + "/box.svg");
  EXPECT_EQ(again.sprite(again.FindSprite("box")).size, (Vec2{2, 1}));
  EXPECT_NE(again.version(), first.version()) << "a load is a new catalogue to whoever keeps its version";

  // The new text adds a sprite and also points \"box\" at another file, so a stale entry would
  // show in the path as well as in the count.
  dir.Write("manifest.json", ring);
  ASSERT_TRUE(changed.LoadFile(path, error)) << error;
  EXPECT_EQ(changed.spriteCount(), 2);
  EXPECT_EQ(changed.sprite(changed.FindSprite("box")).path, dir.str() + "/b.svg");

  // Good loads of this path came before, yet the broken text must fail and not fall back on them.
  // The path comes ahead of the parse error.
  dir.Write("manifest.json", "{ not json");
  EXPECT_FALSE(broken.LoadFile(path, error));
  EXPECT_NE(error.find(path + ": parse error"), std::string::npos) << error;
  EXPECT_TRUE(broken.empty());

  // Back to the first text: neither the two-sprite catalogue nor the failure may stick to the
  // path.
  dir.Write("manifest.json", box);
  ASSERT_TRUE(back.LoadFile(path, error)) << error;
  EXPECT_EQ(back.spriteCount(), 1);
  EXPECT_EQ(back.sprite(back.FindSprite("box")).path, dir.str() + "/box.svg");
}

}  // namespace
