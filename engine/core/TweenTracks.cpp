/*
 * Turns eased progress into writes on a transform, a tint or a setter, and computes the zigzag
 * paths of shakes and punches. Begin captures what Apply blends from, so it has to come first. The
 * Make functions hand the concrete tracks out as TweenTrack, keeping the classes private here.
 * ShakeOffsets and PunchOffsets only compute points, which their caller passes on to
 * MakeOffsetTrack.
 */
#include "engine/core/TweenTracks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tintable.h"

namespace engine {
namespace {

class TransformTrack : public TweenTrack {
 public:
  TransformTrack(TransformGet get, TransformSet set, Vec3 to, AxisMask axes)
      : get_(get), set_(set), to_(to), axes_(axes) {}

  void Begin(GameObject* target, bool relative) override {
    from_ = get_(target->transform());
    end_ = relative ? from_ + to_ : to_;
  }
  void Apply(GameObject* target, float k) override {
    Transform& t = target->transform();
    Vec3 v = Lerp(from_, end_, k);
    // Read the property afresh, so that axes outside the mask keep what others wrote since the
    // last Apply.
    Vec3 cur = get_(t);
    if (axes_.x) cur.x = v.x;
    if (axes_.y) cur.y = v.y;
    if (axes_.z) cur.z = v.z;
    set_(t, cur);
  }

 private:
  TransformGet get_;
  TransformSet set_;
  Vec3 to_, from_, end_;
  AxisMask axes_;
};

class OffsetTrack : public TweenTrack {
 public:
  OffsetTrack(TransformGet get, TransformSet set, std::vector<Vec3> offsets)
      : get_(get), set_(set), offsets_(std::move(offsets)) {}

  void Begin(GameObject* target, bool) override { from_ = get_(target->transform()); }
  void Apply(GameObject* target, float k) override {
    // Path: start, each offset, start again.
    size_t segments = offsets_.size() + 1;
    // Clamped because the path has nothing beyond its ends. Four offsets make five segments: k =
    // 0.5 gives pos 2.5, so i = 2, halfway from offsets_[1] to offsets_[2].
    float pos = Clamp01(k) * static_cast<float>(segments);
    // At k = 1 pos equals segments; the cap keeps i on the last segment, which ends at a zero
    // offset and so back on from_.
    size_t i = std::min(static_cast<size_t>(pos), segments - 1);
    Vec3 a = i == 0 ? Vec3{} : offsets_[i - 1];
    Vec3 b = i + 1 < segments ? offsets_[i] : Vec3{};
    set_(target->transform(), from_ + Lerp(a, b, pos - static_cast<float>(i)));
  }

 private:
  TransformGet get_;
  TransformSet set_;
  std::vector<Vec3> offsets_;
  Vec3 from_;
};

class TintTrack : public TweenTrack {
 public:
  TintTrack(Color to, bool alphaOnly) : to_(to), alphaOnly_(alphaOnly) {}

  void Begin(GameObject* target, bool relative) override {
    tint_ = target ? target->GetComponent<Tintable>() : nullptr;
    if (!tint_) return;
    from_ = tint_->GetColor();
    if (alphaOnly_) {
      end_ = from_;
      end_.a = relative ? from_.a + to_.a : to_.a;
    } else {
      end_ = relative ? Color{from_.r + to_.r, from_.g + to_.g, from_.b + to_.b, from_.a + to_.a} : to_;
    }
  }
  void Apply(GameObject*, float k) override {
    if (!tint_) return;
    Color c = Lerp(from_, end_, k);
    if (alphaOnly_) {
      // Only alpha is replaced in the current colour, so a colour change made elsewhere during a
      // fade survives.
      Color cur = tint_->GetColor();
      cur.a = c.a;
      c = cur;
    }
    tint_->SetColor(c);
  }

 private:
  Color to_, from_, end_;
  bool alphaOnly_;
  Tintable* tint_ = nullptr;  // a component of the target, which outlives the tween
};

class ValueTrack : public TweenTrack {
 public:
  ValueTrack(float from, float to, std::function<void(float)> setter)
      : from_(from), to_(to), setter_(std::move(setter)) {}

  // The start is the given from_, so nothing is read here. From 2 to 3 ends at 3, or at 5 when
  // relative.
  void Begin(GameObject*, bool relative) override { end_ = relative ? from_ + to_ : to_; }
  void Apply(GameObject*, float k) override {
    if (setter_) setter_(Lerp(from_, end_, k));
  }

 private:
  float from_, to_, end_ = 0;
  std::function<void(float)> setter_;
};

// Turning points for a wobble of `duration` seconds: one per 1/vibrato s,
// the first and last being the start itself.
int TurningPoints(float duration, int vibrato) {
  // Half a second at vibrato 10 rounds to 5 steps and leaves 4 points, since n points make n + 1
  // segments in OffsetTrack. The result is at least 1 even for a zero duration, which keeps the
  // division in Decay valid.
  return std::max(1, static_cast<int>(std::lround(std::max(0.f, duration) * std::max(1, vibrato))) - 1);
}

// Four fading points get 1, 0.75, 0.5 and 0.25; zero is reached only on the closing segment back
// to the start.
float Decay(int i, int count, bool fade) {
  return fade ? static_cast<float>(count - i) / static_cast<float>(count) : 1.f;
}

}  // namespace

std::unique_ptr<TweenTrack> MakeTransformTrack(TransformGet get, TransformSet set, Vec3 to, AxisMask axes) {
  return std::make_unique<TransformTrack>(get, set, to, axes);
}

std::unique_ptr<TweenTrack> MakeOffsetTrack(TransformGet get, TransformSet set, std::vector<Vec3> offsets) {
  return std::make_unique<OffsetTrack>(get, set, std::move(offsets));
}

std::unique_ptr<TweenTrack> MakeTintTrack(Color to, bool alphaOnly) {
  return std::make_unique<TintTrack>(to, alphaOnly);
}

std::unique_ptr<TweenTrack> MakeValueTrack(float from, float to, std::function<void(float)> setter) {
  return std::make_unique<ValueTrack>(from, to, std::move(setter));
}

std::vector<Vec3> ShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  int count = TurningPoints(duration, vibrato);
  randomness = Clamp(randomness, 0.f, 180.f);
  std::vector<Vec3> out;
  out.reserve(count);
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i < count; ++i) {
    // A half turn plus jitter: randomness 0 swings along one line in x and y, 180 allows any
    // direction.
    if (i > 0) angle += 180.f + Random::Range(-randomness, randomness);
    float f = Decay(i, count, fadeOut);
    float r = angle * kDeg2Rad;
    float zSign = Random::Value() < 0.5f ? -1.f : 1.f;
    out.push_back({std::cos(r) * strength.x * f, std::sin(r) * strength.y * f, zSign * strength.z * f});
  }
  return out;
}

std::vector<Vec3> PunchOffsets(float duration, Vec3 punch, int vibrato, float elasticity) {
  int count = TurningPoints(duration, vibrato);
  elasticity = Clamp01(elasticity);
  std::vector<Vec3> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) {
    // With elasticity 0.5 and four points the factors on `punch` are 1, -0.375, 0.5 and -0.125.
    float side = i % 2 == 0 ? 1.f : -elasticity;
    out.push_back(punch * (side * Decay(i, count, true)));
  }
  return out;
}

}  // namespace engine
