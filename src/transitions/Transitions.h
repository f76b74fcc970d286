#pragma once

namespace orvanta {

class Engine;

// Declares the transition types to the authoring tool. They have no behaviour: the transitions between desks
// are pages of the transition scene.
void RegisterTransitions(Engine& engine);

}  // namespace orvanta
