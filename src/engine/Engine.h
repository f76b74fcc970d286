#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/CurrentEvent.h"
#include "engine/Log.h"
#include "engine/SceneRef.h"

namespace orvanta {

class Media;
class Paths;
class Registry;
class Renderer;
class TimeSource;
struct Call;
struct World;

struct EngineOptions {
  std::string bundledRoot;
  bool designTime = false;
  unsigned randomSeed = 1;
};

struct EngineStats {
  int layers = 0, animations = 0, textures = 0;
};

// The scene graph with its clock and input. Everything happens on one thread.
class Engine {
 public:
  using TouchPreview = std::function<void(MessageId kind, const LayerRef& layer, Vec3 worldPoint)>;

  Engine(Media& media, const TimeSource& time, EngineOptions options);
  ~Engine();

  Registry& GetRegistry();
  Paths& GetPaths();
  Media& GetMedia();
  Logger& GetLog();
  bool IsDesignTime() const;
  double Now() const;
  std::tm LocalTime() const;
  // From `low` to `high`, both included.
  int Random(int low, int high);

  // ---- The context: what every object can reach through its engine, one of each type
  template <class T>
  T* Find() const {
    return static_cast<T*>(FindService(typeid(T)));
  }
  // Lends an object to the engine; null takes it back.
  template <class T>
  void Provide(T* service) {
    SetService(typeid(T), std::shared_ptr<void>(std::shared_ptr<void>(), service));
  }
  // State that all objects of a class share. The engine makes and owns it.
  template <class T>
  T& Ensure() {
    if (!Find<T>()) SetService(typeid(T), std::make_shared<T>());
    return *Find<T>();
  }

  // ---- Scenes
  // Replaces the main scene; after a failure there is none. "" only unloads.
  SceneRef LoadMainScene(const std::string& path);
  SceneRef GetMainScene() const;
  // The scene of the object whose handler is running, else the main scene.
  SceneRef GetCurrentScene() const;
  // Reaches objects made from now on, before their OnCreate.
  void SetDisplayScale(Vec2 scale);
  // ON_DISPLAY_PORTRAIT, ON_DISPLAY_LANDSCAPE or ON_DISPLAY_DUAL, for every current page.
  void SetDisplayDirection(MessageId direction);
  // The shown layers that touch the screen, back to front.
  std::vector<LayerRef> GetShownLayers();
  EngineStats GetStats() const;

  // ---- Frames
  // Runs one frame at the clock's time. Asleep, it does nothing unless a timer is due.
  void Frame();
  // Whether a frame is to be drawn: something changed since the last, and the frames can be seen.
  bool NeedsRedraw() const;
  void Draw(Renderer& renderer);
  bool IsAsleep() const;
  // The clock time at which a sleeping engine next needs a frame; nothing when only input can wake it.
  std::optional<double> NextWakeTime() const;
  void RequestRedraw();
  // Whether the frames can be seen, as they can at first. While they cannot, nothing needs drawing and the
  // timers that only change the picture wait: only work wakes the engine. Seen again, what is current is
  // drawn at once.
  void SetSeen(bool seen);
  bool IsSeen() const;
  // The files behind system icons may have changed: every icon in use finds and measures its file again, and
  // one whose file was written anew is decoded anew. Drawn again only if an icon changed.
  void RefreshIcons();
  // Runs frames again without drawing; for whatever reaches the application from outside the engine.
  void Wake();
  // Runs the task at the start of the next frame.
  void Post(std::function<void()> task);
  // Runs application code as a handler is run: a failure is logged (and gives false), and what it deletes is
  // freed only afterwards.
  bool Dispatch(const std::function<void()>& work);

  // ---- Input, in screen units from the top left
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  // Ends the touch although the finger did not lift: no click, flick or drop follows. Its receivers get
  // ON_CANCEL_TOUCH and an ordinary release, at which pagers and panels come to rest.
  void CancelTouch();
  // True during those releases, for a handler that would take one for a tap or a swipe.
  bool IsCancellingTouch() const;
  // The touch in progress will make no click or long press.
  void SecondFingerDown();
  bool IsTouching() const;
  void KeyDown(int key);
  void KeyUp(int key);
  // Committed and composing text, in code page 949. Backspace is "\b".
  void Type(const std::string& text);
  void Compose(const std::string& text);
  void SetTouchPreview(TouchPreview preview);

  // ---- For handlers
  CurrentEvent& GetCurrentEvent();
  // Calls a function that the application registered or a living scene defines; false when there is none.
  bool CallFunction(std::string_view name, Call& call);
  bool HasFunction(std::string_view name) const;
  // On, touches outside the screen are reported at its edge.
  bool GetTouchBounding() const;
  void SetTouchBounding(bool bounded);

  // ---- Drag and drop
  // Hands the touch to a drag of the layer, whose parent gets the four ON_DDROP messages. False without a
  // touch.
  bool SetDraggingObject(const LayerRef& layer);
  LayerRef GetDraggingObject() const;
  // The drop target under the finger that lies beneath that one, which may have been hidden meanwhile.
  LayerRef FindNextDropTarget(const LayerRef& target);

  // ---- Focus and the input method
  LayerRef GetFocusLayer() const;
  // Answers the layer to highlight in that group: the focused one, else its first.
  LayerRef ActivateFocusGroup(const std::string& group);
  // Gives the layer the focus and draws the highlight around it, until the next touch.
  void Highlight(const LayerRef& layer);
  void ResetHighlight();
  // While it is held, arrow keys stay with the focused layer.
  bool GetEventLock() const;
  void SetEventLock(bool locked);
  // Whether the focused layer takes typed text. A disabled one keeps the focus for its keys but takes no
  // text.
  bool WantsTextInput() const;
  bool IsNewInputMethod() const;
  void SetNewInputMethod(bool on);
  // Commit or drop the pending composition; both tell the window through the callback.
  void FlushInputMethod();
  void ClearInputMethod();
  void SetInputMethodReset(std::function<void()> reset);

 private:
  void* FindService(const std::type_info& type) const;
  void SetService(const std::type_info& type, std::shared_ptr<void> service);

  std::unique_ptr<World> world_;
};

}  // namespace orvanta
