#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

// One row of a list. Texts here are UTF-8.
struct Choice {
  std::string label;
  std::function<void()> action;
  // A second, quieter text, such as a setting's value; may be "".
  std::string detail;
  // An image path as a scene takes it; may be "".
  std::string icon;
  // The row is the value in force.
  bool current = false;
};

// A question of the host's: a list to choose from or, when `onAnswer` is set, a text to enter.
struct Prompt {
  std::string title;
  // Lines to show under the title; may be "".
  std::string message;
  std::vector<Choice> choices;

  std::function<void(const std::string&)> onAnswer;
  std::string initialText;
  // In characters.
  int minLength = 0;
  int maxLength = 0;

  // Where cancelling leads, for a page of a menu.
  std::function<void()> onCancel;

  bool IsText() const { return static_cast<bool>(onAnswer); }
};

// Draws the open prompt. It hands what the user does to Prompts: ChooseAt, Answer or Cancel.
class PromptView {
 public:
  virtual ~PromptView() = default;
  // Replaces what was shown. The prompt is valid until the next Show or Hide.
  virtual void Show(const Prompt& prompt) = 0;
  virtual void Hide() = 0;
};

// The one prompt that is open, if any.
class Prompts {
 public:
  // Null for none; the view must outlive its use.
  void SetView(PromptView* view);

  // Drops the prompt that was open, unanswered.
  void Open(Prompt prompt);
  const Prompt* Current() const { return current_ ? &*current_ : nullptr; }

  // These close the prompt and then act. They answer false, and leave it open, when it has no such row, or
  // wants no text or a longer one. Blanks around a text, and characters beyond the limit, are cut off.
  bool Choose(const std::string& label);
  bool ChooseAt(std::size_t index);
  bool Answer(const std::string& text);

  // Goes back one page, or closes the prompt.
  void Cancel();
  void Close();

 private:
  void Finish(std::function<void()> action);

  PromptView* view_ = nullptr;
  std::optional<Prompt> current_;
};

}  // namespace orvanta
