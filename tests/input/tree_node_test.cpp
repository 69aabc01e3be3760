#include "match/TreeNode.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace tumbleberry;

namespace {

// A leaf that asks no bot and keeps the result it was given.
std::unique_ptr<TreeNode> Fixed(int result) {
  auto leaf = std::make_unique<TreeNode>(nullptr, TreeNode::LEAF, -1);
  leaf->state = result;
  return leaf;
}

std::unique_ptr<TreeNode> Composite(int type, std::initializer_list<int> results) {
  auto node = std::make_unique<TreeNode>(nullptr, type);
  for (int r : results) node->AddChild(Fixed(r));
  return node;
}

constexpr int S = TreeNode::SUCCESS, F = TreeNode::FAILURE, R = TreeNode::RUNNING;

TEST(TreeNode, CompositesStopAtTheFirstChildThatDecides) {
  struct Case {
    int type;
    std::initializer_list<int> children;
    int expected;
  };
  const Case cases[] = {
      {TreeNode::SEQUENCE, {S, S, S}, S},
      {TreeNode::SEQUENCE, {F, S}, F},  // the later success is never looked at
      {TreeNode::SEQUENCE, {S, R, F}, R},
      {TreeNode::SELECTOR, {S, F}, S},  // the later failure is never looked at
      {TreeNode::SELECTOR, {F, F}, F},
      {TreeNode::SELECTOR, {F, R, S}, R},
  };
  for (const Case& c : cases) {
    auto node = Composite(c.type, c.children);
    EXPECT_EQ(node->GetState(), c.expected);
    EXPECT_EQ(node->state, c.expected);
  }
}

TEST(TreeNode, EmptyCompositesAndUnknownLeavesKeepTheirState) {
  EXPECT_EQ(TreeNode(nullptr, TreeNode::SELECTOR).GetState(), TreeNode::RUNNING);
  EXPECT_EQ(TreeNode(nullptr, TreeNode::SEQUENCE).GetState(), TreeNode::RUNNING);
  TreeNode seq(nullptr, TreeNode::SEQUENCE);
  seq.state = F;
  EXPECT_EQ(seq.GetState(), F);
  EXPECT_EQ(Fixed(S)->GetState(), S);
}

TEST(TreeNode, NestedTreesEvaluateDepthFirst) {
  auto root = std::make_unique<TreeNode>(nullptr, TreeNode::SELECTOR);
  root->AddChild(Composite(TreeNode::SEQUENCE, {S, F}));
  root->AddChild(Composite(TreeNode::SEQUENCE, {S, S}));
  EXPECT_EQ(root->GetState(), S);
  EXPECT_EQ(root->children[0]->state, F);
}

}  // namespace
