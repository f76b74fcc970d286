#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "host/screens/Prompts.h"

namespace orvanta {

// Shows the open prompt in the main scene's "HostPrompts" layer: a list as /host/list_dialog.qvf, a text to
// enter as /host/text_prompt.qvf. It has all keys and touches for as long as it shows.
class PromptScreen final : public PromptView {
 public:
  PromptScreen(Engine& engine, Prompts& prompts);
  PromptScreen(const PromptScreen&) = delete;

  void Show(const Prompt& prompt) override;
  void Hide() override;

 private:
  LayerRef Holder() const;
  LayerRef Find(std::string_view name) const { return Holder().GetInlineCurrentPage().FindLayer(name); }
  void OnKeyDown(int key);

  // ---- The list (PromptScreenList.cpp)
  void ShowList(const Prompt& prompt);
  void AddRows(const Prompt& prompt);
  void RememberPlace();
  void MoveCursor(int step);
  void ShowCursor();

  // ---- The text (PromptScreenText.cpp)
  void ShowText(const Prompt& prompt);
  void OnTextEdited();
  void ClearText();
  void ConfirmText();

  Engine& engine_;
  Prompts& prompts_;

  // Where the user was on a list. Coming back from one of its rows, they find it as they left it.
  struct Place {
    float scroll = 0;
    // The row that the keys are on; -1 until a key is used.
    int cursor = -1;
  };
  std::map<std::string, Place> places_;
  std::string title_;
};

}  // namespace orvanta
