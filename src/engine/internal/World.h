#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/Registry.h"
#include "engine/internal/Animation.h"
#include "engine/internal/Budget.h"
#include "engine/internal/DragDrop.h"
#include "engine/internal/Focus.h"
#include "engine/internal/Scene.h"
#include "engine/internal/TextureCache.h"
#include "engine/internal/Timers.h"
#include "engine/internal/Touch.h"

namespace orvanta {

// The two marks of an event as its handler left them.
struct Marks {
  bool recycle = false;
  bool notifyParent = true;
};

// Everything behind an Engine.
struct World {
  // The engine sleeps after this many frames in which nothing happened.
  static constexpr int kFramesBeforeSleep = 4;

  World(Engine& engine, Media& media, const TimeSource& time, EngineOptions options);

  Engine& engine;
  Media& media;
  const TimeSource& time;
  const bool designTime;
  std::mt19937 random;
  Logger log;
  Paths paths;
  Registry registry;
  std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> services;

  std::shared_ptr<Scene> mainScene;
  std::vector<SceneRef> scenes;
  Vec2 displayScale{1, 1};
  int lastId = 0;
  int livingNodes = 0;
  Budget budget;
  // Counts changes that can move a layer in the world.
  long geometryVersion = 0;

  TextureCache textures{*this};
  Timers timers{*this};
  Animator animator{*this};
  Touch touch{*this};
  DragDrop dragDrop{*this};
  Focus focus{*this};
  DrawList drawList;

  // ---- Frames (Frame.cpp)
  long frame = 0;
  int idleFrames = 0;
  bool needsRedraw = true;
  bool seen = true;                     // the frames, by the user
  std::optional<double> lastFrameTime;  // none after a sleep
  std::vector<std::function<void()>> posted;
  std::vector<LayerRef> pagesToShow, updated, layouts, movements;

  void RunFrame();
  std::optional<double> NextWakeTime() const;
  bool IsAsleep() const { return idleFrames >= kFramesBeforeSleep; }
  void Wake() { idleFrames = 0; }
  void RequestRedraw() {
    needsRedraw = true;
    Wake();
  }

  // ---- Dispatch (Dispatch.cpp)
  // Spans one entry into the engine. What is deleted meanwhile is freed when the outermost one ends.
  class Entry {
   public:
    explicit Entry(World& world) : world_(world) { ++world_.entries; }
    Entry(const Entry&) = delete;
    ~Entry();

   private:
    World& world_;
  };

  int entries = 0;
  int nesting = 0;
  int documentCalls = 0;
  // A document's calls ran away: the rest of them are dropped until the entry ends.
  bool callsCutOff = false;
  bool closing = false;
  CurrentEvent event;
  LayerRef receiver;
  std::vector<NodePtr> deadNodes;
  std::vector<std::shared_ptr<void>> deadData;

  // Runs application code on behalf of a layer; a failure is logged and gives false.
  bool Guarded(const LayerRef& self, const std::function<void()>& work);
  // Runs one layer's handler of a message.
  Marks Deliver(const LayerRef& layer, MessageId id, const MessageArgs& args = {}, bool fromChild = false,
                int releaseKind = kReleaseOrdinary);
  // Runs a message on a layer and on up its ancestors.
  void Bubble(const LayerRef& layer, MessageId id, const MessageArgs& args);
  bool CallFunction(std::string_view name, Call& call);
  Scene* FindSceneDefining(std::string_view function) const;
  // Throws when a call fails.
  void Run(const DocumentCall& call, const LayerRef& self);
  void FreeDead();
};

}  // namespace orvanta
