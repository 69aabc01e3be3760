#pragma once
// The advertising-tracking consent hook. No prompt is shown on a desktop and
// nothing answers, so the stored callback is never called.
#include <functional>
#include <utility>

namespace tumbleberry {

class IDFA {
 public:
  struct Status {
    static constexpr int NOT_SUPPORTED = 0;
    static constexpr int DENIED = 1;
    static constexpr int AUTHORIZED = 2;
    static constexpr int NOT_DETERMINED = 3;
    static constexpr int RESTRICTED = 4;
  };

  static inline IDFA* instance = nullptr;
  static inline std::function<void(int status)> OnIDFAStatus;

  static void RequestPopup(std::function<void(int status)> callback) { OnIDFAStatus = std::move(callback); }
};

}  // namespace tumbleberry
