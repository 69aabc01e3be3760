#pragma once
// Recognises a fixed sequence of directions held on any human controller,
// each step within a time limit of the one before.
#include <string>
#include <vector>

namespace tumbleberry {

class KeyCombo {
 public:
  explicit KeyCombo(std::vector<std::string> steps) : buttons(std::move(steps)) {}

  std::vector<std::string> buttons;  // "up", "down", "left" or "right"
  int currentIndex = 0;
  float allowedTimeBetweenButtons = 0.5f;
  float timeLastButtonPressed = 0;

  // Call once per frame; true in the frame that completes the sequence.
  bool Check();
};

}  // namespace tumbleberry
