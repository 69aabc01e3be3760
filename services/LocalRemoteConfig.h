#pragma once
// The remote-configuration service of a desktop: the "remote" values are
// read from remote_config.json in the data directory when the player (or a
// tester) puts one there, for example {"ads_time": 30, "banner": 1}. No file
// means no values were published, and a fetch gives the defaults. Nothing
// goes over the network.
#include <map>
#include <string>

namespace tumbleberry {

class LocalRemoteConfig {
 public:
  static constexpr const char* FILENAME = "remote_config.json";

  enum class Dependencies { Unavailable, Available };
  enum class Outcome { Completed, Faulted, Canceled };
  enum class Status { Success, Failure, Pending };
  enum class Failure { None, Error, Throttled };

  struct FetchResult {
    Outcome outcome = Outcome::Completed;
    Status status = Status::Success;
    Failure failure = Failure::None;
    std::string fetchTime;      // local time of the fetch
    std::string throttledUntil; // when a throttled fetch may try again
  };

  // The file is the whole service, so there is nothing to fix.
  Dependencies CheckAndFixDependencies() const { return Dependencies::Available; }
  void SetDefaults(const std::map<std::string, double>& defaults) { defaults_ = defaults; }
  // Reads the file; a damaged one is named with its fault, and nothing of it is kept.
  FetchResult Fetch();
  // The fetched values take the place of the active ones.
  void Activate() { active_ = fetched_; }
  // The active value of `key`, else its default, else 0.
  double GetDouble(const std::string& key) const;

  static std::string Path();

 private:
  std::map<std::string, double> defaults_;
  std::map<std::string, double> fetched_;
  std::map<std::string, double> active_;
};

}  // namespace tumbleberry
