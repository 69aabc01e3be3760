/*
 * Runs the stage choice, from building the row of cards to closing towards the next screen.
 * BuildStageSelect creates the objects, Start works out which modes are open and sends the cards
 * in, and Init highlights the first card two seconds later. From then on Update turns taps and
 * menu input into ChangePlanet, Confirm or Back. Highlighting goes through HoverPlanet, which
 * keeps the card, the captions, the background and GameData's gameMode in step. Places in the row
 * and planet ids are different numbers, and planetPicIdx holds a place.
 */
#include "screens/setup/StageSelect.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "presentation/background/Background.h"
#include "screens/setup/PlanetPic.h"
#include "screens/setup/SetupLook.h"
#include "ui/MenuInput.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

// Place in the row to planet id. The random card takes place 3, so ids 3 to 5 sit one place
// further right than their number.
constexpr int kIds[StageSelect::PLANETCOUNT] = {0, 1, 2, PlanetPic::RANDOMID, 3, 4, 5};
constexpr float kRowY = -250;
constexpr float kSpacing = 262;
constexpr float kFromX = 30 * 40;  // the cards fly in from 30 units off centre

// Takes a pointer to the member, so callers can name a clip without a SoundManager; it is looked
// up only once the instance is known to exist.
void Play(const std::string SoundManager::*clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(SoundManager::instance->*clip);
}

void SetBackground(int id) {
  if (Background::instance) Background::instance->SetId(id);
}

void SetText(engine::ObjectRef& o, const std::string& s) {
  if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->text = s;
}

void SetSprite(engine::ObjectRef& o, const std::string& s) {
  if (auto* img = o ? o->GetComponent<engine::Image>() : nullptr) img->sprite = s;
}

// While NEPTUNE is closed its place stays empty, so the six cards centre on the screen.
float CardX(int idx, bool neptune = true) {
  // With all seven cards the row runs from -786 to 786. With six, half a spacing is added, and
  // places 0 to 5 run from -655 to 655.
  return (static_cast<float>(idx) - 3.f) * kSpacing + (neptune ? 0 : kSpacing / 2);
}

}  // namespace

// The reverse of kIds: background id 2 stays at place 2, id 3 moves to place 4, and random is
// place 3.
int StageSelect::PictureIndex(int b) {
  if (b == Background::RANDOM) return 3;
  return b > 2 ? b + 1 : b;
}

// The random card gets no exception: its own id has to be in the list too.
bool StageSelect::IsUnlocked(int modeId) const {
  return std::find(unlockedModeIds.begin(), unlockedModeIds.end(), modeId) != unlockedModeIds.end();
}

void StageSelect::Awake() {
  Screen::Awake();
  // Set after the base Awake, so that it is the value that lasts; it equals the delay before Init.
  activateDelay = 2;
}

void StageSelect::Start() {
  SoundManager* sm = SoundManager::instance;
  if (sm) sm->PlayBgm(sm->bgmCharSelect, false);
  GameData* gd = GameData::instance;
  // A copy, so the chaos mode added below opens for this screen without changing GameData's list.
  unlockedModeIds = gd ? gd->unlockedModeIds : std::vector<int>{};
  if (!Constant::EXPOMODE && !Constant::DEMOMODE && SaveData::instance) {
    const auto& wins = SaveData::instance->data.charWin;
    // One win with any character is enough, and the IsUnlocked check keeps the mode from being
    // listed twice.
    if (std::any_of(wins.begin(), wins.end(), [](bool w) { return w; }) && !IsUnlocked(CHAOSMODE))
      unlockedModeIds.push_back(CHAOSMODE);
  }
  // Has to follow the block above, which may just have added the mode.
  neptuneUnlocked = IsUnlocked(CHAOSMODE);
  int bg = Background::instance ? Background::instance->id : Background::EARTH;
  // The last card is hidden unless highlighted, so the screen opens on EARTH instead, and the
  // background is changed to match.
  if (bg == Background::NEPTUNE) {
    bg = Background::EARTH;
    SetBackground(bg);
  }
  planetPicIdx = PictureIndex(bg);
  if (coverWhite) {
    coverWhite->SetActive(true);
    // Active but invisible, ready for the flash in Confirm.
    setup::SetAlpha(coverWhite.get(), 0);
  }
  Screen::Start();
  auto& tweens = gameObject().runtime().tweens();
  if (engine::GameObject* title = labelStageSelect.get()) {
    // The built position is the landing point, so it must be read before the title is moved up to
    // 680.
    float y = title->transform().localPosition.y;
    title->transform().localPosition.y = 17 * 40;
    tweens.LocalMoveY(title, y, 0.4f).SetEase(engine::Ease::OutBack).SetDelay(1).SetClock(engine::Clock::Real);
  }
  if (sm && sm->sfxVoice.size() > 1) {
    // The clip name is copied because the call runs a second later, when this scope has ended.
    std::string voice = sm->sfxVoice[1];
    Invoke("Voice", 1, [voice] { if (SoundManager::instance) SoundManager::instance->PlaySfx(voice); },
           engine::Clock::Real);
  }
  InitPlanetPics();
  // Both captions are still empty here; Init fills them through HoverPlanet and then fades them
  // in.
  setup::SetAlpha(planetName.get(), 0);
  setup::SetAlpha(textMode.get(), 0);
  AnimatePlanetPics(1.2f);
  // The outermost cards land at 1.2 + 0.2 + 0.4 = 1.8 s, so the first highlight comes after the
  // whole row is in place.
  Invoke("Init", 2, [this] { Init(); }, engine::Clock::Real);
}

void StageSelect::InitPlanetPics() {
  for (auto& ref : planetPics)
    if (PlanetPic* p = ref.get()) p->SetState(IsUnlocked(p->id) ? PlanetPic::OFF : PlanetPic::LOCKED);
  // The last card is shown only while it is highlighted; HoverPlanet switches it on and off.
  if (PlanetPic* last = planetPics.back().get()) last->gameObject().SetActive(false);
}

void StageSelect::AnimatePlanetPics(float delay) {
  auto& tweens = gameObject().runtime().tweens();
  // The random card fades in at its place, while the others fly in from the sides.
  if (PlanetPic* random = planetPics[3].get()) {
    random->transform().localPosition.x = CardX(3, neptuneUnlocked);
    setup::SetAlpha(random->sr.get(), 0);
    setup::SetAlpha(random->border.get(), 0);
    tweens.Fade(random->sr.get(), 1, 0.4f).SetDelay(delay).SetClock(engine::Clock::Real);
    tweens.Fade(random->border.get(), 1, 0.4f).SetDelay(delay).SetClock(engine::Clock::Real);
  }
  // The cards nearest the centre land first.
  const float extra[PLANETCOUNT] = {0.2f, 0.1f, 0, 0, 0, 0.1f, 0.2f};
  for (int i = 0; i < PLANETCOUNT; ++i) {
    if (i == 3) continue;
    engine::GameObject* o = &planetPics[static_cast<size_t>(i)]->gameObject();
    float x = CardX(i, neptuneUnlocked);
    // Places 0 to 2 start on the left and 4 to 6 on the right, each 1200 from its landing point.
    o->transform().localPosition.x = x + (i < 3 ? -kFromX : kFromX);
    tweens.LocalMoveX(o, x, 0.4f)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(delay + extra[i])
        .SetClock(engine::Clock::Real);
  }
}

void StageSelect::Init() {
  HoverPlanet(planetPicIdx, true);
  auto& tweens = gameObject().runtime().tweens();
  for (engine::GameObject* o : {planetName.get(), textMode.get()})
    if (o) tweens.Fade(o, 1, 0.4f).SetClock(engine::Clock::Real);
  GameData* gd = GameData::instance;
  // Takes the first controller that is not a bot, going through the teams in order, and only if no
  // main key is set. The test is repeated inside because the loops run on after a match.
  if (gd && !gd->mainKey)
    for (auto& team : gd->players)
      for (auto& c : team)
        if (!gd->mainKey && c && c->id != Controller::BOT) gd->mainKey = c;
}

// Called with `on` false for the card being left and true for the one entered. Both calls write
// the shared captions and background, so the leaving call must come first.
void StageSelect::HoverPlanet(int idx, bool on) {
  planetPicIdx = idx;
  PlanetPic* p = planetPics[static_cast<size_t>(idx)].get();
  if (!p) return;
  bool last = idx == PLANETCOUNT - 1;
  bool random = p->id == PlanetPic::RANDOMID;
  const std::vector<std::string> none;
  TextData* td = TextData::instance;
  // A locked card still shows its background, but returns before gameMode is written, so GameData
  // keeps the last open mode. Confirm makes its own check and refuses such a card.
  if (!IsUnlocked(p->id)) {
    std::string locked = td && !td->data.locked.empty() ? td->data.locked : "LOCKED";
    SetText(planetName, locked);
    SetText(textMode, locked);
    SetSprite(gemLayout, "stage_layout_5");
    SetBackground(random ? Background::RANDOM : p->id);
    if (questionMark) questionMark->SetActive(random);
    p->SetState(on ? PlanetPic::LOCKEDHOVER : PlanetPic::LOCKED);
    return;
  }
  if (last && on) p->gameObject().SetActive(true);
  if (GameData::instance) GameData::instance->gameMode = p->id;
  // Ids 0 to 5 index the text lists and layout pictures directly; the random card uses entry 6, as
  // its id 99 is no index.
  size_t text = random ? 6 : static_cast<size_t>(p->id);
  SetBackground(random ? Background::RANDOM : p->id);
  SetText(planetName, setup::Entry(td ? td->data.stage : none, text));
  SetText(textMode, setup::Entry(td ? td->data.mode : none, text));
  SetSprite(gemLayout, "stage_layout_" + std::to_string(text));
  if (questionMark) questionMark->SetActive(random);
  p->SetState(on ? PlanetPic::ON : PlanetPic::OFF);
  if (last && !on) p->gameObject().SetActive(false);
}

void StageSelect::LeaveCard() {
  Play(&SoundManager::sfxHover);
  // Marks the menu as sliding, with StopSliding due after 0.22 s of real time. Update looks at
  // taps before it checks for sliding.
  menu.isSliding = true;
  Invoke("StopSliding", 0.22f, [this] { StopSliding(); }, engine::Clock::Real);
  // Relies on planetPicIdx still being the old card, so callers must leave before they highlight
  // the next one.
  HoverPlanet(planetPicIdx, false);
}

void StageSelect::ChangePlanet(bool left) {
  LeaveCard();
  // While NEPTUNE is closed the count is 6, so going left from 0 gives 5 and going right from 5
  // gives 0; the hidden place 6 is never reached.
  int count = neptuneUnlocked ? PLANETCOUNT : PLANETCOUNT - 1;
  int next = planetPicIdx + (left ? -1 : 1);
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  HoverPlanet(next, true);
}

// Taps are read only while the screen is active: a tap during the closing
// move would otherwise change the stage after confirm had chosen it.
void StageSelect::ChangePlanet(int id) {
  if (!isActive || id < 0 || id >= PLANETCOUNT) return;
  // The hidden card's tap target is still registered, so the tap has to be turned down here.
  if (id == PLANETCOUNT - 1 && !neptuneUnlocked) return;
  // `id` is a place in the row, not a planet id. Tapping the highlighted card confirms it.
  if (id == planetPicIdx) {
    Confirm();
    return;
  }
  LeaveCard();
  HoverPlanet(id, true);
}

void StageSelect::Confirm() {
  PlanetPic* p = planetPics[static_cast<size_t>(planetPicIdx)].get();
  if (!p || !IsUnlocked(p->id)) return;
  GameData* gd = GameData::instance;
  // Random is settled before closing: HoverPlanet on the drawn card replaces 99 in gameMode with a
  // real id and updates the background. If no planet is open, gameMode stays at random.
  if (gd && gd->gameMode == PlanetPic::RANDOMID) {
    HoverPlanet(planetPicIdx, false);
    std::vector<int> choices;
    for (int i = 0; i < PLANETCOUNT; ++i) {
      int id = planetPics[static_cast<size_t>(i)]->id;
      // Collects places, not ids, because HoverPlanet expects a place: with ids 0, 1 and 3 open
      // the list is 0, 1, 4.
      if (id != PlanetPic::RANDOMID && IsUnlocked(id)) choices.push_back(i);
    }
    if (!choices.empty())
      HoverPlanet(choices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choices.size()) - 1))], true);
  }
  Play(&SoundManager::sfxConfirm);
  // From here on Update reads no input, and the tap handlers refuse late calls.
  isActive = false;
  if (engine::GameObject* cover = coverWhite.get()) {
    auto& tweens = gameObject().runtime().tweens();
    // The flash takes 0.1 s up, 0.1 s held and 0.1 s down, which is 0.3 s in all, half of the 0.6
    // passed to Close.
    tweens.Fade(cover, 1, 0.1f).SetClock(engine::Clock::Real).OnComplete([cover] {
      cover->runtime().tweens().Fade(cover, 0, 0.1f).SetDelay(0.1f).SetClock(engine::Clock::Real);
    });
  }
  Play(&SoundManager::sfxReady);
  Close("CharSelect", 0.6f);
}

void StageSelect::Back() {
  Play(&SoundManager::sfxBack);
  isActive = false;
  // Only the random background is replaced; a planet's background stays as it was chosen.
  if (planetPics[static_cast<size_t>(planetPicIdx)]->id == PlanetPic::RANDOMID) SetBackground(Background::EARTH);
  Close(Constant::EXPOMODE ? "Title" : "BattleSettings", 0.2f);
}

void StageSelect::OnConfirmClick() {
  // Confirm does not test isActive itself, so the tap route has to do it here.
  if (!isActive) return;
  Confirm();
}

void StageSelect::OnBackClick() {
  if (!isActive) return;
  Back();
}

void StageSelect::SpawnStars() {
  randomCounter -= engine::Time::unscaledDeltaTime();
  if (randomCounter > 0) return;
  // The counter is reset, not topped up, so at most one star appears per frame and a long frame
  // does not cause a burst.
  randomCounter = 0.04f;
  setup::SpawnStar(gameObject().runtime());
}

void StageSelect::Update() {
  // Runs before the active check, so the stars go on during the opening and closing moves.
  SpawnStars();
  if (!isActive) return;
  // A handled tap ends the frame's input. After that, sideways movement wins over confirm, and
  // confirm over back.
  if (taps.Update()) return;
  if (isSliding()) return;
  MenuInput in = MenuInput::FromControllers();
  if (in.horizontal != 0) ChangePlanet(in.horizontal < 0);
  else if (in.confirm) Confirm();
  else if (in.back || in.escape) Back();
}

void BuildStageSelect(engine::Runtime& rt) {
  engine::GameObject* canvas = setup::BuildCanvas(rt, false);
  setup::DriftingStars(rt, 14);
  TextData* td = TextData::instance;
  const std::vector<std::string> none;
  engine::GameObject* heading = &setup::Heading(canvas, setup::Entry(td ? td->data.matchmenu : none, 1, "STAGE SELECT")).gameObject();
  auto& screen = canvas->AddComponent<StageSelect>();
  // The plate, not the text, so that the drop in Start moves both.
  screen.labelStageSelect = heading->transform().parent();

  engine::GameObject* plate = &ui::Image("CaptionPlate", canvas, {-330, 235}, {1000, 220}, "stage_caption_plate").gameObject();
  screen.planetName = &setup::Label("PlanetName", plate, {0, 32}, {900, 110}, "", 84).gameObject();
  screen.textMode = &setup::Label("ModeName", plate, {0, -54}, {900, 70}, "", 44).gameObject();
  if (td) screen.textMode->GetComponent<engine::Text>()->font = td->currentStoryFont;
  screen.gemLayout = &ui::Image("Layout", canvas, {560, 235}, {440, 250}, "stage_layout_0").gameObject();
  screen.questionMark = &ui::Image("QuestionMark", screen.gemLayout.get(), {0, 0}, {150, 195}, "stage_question_mark").gameObject();
  screen.questionMark->SetActive(false);

  for (int i = 0; i < StageSelect::PLANETCOUNT; ++i) {
    // The x given here is provisional; AnimatePlanetPics sets it again once it is known whether
    // NEPTUNE is open.
    engine::GameObject* card = ui::Object("Planet" + std::to_string(i), canvas, {CardX(i), kRowY}, {264, 264});
    auto& pic = card->AddComponent<PlanetPic>();
    // Two random pictures and two for each of the six planets: id 5 in state ON needs index 1 + 10
    // + 2 = 13, the last one.
    for (int k = 0; k < 14; ++k) pic.sprites.push_back("stage_planet_" + std::to_string(k));
    for (int k = 0; k < 4; ++k) pic.borderSprites.push_back("stage_planet_border_" + std::to_string(k));
    pic.sr = &ui::Image("Picture", card, {0, 0}, {240, 240}, "").gameObject();
    pic.border = &ui::Image("Border", card, {0, 0}, {264, 264}, "").gameObject();
    // Draws at once, so the sprite lists and both images must be set before it.
    pic.SetId(kIds[i]);
    screen.planetPics.emplace_back(&pic);
    // `i` is captured by value so that each card keeps its own place; the callback is held by the
    // screen's own taps.
    screen.taps.Add(card, {128, 128}, [&screen, i] { screen.ChangePlanet(i); });
  }
  setup::HintRibbon(canvas, screen.taps, [&screen] { screen.OnConfirmClick(); }, [&screen] { screen.OnBackClick(); },
                    true);
  engine::Image& white = ui::Image("CoverWhite", canvas, {0, 0}, {1920, 1080}, "ui_white");
  screen.coverWhite = &white.gameObject();
}

}  // namespace tumbleberry
