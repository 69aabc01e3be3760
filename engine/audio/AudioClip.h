#pragma once
// A sound file found by resource path. Clips are cheap handles to one shared,
// cached record; two handles to the same loaded file compare equal.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  // A null clip: plays nothing.
  AudioClip() = default;

  // The clip at resource `path` (no extension: .ogg, then .wav, then .mid).
  // Cached per resource root and path. A missing file (or an unsafe path)
  // gives a null clip and one log line per path. Main thread only.
  static AudioClip Load(std::string_view path);
  // A clip for a file outside the resource folder (tools, tests); not cached.
  static AudioClip FromFile(std::string path, std::string file);
  // Forgets every cached clip and every logged miss (tests, root changes).
  static void ClearCache();

  explicit operator bool() const { return data_ != nullptr; }
  // Resource path as asked for, "" for a null clip.
  const std::string& path() const;
  // File on disk, "" for a null clip.
  const std::string& file() const;
  // Playing time in seconds; 0 when the file does not tell (MIDI, unreadable).
  float length() const;

  bool operator==(const AudioClip& o) const { return data_ == o.data_; }

 private:
  struct Data {
    std::string path;
    std::string file;
    float length = 0;
  };
  explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

}  // namespace engine
