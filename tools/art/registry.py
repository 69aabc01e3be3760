"""Collects sprites and animation sets while the generators run and writes
assets/art/manifest.json, the one file the renderer reads to find art."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")


class Registry:
    def __init__(self):
        self.sprites = {}
        self.animations = {}
        self.dry = False  # record names only, leave the files alone

    def sprite(self, name, doc, rel, size, pivot=(0.5, 0.5), ui=False, raster=None):
        """Write doc to assets/art/<rel>.svg and record it under name.

        size is in world units, or in 1920x1080 canvas pixels when ui is set.
        raster (0-1) marks a picture of soft shapes only, which the game
        rasterises at that fraction of the pixels it covers."""
        if name in self.sprites:
            raise ValueError("duplicate sprite " + name)
        if not self.dry:
            doc.write(os.path.join(ART, rel + ".svg"))
        self.sprites[name] = {"file": rel + ".svg", "size": [round(size[0], 3), round(size[1], 3)],
                              "pivot": [round(pivot[0], 3), round(pivot[1], 3)], "ui": bool(ui)}
        if raster is not None:
            self.sprites[name]["raster"] = raster
        return name

    def alias(self, name, other, size=None, ui=None, raster=None):
        """A second name for an existing file (e.g. the same picture drawn
        smaller, or rasterised at a fraction of its pixels)."""
        e = dict(self.sprites[other])
        e["pivot"] = list(e["pivot"])
        if size is not None:
            e["size"] = [round(size[0], 3), round(size[1], 3)]
        if ui is not None:
            e["ui"] = bool(ui)
        if raster is not None:
            e["raster"] = raster
        self.sprites[name] = e
        return name

    def anim(self, name, states, default, triggers=None):
        """states: {state: (frames, fps, loop[, next])}; next names the state a
        one-shot hands over to when its last frame has shown."""
        for st, v in states.items():
            frames = v[0]
            for f in frames:
                if f not in self.sprites:
                    raise ValueError("animation %s/%s uses unknown sprite %s" % (name, st, f))
        if default not in states:
            raise ValueError("animation %s: default %s missing" % (name, default))
        self.animations[name] = {
            "states": {st: self._state(v) for st, v in states.items()},
            "default": default,
            "triggers": dict(triggers or {}),
        }

    @staticmethod
    def _state(v):
        out = {"frames": list(v[0]), "fps": v[1], "loop": bool(v[2])}
        if len(v) > 3 and v[3]:
            out["next"] = v[3]
        return out

    def write(self):
        data = {"sprites": dict(sorted(self.sprites.items())),
                "animations": dict(sorted(self.animations.items()))}
        with open(os.path.join(ART, "manifest.json"), "w") as f:
            json.dump(data, f, indent=1, sort_keys=False)
            f.write("\n")
