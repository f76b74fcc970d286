// A layer's switches, colour, texture and shape.

#include <algorithm>

#include "engine/internal/CellLayoutState.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

constexpr int kMostSegments = 64;

// Gathers the nodes before the first setter runs, so that what a setter sets off cannot disturb
// the walk, and the held pointers keep the nodes alive meanwhile. Going through the public setter
// gives each layer the same notification as a single call would. A null root leaves the list
// empty.
template <class T>
void SetRecursively(Node* root, void (LayerRef::*set)(T) const, T value) {
  std::vector<NodePtr> nodes;
  if (root) root->Collect(nodes);
  for (const NodePtr& node : nodes) (LayerRef(node).*set)(value);
}

}  // namespace

bool LayerRef::GetVisible() const { return Read(node(), &LayerState::visible); }
void LayerRef::SetVisible(bool visible) const {
  Write(node(), &LayerState::visible, visible, &Node::VisibilityChanged);
}
bool LayerRef::GetOwnVisible() const { return Read(node(), &LayerState::ownVisible); }
void LayerRef::SetOwnVisible(bool visible) const {
  Write(node(), &LayerState::ownVisible, visible, &Node::VisibilityChanged);
}
void LayerRef::SetFill(bool fill) const { Write(node(), &LayerState::fill, fill, &Node::LookChanged); }
void LayerRef::SetDoubleSided(bool bothFaces) const {
  Write(node(), &LayerState::doubleSided, bothFaces, &Node::LookChanged);
}
bool LayerRef::GetDepth() const { return Read(node(), &LayerState::depth); }
void LayerRef::SetDepth(bool sortsByDepth) const {
  Write(node(), &LayerState::depth, sortsByDepth, &Node::LookChanged);
}
bool LayerRef::GetGroup() const { return Read(node(), &LayerState::group); }
void LayerRef::SetGroup(bool group) const { Write(node(), &LayerState::group, group); }
bool LayerRef::GetFBOpt() const { return Read(node(), &LayerState::fbOpt); }
void LayerRef::SetFBOpt(bool option) const { Write(node(), &LayerState::fbOpt, option); }
bool LayerRef::IsShown() const { return node() && node_->IsShown(); }
// Asks what the node really draws instead of reading the stored switch, because a layer whose fill
// was not set depends on its image.
bool LayerRef::GetFill() const { return node() && node_->DrawsSurface(); }
// Spreads this layer's own current setting to the layers below, so set that first.
void LayerRef::SetDepthRecursive() const { SetRecursively(node(), &LayerRef::SetDepth, GetDepth()); }

void LayerRef::Update() const {
  // Constraints come first so that the redraw is asked for with the layer already in its final
  // place. The redraw is requested even when no constraint moved anything.
  UpdateConstraints();
  if (node()) node_->LookChanged();
}

void LayerRef::CopyProperties(const LayerRef& source) const {
  if (!node() || !source || source == *this) return;
  // The text shares a structure with its style, so it is taken out before the style is overwritten
  // and put back afterwards. A layer that reads "OK" at size 20 and copies one that reads "Cancel"
  // at size 30 ends as "OK" at size 30.
  std::string text = std::move(node_->text.text);
  node_->state = source.node()->state;
  node_->text = source.node()->text;
  node_->text.text = std::move(text);
  // The state was replaced as a whole without Write, so the notifications have to be sent by hand.
  // Size and both visibility switches may have changed with it. Constraints are kept in the setup,
  // not in the state, and stay as they were.
  node_->Resized();
  node_->VisibilityChanged();
}

bool LayerRef::GetEnable() const { return Read(node(), &LayerState::enabled); }
void LayerRef::SetEnable(bool enable) const { Write(node(), &LayerState::enabled, enable); }
bool LayerRef::GetSelectable() const { return Read(node(), &LayerState::selectable); }
void LayerRef::SetSelectable(bool selectable) const { Write(node(), &LayerState::selectable, selectable); }
float LayerRef::GetSelectOffsetX() const { return Read(node(), &LayerState::selectOffsetX); }
void LayerRef::SetSelectOffsetX(float offset) const {
  // Changes where the layer can be touched, not how it looks, so the extent is reported.
  Write(node(), &LayerState::selectOffsetX, offset, &Node::ExtentChanged);
}
float LayerRef::GetSelectOffsetY() const { return Read(node(), &LayerState::selectOffsetY); }
void LayerRef::SetSelectOffsetY(float offset) const {
  Write(node(), &LayerState::selectOffsetY, offset, &Node::ExtentChanged);
}
void LayerRef::SetTouchableWhileHidden(bool touchable) const {
  Write(node(), &LayerState::touchableWhileHidden, touchable, &Node::ExtentChanged);
}
bool LayerRef::GetCanDrag() const { return Read(node(), &LayerState::canDrag); }
void LayerRef::SetCanDrag(bool canDrag) const { Write(node(), &LayerState::canDrag, canDrag); }
bool LayerRef::GetCanDrop() const { return Read(node(), &LayerState::canDrop); }
void LayerRef::SetCanDrop(bool canDrop) const { Write(node(), &LayerState::canDrop, canDrop); }
bool LayerRef::IsSelected() const { return node() && node_->selected; }

void LayerRef::SetSelect(bool selected) const {
  // The exchange stores the new value and answers the old one, so selecting a selected layer stops
  // here and the layout hears of real changes only.
  if (!node() || std::exchange(node_->selected, selected) == selected) return;
  // The flag is already set at this point, so a layout that reads it sees the new value. A layer
  // without a parent, or whose parent has no layout, just keeps the flag. Because the flag lies on
  // the node and not in its state, CopyProperties does not carry it over.
  if (node_->parent && node_->parent->layout) node_->parent->layout->SelectionChanged(*node_);
}

Color LayerRef::GetColor() const { return Read(node(), &LayerState::color); }
void LayerRef::SetColor(Color color) const { Write(node(), &LayerState::color, color, &Node::LookChanged); }
float LayerRef::GetTransparency() const { return Read(node(), &LayerState::transparency); }
void LayerRef::SetTransparent(float transparency) const {
  Write(node(), &LayerState::transparency, transparency, &Node::LookChanged);
}
int LayerRef::GetInheritance() const { return Read(node(), &LayerState::inheritance); }
void LayerRef::SetInheritance(int flags) const {
  Write(node(), &LayerState::inheritance, flags, &Node::LookChanged);
}
void LayerRef::SetTransparentRecursive(float transparency) const {
  // Sets the same value on each layer rather than scaling what it had, so earlier differences
  // between them are lost.
  SetRecursively(node(), &LayerRef::SetTransparent, transparency);
}
void LayerRef::SetVisibleRecursive(bool visible) const {
  SetRecursively(node(), &LayerRef::SetVisible, visible);
}
void LayerRef::SetEnableRecursive(bool enable) const { SetRecursively(node(), &LayerRef::SetEnable, enable); }

Texture LayerRef::GetTexture() const { return Read(node(), &LayerState::texture); }
void LayerRef::SetTexture(Texture texture) const {
  Write(node(), &LayerState::texture, std::move(texture), &Node::LookChanged);
}
int LayerRef::GetTextureFlip() const { return Read(node(), &LayerState::flip); }
void LayerRef::SetTextureFlip(int flip) const { Write(node(), &LayerState::flip, flip, &Node::LookChanged); }
int LayerRef::GetTextureState() const { return Read(node(), &LayerState::textureState); }
void LayerRef::SetTextureState(int state) const {
  Write(node(), &LayerState::textureState, state, &Node::LookChanged);
}
float LayerRef::GetTextureTileS() const { return Read(node(), &LayerState::tileS); }
float LayerRef::GetTextureTileT() const { return Read(node(), &LayerState::tileT); }
// This and DeleteTexture do the same: they put an empty texture in place of the current one.
void LayerRef::ClearTexture() const { SetTexture({}); }
void LayerRef::DeleteTexture() const { SetTexture({}); }
const std::string& LayerRef::GetTextureFileName() const {
  // Reads the stored texture directly; GetTexture answers by value, and a reference into that
  // temporary could outlive it.
  return Read(node(), &LayerState::texture).GetFileName();
}
float LayerRef::GetTextureWidth() const { return GetTexture().GetSize().x; }
float LayerRef::GetTextureHeight() const { return GetTexture().GetSize().y; }

void LayerRef::SetTextureFileName(const std::string& path) const {
  // The lookup needs the layer's scene as well as the path, so an empty handle has to stop before
  // it.
  if (node()) SetTexture(node_->world.textures.Get(*node_->scene, path, node_->setup.line));
}

void LayerRef::SetTextureTile(float s, float t) const {
  Write(node(), &LayerState::tileS, s, &Node::LookChanged);
  Write(node(), &LayerState::tileT, t, &Node::LookChanged);
}

// Setting the size first lets the script object follow it through OnWidthSet and OnHeightSet.
// Filling is switched on because a plane without an image would otherwise draw no surface.
void LayerRef::BuildPlane(float width, float height, int segmentsX, int segmentsY, bool cloth) const {
  SetSize(width, height);
  SetFill(true);
  // Segment counts are held to 1..64, so 0 becomes 1 and 200 becomes 64. The whole shape is
  // replaced, so the rounding of an earlier particle shape does not linger.
  const Shape plane{cloth ? Shape::Kind::kCloth : Shape::Kind::kPlain,
                    std::clamp(segmentsX, 1, kMostSegments), std::clamp(segmentsY, 1, kMostSegments)};
  Write(node(), &LayerState::shape, plane, &Node::LookChanged);
}

// Follows the same steps as BuildPlane, but leaves the segment counts at the defaults of Shape,
// and takes the rounding as given without limiting it here.
void LayerRef::BuildParticle(float width, float height, float roundX, float roundY) const {
  SetSize(width, height);
  SetFill(true);
  Write(node(), &LayerState::shape, {.kind = Shape::Kind::kParticles, .rounding = {roundX, roundY}},
        &Node::LookChanged);
}

}  // namespace orvanta
