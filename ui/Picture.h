#pragma once
// The picture of a widget part, whether it sits on the screen canvas (an
// Image) or in the world (a SpriteRenderer), so one widget serves both; and
// the fighters' art names the portrait widgets build their sprite lists from.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace tumbleberry {

// Shows `sprite` on the object's Image or SpriteRenderer; nothing without either.
void SetPicture(engine::GameObject* o, const std::string& sprite);
// The sprite the object shows now, empty when it has no picture.
std::string PictureOf(const engine::GameObject* o);
// Tints the object's picture (and its alpha); nothing without one.
void SetTint(engine::GameObject* o, engine::Color c);
engine::Color TintOf(const engine::GameObject* o);
// The stem of fighter `id`'s art names ("orlan" ... "korvan"), empty for an unknown id.
std::string FighterArtName(int id);

}  // namespace tumbleberry
