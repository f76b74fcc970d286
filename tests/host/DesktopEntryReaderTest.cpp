#include "host/apps/DesktopEntryReader.h"

#include <gio/gdesktopappinfo.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "host/apps/DefaultApps.h"
#include "host/apps/IconTheme.h"
#include "host/system/GLib.h"
#include "support/EngineFixture.h"

namespace orvanta {
namespace {

// What a menu and a starter take from an entry, or "refused".
std::string Described(bool shown, const std::string& name, const std::string& description,
                      const std::string& icon, const std::string& command, const std::string& folder,
                      bool terminal, bool busActivatable) {
  return std::string(shown ? "shown" : "not shown") + "|" + name + "|" + description + "|" + icon + "|" +
         command + "|" + folder + (terminal ? "|terminal" : "") + (busActivatable ? "|bus" : "");
}

// The icon that GIO draws: a file, or a name to look up in the theme, less an image file's ending.
std::string IconOf(GAppInfo* info) {
  GIcon* icon = g_app_info_get_icon(info);
  if (G_IS_FILE_ICON(icon)) return TakeText(g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon))));
  if (G_IS_THEMED_ICON(icon)) return BorrowText(g_themed_icon_get_names(G_THEMED_ICON(icon))[0]);
  return "";
}

// Where an entry has no name that can be read, GIO makes one up; the home names such an app by its ID.
std::string AsGIOReadsIt(const std::string& file) {
  const GObjectPtr<GDesktopAppInfo> entry(g_desktop_app_info_new_from_filename(file.c_str()));
  if (!entry) return "refused";
  GAppInfo* info = G_APP_INFO(entry.get());
  const bool named = !TakeText(g_desktop_app_info_get_locale_string(entry.get(), "Name")).empty();
  return Described(!g_desktop_app_info_get_is_hidden(entry.get()) && g_app_info_should_show(info),
                   named ? BorrowText(g_app_info_get_name(info)) : "",
                   BorrowText(g_app_info_get_description(info)), IconOf(info),
                   BorrowText(g_app_info_get_commandline(info)),
                   TakeText(g_desktop_app_info_get_string(entry.get(), G_KEY_FILE_DESKTOP_KEY_PATH)),
                   g_desktop_app_info_get_boolean(entry.get(), G_KEY_FILE_DESKTOP_KEY_TERMINAL),
                   g_desktop_app_info_get_boolean(entry.get(), G_KEY_FILE_DESKTOP_KEY_DBUS_ACTIVATABLE));
}

// The icon theme looks a name up with the ending that the entry wrote, where GIO drops it.
std::string AsWeReadIt(const std::string& file) {
  const std::optional<DesktopEntry> entry = DesktopEntryReader().Read(file);
  if (!entry) return "refused";
  std::string icon = entry->icon;
  for (const char* ending : {".png", ".svg", ".xpm"}) {
    if (!IconTheme::IsFile(icon) && icon.ends_with(ending)) icon.resize(icon.size() - 4);
  }
  return Described(!entry->hidden && !entry->noDisplay && entry->showsHere, entry->name, entry->description,
                   icon, entry->command, entry->folder, entry->terminal, entry->busActivatable);
}

// GIO, kept to its local files, is the reference: the apps that show and what they show stay as they were.
TEST(DesktopEntryReader, ReadsEntriesAsGIODoes) {
  g_setenv("GIO_USE_VFS", "local", true);
  g_setenv("XDG_CURRENT_DESKTOP", "XFCE:GNOME", true);
  g_setenv("LANGUAGE", "de_AT:fr", true);
  const TemporaryFolder files;
  const std::string program = files.Write("bin/tool", "#!/bin/sh\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const std::string plain = "[Desktop Entry]\nType=Application\nName=Plain\nExec=true\n";
  const std::pair<const char*, std::string> cases[] = {
      {"plain", plain + "Comment=A tool\nIcon=tool\n"},
      {"country", plain + "Name[de_AT]=Österreichisch\nName[de]=Deutsch\nName[fr]=Français\n"},
      {"language", plain + "Name[de]=Deutsch\nName[fr]=Français\nComment[fr]=Un outil\nComment=A tool\n"},
      {"later language", plain + "Name[fr]=Français\nName[it]=Italiano\n"},
      {"icon file", plain + "Icon=/usr/share/pixmaps/debian-logo.png\n"},
      {"icon ending", plain + "Icon=tool.png\n"},
      {"icon in a language", plain + "Icon=tool\nIcon[de]=werkzeug\nIcon[fr]=outil\n"},
      {"icon file in a language", plain + "Icon=tool\nIcon[de_AT]=/usr/share/pixmaps/debian-logo.png\n"},
      {"try exec missing", plain + "TryExec=no-such-program-here\n"},
      {"try exec there", plain + "TryExec=sh\n"},
      {"program missing", "[Desktop Entry]\nType=Application\nName=M\nExec=no-such-program-here --x\n"},
      {"program path", "[Desktop Entry]\nType=Application\nName=P\nExec=" + program + " %U\n"},
      {"program path missing", "[Desktop Entry]\nType=Application\nName=P\nExec=/no/such/tool\n"},
      {"command malformed", "[Desktop Entry]\nType=Application\nName=P\nExec=true \"unclosed\n"},
      {"program a field code", "[Desktop Entry]\nType=Application\nName=P\nExec=%u true\n"},
      {"only here", plain + "OnlyShowIn=KDE;GNOME;\n"},
      {"only elsewhere", plain + "OnlyShowIn=KDE;\n"},
      {"only nowhere", plain + "OnlyShowIn=\n"},
      {"not nowhere", plain + "NotShowIn=\n"},
      {"not here", plain + "NotShowIn=GNOME;\n"},
      {"first desktop decides", plain + "OnlyShowIn=XFCE;\nNotShowIn=GNOME;\n"},
      {"hidden", plain + "Hidden=true\n"},
      {"no display", plain + "NoDisplay=true\n"},
      {"terminal and folder", plain + "Terminal=true\nPath=/tmp\n"},
      {"bus with command", plain + "DBusActivatable=true\n"},
      {"bus alone", "[Desktop Entry]\nType=Application\nName=B\nDBusActivatable=true\n"},
      {"no command", "[Desktop Entry]\nType=Application\nName=N\n"},
      {"link", "[Desktop Entry]\nType=Link\nName=L\nURL=https://example.org\n"},
      {"no type", "[Desktop Entry]\nName=T\nExec=true\n"},
      {"no name", "[Desktop Entry]\nType=Application\nExec=true\n"},
      {"other group first", "[Other]\nA=b\n" + plain},
      {"escapes", "[Desktop Entry]\nType=Application\nName=a\\tb\\nc\nExec=true\n"},
      {"not utf-8", "[Desktop Entry]\nType=Application\nName=\xff\xfe\nExec=true\n"},
      {"not utf-8 name in a language", plain + "Name[de]=\xff\n"},
      {"malformed", "\xff\xfe not a key file"},
      {"empty", ""},
  };
  for (const auto& [name, content] : cases) {
    const std::string file = files.Write(std::string("apps/") + name + ".desktop", content);
    EXPECT_EQ(AsWeReadIt(file), AsGIOReadsIt(file)) << name;
  }
  // GIO lists these, and no start could take their lines: a listed app is one that the start takes.
  for (const char* exec : {"true %Z", "true \"x\"%u", "true %u\"x\"", "true 'a'%f"}) {
    const std::string file = files.Write("apps/stricter.desktop", plain + "Exec=" + exec + "\n");
    EntryRefusal refusal;
    EXPECT_FALSE(DesktopEntryReader().Read(file, &refusal)) << exec;
    EXPECT_EQ(refusal.reason, "its command line " + QuotedForLog(exec) + " is malformed") << exec;
  }
}

TEST(DesktopEntryReader, RefusesWhatIsNoSmallRegularFileWithoutWaitingOnIt) {
  const TemporaryFolder files;
  const std::string large =
      files.Write("large.desktop", "[Desktop Entry]\nType=Application\nName=L\nExec=true\nComment=" +
                                       std::string(DesktopEntryReader::kLargestFile, 'x') + "\n");
  const std::string fifo = files.path() + "/fifo.desktop";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string device = files.path() + "/device.desktop";
  std::filesystem::create_symlink("/dev/zero", device);
  using enum EntryRefusal::Kind;
  const std::tuple<std::string, EntryRefusal::Kind, std::string> cases[] = {
      {large, kUnreadable, "it is larger than 1024 KB"},
      {fifo, kUnreadable, "it is not a regular file"},
      {device, kUnreadable, "it is not a regular file"},
      {files.path() + "/gone.desktop", kGone, "No such file or directory"},
  };
  for (const auto& [file, kind, reason] : cases) {
    EntryRefusal refusal;
    EXPECT_FALSE(DesktopEntryReader().Read(file, &refusal)) << file;
    EXPECT_EQ(refusal.kind, kind) << file;
    EXPECT_EQ(refusal.reason, "it cannot be read: " + reason) << file;
  }
}

// GIO's choice of an app for `type` with the table's folders, in a process of its own: GIO reads the folders
// once, and GLib keeps the first it was told of. Answers its ID, or "".
std::string AsGIOChooses(const std::string& type, const std::string& root) {
  char** environment = g_get_environ();
  const std::pair<const char*, std::string> places[] = {
      {"XDG_CONFIG_HOME", root + "/config"}, {"XDG_CONFIG_DIRS", root + "/etc"},
      {"XDG_DATA_HOME", root + "/user"},     {"XDG_DATA_DIRS", root + "/system"},
      {"XDG_CURRENT_DESKTOP", "XFCE"},       {"LC_ALL", "C"}};
  for (const auto& [name, value] : places)
    environment = g_environ_setenv(environment, name, value.c_str(), true);
  const char* command[] = {"gio", "mime", type.c_str(), nullptr};
  char* output = nullptr;
  const bool ran = g_spawn_sync(nullptr, const_cast<char**>(command), environment,
                                static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL),
                                nullptr, nullptr, &output, nullptr, nullptr, nullptr);
  g_strfreev(environment);
  EXPECT_TRUE(ran) << "GLib's gio tool";
  // "Default application for “TYPE”: ID.desktop" when there is one.
  std::string said = TakeText(output);
  said.resize(std::min(said.size(), said.find('\n')));
  if (!said.starts_with("Default application for") || !said.ends_with(".desktop")) return "";
  const std::size_t from = said.rfind(": ") + 2;
  return said.substr(from, said.size() - from - std::string_view(".desktop").size());
}

// A line of `lists` is a folder's file and its content: "config" and "etc" hold lists alone, "user" and
// "system" are the applications folders. Each ID in `entries` is an entry of "user", or of "system" after a
// "/", with its MimeType and "hidden" or "broken" for one that cannot open links. GIO, which reads the types
// that entries name from each folder's cache of them, is given that cache as the desktop's tools write it.
TEST(DefaultApps, FollowTheListsThenTheEntriesAndTakeOnlyWhatCanStart) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> lists;
    std::vector<std::string> entries;
    std::string chosen;
  };
  const std::string type = "x-scheme-handler/web";
  const std::string defaults = "[Default Applications]\n" + type + "=";
  const std::string added = "[Added Associations]\n" + type + "=";
  const std::string removed = "[Removed Associations]\n" + type + "=";
  const Case cases[] = {
      {{{"config/mimeapps.list", defaults + "gone.desktop;b.desktop;a.desktop\n"}}, {"a", "b"}, "user/b"},
      {{{"config/xfce-mimeapps.list", defaults + "a.desktop\n"},
        {"config/mimeapps.list", defaults + "b.desktop\n"}},
       {"a", "b"},
       "user/a"},
      {{{"config/mimeapps.list", defaults + "b.desktop\n"}, {"etc/mimeapps.list", defaults + "a.desktop\n"}},
       {"a", "b"},
       "user/b"},
      {{{"user/mimeapps.list", defaults + "b.desktop\n"}}, {"a", "b"}, "user/b"},
      {{{"config/mimeapps.list", defaults + "hidden.desktop;broken.desktop;a.desktop\n"}},
       {"hidden", "broken", "a"},
       "user/a"},
      {{}, {"/a " + type}, "system/a"},
      {{}, {"a " + type, "/a"}, "user/a"},
      {{}, {"a", "/a " + type}, ""},
      {{{"config/mimeapps.list", removed + "a.desktop\n"}}, {"a " + type, "/b " + type}, "system/b"},
      {{{"config/mimeapps.list", added + "b.desktop\n" + removed + "b.desktop\n"}},
       {"a " + type, "b"},
       "user/b"},
      {{{"config/mimeapps.list", removed + "b.desktop\n"}, {"etc/mimeapps.list", added + "b.desktop\n"}},
       {"a", "b"},
       ""},
      {{{"config/mimeapps.list", std::string("[Default Applications]\nx-scheme-handler/other=a.desktop\n")}},
       {"a", "b"},
       ""},
      {{}, {"hidden " + type, "broken " + type}, ""},
      // The list that older desktops kept in an applications folder still gives defaults, last in its
      // folder, and nothing else; a list of that name elsewhere is none.
      {{{"system/defaults.list", defaults + "a.desktop\n"}}, {"/a", "/b " + type}, "system/a"},
      {{{"system/mimeapps.list", defaults + "b.desktop\n"},
        {"system/defaults.list", defaults + "a.desktop\n"}},
       {"/a", "/b"},
       "system/b"},
      {{{"user/defaults.list", defaults + "a.desktop\n"}, {"system/mimeapps.list", defaults + "b.desktop\n"}},
       {"a", "/b"},
       "user/a"},
      {{{"system/defaults.list", added + "a.desktop\n"}}, {"/a"}, ""},
      {{{"system/defaults.list", removed + "a.desktop\n"}}, {"/a " + type}, "system/a"},
      {{{"config/defaults.list", defaults + "a.desktop\n"}}, {"a"}, ""},
  };
  for (const Case& test : cases) {
    const TemporaryFolder files;
    // The folder's own part of a path: "user/x" is "user/applications/x".
    const auto at = [&](const std::string& name) {
      const std::size_t slash = name.find('/');
      const std::string folder = name.substr(0, slash);
      return files.path() + "/" + folder + (folder == "user" || folder == "system" ? "/applications" : "") +
             name.substr(slash);
    };
    for (const auto& [file, content] : test.lists)
      files.Write(at(file).substr(files.path().size() + 1), content);
    std::map<std::string, std::string> cached{{"user", ""}, {"system", ""}};
    for (const std::string& line : test.entries) {
      const std::size_t blank = line.find(' ');
      const std::string name = line.substr(0, blank);
      const bool system = name.starts_with('/');
      const std::string id = system ? name.substr(1) : name;
      const std::string folder = system ? "system" : "user";
      const std::string types =
          blank == std::string::npos ? "" : "MimeType=" + line.substr(blank + 1) + ";\n";
      if (!types.empty()) cached[folder] += id + ".desktop;";
      const std::string exec = id == "broken" ? "" : "Exec=true %u\n";
      files.Write(at(folder + "/" + id + ".desktop").substr(files.path().size() + 1),
                  "[Desktop Entry]\nType=Application\nName=" + id + "\n" + exec + types +
                      (id == "hidden" ? "Hidden=true\n" : ""));
    }
    for (const auto& [folder, ids] : cached) {
      files.Write(at(folder + "/mimeinfo.cache").substr(files.path().size() + 1),
                  "[MIME Cache]\n" + (ids.empty() ? "" : type + "=" + ids + "\n"));
    }
    const AppChoicePlaces places{.configFolders = {files.path() + "/config", files.path() + "/etc"},
                                 .appFolders = {at("user/"), at("system/")},
                                 .desktops = {"xfce"}};
    const std::string chosen = DefaultAppFor(type, places);
    const std::string expected = test.chosen.empty() ? "" : at(test.chosen + ".desktop");
    const std::string label =
        (test.lists.empty() ? "" : test.lists.front().second) + " " + test.entries.front();
    EXPECT_EQ(chosen, expected) << label;
    // GIO takes an entry that Hidden deletes, which the desktop entry rules treat as not there.
    const bool hides = std::any_of(test.entries.begin(), test.entries.end(),
                                   [](const std::string& entry) { return entry.starts_with("hidden"); });
    if (!hides) {
      EXPECT_EQ(std::filesystem::path(chosen).stem().string(), AsGIOChooses(type, files.path())) << label;
    }
  }
}

}  // namespace
}  // namespace orvanta
