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
constexpr int kUntouched = -1;

// A child that gives `result` and shows whether it was asked: a fixed leaf
// keeps its state either way, but a one-child sequence writes its own.
std::unique_ptr<TreeNode> Watched(int result) {
  auto node = Composite(TreeNode::SEQUENCE, {result});
  node->state = kUntouched;
  return node;
}

TEST(TreeNode, CompositesStopAtTheFirstChildThatDecides) {
  struct Case {
    int type;
    std::initializer_list<int> children;
    int expected;
    size_t asked;  // children evaluated, from the first
  };
  const Case cases[] = {
      {TreeNode::SEQUENCE, {S, S, S}, S, 3},
      {TreeNode::SEQUENCE, {F, S}, F, 1},
      {TreeNode::SEQUENCE, {S, R, F}, R, 2},
      {TreeNode::SELECTOR, {S, F}, S, 1},
      {TreeNode::SELECTOR, {F, F}, F, 2},
      {TreeNode::SELECTOR, {F, R, S}, R, 2},
  };
  for (const Case& c : cases) {
    auto node = std::make_unique<TreeNode>(nullptr, c.type);
    for (int r : c.children) node->AddChild(Watched(r));
    EXPECT_EQ(node->GetState(), c.expected);
    EXPECT_EQ(node->state, c.expected);
    for (size_t i = 0; i < node->children.size(); ++i)
      EXPECT_EQ(node->children[i]->state != kUntouched, i < c.asked) << "child " << i;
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
