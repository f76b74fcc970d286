#include "toolkit/Toolkit.h"

#include "framework/ClassRecord.h"
#include "toolkit/Button.h"
#include "toolkit/CheckButton.h"
#include "toolkit/ComboBox.h"
#include "toolkit/GridPlane.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Particle.h"
#include "toolkit/RadioButton.h"
#include "toolkit/TextArea.h"
#include "toolkit/TextInput.h"

namespace orvanta {

void RegisterToolkit(Engine& engine) {
  RegisterObject(engine, Button::Record());
  RegisterObject(engine, CheckButton::Record());
  RegisterObject(engine, ComboBox::Record());
  RegisterObject(engine, GridPlane::Record());
  RegisterObject(engine, Image::Record());
  RegisterObject(engine, Label::Record());
  RegisterObject(engine, Particle::Record());
  RegisterObject(engine, RadioButton::Record());
  RegisterObject(engine, TextArea::Record());
  RegisterObject(engine, TextInput::Record());
}

}  // namespace orvanta
