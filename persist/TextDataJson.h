#pragma once
// The records of the two text files of a language.
#include <string>
#include <vector>

#include "engine/res/JsonRecord.h"

namespace tumbleberry {

struct TextList {
  std::vector<std::string> texts;
};
ENGINE_JSON_FIELDS(TextList, texts)

struct DialogueText {
  std::vector<std::string> characters;
  std::vector<std::string> texts;
};
ENGINE_JSON_FIELDS(DialogueText, characters, texts)

// The front end's own captions: the scene-change cover, the thanks screen and
// the how-to-play board shown before a show build's match.
struct FrontText {
  std::string loading;
  std::string thanks;
  std::string howto;
  std::string keyboard1;
  std::string keyboard2;
  std::string gamepad;
  std::string move;
  std::string smash;
  std::string smashHint;
  std::string dash;
  std::string ultra;
  std::string pause;
  std::string goal;
};
ENGINE_JSON_FIELDS(FrontText, loading, thanks, howto, keyboard1, keyboard2, gamepad, move, smash, smashHint, dash,
                   ultra, pause, goal)

struct TextDataJson {
  std::vector<TextList> prologue;
  std::vector<DialogueText> rivalDialogue;
  std::vector<TextList> epilogue;
  std::vector<TextList> winQuote;
  std::vector<std::string> mainmenu;
  std::vector<std::string> battlesetting;
  std::vector<std::string> button;
  std::vector<std::string> matchmenu;
  std::vector<std::string> options;
  std::vector<std::string> cleartext;
  std::string switchtitle;
  std::string title;
  std::string bonusStage;
  std::string hitminion;
  std::vector<std::string> bonus;
  std::vector<std::string> stage;
  std::vector<std::string> mode;
  std::vector<std::string> team;
  std::vector<std::string> selectBGM;
  std::string BotFightText;
  std::vector<std::string> SwitchExpoText;
  std::string difficulty;
  std::vector<std::string> level;
  // The caption of a stage that is not open yet.
  std::string locked;
  // Character select: title, ready, try, unlock, the music caption.
  std::vector<std::string> charselect;
  FrontText front;
};
ENGINE_JSON_FIELDS(TextDataJson, prologue, rivalDialogue, epilogue, winQuote, mainmenu, battlesetting, button,
                   matchmenu, options, cleartext, switchtitle, title, bonusStage, hitminion, bonus, stage, mode,
                   team, selectBGM, BotFightText, SwitchExpoText, difficulty, level, locked, charselect, front)

struct CharName {
  std::string name;
  std::string ultraName;
};
ENGINE_JSON_FIELDS(CharName, name, ultraName)

struct CharacterText {
  std::string power;
  std::string speed;
  std::string atk_range;
  std::string atk_speed;
  std::vector<CharName> character;
};
ENGINE_JSON_FIELDS(CharacterText, power, speed, atk_range, atk_speed, character)

}  // namespace tumbleberry
