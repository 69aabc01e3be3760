#pragma once
// The look of the scene-change cover: the cover picture with its edges, the
// loading mascot (a minion in one of ten fighters' colours), the loading and
// press-a-key captions, and the how-to-play board.
namespace tumbleberry {

class ScreenTransititon;

// Builds the cover's pictures under the transition's object and hands them to it.
void DressTransition(ScreenTransititon& tr);

}  // namespace tumbleberry
