// A layer's text and its editing.

#include <algorithm>

#include "engine/Encoding.h"
#include "engine/internal/Node.h"

namespace orvanta {
namespace {

int AlignCode(std::string_view name, std::string_view start, std::string_view end) {
  return name == start ? kAlignStart : name == end ? kAlignEnd : kAlignCenter;
}

}  // namespace

const std::string& LayerRef::GetText() const { return Read(node(), &TextState::text); }
void LayerRef::SetText(std::string text) const {
  Write(node(), &TextState::text, std::move(text), &Node::TextChanged);
}
const std::string& LayerRef::GetFontName() const { return Read(node(), &TextState::fontName); }
void LayerRef::SetFontName(std::string name) const {
  Write(node(), &TextState::fontName, std::move(name), &Node::TextChanged);
}
float LayerRef::GetFontSize() const { return Read(node(), &TextState::fontSize); }
void LayerRef::SetFontSize(float size) const {
  Write(node(), &TextState::fontSize, size, &Node::TextChanged);
}
Color LayerRef::GetTextColor() const { return Read(node(), &TextState::color); }
void LayerRef::SetTextColor(Color color) const {
  Write(node(), &TextState::color, color, &Node::LookChanged);
}
float LayerRef::GetTextOffsetX() const { return Read(node(), &TextState::offsetX); }
void LayerRef::SetTextOffsetX(float offset) const {
  Write(node(), &TextState::offsetX, offset, &Node::TextChanged);
}
float LayerRef::GetTextOffsetY() const { return Read(node(), &TextState::offsetY); }
void LayerRef::SetTextOffsetY(float offset) const {
  Write(node(), &TextState::offsetY, offset, &Node::TextChanged);
}
void LayerRef::SetTextWidth(float width) const {
  Write(node(), &TextState::width, width, &Node::TextChanged);
}
void LayerRef::SetTextHeight(float height) const {
  Write(node(), &TextState::height, height, &Node::TextChanged);
}
int LayerRef::GetTextHAlign() const { return Read(node(), &TextState::hAlign); }
void LayerRef::SetTextHAlign(int code) const { Write(node(), &TextState::hAlign, code, &Node::TextChanged); }
int LayerRef::GetTextVAlign() const { return Read(node(), &TextState::vAlign); }
void LayerRef::SetTextVAlign(int code) const { Write(node(), &TextState::vAlign, code, &Node::TextChanged); }
int LayerRef::GetTextDAlign() const { return Read(node(), &TextState::dAlign); }
void LayerRef::SetTextDAlign(int code) const { Write(node(), &TextState::dAlign, code); }
float LayerRef::GetTextVSpace() const { return Read(node(), &TextState::vSpace); }
void LayerRef::SetTextVSpace(float space) const {
  Write(node(), &TextState::vSpace, space, &Node::TextChanged);
}
bool LayerRef::GetTextMultiline() const { return Read(node(), &TextState::multiline); }
void LayerRef::SetTextMultiline(bool multiline) const {
  Write(node(), &TextState::multiline, multiline, &Node::TextChanged);
}
void LayerRef::SetTextShadow(bool shadow) const {
  Write(node(), &TextState::shadow, shadow, &Node::LookChanged);
}
void LayerRef::SetTextShadowOffsetX(float offset) const {
  Write(node(), &TextState::shadowX, offset, &Node::LookChanged);
}
void LayerRef::SetTextShadowOffsetY(float offset) const {
  Write(node(), &TextState::shadowY, offset, &Node::LookChanged);
}
void LayerRef::SetTextShadowColor(Color color) const {
  Write(node(), &TextState::shadowColor, color, &Node::LookChanged);
}

bool LayerRef::GetTextReadOnly() const { return Read(node(), &TextState::readOnly); }
void LayerRef::SetTextReadOnly(bool readOnly) const {
  Write(node(), &TextState::readOnly, readOnly, &Node::LookChanged);
}
void LayerRef::SetTextMaxBytes(int bytes) const { Write(node(), &TextState::maxBytes, bytes); }
void LayerRef::SetTextPassword(bool masked) const {
  Write(node(), &TextState::password, masked, &Node::TextChanged);
}
void LayerRef::SetTextPasswordChar(char mask) const {
  Write(node(), &TextState::mask, mask, &Node::TextChanged);
}
bool LayerRef::GetTextShowSelection() const { return Read(node(), &TextState::showSelection); }
void LayerRef::SetTextShowSelection(bool show) const {
  Write(node(), &TextState::showSelection, show, &Node::TextChanged);
}

std::string LayerRef::GetShownText() const { return node() ? node_->text.Shown() : ""; }
Font LayerRef::GetFont() const { return {GetFontName(), GetFontSize()}; }
void LayerRef::SetTextHAlignName(std::string_view name) const {
  SetTextHAlign(AlignCode(name, "LEFT", "RIGHT"));
}
void LayerRef::SetTextVAlignName(std::string_view name) const {
  SetTextVAlign(AlignCode(name, "TOP", "BOTTOM"));
}
void LayerRef::SetTextDAlignName(std::string_view name) const {
  SetTextDAlign(AlignCode(name, "FRONT", "BACK"));
}
Vec2 LayerRef::GetTextSize() const { return node() ? node_->LaidOutText().size : Vec2{}; }
float LayerRef::GetLinesWidth() const { return GetTextSize().x; }
float LayerRef::GetLinesHeight() const { return GetTextSize().y; }

int LayerRef::GetTextColorRef() const {
  const Color color = GetTextColor();
  return color.b << 16 | color.g << 8 | color.r;
}

int LayerRef::GetCaretPos() const {
  return std::min(Read(node(), &TextState::caret), CountCharacters(GetText()));
}

void LayerRef::SetCaretPos(int position) const {
  Write(node(), &TextState::caret, std::clamp(position, 0, CountCharacters(GetText())), &Node::TextChanged);
}

void LayerRef::MoveCaretTo(Vec2 point) const {
  if (node()) SetCaretPos(node_->LaidOutText().CaretNearest(point));
}

void LayerRef::InsertText(std::string_view text) const {
  const int limit = Read(node(), &TextState::maxBytes);
  if (GetTextReadOnly() || (limit > 0 && std::ssize(GetText()) + std::ssize(text) > limit)) return;
  const int caret = GetCaretPos();
  SetText(std::string(GetText()).insert(ByteOffsetOf(GetText(), caret), text));
  SetCaretPos(caret + CountCharacters(text));
}

void LayerRef::DeleteBeforeCaret(int count) const {
  if (GetTextReadOnly()) return;
  const int caret = GetCaretPos();
  const int first = caret - std::clamp(count, 0, caret);
  const std::size_t begin = ByteOffsetOf(GetText(), first);
  SetText(std::string(GetText()).erase(begin, ByteOffsetOf(GetText(), caret) - begin));
  SetCaretPos(first);
}

}  // namespace orvanta
