#include "host/screens/Prompts.h"

#include <algorithm>
#include <utility>

#include "host/system/GLib.h"

namespace orvanta {
namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

long Length(const std::string& text) { return g_utf8_strlen(text.c_str(), -1); }

std::string Tidied(const std::string& text, int maxLength) {
  std::string line = Trimmed(OneLine(TakeText(g_utf8_make_valid(text.c_str(), -1))));
  if (maxLength > 0 && Length(line) > maxLength)
    line = TakeText(g_utf8_substring(line.c_str(), 0, maxLength));
  return line;
}

}  // namespace

void Prompts::SetView(PromptView* view) {
  view_ = view;
  if (view_ && current_) view_->Show(*current_);
}

void Prompts::Open(Prompt prompt) {
  current_ = std::move(prompt);
  if (view_) view_->Show(*current_);
}

bool Prompts::Choose(const std::string& label) {
  if (!current_) return false;
  const std::vector<Choice>& choices = current_->choices;
  const auto row =
      std::find_if(choices.begin(), choices.end(), [&](const Choice& c) { return c.label == label; });
  return ChooseAt(row - choices.begin());
}

bool Prompts::ChooseAt(std::size_t index) {
  if (!current_ || index >= current_->choices.size()) return false;
  Finish(current_->choices[index].action);
  return true;
}

bool Prompts::Answer(const std::string& text) {
  if (!current_ || !current_->IsText()) return false;
  const std::string answer = Tidied(text, current_->maxLength);
  if (Length(answer) < current_->minLength) return false;
  Finish([answer, onAnswer = current_->onAnswer] { onAnswer(answer); });
  return true;
}

void Prompts::Cancel() {
  if (current_) Finish(current_->onCancel);
}

void Prompts::Close() {
  if (current_) Finish(nullptr);
}

// The view is hidden last, so that it goes straight from one page of a menu to the next.
void Prompts::Finish(std::function<void()> action) {
  const std::optional<Prompt> finished = std::exchange(current_, std::nullopt);
  if (action) action();
  if (view_ && !current_) view_->Hide();
}

}  // namespace orvanta
