/*
 * Lets callers set and read a picture and its tint without knowing which kind of renderer the
 * object has, and builds fighter art names from the character table. A null object is accepted by
 * each of the object functions: setters do nothing and getters return an empty or default value.
 */
#include "ui/Picture.h"

#include <cctype>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace tumbleberry {

void SetPicture(engine::GameObject* o, const std::string& sprite) {
  if (!o) return;
  // An Image is preferred when an object has both; PictureOf looks in the same order, so it reads
  // back what was set.
  if (auto* img = o->GetComponent<engine::Image>()) img->sprite = sprite;
  else if (auto* sr = o->GetComponent<engine::SpriteRenderer>()) sr->sprite = sprite;
}

std::string PictureOf(const engine::GameObject* o) {
  if (!o) return "";
  if (auto* img = o->GetComponent<engine::Image>()) return img->sprite;
  if (auto* sr = o->GetComponent<engine::SpriteRenderer>()) return sr->sprite;
  return "";
}

void SetTint(engine::GameObject* o, engine::Color c) {
  if (auto* t = o ? o->GetComponent<engine::Tintable>() : nullptr) t->SetColor(c);
}

engine::Color TintOf(const engine::GameObject* o) {
  auto* t = o ? o->GetComponent<engine::Tintable>() : nullptr;
  return t ? t->GetColor() : engine::Color{};
}

std::string FighterArtName(int id) {
  if (id < 0 || id > 10) return "";
  for (const auto& [name, value] : GameData::CharTable())
    if (value == id) {
      std::string stem = name;
      // The cast matters because tolower is undefined for negative char values.
      for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return stem;
    }
  return "";
}

}  // namespace tumbleberry
