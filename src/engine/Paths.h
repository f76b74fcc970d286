#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// Turns the paths of scenes into files, and keeps scenes inside their theme.
//
//   "*/a.png"  the shared asset root      "/a.png"  the bundled root
//   ":/a.png"  a file that the host named  "a.png"  beside the scene
class Paths {
 public:
  using IconResolver = std::function<std::string(const std::string& icon)>;

  explicit Paths(const std::string& bundledRoot);
  const std::string& BundledRoot() const { return bundledRoot_; }

  // The host grants the folder of whatever it names with ":".
  void GrantFolder(const std::string& folder);
  // A path that ends in ".icn" names a system icon. The resolver gets it without that ending when the icon is
  // first needed, and answers its file or "".
  void SetIconResolver(IconResolver resolver) { iconResolver_ = std::move(resolver); }
  // Whether the resolver answers for the path.
  bool NamesIcon(std::string_view path) const;

  // The real file behind a path, as seen from the scene document at `sceneFile` (real, or "" for none).
  // Nothing when there is no such file or the scene may not reach it; `why` then says which.
  std::optional<std::string> Resolve(std::string_view path, const std::string& sceneFile = "",
                                     std::string* why = nullptr) const;

  static bool IsRelative(std::string_view path);

 private:
  std::string Locate(std::string_view path, const std::string& sceneFile) const;
  bool MayReach(const std::string& file, bool namedByHost, const std::string& sceneFile) const;

  std::string bundledRoot_;
  std::vector<std::string> grantedFolders_;
  IconResolver iconResolver_;
};

}  // namespace orvanta
