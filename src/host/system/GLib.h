#pragma once

#include <gio/gio.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct KeyFileUnref {
  void operator()(GKeyFile* keys) const { g_key_file_unref(keys); }
};

// A new, empty key file.
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileUnref>;
inline KeyFilePtr NewKeyFile() { return KeyFilePtr(g_key_file_new()); }

// GLib answers null where it has no text.
inline std::string BorrowText(const char* text) { return text ? text : ""; }

inline std::string TakeText(char* text) {
  const std::unique_ptr<char, decltype(&g_free)> owner(text, g_free);
  return BorrowText(text);
}

// As the lists of a desktop entry or of the chosen apps hold IDs and names.
inline bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A name is one field of a list text and one line of a label.
inline std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return g_ascii_iscntrl(c); }, ' ');
  return text;
}

// A text from outside as a log line quotes it: on that line, and only its start when it is long, so that
// a huge one does not flood the log.
inline std::string QuotedForLog(std::string_view text) {
  constexpr std::size_t kMostBytes = 200;
  if (text.size() <= kMostBytes) return "\"" + OneLine(std::string(text)) + "\"";
  std::size_t cut = kMostBytes;
  // Not inside a character of several bytes.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + OneLine(std::string(text.substr(0, cut))) + "…\"";
}

// `name` under the user's data folder and then under each of the system's.
inline std::vector<std::string> DataFolders(const std::string& name) {
  std::vector<std::string> folders{BorrowText(g_get_user_data_dir()) + "/" + name};
  for (const char* const* folder = g_get_system_data_dirs(); *folder; ++folder) {
    folders.push_back(BorrowText(*folder) + "/" + name);
  }
  return folders;
}

}  // namespace orvanta
