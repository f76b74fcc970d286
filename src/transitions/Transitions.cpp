/*
 * Builds a ClassRecord for each name in a fixed table and registers it with the engine. The types
 * are all described as plain Widgets and differ only in their names and in the handler names made
 * from them.
 */
#include "transitions/Transitions.h"

#include <string>

#include "framework/ClassRecord.h"

namespace orvanta {
namespace {

constexpr const char* kTypeNames[] = {
    "ActiveNoteTransition",    "CubeTransition",
    "DeleteTransition",        "DoorWayTransition",
    "DualTransition",          "FadeTransition",
    "FlashTransition",         "GridToSlideTransition",
    "LandScapeTransition",     "NoteTransition",
    "PageTransition",          "PaperTransition",
    "PivotTransition",         "PortraitToAutoDualTransition",
    "PortraitTransition",      "ReflectionTransition",
    "RevolvingDoorTransition", "RotateTransition",
    "ScaleTransition",         "ScaledOverlapTransition",
    "SlideTransition",         "SwapTransition",
    "SwooshTransition",        "WipeTransition",
};

// The handlers are named after the record, which is the type's name behind a "w".
ClassRecord TransitionRecord(const std::string& name) {
  ClassRecord record =
      Describe<Widget>(name).Typed({"transition", "color3", "0 0 0", "1 1 1", "0.5 0.5 0.5"});
  // "CubeTransition" gives "wCubeTransition_AddCuePoint". The handler and the method entry must
  // use the same string, since the method refers to its handler by name.
  const std::string addCuePoint = "w" + name + "_AddCuePoint";
  record.AddMessage(ON_LOAD, "w" + name + "_OnLoad", {});
  record.AddHandler(addCuePoint, {});
  record.methods.push_back({"ADD_CUE_POINT", addCuePoint});
  return record;
}

}  // namespace

void RegisterTransitions(Engine& engine) {
  for (const char* name : kTypeNames) RegisterObject(engine, TransitionRecord(name));
}

}  // namespace orvanta
