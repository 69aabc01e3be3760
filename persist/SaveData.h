#pragma once
// Keeps the player's record for the whole run and moves it to and from the
// preference store.
#include "engine/core/Component.h"
#include "persist/SaveObject.h"

namespace tumbleberry {

class SaveData : public engine::Component {
 public:
  static inline SaveData* instance = nullptr;

  SaveObject data;
  bool dataLoaded = false;

  void Awake() override;
  void OnDestroy() override;

  // Reads the record from the store, then applies texts, volumes and screen size.
  void Load();
  // Writes the record, then applies it (and the chosen screen size).
  void Save();
  // The reset record in memory; nothing is written.
  void InitData();
  // Reset values, written at once.
  void ResetData();
  // Every fighter cleared, every gallery picture at least unlocked.
  void UnlockAll();

  // Array sizes taken from the game-data file.
  static int CharWinCount();
  static int GalleryCount();

 private:
  void Apply();
};

}  // namespace tumbleberry
