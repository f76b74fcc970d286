#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Constants.h"
#include "engine/Geometry.h"
#include "engine/Message.h"
#include "engine/ScriptObject.h"
#include "engine/Texture.h"

namespace orvanta {

class Engine;
class LayoutRef;
class MovementRef;
class PageRef;
class SceneRef;
struct MessageArgs;
struct Node;

struct Font {
  std::string name;
  float size = 20;

  bool operator==(const Font&) const = default;
};

// Keeps one of a layer's anchors ("left", "centerX", "right", "top", "centerY", "bottom") at an offset from
// an anchor of a sibling, or of the parent when the target is "". Opposite edges together stretch the layer.
struct Constraint {
  std::string selfAnchor, target, targetAnchor;
  float offset = 0;
};

// A checked handle of a layer. It goes empty when the layer is deleted; an empty handle ignores what is set
// and answers defaults, so an optional layer needs no test. Like a pointer, a const handle can change its
// layer.
class LayerRef {
 public:
  LayerRef() = default;
  explicit LayerRef(std::shared_ptr<Node> node) : node_(std::move(node)) {}

  explicit operator bool() const { return node() != nullptr; }
  bool operator==(const LayerRef& other) const { return node() == other.node(); }

  // ---- Identity and owners
  const std::string& GetName() const;
  void SetName(std::string name) const;
  // Unique in the engine and never reused; 0 for none.
  int GetId() const;
  int GetObjectType() const;
  // "" for a plain layer.
  const std::string& GetClassName() const;
  ScriptObject* GetSelf() const;
  // A number for the layer's own use, such as a list's selection; -1 at first.
  int GetIndex() const;
  void SetIndex(int index) const;
  // Nothing for a page's own layers. A sub layer's owner is its parent's parent.
  LayerRef GetParent() const;
  LayerRef FindParentLayer(std::string_view name) const;
  LayerRef FindParentWidget() const;
  SceneRef GetOwnerScene() const;
  PageRef GetOwnerPage() const;
  // Still answers after the layer was deleted; throws for a handle that never had one.
  Engine& GetEngine() const;
  void Log(std::string_view line) const;

  // ---- The script object as a class or an interface, and data that others keep on the layer (one of each
  // type)
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(GetSelf());
  }
  template <class T>
  T* Find() const {
    return static_cast<T*>(FindAttachment(typeid(T)));
  }
  // Replaces what was attached as T; the old one lives until the outermost dispatch ends. To attach by an
  // interface, hand over a pointer: Attach<IDropTarget>(std::make_shared<EdgeTarget>()). Throws when empty.
  template <class T>
  T& Attach(std::shared_ptr<T> data) const {
    return *static_cast<T*>(SetAttachment(typeid(T), std::move(data)));
  }
  template <class T>
  T& Attach(T data) const {
    return Attach<T>(std::make_shared<T>(std::move(data)));
  }
  template <class T>
  T& Ensure() const {
    T* found = Find<T>();
    return found ? *found : Attach<T>(std::make_shared<T>());
  }
  template <class T>
  void Detach() const {
    RemoveAttachment(typeid(T));
  }

  // ---- Children. Adding a layer takes it from where it was.
  void AddLayer(const LayerRef& layer) const;
  // At the end when `before` is no child.
  void InsertLayer(const LayerRef& layer, const LayerRef& before) const;
  // A removed layer lives on until it is deleted or its scene ends.
  void RemoveLayer(const LayerRef& layer) const;
  void RemoveLayerAll() const;
  void DeleteLayer(const LayerRef& layer) const;
  void DeleteLayerAll() const;
  // Deletes this layer, wherever it is.
  void Delete() const;
  // A copy in the given scene (by default its own), in no parent. Its script objects start from the values
  // that the scene document gave the original, without attachments, and their OnCreate runs.
  LayerRef Duplicate() const;
  LayerRef Duplicate(const SceneRef& scene) const;
  // Children first, then below each of them; not in this layer's own sub layer, and not in inline scenes.
  LayerRef FindLayer(std::string_view name) const;
  LayerRef GetLayer(int index) const;
  // A snapshot, so that a loop may delete and reorder.
  std::vector<LayerRef> GetLayers() const;
  int GetLayerCount() const;
  int GetLayerIndex(const LayerRef& layer) const;
  // The child at the index when it has a class, and that class.
  LayerRef GetWidget(int index) const;
  std::string GetWidgetType(int index) const;

  // ---- The sub layer: an unnamed container that is drawn beneath the children. Nodes are both kinds.
  LayerRef GetSubLayerRoot() const;
  void AddSubLayer(const LayerRef& layer) const;
  LayerRef FindSubLayer(std::string_view name) const;
  LayerRef GetSubLayer(int index) const;
  int GetSubLayerCount() const;
  void RemoveSubLayerAll() const;
  LayerRef FindNode(std::string_view name) const;
  void RemoveNode(const LayerRef& node) const;
  void RemoveNodeAll() const;
  void DeleteNode(const LayerRef& node) const;
  void DeleteNodeAll() const;

  // ---- Geometry. A value that is not finite is ignored.
  Vec3 GetPosition() const;
  void SetPosition(Vec3 position) const;
  void SetPosition(float x, float y, float z) const { SetPosition({x, y, z}); }
  Vec3 GetRotation() const;
  void SetRotation(Vec3 degrees) const;
  void SetRotation(float x, float y, float z) const { SetRotation({x, y, z}); }
  Vec3 GetScale() const;
  void SetScale(Vec3 scale) const;
  void SetScale(float x, float y, float z) const { SetScale({x, y, z}); }
  // What the layer turns and scales about: fractions of its size from the bottom left, and a depth.
  Vec3 GetPivot() const;
  void SetPivot(Vec3 pivot) const;
  float GetWidth() const;
  float GetHeight() const;
  Vec2 GetSize() const;
  // All three tell the script object (ScriptObject::OnWidthSet), so that one that keeps its size follows.
  void SetWidth(float width) const;
  void SetHeight(float height) const;
  void SetSize(float width, float height) const;
  Vec2 GetRound() const;
  void SetRoundX(float radius) const;
  void SetRoundY(float radius) const;
  // Hidden children count too, but not what a clipping layer cuts off.
  Vec2 GetBBoxSize(bool includeChildren) const;

  // ---- Coordinates. World points are points as the camera sees them on the plane z = 0.
  Vec2 LocalToWorld(Vec2 point) const;
  Vec2 WorldToLocal(Vec2 point) const;
  // Where the layer's position lies, a scrolled parent included. Setting it keeps the layer's z.
  Vec2 GetWorldPosition() const;
  void SetWorldPosition(Vec2 point) const;
  // Nothing for a layer that is in no page on screen, or behind the camera.
  std::optional<ScreenRect> GetScreenRect() const;

  // ---- Visibility. A layer shows when both of its switches are on and its parent shows.
  bool GetVisible() const;
  void SetVisible(bool visible) const;
  bool GetOwnVisible() const;
  void SetOwnVisible(bool visible) const;
  bool IsShown() const;
  // Until it is set, a layer draws a surface only when it has an image.
  bool GetFill() const;
  void SetFill(bool fill) const;
  void SetDoubleSided(bool bothFaces) const;
  // Off keeps the layer in child order at depth 0 among its siblings, whatever its z.
  bool GetDepth() const;
  void SetDepth(bool sortsByDepth) const;
  void SetDepthRecursive() const;
  bool GetGroup() const;
  void SetGroup(bool group) const;
  bool GetFBOpt() const;
  void SetFBOpt(bool option) const;
  // Applies the constraints and asks for a redraw.
  void Update() const;
  // Takes over the look, geometry and text style; not the name, text, children or bindings.
  void CopyProperties(const LayerRef& source) const;

  // ---- Input and selection
  bool GetEnable() const;
  void SetEnable(bool enable) const;
  bool GetSelectable() const;
  void SetSelectable(bool selectable) const;
  bool IsSelected() const;
  void SetSelect(bool selected) const;
  // Widen the touch area by that much in all, half on each side.
  float GetSelectOffsetX() const;
  float GetSelectOffsetY() const;
  void SetSelectOffsetX(float offset) const;
  void SetSelectOffsetY(float offset) const;
  // The layer takes touches although its own visibility is off, as a stand-in for what the host draws.
  void SetTouchableWhileHidden(bool touchable) const;
  bool GetCanDrag() const;
  void SetCanDrag(bool canDrag) const;
  bool GetCanDrop() const;
  void SetCanDrop(bool canDrop) const;

  // ---- Colour, transparency (0 opaque to 255) and inheritance
  Color GetColor() const;
  void SetColor(Color color) const;
  void SetColor(float r, float g, float b) const { SetColor(Color::FromVector({r, g, b})); }
  float GetTransparency() const;
  void SetTransparent(float transparency) const;
  int GetInheritance() const;
  void SetInheritance(int flags) const;
  void SetTransparentRecursive(float transparency) const;
  void SetVisibleRecursive(bool visible) const;
  void SetEnableRecursive(bool enable) const;

  // ---- Text, in code page 949. A line that is wider than its box ends in an ellipsis, unless it is edited.
  const std::string& GetText() const;
  void SetText(std::string text) const;
  // As it is drawn: masked in password mode.
  std::string GetShownText() const;
  Font GetFont() const;
  const std::string& GetFontName() const;
  void SetFontName(std::string name) const;
  float GetFontSize() const;
  void SetFontSize(float size) const;
  Color GetTextColor() const;
  // As 0xBBGGRR.
  int GetTextColorRef() const;
  void SetTextColor(Color color) const;
  void SetTextColor(float r, float g, float b) const { SetTextColor(Color::FromVector({r, g, b})); }
  // The x offset is a margin on both sides; the y offset is one at the top or the bottom, which centred text
  // ignores.
  float GetTextOffsetX() const;
  float GetTextOffsetY() const;
  void SetTextOffsetX(float offset) const;
  void SetTextOffsetY(float offset) const;
  // The text's box; 0 takes the layer's.
  void SetTextWidth(float width) const;
  void SetTextHeight(float height) const;
  int GetTextHAlign() const;
  int GetTextVAlign() const;
  int GetTextDAlign() const;
  void SetTextHAlign(int code) const;
  void SetTextVAlign(int code) const;
  void SetTextDAlign(int code) const;
  // "LEFT" or "RIGHT", "TOP" or "BOTTOM", "FRONT" or "BACK"; any other name centres.
  void SetTextHAlignName(std::string_view name) const;
  void SetTextVAlignName(std::string_view name) const;
  void SetTextDAlignName(std::string_view name) const;
  float GetTextVSpace() const;
  void SetTextVSpace(float space) const;
  bool GetTextMultiline() const;
  void SetTextMultiline(bool multiline) const;
  void SetTextShadow(bool shadow) const;
  void SetTextShadowOffsetX(float offset) const;
  void SetTextShadowOffsetY(float offset) const;
  void SetTextShadowColor(Color color) const;
  void SetTextShadowColor(float r, float g, float b) const {
    SetTextShadowColor(Color::FromVector({r, g, b}));
  }
  // The size of the laid-out lines, before any ellipsis.
  Vec2 GetTextSize() const;
  float GetLinesWidth() const;
  float GetLinesHeight() const;

  // ---- Editing. Positions count characters. The caret shows while an enabled layer that takes ON_CHAR has
  // the focus.
  int GetCaretPos() const;
  void SetCaretPos(int position) const;
  void MoveCaretTo(Vec2 point) const;
  // Both do nothing to read-only text; a text that would pass the byte limit is not inserted.
  void InsertText(std::string_view text) const;
  void DeleteBeforeCaret(int count) const;
  bool GetTextReadOnly() const;
  void SetTextReadOnly(bool readOnly) const;
  // 0 or less for none.
  void SetTextMaxBytes(int bytes) const;
  void SetTextPassword(bool masked) const;
  void SetTextPasswordChar(char mask) const;
  // Shows the caret without the focus.
  bool GetTextShowSelection() const;
  void SetTextShowSelection(bool show) const;

  // ---- Textures
  Texture GetTexture() const;
  // No texture clears the picture.
  void SetTexture(Texture texture) const;
  void ClearTexture() const;
  void DeleteTexture() const;
  const std::string& GetTextureFileName() const;
  void SetTextureFileName(const std::string& path) const;
  float GetTextureWidth() const;
  float GetTextureHeight() const;
  float GetTextureTileS() const;
  float GetTextureTileT() const;
  void SetTextureTile(float s, float t) const;
  int GetTextureFlip() const;
  void SetTextureFlip(int flip) const;
  int GetTextureState() const;
  void SetTextureState(int state) const;

  // ---- Shapes. Both set the size and fill. A cloth plane hangs in folds; a particle object is a cloud of
  // specks with that rounding.
  void BuildPlane(float width, float height, int segmentsX, int segmentsY, bool cloth) const;
  void BuildParticle(float width, float height, float roundX, float roundY) const;

  // ---- Cell layout of the children (engine/LayoutRef.h)
  LayoutRef GetLayout() const;
  const std::string& GetLayoutName() const;
  // "" removes the layout.
  void SetLayoutName(const std::string& className) const;
  void SetLayoutType(const std::string& className, int rows, int columns, float cellWidth,
                     float cellHeight) const;
  // Records origin cells; `again` makes cells and origins anew from where the children stand.
  void InitOriginLayout(bool again) const;
  void RecalcLayout() const;
  void DelegateRecalcLayout() const;

  // ---- Timers and focus
  // Each tick wakes the engine, which then runs frames until it is idle again.
  void SetTimer(int id, double periodMilliseconds) const;
  // For a handler that looks at something outside the engine: a tick runs in the one frame that it is due,
  // and the engine sleeps again after it unless the handler changed what shows.
  void SetQuietTimer(int id, double periodMilliseconds) const;
  // For ticks that only change the picture, as a clock's: while the frames cannot be seen the timer waits,
  // and of the ticks it missed only the last is sent.
  void SetPictureTimer(int id, double periodMilliseconds) const;
  void KillTimer(int id) const;
  bool GetFocus() const;
  void SetFocus(bool focus) const;
  // Whether taps and arrow keys give it the focus, and among which layers the arrow keys move.
  void SetFocusable(bool focusable) const;
  const std::string& GetFocusGroup() const;
  void SetFocusGroup(std::string group) const;

  // ---- Handlers, bound by name; "" unbinds. Binding without a flag keeps the flag.
  const std::string& GetEventHandler(MessageId id) const;
  void SetEventHandler(MessageId id, std::string_view handler) const;
  void SetEventHandler(MessageId id, std::string_view handler, int flag) const;
  void SetEventFlag(MessageId id, int flag) const;
  // Runs this layer's handler of the message, and no other layer's, before it returns.
  void Send(MessageId id) const;
  void Send(MessageId id, const MessageArgs& args) const;
  // Runs a handler by name for this layer; false when no function has that name. Without arguments it passes
  // the current event on, as a hook does to the handler it replaced.
  bool CallHandler(std::string_view handler) const;
  bool CallHandler(std::string_view handler, const MessageArgs& args) const;

  // ---- Inline scenes. Loading replaces the scene and takes its size; after a failure there is none.
  SceneRef GetInlineScene() const;
  PageRef GetInlineCurrentPage() const;
  const std::string& GetInlineURL() const;
  void SetInlineURL(const std::string& path) const;
  const std::string& GetInlinePage() const;
  void SetInlinePage(const std::string& page) const;
  void DeleteInline() const;

  // ---- Movement (engine/MovementRef.h)
  MovementRef GetMovement() const;
  void SetMovement(bool movable) const;
  int GetMovementStatus() const;
  void SetMovementStatus(int status) const;
  float GetMovementVelocity() const;
  bool GetMoveByChild() const;
  void SetMoveByChild(bool moveByChild) const;

  // ---- Constraints
  std::vector<Constraint> GetConstraints() const;
  void ClearConstraints() const;
  void AddConstraintsByName(std::string selfAnchor, std::string target, std::string targetAnchor,
                            float offset) const;
  // Applies those of the layer and of everything in it.
  void UpdateConstraints() const;

  // ---- Clipping. ClipRender cuts the layer's own text; the offsets move the clip's edges inwards.
  bool GetClipChild() const;
  void SetClipChild(bool clip) const;
  bool GetClipRender() const;
  void SetClipRender(bool clip) const;
  float GetClipOffsetTop() const;
  float GetClipOffsetBottom() const;
  void SetClipOffsetTop(float offset) const;
  void SetClipOffsetBottom(float offset) const;
  void SetClipOffset(float top, float bottom) const;

  // For the engine: the living node, or null.
  Node* node() const;

 private:
  void* FindAttachment(const std::type_info& type) const;
  void* SetAttachment(const std::type_info& type, std::shared_ptr<void> data) const;
  void RemoveAttachment(const std::type_info& type) const;

  std::shared_ptr<Node> node_;
};

}  // namespace orvanta
