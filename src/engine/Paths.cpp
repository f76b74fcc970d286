/*
 * Resolves the paths that scenes and the host write to canonical files and decides whether the
 * asking scene may use them. Resolve sends icon names to the resolver and the rest to Locate, then
 * requires a regular file and, except for icons, a pass from MayReach. Folder checks compare text,
 * so both sides must have gone through RealPath.
 */
#include "engine/Paths.h"

#include <algorithm>
#include <filesystem>

#include "engine/Encoding.h"

namespace orvanta {
namespace {

constexpr std::string_view kIconEnding = ".icn";

// "" when nothing is there.
std::string RealPath(const std::string& path) {
  // canonical() follows links and removes "..", so a path cannot look as if it lay in a folder
  // that it leaves. On failure it gives an empty path.
  std::error_code error;
  return std::filesystem::canonical(path, error).string();
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string FolderOf(const std::string& file) { return file.substr(0, file.rfind('/')); }

// The "/" test keeps "/themes/ab/x.png" out of the folder "/themes/a".
bool IsInside(const std::string& file, const std::string& folder) {
  return file.size() > folder.size() && file.starts_with(folder) && file[folder.size()] == '/';
}

}  // namespace

Paths::Paths(const std::string& bundledRoot) : bundledRoot_(RealPath(bundledRoot)) {}

void Paths::GrantFolder(const std::string& folder) {
  std::string real = RealPath(folder);
  if (real.empty() || std::count(grantedFolders_.begin(), grantedFolders_.end(), real)) return;
  grantedFolders_.push_back(std::move(real));
}

bool Paths::IsRelative(std::string_view path) {
  return !path.starts_with("*/") && !path.starts_with('/') && !path.starts_with(':');
}

// Without a resolver, a path ending in ".icn" is treated like any other file.
bool Paths::NamesIcon(std::string_view path) const { return path.ends_with(kIconEnding) && iconResolver_; }

std::optional<std::string> Paths::Resolve(std::string_view path, const std::string& sceneFile,
                                          std::string* why) const {
  const bool isIcon = NamesIcon(path);
  // For "wifi.icn" the resolver is asked for "wifi".
  const std::string file =
      isIcon ? RealPath(iconResolver_(std::string(path.substr(0, path.size() - kIconEnding.size()))))
             : Locate(path, sceneFile);
  const char* fault = nullptr;
  if (!IsFile(file)) {
    fault = "no such file";
  } else if (!isIcon && !MayReach(file, path.starts_with(':'), sceneFile)) {
    fault = "it lies outside the theme";
  }
  if (!fault) return file;
  if (why) *why = fault;
  return std::nullopt;
}

std::string Paths::Locate(std::string_view path, const std::string& sceneFile) const {
  std::string base = bundledRoot_;
  if (path.starts_with(':')) {
    base.clear();
    path.remove_prefix(1);
  } else if (path.starts_with("*/")) {
    path.remove_prefix(1);
  } else if (!path.starts_with('/')) {
    base = (sceneFile.empty() ? bundledRoot_ : FolderOf(sceneFile)) + "/";
  }
  // The host's paths come as they are; those of a document were converted with the rest of its text.
  std::string file = RealPath(base + std::string(path));
  return file.empty() ? RealPath(base + Cp949ToUtf8(path)) : file;
}

bool Paths::MayReach(const std::string& file, bool namedByHost, const std::string& sceneFile) const {
  // An empty root would count as the parent of every absolute path, hence the test.
  if (!bundledRoot_.empty() && IsInside(file, bundledRoot_)) return true;
  if (!sceneFile.empty() && IsInside(file, FolderOf(sceneFile))) return true;
  return std::any_of(grantedFolders_.begin(), grantedFolders_.end(), [&](const std::string& folder) {
    // A granted folder serves paths written with ":", and otherwise just the scenes that lie in
    // it.
    return IsInside(file, folder) && (namedByHost || IsInside(sceneFile, folder));
  });
}

}  // namespace orvanta
