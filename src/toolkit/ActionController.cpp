/*
 * Plays animations and sounds by a table of rules parsed from the Actions property. On the first
 * show the controller hooks its page and the layers that the rules name; the hooks turn messages
 * into named events, raise them through DoAction and then, as a rule, call the handler that was
 * there before. Events of the home come in through handlers registered at creation. DoAction runs
 * the matching rules, while the start and end of an animation have their own path, to stop others
 * or play the next. Until the first show has set `page`, no rule runs.
 */
#include "toolkit/ActionController.h"

#include <map>

#include "engine/SoundPlayer.h"
#include "framework/ClassRecord.h"
#include "home/HomeWidget.h"

namespace orvanta {
namespace {

constexpr char kDummyHandler[] = "ActionController_DummyHandler";

// The host's sound IDs by real file, for all controllers: a theme that is loaded again registers nothing
// anew.
struct ActionSounds {
  std::map<std::string, int> action_sound_ids;
};

// The "./" keeps a rule from naming a root of its own.
std::string SoundPath(const std::string& sound) { return "./" + sound; }

}  // namespace

// Attached to what a controller has hooked, which is never hooked again.
struct ActionController::Hook {
  // Tested before use: with no controller left, the hook raises nothing and still passes messages
  // on.
  Ref<ActionController> controller;
  LayerRef layer;
  // The handler that the layer had for each message before Take replaced it.
  std::map<MessageId, std::string> origins;

  // Recording the hook's own handler as an origin would make PassOn call it again without end.
  void Take(MessageId id, const char* handler) {
    // A duplicate of a hooked layer is bound to the hook already.
    if (layer.GetEventHandler(id) != handler) origins[id] = layer.GetEventHandler(id);
    layer.SetEventHandler(id, handler);
  }
  void PassOn(MessageId id) { layer.CallHandler(origins[id]); }
  // The layer's name is the target that rules are matched against; an empty event raises nothing.
  void Raise(std::string_view event) const {
    if (controller && !event.empty()) controller->DoAction(layer.GetName(), event);
  }
};

struct ActionController::PageHook : Hook {
  // Stop rules apply before the page's own handler hears of the start.
  void OnAnimationStart(const std::string& name) {
    if (controller) controller->ApplyStopRule(name);
    PassOn(ON_ANIMATION_START);
  }
  void OnAnimationEnd(const std::string& name) {
    if (controller) controller->PlayFollowUp(name);
    PassOn(ON_ANIMATION_END);
  }
  void OnHide() {
    Raise(ACTION_EVENT_PAGE_HIDE);
    PassOn(ON_HIDE);
  }
};

// Feeds one touch into the controller's gesture: a press begins it, drags may raise a rub, and the
// release names the event to raise. Once the gesture is no longer open, the touch counts as used
// up.
struct ActionController::TouchHook : Hook {
  void OnPress(float x, float y) {
    if (controller) controller->gesture_.Press({x, y});
    PassOn(ON_PRESS);
  }
  void OnDrag(float x, float y) {
    if (controller && controller->gesture_.Drag({x, y})) Raise(ACTION_EVENT_RUB);
    PassOn(ON_DRAG);
  }
  void OnRelease(float x, float y) {
    if (controller) {
      // Returns before PassOn, so the layer's own handler does not see this release either.
      if (IsUsedUp() || controller->GetCurrentEvent().releaseKind != kReleaseOrdinary) return;
      // A touch that the engine is cancelling raises no action, yet the layer still gets its
      // release.
      if (!controller.GetEngine().IsCancellingTouch()) Raise(controller->gesture_.Release({x, y}));
    }
    PassOn(ON_RELEASE);
  }
  void OnClick() {
    // A click that belongs to a used-up touch is dropped for the rules and for the layer alike.
    if (IsUsedUp()) return;
    Raise(ACTION_EVENT_CLICK);
    PassOn(ON_CLICK);
  }
  bool IsUsedUp() const { return controller && !controller->gesture_.IsOpen(); }
};

// The handler names here must match those that HookEvents gives to Take, since messages are bound
// by name.
ClassRecord ActionController::Record() {
  return Describe<ActionController>("ActionController")
      .Size(&ActionController::Width, &ActionController::Height)
      .Property("Actions", &ActionController::Actions)
      .On(ON_SHOW, &ActionController::OnShow)
      .Unhandled({ON_UPDATE})
      .Handler("ActionController_OnPageLoad", &ActionController::OnPageLoad)
      .Handler("ActionController_OnPageShow", &ActionController::OnPageShow)
      .Handler("ActionController_OnSMSMessage", &ActionController::OnSMSMessage)
      .Handler("ActionController_OnAnimationStart", &PageHook::OnAnimationStart)
      .Handler("ActionController_OnAnimationEnd", &PageHook::OnAnimationEnd)
      .Handler("ActionController_OnPageHide", &PageHook::OnHide)
      .Handler("ActionController_OnChildPress", &TouchHook::OnPress)
      .Handler("ActionController_OnChildDrag", &TouchHook::OnDrag)
      .Handler("ActionController_OnChildRelease", &TouchHook::OnRelease)
      .Handler("ActionController_OnChildClick", &TouchHook::OnClick)
      .EmptyHandlers({kDummyHandler});
}

void ActionController::HookEvents() {
  const PageRef ownerPage = GetOwnerPage();
  // One hook per page, so that a page's handlers are replaced only once.
  if (!ownerPage.Find<PageHook>()) {
    PageHook& hook = ownerPage.Attach(PageHook{{*this, ownerPage}});
    hook.Take(ON_ANIMATION_END, "ActionController_OnAnimationEnd");
    hook.Take(ON_ANIMATION_START, "ActionController_OnAnimationStart");
    hook.Take(ON_HIDE, "ActionController_OnPageHide");
  }
  for (const ActionRule& rule : action_event_table) {
    const LayerRef layer = rule.layer.empty() ? LayerRef() : ownerPage.FindLayer(rule.layer);
    // Skips rules without a layer on this page. Several rules for one layer share a hook, because
    // DoAction goes through the whole table for each event.
    if (!layer || layer.Find<TouchHook>()) continue;
    TouchHook& hook = layer.Attach(TouchHook{{*this, layer}});
    hook.Take(ON_PRESS, "ActionController_OnChildPress");
    hook.Take(ON_DRAG, "ActionController_OnChildDrag");
    hook.Take(ON_RELEASE, "ActionController_OnChildRelease");
    hook.Take(ON_CLICK, "ActionController_OnChildClick");
  }
}

void ActionController::OnCreate() {
  ShowDummyTexture();
  SetSize(Width, Height);
  for (MessageId id : {ON_PRESS, ON_RELEASE, ON_DRAG, ON_CLICK})
    SetEventHandler(id, kDummyHandler, kStopsHere);
  // The table must exist before the first show, when HookEvents and Init read it.
  action_event_table = ParseActions(Actions);
  HomeApplicationEvents& events = EventsOf(*this);
  events.OnUpdateMissedBadge.RegisterEventHandler(*this, &ActionController::HandleUpdateMissedBadge);
  events.OnScreenMove.RegisterEventHandler(*this, &ActionController::HandleScreenMove);
  events.OnScreenMoveStart.RegisterEventHandler(*this, &ActionController::HandleScreenMoveStart);
  events.OnScreenMoveEnd.RegisterEventHandler(*this, &ActionController::HandleScreenMoveEnd);
}

void ActionController::OnPropertyUpdate(std::string_view name) {
  Widget::OnPropertyUpdate(name);
  ShowDummyTexture();
}

// Only the designer sees the controller.
void ActionController::ShowDummyTexture() {
  const bool shown = IsDesignTime();
  SetFill(shown);
  SetTransparent(shown ? 128 : 0);
  SetTextureFileName(shown ? "*/shared/widgets/images/action_controller.png" : "");
}

// An empty `page` marks the first show. Init sets it ahead of OnPageLoad, because DoAction plays
// nothing without a page. OnPageShow then follows on each show, the first included.
void ActionController::OnShow() {
  if (!page) {
    HookEvents();
    Init(GetOwnerPage());
    OnPageLoad();
  }
  OnPageShow();
}

void ActionController::RaiseForCurrentPage(std::string_view eventName) {
  // Events for a page that is not the scene's current one are dropped.
  if (page == GetOwnerScene().GetCurrentPage()) DoAction(page.GetName(), eventName);
}

void ActionController::HandleUpdateMissedBadge(int id) {
  if (id == AGENT_RECEIVESMS) OnSMSMessage();
}

// Screen events carry the controller's own name as target, not that of a page or layer.
void ActionController::HandleScreenMove() { DoAction(GetName(), ACTION_EVENT_SCREEN_MOVE); }

void ActionController::HandleScreenMoveStart(const LayerRef&, int deskIndex) {
  // Kept for comparison when the move ends.
  current_desk_index = deskIndex;
  DoAction(GetName(), ACTION_EVENT_SCREEN_MOVE_START, std::to_string(deskIndex));
}

void ActionController::HandleScreenMoveEnd(const LayerRef&, int deskIndex) {
  // A move that starts and ends on desk 2 raises nothing here; one that ends on desk 3 raises the
  // event with "3" as its argument.
  if (deskIndex != current_desk_index)
    DoAction(GetName(), ACTION_EVENT_SCREEN_MOVE_END, std::to_string(deskIndex));
}

void ActionController::DoAction(std::string_view targetName, std::string_view eventName,
                                std::string_view arg1) {
  // Before the first show the event itself is lost, but the table is brought up to date with
  // Actions.
  if (!page) {
    action_event_table = ParseActions(Actions);
    return;
  }
  for (const ActionRule& rule : action_event_table) {
    // Every matching rule runs, not just the first. The sound depends on Play_Animation's answer,
    // so a rule whose animation cannot start stays silent.
    if (!targetName.empty() && rule.Matches(targetName, eventName, arg1) && Play_Animation(rule))
      Play_Sound(rule);
  }
}

AnimationRef ActionController::FindAnimation(const std::string& name) const {
  return name.empty() ? AnimationRef() : page.FindAnimation(name);
}

bool ActionController::Play_Animation(const ActionRule& rule) {
  // A rule with only a sound counts as played.
  if (rule.animation.empty()) return true;
  const AnimationRef animation = FindAnimation(rule.animation);
  // An animation that is still running is not restarted, so quick repeats of an event do not stack
  // its sound.
  if (!animation || animation.IsRunning()) return false;
  animation.Play();
  return true;
}

// When several rules name the started animation, the last one with a stop entry decides, and "all"
// stands for every other running animation of the page.
void ActionController::ApplyStopRule(const std::string& started) {
  std::string stop;
  for (const ActionRule& rule : action_event_table) {
    if (rule.animation == started && !rule.stop.empty()) stop = rule.stop;
  }
  if (stop != "all") return FindAnimation(stop).Stop();
  for (const AnimationRef& animation : page.GetAnimations()) {
    // The started animation is spared, or it would stop itself.
    if (animation.GetName() != started && animation.IsRunning()) animation.Stop();
  }
}

// Here the first rule that leads to an existing animation decides, unlike in ApplyStopRule. Rules
// whose follow-up is empty or not found are passed over.
void ActionController::PlayFollowUp(const std::string& ended) {
  for (const ActionRule& rule : action_event_table) {
    if (rule.animation != ended) continue;
    if (const AnimationRef next = FindAnimation(rule.init)) return next.Play();
  }
}

// Sets the page and registers the sounds of the rules with the host, so that playing one later
// needs only its ID.
void ActionController::Init(const PageRef& ownerPage) {
  page = ownerPage;
  const SceneRef scene = GetOwnerScene();
  HomeApplication* home = FindHome(*this);
  auto& ids = GetEngine().Ensure<ActionSounds>().action_sound_ids;
  for (const ActionRule& rule : action_event_table) {
    if (rule.sound.empty()) continue;
    // The resolved file is the key, so different spellings that resolve to one file share an ID.
    const auto file = scene.ResolvePath(SoundPath(rule.sound));
    if (!file) {
      // Only this sound is given up; the loop goes on with the other rules.
      Log(Format("Warning: the sound \"%s\" is missing or outside the theme", rule.sound.c_str()));
    } else if (home && !ids.contains(*file)) {
      ids[*file] = home->host.Agent_AddSoundEffect(scene.GetFolder() + rule.sound);
    }
  }
}

void ActionController::Play_Sound(const ActionRule& rule) {
  if (!rule.sound.empty()) Play_Sound_By_Path(rule.sound);
}

void ActionController::Play_Sound_By_Path(const std::string& sound) {
  const SceneRef scene = GetOwnerScene();
  const auto file = scene.ResolvePath(SoundPath(sound));
  // Quiet here, since Init has already logged sounds that did not resolve.
  if (!file) return;
  const auto& ids = GetEngine().Ensure<ActionSounds>().action_sound_ids;
  // Looks up the same key that Init stored. An ID is there only if a home was found, so the host
  // is asked for in this branch alone.
  if (const auto id = ids.find(*file); id != ids.end()) {
    HostOf(*this).Agent_PlaySoundEffect(id->second);
  } else {
    // A scene that is shown by itself has no host.
    SoundPlayer{.source = SoundPath(sound)}.Play(GetEngine(), scene);
  }
}

}  // namespace orvanta
