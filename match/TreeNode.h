#pragma once
// A node of the computer player's behaviour tree. Composites run their
// children in order every tick; leaves ask the bot one question.
#include <memory>
#include <vector>

namespace tumbleberry {

class Bot;

class TreeNode {
 public:
  static constexpr int SEQUENCE = 0;
  static constexpr int SELECTOR = 1;
  static constexpr int LEAF = 2;

  static constexpr int RUNNING = 0;
  static constexpr int SUCCESS = 1;
  static constexpr int FAILURE = 2;

  static constexpr int IS_BALL_IN_RANGE = 0;
  static constexpr int PRESS_SMASH = 1;
  static constexpr int UNPRESS_SMASH = 2;
  static constexpr int SET_DIR = 3;
  static constexpr int DASH = 4;
  static constexpr int ULTRA = 5;
  static constexpr int NAVIGATE_SMASH = 6;
  static constexpr int SET_DIR2 = 7;

  TreeNode(Bot* bot, int type, int leafType = -1) : bot(bot), type(type), leafType(leafType) {}

  Bot* bot;  // not owned
  int type;
  int leafType;
  int state = RUNNING;
  std::vector<std::unique_ptr<TreeNode>> children;

  // Appends and owns `node`; returns it so trees can be built in place.
  TreeNode* AddChild(std::unique_ptr<TreeNode> node);
  // Evaluates the node, stores the result in `state` and returns it.
  int GetState();
  void GetLeafState();
};

}  // namespace tumbleberry
