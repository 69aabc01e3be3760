#pragma once
// One frame of what a menu listens to, read from every controller, so a menu
// can be driven by the players or, in a test, by hand.
namespace tumbleberry {

struct MenuInput {
  // Held directions: +1 up / right, -1 down / left, 0 none.
  int vertical = 0;
  int horizontal = 0;
  bool confirm = false;
  bool back = false;
  // The Escape key, which some screens take as back.
  bool escape = false;

  // Every controller's directions and its confirm and back buttons this frame.
  static MenuInput FromControllers();
};

}  // namespace tumbleberry
