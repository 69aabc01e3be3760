#pragma once
// The planet backdrops behind every screen: the persistent Background with
// one backdrop per planet (and the random stage's), each with its scenery
// and the component that animates it.
namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace tumbleberry {

class Background;

// The run's Background, made (with its backdrops) when missing or when it
// has none yet; a Background made here shows `id`. An existing one keeps
// the backdrop it shows.
Background& EnsureBackground(engine::Runtime& rt, int id = 0);

// One planet's backdrop under `parent` (0-5, 6 the random stage); hidden.
engine::GameObject* BuildPlanet(engine::Runtime& rt, engine::GameObject* parent, int planet);

// The arena's field for the backdrop shown now, in the match scene.
engine::GameObject* BuildArenaField(engine::Runtime& rt);

}  // namespace tumbleberry
