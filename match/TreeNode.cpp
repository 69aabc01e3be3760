/*
 * Evaluates the behaviour tree depth first: composites combine their children's states, and leaves
 * store the answer of a bot method.
 */
#include "match/TreeNode.h"

#include "match/Bot.h"

namespace tumbleberry {

// The returned pointer stays valid as the list grows, since only the owning pointers move.
TreeNode* TreeNode::AddChild(std::unique_ptr<TreeNode> node) {
  children.push_back(std::move(node));
  return children.back().get();
}

int TreeNode::GetState() {
  if (type == LEAF) {
    GetLeafState();
    return state;
  }
  // A sequence goes on while its children succeed, a selector while they fail.
  const int goOn = type == SEQUENCE ? SUCCESS : FAILURE;
  for (auto& child : children) {
    state = child->GetState();
    // RUNNING stops both kinds, and the next call starts again from the first child. A composite
    // without children keeps its old state.
    if (state != goOn) break;
  }
  return state;
}

void TreeNode::GetLeafState() {
  // Without a bot, or with an unknown leafType, the previous state stands.
  if (!bot) return;
  switch (leafType) {
    case IS_BALL_IN_RANGE: state = bot->IsBallInRange(); break;
    case PRESS_SMASH: state = bot->PressSmash(); break;
    case UNPRESS_SMASH: state = bot->UnpressSmash(); break;
    case SET_DIR: state = bot->SetDir(); break;
    case DASH: state = bot->Dash(); break;
    case ULTRA: state = bot->Ultra(); break;
    case NAVIGATE_SMASH: state = bot->NavigateSmash(); break;
    case SET_DIR2: state = bot->SetDir2(); break;
    default: break;
  }
}

}  // namespace tumbleberry
