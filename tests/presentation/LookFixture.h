#pragma once
// A runtime with input, a drawing system holding the shipped art (so
// animations play and the frame's draw list can be read) and the run's
// managers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawSystem.h"
#include "engine/render/Letterbox.h"
#include "screens/front/BootScene.h"
#include "tests/support/GameFixture.h"

namespace look_test {

// The shipped catalogue, read once for the whole suite.
inline const engine::ArtManifest& ShippedArt() {
  static const engine::ArtManifest art = [] {
    engine::ArtManifest m;
    std::string error;
    EXPECT_TRUE(m.LoadFile(std::string(TB_SOURCE_ASSETS) + "/art/manifest.json", error)) << error;
    return m;
  }();
  return art;
}

class LookTest : public testing_support::GameTest {
 protected:
  LookTest() {
    draw_ = &rt_.AddSystem(std::make_unique<engine::DrawSystem>());
    draw_->SetArt(ShippedArt());
    tumbleberry::CreatePersistentManagers(rt_);
  }

  // Items of the last frame showing `sprite`.
  std::vector<engine::DrawItem> Drawn(const std::string& sprite) const {
    std::vector<engine::DrawItem> out;
    int idx = draw_->art().FindSprite(sprite);
    for (const auto& it : draw_->drawList().items)
      if (idx >= 0 && it.sprite == idx) out.push_back(it);
    return out;
  }
  // Centre of a drawn quad, view pixels.
  static engine::Vec2 Centre(const engine::DrawItem& it) { return (it.quad[0] + it.quad[2]) * 0.5f; }

  engine::DrawSystem* draw_ = nullptr;
};

}  // namespace look_test
