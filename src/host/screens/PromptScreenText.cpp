#include "engine/Encoding.h"
#include "host/screens/PromptScreen.h"
#include "toolkit/Button.h"
#include "toolkit/TextInput.h"

namespace orvanta {
namespace {

constexpr Color kCaptionColor = {255, 255, 255};
constexpr Color kDisabledCaptionColor = {118, 124, 173};

}  // namespace

void PromptScreen::ShowText(const Prompt& prompt) {
  Ref<TextInput>(Find("Field"))->SetTexts(Utf8ToCp949(prompt.initialText));
  OnTextEdited();
}

// The field's own limit counts bytes, and a prompt's counts characters.
void PromptScreen::OnTextEdited() {
  const Prompt* prompt = prompts_.Current();
  if (!prompt) return;
  const Ref<TextInput> field = Find("Field");
  if (const int excess = CountCharacters(field.GetText()) - prompt->maxLength;
      prompt->maxLength > 0 && excess > 0) {
    engine_.ClearInputMethod();
    field.DeleteBeforeCaret(excess);
    field->nSelTextLen = 0;
  }

  const int length = CountCharacters(field.GetText());
  Find("Count").SetText(prompt->maxLength > 0 ? Format("%d / %d", length, prompt->maxLength) : "");
  Find("Clear").SetVisible(length > 0);
  const Ref<Button> confirm = Find("Confirm");
  const bool tooShort = length < prompt->minLength;
  confirm->SetState(tooShort ? "DISABLE" : "NORMAL");
  confirm.SetTextColor(tooShort ? kDisabledCaptionColor : kCaptionColor);
  // A tap on a button took the focus. The field has a frame of its own, and needs no second one.
  field.SetFocus(true);
  engine_.ResetHighlight();
}

void PromptScreen::ClearText() {
  engine_.ClearInputMethod();
  Ref<TextInput>(Find("Field"))->SetTexts("");
  OnTextEdited();
}

void PromptScreen::ConfirmText() {
  engine_.FlushInputMethod();
  const std::string text = Find("Field").GetText();
  const std::string initial = prompts_.Current()->initialText;
  // A text that was left alone keeps the characters that the code page lacks.
  if (!prompts_.Answer(text == Utf8ToCp949(initial) ? initial : Cp949ToUtf8(text))) OnTextEdited();
}

}  // namespace orvanta
