#include <algorithm>
#include <cmath>

#include "engine/Encoding.h"
#include "host/screens/PromptScreen.h"
#include "toolkit/ListForm.h"
#include "toolkit/Scroll.h"

namespace orvanta {
namespace {

constexpr float kScreenMargin = 16;
constexpr float kHeaderHeight = 72;
constexpr float kPadding = 8;
constexpr float kMaxMessageHeight = 200;
// Half a row shows that the list goes on.
constexpr float kMaxRows = 9.5f;
constexpr float kIconIndent = 56;
constexpr float kLabelLift = 11;

void FillRow(const LayerRef& row, const Choice& choice, bool indented) {
  const LayerRef label = row.FindLayer("Label");
  label.SetText(Utf8ToCp949(choice.label));
  if (indented) {
    label.SetWidth(label.GetWidth() - kIconIndent);
    label.SetPosition(label.GetPosition() + Vec3{kIconIndent / 2, 0, 0});
  }
  const LayerRef detail = row.FindLayer("Detail");
  if (choice.detail.empty()) {
    detail.Delete();
  } else {
    // The two lines share the row, one above its middle and one below.
    detail.SetText(Utf8ToCp949(choice.detail));
    label.SetPosition(label.GetPosition() + Vec3{0, kLabelLift, 0});
  }
  row.FindLayer("Icon").SetTextureFileName(choice.icon);
  row.FindLayer("Tick").SetVisible(choice.current);
}

int CurrentChoice(const Prompt& prompt) {
  const auto found =
      std::find_if(prompt.choices.begin(), prompt.choices.end(), [](const Choice& c) { return c.current; });
  return found == prompt.choices.end() ? -1 : static_cast<int>(found - prompt.choices.begin());
}

void ScrollIntoView(ListForm& list, int index) {
  const float rowHeight = list.GetLayer(index).GetHeight();
  const float range = rowHeight * static_cast<float>(list.GetLayerCount()) - list.Height;
  if (index < 0 || range <= 0) return;
  const float top = rowHeight * static_cast<float>(index);
  list.SetScrollPos(std::clamp(list.GetScrollPos() * range, top + rowHeight - list.Height, top) / range);
}

// Puts the layer's top edge at `top`, and moves that on to its bottom edge.
void Stack(const LayerRef& layer, float& top) {
  layer.SetPosition(0, top - layer.GetHeight() / 2, 0);
  top -= layer.GetHeight();
}

}  // namespace

void PromptScreen::ShowList(const Prompt& prompt) {
  Find("Back").SetVisible(static_cast<bool>(prompt.onCancel));
  Find("Dismiss").SetVisible(!prompt.onCancel);
  const LayerRef message = Find("Message");
  message.SetText(Utf8ToCp949(prompt.message));
  message.SetHeight(prompt.message.empty()
                        ? 0
                        : std::min(std::ceil(message.GetLinesHeight()) + 2 * kPadding, kMaxMessageHeight));
  AddRows(prompt);

  // The panel stands on the bottom of the screen and grows with what it holds.
  const LayerRef panel = Find("Panel");
  const Ref<ListForm> list = Find("Rows");
  const float height = kHeaderHeight + message.GetHeight() + list->Height + kPadding;
  panel.SetHeight(height);
  panel.SetPosition(0, (height - kScreenHeight) / 2 + kScreenMargin, 0);
  float top = height / 2;
  for (const LayerRef& part : {Find("Header"), message, LayerRef(list)}) Stack(part, top);

  const Ref<Scroll> bar = Find("Bar");
  bar->SetAttachWidget(list.GetName());
  bar.SetVisible(bar->ThumbHeight < bar->Height);

  if (places_.contains(title_)) {
    list->SetScrollPos(places_[title_].scroll);
  } else {
    ScrollIntoView(*list, CurrentChoice(prompt));
  }
  ShowCursor();
}

void PromptScreen::AddRows(const Prompt& prompt) {
  const Ref<ListForm> list = Find("Rows");
  const LayerRef block = list.GetOwnerScene().FindBlock("Row");
  const float rowHeight = block.GetHeight();
  const float room = kMaxRows - std::ceil(Find("Message").GetHeight() / rowHeight);
  list->SetHeight(rowHeight * std::min(static_cast<float>(prompt.choices.size()), room));

  const bool hasIcons = std::any_of(prompt.choices.begin(), prompt.choices.end(),
                                    [](const Choice& c) { return !c.icon.empty(); });
  float top = list->Height / 2;
  for (const Choice& choice : prompt.choices) {
    const LayerRef row = block.Duplicate();
    row.SetIndex(list.GetLayerCount());
    list.AddLayer(row);
    FillRow(row, choice, hasIcons);
    Stack(row, top);
  }
}

void PromptScreen::RememberPlace() {
  if (const Ref<ListForm> list = Find("Rows")) places_[title_].scroll = list->GetScrollPos();
}

// The first key lands on the value in force, else on the row at that end of the list.
void PromptScreen::MoveCursor(int step) {
  const Ref<ListForm> list = Find("Rows");
  const int count = list.GetLayerCount();
  if (count == 0) return;
  int& cursor = places_[title_].cursor;
  if (cursor >= 0) {
    cursor = (cursor + step + count) % count;
  } else if (cursor = CurrentChoice(*prompts_.Current()); cursor < 0) {
    cursor = step > 0 ? 0 : count - 1;
  }
  ScrollIntoView(*list, cursor);
  ShowCursor();
}

// The panel keeps the focus and the arrow keys, which move the cursor instead.
void PromptScreen::ShowCursor() {
  Find("Panel").SetFocus(true);
  engine_.SetEventLock(true);
  for (const LayerRef& row : Find("Rows").GetLayers()) row.SetFill(row.GetIndex() == places_[title_].cursor);
}

}  // namespace orvanta
