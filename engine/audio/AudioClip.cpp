/*
 * Resolves each resource path once and shares the outcome. Load looks among the clips already
 * found, then among the known misses, and only then searches for the file and builds a record
 * through FromFile. Both stores keep growing until ClearCache empties them.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <set>

#include "engine/audio/ClipLength.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

// The root is part of the key so that tests switching asset folders never
// get a clip of another folder.
std::string CacheKey(std::string_view path) { return Resources::Root() + '\n' + std::string(path); }

std::map<std::string, AudioClip>& Cache() {
  static std::map<std::string, AudioClip> cache;
  return cache;
}

std::set<std::string>& Misses() {
  static std::set<std::string> misses;
  return misses;
}

// path() and file() return references, so a null clip needs a string that outlives the call.
const std::string kEmpty;

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
  std::string key = CacheKey(path);
  auto it = Cache().find(key);
  if (it != Cache().end()) return it->second;
  if (Misses().count(key)) return {};
  std::string file = Resources::Find(path, {".ogg", ".wav", ".mid"});
  if (file.empty()) {
    Misses().insert(key);
    Log("sound missing: " + std::string(path));
    return {};
  }
  AudioClip clip = FromFile(std::string(path), std::move(file));
  Cache().emplace(std::move(key), clip);
  return clip;
}

AudioClip AudioClip::FromFile(std::string path, std::string file) {
  auto data = std::make_shared<Data>();
  data->length = ReadClipLength(file);
  data->path = std::move(path);
  data->file = std::move(file);
  return AudioClip(std::move(data));
}

// Clips already handed out keep their record alive, but a later Load of the same path builds a new
// one, which compares unequal to them.
void AudioClip::ClearCache() {
  Cache().clear();
  Misses().clear();
}

const std::string& AudioClip::path() const { return data_ ? data_->path : kEmpty; }

const std::string& AudioClip::file() const { return data_ ? data_->file : kEmpty; }

float AudioClip::length() const { return data_ ? data_->length : 0.f; }

}  // namespace engine
