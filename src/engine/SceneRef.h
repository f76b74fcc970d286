#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationRef.h"
#include "engine/LayerRef.h"

namespace orvanta {

struct Scene;

// A page is the root of a tree of layers, and has handlers, timers and attachments like them.
class PageRef : public LayerRef {
 public:
  PageRef() = default;
  // Empty unless the layer is a page.
  explicit PageRef(const LayerRef& page);

  // Drawn beneath the page's own layers. A name that the scene lacks, such as "NONE", means none.
  PageRef GetMasterPage() const;
  void SetMasterPage(std::string_view name) const;
  // "PORTRAIT", "LANDSCAPE" or "DUAL".
  const std::string& GetDirection() const;
  void SetDirection(std::string direction) const;
  LayerRef GetDefaultFocus() const;

  AnimationRef FindAnimation(std::string_view name) const;
  std::vector<AnimationRef> GetAnimations() const;
};

// A checked handle of a loaded scene document.
class SceneRef {
 public:
  SceneRef() = default;
  explicit SceneRef(std::weak_ptr<Scene> scene) : scene_(std::move(scene)) {}

  explicit operator bool() const { return scene() != nullptr; }
  bool operator==(const SceneRef& other) const { return scene() == other.scene(); }

  std::string GetName() const;
  // The document's path as scenes write it, never relative ("/Themes/clock.qvf"), and its folder with the
  // "/".
  std::string GetPath() const;
  std::string GetFolder() const;
  // The real file behind a path of this scene; nothing, and no log line, when it is missing or out of reach.
  std::optional<std::string> ResolvePath(std::string_view path) const;
  Vec2 GetDisplaySize() const;

  bool IsInline() const;
  LayerRef GetInlineLayer() const;
  // The scenes in this scene's inline layers.
  std::vector<SceneRef> GetChildScenes() const;

  PageRef GetCurrentPage() const;
  PageRef FindPage(std::string_view name) const;
  std::vector<PageRef> GetPages() const;
  void ShowPage(std::string_view name) const;

  // A plain layer in no parent.
  LayerRef CreateLayer(std::string name) const;
  // An object of a registered class as the parent's last child, after its OnCreate.
  LayerRef CreateWidget(const std::string& className, std::string name, const LayerRef& parent) const;
  // A <block>: a template that is in no page. Duplicate it to use it.
  LayerRef FindBlock(std::string_view name) const;

  // Nothing, and a log line, when the file cannot be used.
  Texture CreateTexture(const std::string& path) const;
  // 0 x 0 when the file cannot be used.
  Vec2 GetImageSize(const std::string& path) const;

  // It belongs to the given page, by default the current one.
  AnimationRef CreateAnimation(std::string name, const PageRef& page = {}) const;
  AnimationRef FindAnimation(std::string_view name) const;
  std::vector<AnimationRef> GetAnimations() const;
  // Off holds the scene's running animations where they are, all but the transient ones.
  void EnableAnimation(bool enable) const;

  // For the engine: the living scene, or null.
  Scene* scene() const;

 private:
  std::weak_ptr<Scene> scene_;
};

}  // namespace orvanta
