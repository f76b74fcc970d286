#pragma once

#include <string>
#include <vector>

#include "host/HostContext.h"

namespace orvanta {

struct OptionValue {
  std::string text;
  std::string label;
};

// An option as the settings menu offers it.
struct OptionInfo {
  std::string key;
  std::string label;
  // What makes the home read it again.
  int signal = 0;
  // What the home does while it is unset.
  std::string unset;
  // None for free text.
  std::vector<OptionValue> values;
};

// Options and the theme.
class Settings {
 public:
  explicit Settings(HostContext& context) : context_(context) {}

  std::vector<OptionInfo> Options() const;
  // Stores the option and sends its signal.
  void Set(const std::string& key, const std::string& value);

  std::vector<std::string> BundledThemes() const;
  // A bundled theme's name, or a folder's absolute path: the one that shows.
  std::string Theme() const;
  // The folder that was last stored as the theme, while it is there; "" for none. The menu offers it beside
  // the bundled themes, also once another is chosen.
  std::string ThemeFolder() const;
  // Both take a name or a folder, and answer false when there is no such theme. Only the second tells the
  // home.
  bool StoreTheme(const std::string& theme);
  bool ApplyTheme(const std::string& theme);
  // The theme's scene for a part, which the engine may then reach; "" when it has none.
  std::string ThemeFile(const std::string& partName) const;
  // Shows the default theme until one is stored, and leaves the stored one as it is; false when the default
  // shows already.
  bool FallBackToDefault();

 private:
  std::string ThemesFolder() const;
  std::vector<OptionValue> Transitions() const;

  HostContext& context_;
  bool fallenBack_ = false;
};

}  // namespace orvanta
