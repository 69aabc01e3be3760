#pragma once
// The pictures of keys and pad buttons that the front screens show beside
// their hints, read from the bindings so that a changed binding shows the
// key that now works.
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace tumbleberry {

// The key-cap picture of `key`, or "" when the art has none for it.
std::string KeyCapSprite(engine::Key key);
// The keys bound to the virtual button or axis `name` ("key1_dash", "key2_hor"):
// a button's keys, or an axis's negative and positive keys.
std::vector<engine::Key> BoundKeys(const std::string& name);
// A pad button's picture for the platform in use: 0 square, 1 cross, 2 circle, 3 top.
std::string PadButtonSprite(int button, int platform);

}  // namespace tumbleberry
