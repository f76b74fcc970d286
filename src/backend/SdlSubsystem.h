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

// SDL reaches for the session bus as it first starts, on the calling thread, and waits for ever on a bus that
// takes the connection and never answers. After this it never reaches for the bus in this process, and goes
// without the input methods that it would find there. Call it before any other thread runs.
void KeepSdlOffSessionBus();

}  // namespace orvanta
