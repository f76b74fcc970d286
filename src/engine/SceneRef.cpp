/*
 * Implements the handles through which pages and loaded scenes are queried and changed. A SceneRef
 * holds its scene weakly and asks scene() anew in each method, so calls on a scene that has gone
 * do nothing or give empty results. A PageRef is a layer handle whose node carries page data,
 * which its constructor ensures. Animations are stored in one list per scene, and a page picks its
 * own out of that list.
 */
#include "engine/SceneRef.h"

#include <algorithm>

#include "engine/internal/World.h"

namespace orvanta {
namespace {

// Applies to scenes that are not bundled: with 9999 animations one more is made, with 10000
// CreateAnimation throws before it adds anything.
constexpr std::size_t kMostAnimations = 10000;

// Names need not be unique: the earliest in the list wins. No match gives an empty handle.
AnimationRef FirstNamed(const std::vector<AnimationRef>& animations, std::string_view name) {
  for (const AnimationRef& animation : animations) {
    if (animation.animation()->name == name) return animation;
  }
  return {};
}

}  // namespace

// The other methods rely on this check when they read node()->page without testing it.
PageRef::PageRef(const LayerRef& page) : LayerRef(page && page.node()->page ? page : LayerRef()) {}

PageRef PageRef::GetMasterPage() const { return node() ? PageRef(node()->page->master) : PageRef(); }

// An unknown name, a page that is not a master and the page itself all clear the master. The
// extent is reported as changed in each case.
void PageRef::SetMasterPage(std::string_view name) const {
  if (!node()) return;
  Node* master = node()->scene->FindPage(name);
  node()->page->master = HandleOf(master && master->page->isMaster && master != node() ? master : nullptr);
  node()->ExtentChanged();
}

const std::string& PageRef::GetDirection() const { return node() ? node()->page->direction : kNoText; }

void PageRef::SetDirection(std::string direction) const {
  if (!node()) return;
  node()->page->direction = std::move(direction);
  // The master takes this page's size before its constraints are worked out, as they depend on
  // that size. With no master these calls go to an empty handle.
  GetMasterPage().SetSize(GetWidth(), GetHeight());
  GetMasterPage().UpdateConstraints();
  UpdateConstraints();
}

LayerRef PageRef::GetDefaultFocus() const { return node() ? node()->page->defaultFocus : LayerRef(); }
AnimationRef PageRef::FindAnimation(std::string_view name) const { return FirstNamed(GetAnimations(), name); }

std::vector<AnimationRef> PageRef::GetAnimations() const {
  std::vector<AnimationRef> animations = GetOwnerScene().GetAnimations();
  std::erase_if(animations,
                [this](const AnimationRef& animation) { return animation.animation()->page != *this; });
  return animations;
}

// The lock ends with its statement, so the pointer does not keep the scene alive: use it at once
// and don't store it. A scene whose alive flag is off counts as gone even while others still hold
// it.
Scene* SceneRef::scene() const {
  Scene* scene = scene_.lock().get();
  return scene && scene->alive ? scene : nullptr;
}

std::string SceneRef::GetName() const { return scene() ? scene()->name : ""; }
std::string SceneRef::GetPath() const { return scene() ? scene()->path : ""; }
std::string SceneRef::GetFolder() const { return scene() ? scene()->Folder() : ""; }
Vec2 SceneRef::GetDisplaySize() const { return {kScreenWidth, kScreenHeight}; }
bool SceneRef::IsInline() const { return bool(GetInlineLayer()); }
LayerRef SceneRef::GetInlineLayer() const { return HandleOf(scene() ? scene()->inlineLayer : nullptr); }

std::optional<std::string> SceneRef::ResolvePath(std::string_view path) const {
  // Passes no `why`, so the reason for a failure is dropped.
  return scene() ? scene()->world.paths.Resolve(path, scene()->file) : std::nullopt;
}

std::vector<SceneRef> SceneRef::GetChildScenes() const {
  if (!scene()) return {};
  std::vector<SceneRef> children = scene()->world.scenes;
  // Works on a copy of the world's list. The test for a dead handle must come first, since the
  // next one dereferences the child's scene.
  std::erase_if(children,
                [this](const SceneRef& child) { return !child || child.scene()->Outer() != scene(); });
  return children;
}

PageRef SceneRef::GetCurrentPage() const {
  return PageRef(HandleOf(scene() ? scene()->currentPage : nullptr));
}

PageRef SceneRef::FindPage(std::string_view name) const {
  return PageRef(HandleOf(scene() ? scene()->FindPage(name) : nullptr));
}

std::vector<PageRef> SceneRef::GetPages() const {
  std::vector<PageRef> pages;
  if (!scene()) return pages;
  for (const NodePtr& page : scene()->pages) {
    // Masters are left out here, though FindPage can return them.
    if (!page->page->isMaster) pages.emplace_back(page->Handle());
  }
  return pages;
}

void SceneRef::ShowPage(std::string_view name) const {
  Node* page = FindPage(name).node();
  // A master only serves as a backdrop to other pages, so asking to show one, or an unknown name,
  // changes nothing.
  if (page && !page->page->isMaster) scene()->ShowPage(*page);
}

LayerRef SceneRef::CreateLayer(std::string name) const {
  if (!scene()) return {};
  const LayerRef layer(Node::Make(*scene(), Node::Kind::kLayer, nullptr));
  layer.SetName(std::move(name));
  return layer;
}

// The name and the parent are set before RunOnCreate, so the script object can rely on both in its
// OnCreate. An unknown class is logged and gives an empty handle, with the parent untouched.
LayerRef SceneRef::CreateWidget(const std::string& className, std::string name,
                                const LayerRef& parent) const {
  if (!scene()) return {};
  const ObjectType* type = scene()->world.registry.FindType(className);
  if (!type) {
    scene()->world.log.Print("Error: there is no class \"" + className + "\"");
    return {};
  }
  const LayerRef widget(Node::Make(*scene(), Node::Kind::kLayer, type));
  widget.SetName(std::move(name));
  parent.AddLayer(widget);
  widget.node()->RunOnCreate();
  return widget;
}

LayerRef SceneRef::FindBlock(std::string_view name) const {
  if (!scene()) return {};
  for (const LayerRef& block : scene()->blocks) {
    // A block's handle can have gone empty, so it is tested before its name is read.
    if (block && block.GetName() == name) return block;
  }
  return {};
}

Texture SceneRef::CreateTexture(const std::string& path) const {
  if (!scene()) return {};
  World& world = scene()->world;
  // Passes along the source line of the layer now receiving an event, or the default when there is
  // none.
  Texture texture = world.textures.Get(*scene(), path, Read(world.receiver.node(), &LayerSetup::line));
  // A texture whose source yields no image is turned into an empty one, so callers need a single
  // test.
  return texture && texture.source()->Image() ? texture : Texture();
}

// Goes through CreateTexture, so a file that cannot be used is reported in the same way.
Vec2 SceneRef::GetImageSize(const std::string& path) const { return CreateTexture(path).GetSize(); }

AnimationRef SceneRef::CreateAnimation(std::string name, const PageRef& page) const {
  if (!scene()) return {};
  // What an animation costs is time in every frame.
  if (!scene()->bundled && scene()->animations.size() >= kMostAnimations) throw OverBudget();
  const auto animation = scene()->animations.emplace_back(std::make_shared<Animation>());
  animation->scene = scene();
  animation->name = std::move(name);
  // The current page is looked up now, so a later page change does not move the animation.
  animation->page = page ? page : GetCurrentPage();
  return AnimationRef(animation);
}

AnimationRef SceneRef::FindAnimation(std::string_view name) const {
  return FirstNamed(GetAnimations(), name);
}

std::vector<AnimationRef> SceneRef::GetAnimations() const {
  if (!scene()) return {};
  return std::vector<AnimationRef>(scene()->animations.begin(), scene()->animations.end());
}

void SceneRef::EnableAnimation(bool enable) const {
  // exchange() stores the new value and returns the old one, so the world is woken only by a real
  // change.
  if (scene() && std::exchange(scene()->animationsEnabled, enable) != enable) scene()->world.Wake();
}

}  // namespace orvanta
