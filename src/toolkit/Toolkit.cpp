/*
 * Makes the toolkit's controls known to an engine by passing it the ClassRecord that each class's
 * static Record() builds.
 */
#include "toolkit/Toolkit.h"

#include "framework/ClassRecord.h"
#include "toolkit/ActionController.h"
#include "toolkit/Button.h"
#include "toolkit/CheckButton.h"
#include "toolkit/Clock.h"
#include "toolkit/ComboBox.h"
#include "toolkit/GridPlane.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/ListForm.h"
#include "toolkit/Particle.h"
#include "toolkit/RadioButton.h"
#include "toolkit/ScreenIndicator.h"
#include "toolkit/Scroll.h"
#include "toolkit/Search.h"
#include "toolkit/Shortcut.h"
#include "toolkit/TextArea.h"
#include "toolkit/TextInput.h"

namespace orvanta {

// A new control needs its header above and a line here. Shared bases such as TextField and
// ToggleButton are left out: they have pure virtual methods, so only controls built on them can be
// created. The lines are in alphabetical order, as the toolkit includes are.
void RegisterToolkit(Engine& engine) {
  RegisterObject(engine, ActionController::Record());
  RegisterObject(engine, Button::Record());
  RegisterObject(engine, CheckButton::Record());
  RegisterObject(engine, Clock::Record());
  RegisterObject(engine, ComboBox::Record());
  RegisterObject(engine, GridPlane::Record());
  RegisterObject(engine, Image::Record());
  RegisterObject(engine, Label::Record());
  RegisterObject(engine, ListForm::Record());
  RegisterObject(engine, Particle::Record());
  RegisterObject(engine, RadioButton::Record());
  RegisterObject(engine, ScreenIndicator::Record());
  RegisterObject(engine, Scroll::Record());
  RegisterObject(engine, Search::Record());
  RegisterObject(engine, Shortcut::Record());
  RegisterObject(engine, TextArea::Record());
  RegisterObject(engine, TextInput::Record());
}

}  // namespace orvanta
