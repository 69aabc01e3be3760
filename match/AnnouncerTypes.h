#pragma once
// The kinds of announcer text the match calls for; presentation's FancyText
// draws them.
namespace tumbleberry {

struct AnnouncerTypes {
  static constexpr int SMASH = 0;
  static constexpr int ULTRA1 = 1;
  static constexpr int ULTRA2 = 2;
  static constexpr int STRIKE1 = 3;
  static constexpr int STRIKE2 = 4;
  static constexpr int DOUBLE = 5;
  static constexpr int WIN1 = 6;
  static constexpr int WIN2 = 7;
  static constexpr int WINNER = 8;
  static constexpr int LOSE = 9;
  static constexpr int SMASHOUTLINE = 10;
  static constexpr int COUNT = 11;
};

}  // namespace tumbleberry
