#pragma once
// Which fighter's match theme to play, and in which style.

namespace tumbleberry {

struct BGMType {
  enum Type { NORMAL = 0, CHIPTUNE = 1 };

  BGMType() = default;
  explicit BGMType(int _id, Type _type = NORMAL) : id(_id), type(_type) {}

  // Fighter id 0-10 whose theme is wanted.
  int id = 0;
  Type type = NORMAL;
};

}  // namespace tumbleberry
