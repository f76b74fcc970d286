/*
 * Resolves the document's path before anything is loaded, so that its folder can be granted first
 * and the scene is then asked for by its canonical path.
 */
#include "app/SceneContent.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Paths.h"

namespace orvanta {

bool SceneContent::Start() {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::canonical(file_, error);
  if (error) {
    engine_.GetLog().Print(Format("Error: %s: %s", file_.c_str(), error.message().c_str()));
    return false;
  }
  // The document's folder is its theme.
  engine_.GetPaths().GrantFolder(file.parent_path());
  return static_cast<bool>(engine_.LoadMainScene(":" + file.string()));
}

}  // namespace orvanta
