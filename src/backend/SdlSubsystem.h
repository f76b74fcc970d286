#pragma once

namespace orvanta {

// Keeps a part of SDL running. SDL shuts down with the last one.
class SdlSubsystem {
 public:
  // Throws std::runtime_error when it cannot start.
  explicit SdlSubsystem(unsigned flag);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

 private:
  unsigned flag_;
};

}  // namespace orvanta
