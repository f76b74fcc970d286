/*
 * Gives the engine tests a handler named Spy that notes the messages it receives. Watch ties
 * layers to it, and Heard returns the notes and clears them, so that successive checks do not
 * overlap.
 */
#pragma once

#include <string>
#include <utility>

#include "EngineFixture.h"
#include "engine/Registry.h"

namespace orvanta {

// Notes the messages that watched layers get, as "name:PRESS", in one line.
class Spy : public EngineFixture {
 protected:
  Spy() {
    On("Spy", [this](const LayerRef& self, const MessageArgs& args) {
      const CurrentEvent& event = engine.GetCurrentEvent();
      // substr(3) drops the ON_ in front of a message's name, so ON_PRESS of layer a reads
      // a:PRESS.
      heard_ +=
          (heard_.empty() ? "" : " ") + self.GetName() + ":" + std::string(MessageName(event.id).substr(3));
      if (event.releaseKind != kReleaseOrdinary) heard_ += "(cancelled)";
      last = args;
    });
  }

  void On(std::string_view handler, HandlerFunction function) {
    engine.GetRegistry().AddHandler(handler, std::move(function));
  }
  void Watch(std::initializer_list<const char*> layers, std::initializer_list<MessageId> ids) {
    for (const char* name : layers) {
      for (MessageId id : ids) Find(name).SetEventHandler(id, "Spy");
    }
  }
  std::string Heard() { return std::exchange(heard_, {}); }

  MessageArgs last;

 private:
  std::string heard_;
};

inline constexpr Vec2 kCenter{240, 400};

}  // namespace orvanta
