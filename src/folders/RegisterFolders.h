#pragma once

namespace orvanta {

class Engine;

// Registers the folder pop-up, the quick menu, the icon list and the two custom desks.
void RegisterFolders(Engine& engine);

}  // namespace orvanta
