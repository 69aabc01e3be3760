/*
 * Slides a cover over the screen, loads the next scene behind it and slides it away again. Close
 * moves the cover in and, when it arrives, OpenScene sets up dash, music and ads for the target
 * and starts the background load. Open, called by a starting screen, moves the cover out on the
 * other side. Update is separate: in expo mode it counts idle time and closes to the title. The
 * moves and fades run in real time, so a pause does not hold them.
 */
#include "ui/ScreenTransititon.h"

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "input/Controller.h"
#include "services/AdManager.h"
#include "ui/Tint.h"

namespace tumbleberry {
namespace {

void SetShown(const engine::ObjectRef& o, bool shown) {
  if (engine::GameObject* g = o.get()) g->SetActive(shown);
}

}  // namespace

void ScreenTransititon::Awake() {
  // A later copy stops here, so it neither dresses itself nor makes a second mascot.
  if (!engine::KeepFirstInstance(instance, *this)) return;
  Dress();
  timer = WAITTIME;
}

void ScreenTransititon::Dress() {
  // The check on `minion` keeps a second call from making another one. It is a child of the cover,
  // so it travels with it.
  if (minionPre && !minion) {
    engine::GameObject* m = minionPre.Instantiate({}, Cover());
    m->transform().localPosition = {18, -9.5f, 0};
    minion = m;
  }
  // Mascot and loading text are hidden by alpha because Close fades them in; the key prompt is
  // switched on and off whole.
  if (engine::GameObject* m = minion.get()) SetAlphaOf(*m, 0);
  if (engine::GameObject* l = loadingText.get()) {
    l->transform().localPosition = {18, -11.5f, 0};
    SetAlphaOf(*l, 0);
  }
  if (engine::GameObject* a = anykeyText.get()) {
    a->transform().localPosition = {18, -11.5f, 0};
    a->SetActive(false);
  }
  SetShown(coverBlack, false);
  SetShown(softFace, false);
}

void ScreenTransititon::OnDestroy() { engine::ReleaseInstance(instance, *this); }

// Without a separate cover object this object itself is what moves.
engine::GameObject* ScreenTransititon::Cover() { return cover ? cover.get() : &gameObject(); }

void ScreenTransititon::Close(const std::string& scene, float delay, int _type) {
  auto& rt = gameObject().runtime();
  // Noted before the load begins, while the scene being left is still the active one.
  if (GameData::instance) GameData::instance->prevLoadedScene = rt.scenes().activeName();
  type = _type;
  isClosed = true;
  pendingScene = scene;
  SetShown(coverBlack, type == HOWTO);
  // Off the screen until it moves: its picture is made when it is needed.
  SetShown(face, delay <= 0);
  // The soft face is used while moving and the sharp one at rest; the end of the move and Open
  // switch between them.
  SetShown(sharpFace, false);
  SetShown(softFace, true);
  // A match that waited for a key hid the mascot.
  SetShown(minion, true);
  SetShown(loadingText, true);
  SetShown(anykeyText, false);
  engine::GameObject* c = Cover();
  auto& tweens = rt.tweens();
  // Only one move may drive the cover, or an Open still running would pull it the other way.
  tweens.Kill(c);
  c->transform().SetPosition({COVERX, 0, 0});
  // With a delay the face stays hidden until the move's first update. The scene name is captured
  // by value, since the caller's string may be gone by the time the move ends.
  tweens.MoveX(c, 0, MOVETIME).SetDelay(delay).SetEase(engine::Ease::OutQuad).SetClock(engine::Clock::Real)
      .OnUpdate([this] { SetShown(face, true); })
      .OnComplete([this, scene] {
        SetShown(sharpFace, true);
        OpenScene(scene);
      });
  if (engine::GameObject* m = minion.get()) {
    int look = engine::Random::Range(0, 9);
    // The hook is optional; without one the mascot keeps its present look.
    if (dressMascot) dressMascot(*m, look);
    tweens.Fade(m, 1, CAPTIONFADE).SetDelay(delay + CAPTIONDELAY).SetClock(engine::Clock::Real);
  }
  if (engine::GameObject* l = loadingText.get())
    tweens.Fade(l, 1, CAPTIONFADE).SetDelay(delay + CAPTIONDELAY).SetClock(engine::Clock::Real);
}

void ScreenTransititon::Open() {
  engine::GameObject* c = Cover();
  auto& tweens = gameObject().runtime().tweens();
  tweens.Kill(c);
  // Starts from full cover wherever it was, so a scene opened without a Close before it gets the
  // same reveal.
  c->transform().SetPosition({0, 0, 0});
  SetShown(sharpFace, true);
  SetShown(softFace, false);
  tweens.MoveX(c, -COVERX, MOVETIME).SetEase(engine::Ease::OutQuad).SetClock(engine::Clock::Real)
      .OnComplete([this] { SetShown(face, false); });
  if (engine::GameObject* m = minion.get()) tweens.Fade(m, 0, CAPTIONFADE).SetClock(engine::Clock::Real);
  if (engine::GameObject* l = loadingText.get()) tweens.Fade(l, 0, CAPTIONFADE).SetClock(engine::Clock::Real);
  // Leaving HOWTO lets the idle timer in Update run down again.
  type = NORMAL;
  isClosed = false;
}

// Swaps mascot and loading text for the key prompt; the next Close puts them back.
void ScreenTransititon::WaitAnyKey() {
  if (engine::GameObject* m = minion.get()) m->SetActive(false);
  SetShown(loadingText, false);
  SetShown(anykeyText, true);
}

void ScreenTransititon::OpenScene(const std::string& scene) {
  if (scene == "Gameplay") {
    // Dashing by left and right is on only for the match scene and must be turned off again for
    // the others.
    Controller::enableDashLR = true;
    if (SoundManager* sm = SoundManager::instance) {
      sm->StopBgm();
      sm->SetVolumeBgm(1);
    }
    if (AdManager* ads = AdManager::instance) {
      ads->ShowAdUnit("");
      ads->InitBanner();
    }
  } else {
    Controller::enableDashLR = false;
    if (AdManager* ads = AdManager::instance) ads->HideBanner();
  }
  StartRoutine(AsyncLoad(scene));
}

// Takes the name by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine ScreenTransititon::AsyncLoad(std::string scene) {
  // Gives the fully covered screen a frame of its own before the load starts.
  co_await engine::WaitFrames(1);
  load_ = gameObject().runtime().scenes().LoadInBackground(scene);
  while (load_ && !load_->isDone) co_await engine::WaitFrames(1);
}

void ScreenTransititon::Update() {
  if (!Constant::EXPOMODE || Constant::DEMOMODE) return;
  bool anyDown = engine::Input::HasCurrent() && engine::Input::Current().AnyKeyDown();
  bool anyHeld = engine::Input::HasCurrent() && engine::Input::Current().AnyKey();
  // A held key counts as activity, and the HOWTO cover keeps the timer full while it is up.
  if (anyHeld || type == HOWTO) timer = WAITTIME;
  const std::string& active = gameObject().runtime().scenes().activeName();
  // On these scenes the countdown stands still, so it goes on from the same value elsewhere.
  if (active == "Title" || active == "SelectLanguageFirst" || active == "Opening") return;
  if (GameData::instance && GameData::instance->isAttractMode) return;
  if (anyDown) {
    timer = WAITTIME;
  } else if (timer < 0) {
    // Refilled before closing, or each following frame would ask for the title again.
    timer = WAITTIME;
    Close("Title", 0.2f, NORMAL);
    return;
  }
  // Subtracted after the test, so the close comes a frame after the timer drops below zero: 0.01
  // less 0.016 is -0.006, and the next idle frame acts on it.
  timer -= engine::Time::deltaTime();
}

}  // namespace tumbleberry
