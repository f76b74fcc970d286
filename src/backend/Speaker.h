#pragma once

#include <memory>
#include <string>

#include "engine/Log.h"

namespace orvanta {

// Plays sound files. The audio device is opened for the first sound; without one there is silence.
class Speaker {
 public:
  Speaker(bool muted, Logger log);
  ~Speaker();

  // As in Media.
  int Play(const std::string& file, bool loop);
  void Stop(int voice);

  // An open device wakes the process many times a second, so it is closed when the program comes to rest.
  bool IsOpen() const { return device_ != nullptr; }
  void CloseIfSilent();

 private:
  class Device;

  std::unique_ptr<Device> device_;
  bool muted_;
  Logger log_;
  int nextVoice_ = 0;
};

}  // namespace orvanta
