#pragma once
// The ending of an arcade run: the player's fighter's epilogue told line by
// line with a typewriter over its picture. A press shows the rest of the
// line at once, the next press goes on to the next line; after the last
// line the main menu follows.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/Screen.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class StoryImage;

class Story : public Screen {
 public:
  static constexpr int EPILOGUE = 2;
  // The kind of story the next "Story" scene tells; the game has only endings.
  static inline int type = EPILOGUE;
  // Presses closer together than this are taken as one.
  static constexpr float PRESSPAUSE = 0.08f;

  engine::ObjectRef textStory;
  std::array<engine::ObjectRef, 2> textChara;
  engine::ObjectRef arrow;
  engine::Ref<StoryImage> storyImage;
  std::array<engine::ObjectRef, 2> mugShot;
  std::vector<std::string> textList;
  int storyIdx = -1;
  std::string story;
  int curChar = 0;
  int counter = 0;
  int charId = 0;
  bool isSliding = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void Activate() override;

  void InitText();
  void LoadNextText();
  void StopSliding() { isSliding = false; }
};

void BuildStory(engine::Runtime& rt);

}  // namespace tumbleberry
