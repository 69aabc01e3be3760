#pragma once
// Puts every match on tape, or plays one back from it.
//
// Recording: when a match begins (the match scene built after another scene,
// or as the run's first), the tape draws the match's own seed from the run's
// random source and reseeds it, renews the physics world, and notes the
// clocks and the set-up; then every frame's length and input, and the match
// hash after every fixed step, until the match is over.
//
// Playback: the same start from the replay's values, then each step's hash
// compared with the recorded one; the first that differs stops the run.
//
// Add it after the input and physics systems, so that it sees each frame's
// input and each step's physics done.
#include <functional>
#include <optional>
#include <string>

#include "app/MatchTally.h"
#include "app/Replay.h"
#include "engine/core/System.h"
#include "engine/input/InputRecorder.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class MatchTape : public engine::System {
 public:
  // Records; `onMatchOver` gets each match that was played to its end.
  MatchTape(engine::Runtime& rt, std::function<void(const Replay&)> onMatchOver);
  // Plays `replay` back; it must outlive the tape.
  MatchTape(engine::Runtime& rt, const Replay& replay);

  // Puts the tape in front of the match scene's builder; after the scenes are registered.
  void WrapMatchScene();

  // Playback: puts the recorded set-up into the game data and the backdrop,
  // whose managers must exist. False with `error` when a person's device
  // is not there.
  bool ApplySetUp(std::string& error) const;

  void BeginFrame() override;
  void FixedStep() override;
  void EndFrame() override;
  void OnSceneLoaded() override;

  bool inMatch() const { return inMatch_; }
  bool matchOver() const { return over_; }
  long steps() const { return step_; }
  // Playback: the first step (from 1) whose hash differs, or 0.
  long mismatchStep() const { return mismatch_; }
  long mismatchFrame() const { return mismatchFrame_; }
  // The frame of the match (from 1) being played.
  long frame() const { return frame_; }
  // What has been recorded of the match so far.
  const Replay& recording() const { return recording_; }
  // The match's line, as `sim --json` prints it.
  std::string Line() const;

 private:
  void BeginMatch();
  void NoteSetUp();

  engine::Runtime& rt_;
  const Replay* playing_ = nullptr;
  Replay recording_;
  std::function<void(const Replay&)> onMatchOver_;
  std::optional<engine::InputRecorder> input_;
  MatchTally tally_;
  int coinsAtStart_ = 0;
  double seconds_ = 0;
  std::string lastScene_;
  bool inMatch_ = false;
  bool over_ = false;
  long frame_ = 0;
  long step_ = 0;
  long mismatch_ = 0;
  long mismatchFrame_ = 0;
};

}  // namespace tumbleberry
