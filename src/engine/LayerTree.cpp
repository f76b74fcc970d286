// A layer's identity, owners, children, attachments, handlers and inline scene.

#include <algorithm>
#include <stdexcept>

#include "engine/internal/World.h"

namespace orvanta {
namespace {

auto FindSlot(Node& node, const std::type_info& type) {
  return std::find_if(node.attachments.begin(), node.attachments.end(),
                      [&](const auto& attachment) { return *attachment.first == type; });
}

bool IsChild(const LayerRef& layer, const LayerRef& parent) {
  return layer && parent && layer.node()->parent == parent.node() && layer.node()->kind == Node::Kind::kLayer;
}

}  // namespace

Node* LayerRef::node() const { return node_ && node_->alive ? node_.get() : nullptr; }

const std::string& LayerRef::GetName() const { return Read(node(), &LayerSetup::name); }
void LayerRef::SetName(std::string name) const { Write(node(), &LayerSetup::name, std::move(name)); }
int LayerRef::GetId() const { return node() ? node_->id : 0; }
int LayerRef::GetObjectType() const { return GetClassName().empty() ? QV_LAYER : QV_WIDGET; }
const std::string& LayerRef::GetClassName() const {
  return node() && node_->type ? node_->type->name : kNoText;
}
ScriptObject* LayerRef::GetSelf() const { return node() ? node_->object.get() : nullptr; }
int LayerRef::GetIndex() const { return Read(node(), &LayerSetup::index); }
void LayerRef::SetIndex(int index) const { Write(node(), &LayerSetup::index, index); }

LayerRef LayerRef::GetParent() const {
  Node* parent = node() ? node_->parent : nullptr;
  return parent && !parent->page ? parent->Handle() : LayerRef();
}

LayerRef LayerRef::FindParentLayer(std::string_view name) const {
  LayerRef parent = GetParent();
  while (parent && parent.GetName() != name) parent = parent.GetParent();
  return parent;
}

LayerRef LayerRef::FindParentWidget() const {
  LayerRef parent = GetParent();
  while (parent && parent.GetObjectType() != QV_WIDGET) parent = parent.GetParent();
  return parent;
}

SceneRef LayerRef::GetOwnerScene() const { return node() ? node_->scene->Handle() : SceneRef(); }
PageRef LayerRef::GetOwnerPage() const { return PageRef(HandleOf(node() ? node_->OwnerPage() : nullptr)); }

Engine& LayerRef::GetEngine() const {
  if (!node_) throw std::logic_error("there is no such layer");
  return node_->world.engine;
}

void LayerRef::Log(std::string_view line) const { GetEngine().GetLog().Print(line); }

void* LayerRef::FindAttachment(const std::type_info& type) const {
  if (!node()) return nullptr;
  const auto slot = FindSlot(*node_, type);
  return slot == node_->attachments.end() ? nullptr : slot->second.get();
}

void* LayerRef::SetAttachment(const std::type_info& type, std::shared_ptr<void> data) const {
  if (!node()) throw std::logic_error("the layer no longer exists");
  RemoveAttachment(type);
  return node_->attachments.emplace_back(&type, std::move(data)).second.get();
}

void LayerRef::RemoveAttachment(const std::type_info& type) const {
  if (!node()) return;
  const auto slot = FindSlot(*node_, type);
  if (slot == node_->attachments.end()) return;
  node_->world.deadData.push_back(std::move(slot->second));
  node_->attachments.erase(slot);
}

void LayerRef::AddLayer(const LayerRef& layer) const { InsertLayer(layer, {}); }

void LayerRef::InsertLayer(const LayerRef& layer, const LayerRef& before) const {
  if (node() && layer) node_->Insert(*layer.node(), before.node());
}

void LayerRef::RemoveLayer(const LayerRef& layer) const {
  if (IsChild(layer, *this)) layer.node()->Detach();
}

void LayerRef::RemoveLayerAll() const {
  while (GetLayerCount() > 0) node_->children.back()->Detach();
}

void LayerRef::DeleteLayer(const LayerRef& layer) const {
  if (IsChild(layer, *this)) layer.Delete();
}

void LayerRef::DeleteLayerAll() const {
  const std::vector<LayerRef> children = GetLayers();
  std::for_each(children.rbegin(), children.rend(), [](const LayerRef& child) { child.Delete(); });
}

void LayerRef::Delete() const {
  if (node() && !node_->page) node_->Delete();
}

LayerRef LayerRef::Duplicate() const { return Duplicate(GetOwnerScene()); }

LayerRef LayerRef::Duplicate(const SceneRef& scene) const {
  return node() && scene ? LayerRef(node_->Duplicate(*scene.scene())) : LayerRef();
}

LayerRef LayerRef::FindLayer(std::string_view name) const {
  return HandleOf(node() && !name.empty() ? node_->FindDescendant(name) : nullptr);
}

LayerRef LayerRef::GetLayer(int index) const {
  return index >= 0 && index < GetLayerCount() ? LayerRef(node_->children[index]) : LayerRef();
}

std::vector<LayerRef> LayerRef::GetLayers() const {
  if (!node()) return {};
  return std::vector<LayerRef>(node_->children.begin(), node_->children.end());
}

int LayerRef::GetLayerCount() const { return node() ? node_->children.size() : 0; }
int LayerRef::GetLayerIndex(const LayerRef& layer) const {
  return node() ? node_->IndexOf(layer.node()) : -1;
}
LayerRef LayerRef::GetWidget(int index) const {
  return GetWidgetType(index).empty() ? LayerRef() : GetLayer(index);
}
std::string LayerRef::GetWidgetType(int index) const { return GetLayer(index).GetClassName(); }

LayerRef LayerRef::GetSubLayerRoot() const { return node() ? LayerRef(node_->sub) : LayerRef(); }

void LayerRef::AddSubLayer(const LayerRef& layer) const {
  if (node() && layer) node_->EnsureSub().Insert(*layer.node(), nullptr);
}

LayerRef LayerRef::FindSubLayer(std::string_view name) const { return GetSubLayerRoot().FindLayer(name); }
LayerRef LayerRef::GetSubLayer(int index) const { return GetSubLayerRoot().GetLayer(index); }
int LayerRef::GetSubLayerCount() const { return GetSubLayerRoot().GetLayerCount(); }
void LayerRef::RemoveSubLayerAll() const { GetSubLayerRoot().RemoveLayerAll(); }

LayerRef LayerRef::FindNode(std::string_view name) const {
  return HandleOf(node() && !name.empty() ? node_->FindAnywhere(name) : nullptr);
}

void LayerRef::RemoveNode(const LayerRef& node) const {
  RemoveLayer(node);
  GetSubLayerRoot().RemoveLayer(node);
}

void LayerRef::RemoveNodeAll() const {
  RemoveLayerAll();
  RemoveSubLayerAll();
}

void LayerRef::DeleteNode(const LayerRef& node) const {
  DeleteLayer(node);
  GetSubLayerRoot().DeleteLayer(node);
}

void LayerRef::DeleteNodeAll() const {
  DeleteLayerAll();
  GetSubLayerRoot().DeleteLayerAll();
}

void LayerRef::SetTimer(int id, double periodMilliseconds) const {
  if (node()) node_->world.timers.Set(*this, id, periodMilliseconds);
}

void LayerRef::SetQuietTimer(int id, double periodMilliseconds) const {
  if (node()) node_->world.timers.Set(*this, id, periodMilliseconds, Timers::Use::kQuiet);
}

void LayerRef::SetPictureTimer(int id, double periodMilliseconds) const {
  if (node()) node_->world.timers.Set(*this, id, periodMilliseconds, Timers::Use::kPicture);
}

void LayerRef::KillTimer(int id) const {
  if (node()) node_->world.timers.Kill(*this, id);
}

bool LayerRef::GetFocus() const { return node() && node_->world.focus.Layer() == *this; }

void LayerRef::SetFocus(bool focus) const {
  if (node() && focus != GetFocus()) node_->world.focus.MoveTo(focus ? *this : LayerRef());
}

void LayerRef::SetFocusable(bool focusable) const { Write(node(), &LayerSetup::focusable, focusable); }
const std::string& LayerRef::GetFocusGroup() const { return Read(node(), &LayerSetup::focusGroup); }
void LayerRef::SetFocusGroup(std::string group) const {
  Write(node(), &LayerSetup::focusGroup, std::move(group));
}

const std::string& LayerRef::GetEventHandler(MessageId id) const {
  return node() && node_->Handles(id) ? node_->FindBinding(id)->handler->name : kNoText;
}

void LayerRef::SetEventHandler(MessageId id, std::string_view handler) const {
  if (node() && id != ON_CANCEL_TOUCH) node_->Bind(id, node_->world.registry.InternHandler(handler));
}

void LayerRef::SetEventHandler(MessageId id, std::string_view handler, int flag) const {
  SetEventHandler(id, handler);
  SetEventFlag(id, flag);
}

void LayerRef::SetEventFlag(MessageId id, int flag) const {
  if (node()) node_->EnsureBinding(id).flag = flag;
}

void LayerRef::Send(MessageId id) const { Send(id, {}); }

void LayerRef::Send(MessageId id, const MessageArgs& args) const {
  if (node() && id != ON_CANCEL_TOUCH) node_->world.Deliver(*this, id, args);
}

bool LayerRef::CallHandler(std::string_view handler) const {
  return node() && CallHandler(handler, MessageArgs(node_->world.event.args));
}

bool LayerRef::CallHandler(std::string_view handler, const MessageArgs& args) const {
  const Handler* found = node() ? node_->world.registry.FindHandler(handler) : nullptr;
  if (!found) return false;
  const LayerRef self = *this;
  node_->world.Guarded(self, [&self, &args, function = found->function] { function(self, args); });
  return true;
}

SceneRef LayerRef::GetInlineScene() const { return node() ? SceneRef(node_->inlineScene) : SceneRef(); }
PageRef LayerRef::GetInlineCurrentPage() const { return GetInlineScene().GetCurrentPage(); }

const std::string& LayerRef::GetInlineURL() const {
  return node() && node_->inlineScene ? node_->inlineScene->path : kNoText;
}

void LayerRef::SetInlineURL(const std::string& path) const {
  if (node()) LoadScene(node_->world, node_.get(), path);
}

const std::string& LayerRef::GetInlinePage() const { return GetInlineCurrentPage().GetName(); }
void LayerRef::SetInlinePage(const std::string& page) const { GetInlineScene().ShowPage(page); }
void LayerRef::DeleteInline() const { SetInlineURL(""); }

}  // namespace orvanta
