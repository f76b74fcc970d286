#include "host/screens/PromptScreen.h"

#include "engine/Encoding.h"
#include "engine/Registry.h"

namespace orvanta {

PromptScreen::PromptScreen(Engine& engine, Prompts& prompts) : engine_(engine), prompts_(prompts) {
  Registry& registry = engine.GetRegistry();
  registry.AddFunction("HostPrompt.Choose", [this](Call& call) { prompts_.ChooseAt(call.self.GetIndex()); });
  registry.AddFunction("HostPrompt.Cancel", [this](Call&) { prompts_.Cancel(); });
  registry.AddFunction("HostPrompt.Close", [this](Call&) { prompts_.Close(); });
  registry.AddFunction("HostPrompt.Edited", [this](Call&) { OnTextEdited(); });
  registry.AddFunction("HostPrompt.Clear", [this](Call&) { ClearText(); });
  registry.AddFunction("HostPrompt.Confirm", [this](Call&) { ConfirmText(); });
  registry.AddHandler("HostPrompt_OnKeyDown",
                      [this](const LayerRef&, const MessageArgs& args) { OnKeyDown(args.number); });
  prompts.SetView(this);
}

LayerRef PromptScreen::Holder() const {
  return engine_.GetMainScene().GetCurrentPage().FindLayer("HostPrompts");
}

void PromptScreen::Show(const Prompt& prompt) {
  const bool opens = !Holder().GetInlineScene();
  RememberPlace();
  title_ = prompt.title;
  Holder().DeleteInline();
  Holder().SetInlineURL(prompt.IsText() ? "/host/text_prompt.qvf" : "/host/list_dialog.qvf");
  Find("Title").SetText(Utf8ToCp949(prompt.title));
  prompt.IsText() ? ShowText(prompt) : ShowList(prompt);
  engine_.ResetHighlight();
  if (opens) {
    const AnimationRef enter = Holder().GetInlineScene().FindAnimation("enter");
    enter.Play();
    enter.SetFrame(0);
  }
}

void PromptScreen::Hide() {
  Holder().DeleteInline();
  engine_.SetEventLock(false);
  places_.clear();
}

void PromptScreen::OnKeyDown(int key) {
  const Prompt* prompt = prompts_.Current();
  if (!prompt) return;
  if (key == KeyDown_Cancle) {
    prompts_.Cancel();
  } else if (prompt->IsText()) {
    if (key == KeyDown_Ok) ConfirmText();
  } else if (key == KeyDown_up || key == KeyDown_Down) {
    MoveCursor(key == KeyDown_up ? -1 : 1);
  } else if (key == KeyDown_Ok) {
    const int cursor = places_[title_].cursor;
    if (cursor < 0 || !prompts_.ChooseAt(cursor)) MoveCursor(1);
  } else {
    ShowCursor();
  }
}

}  // namespace orvanta
