/*
 * Registers the view as the shared instance on Awake and releases it on OnDestroy.
 */
#include "match/MatchView.h"

#include "engine/core/Singleton.h"

namespace tumbleberry {

void MatchView::Awake() { engine::KeepFirstInstance(instance, *this, false); }

void MatchView::OnDestroy() { engine::ReleaseInstance(instance, *this); }

}  // namespace tumbleberry
