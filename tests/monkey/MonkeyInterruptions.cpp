// Monkey: what happens beside the finger, whether that is down or not.
#include "engine/Encoding.h"
#include "home/HomeAppConst.h"
#include "home/HomeItem.h"
#include "monkey/Monkey.h"

namespace orvanta {
namespace {

// ChangeApps uninstalls only from a list longer than this, so at least 15 apps must be listed
// before one may go.
constexpr std::size_t kFewestApps = 14;

// These go out bare. AGENT_PACKAGE_CHANGED needs a list beside it, so ChangeApps sends that one
// instead.
constexpr int kSignals[] = {AGENT_START,
                            AGENT_RESUME,
                            AGENT_STOP,
                            AGENT_PAUSE,
                            AGENT_THEME_APPLIED,
                            AGENT_WALLPAPER_THEME_APPLIED,
                            AGENT_ICON_THEME_APPLIED,
                            SETTING_WALLPAPER_CHANGED,
                            SETTING_ICON_CHANGED,
                            SETTING_WIDGETS_CHANGED,
                            SETTING_MENU_CHANGED,
                            SETTING_DRAWER_CHANGED,
                            SETTING_SCREEN_CONFIG,
                            SETTING_DOCKBAR_CONFIG,
                            AGENT_ANIMATION_PAUSE,
                            AGENT_ANIMATION_RESUME,
                            AGENT_SDCARD_MOUNTED,
                            AGENT_SDCARD_UNMOUNTED,
                            AGENT_RESTARTED,
                            AGENT_CHANGE_ACCELEROMETER};

// Awkward input for prompts and text fields alike: a lone space, a quote that would end an SQL
// string, printf directives, Hangul that takes several bytes a character, and a text of great
// length.
constexpr const char* kTexts[] = {
    "a", "Two words", "새 폴더", " ", "'; --", "%s%n", "A name far too long for any label to hold"};

}  // namespace

// The numbers in the table add up to 100, so HitKey's 18 reads as 18 percent. Keep that sum when
// adding a habit, or the others no longer read that way.
void Monkey::Interrupt() {
  static constexpr Habit kHabits[] = {
      {8, &Monkey::Pause},         {18, &Monkey::HitKey},     {2, &Monkey::TypeText},
      {10, &Monkey::SendSignal},   {7, &Monkey::SendCommand}, {3, &Monkey::ChangeTheme},
      {10, &Monkey::ChangeOption}, {3, &Monkey::ChangeHome},  {8, &Monkey::ChangeApps},
      {4, &Monkey::ChangeDevice},  {12, &Monkey::AddItem},    {5, &Monkey::LoseTouch},
      {3, &Monkey::Pinch},         {4, &Monkey::AnswerHost},  {1, &Monkey::ToggleWrites},
      {2, &Monkey::FillDesk}};
  Follow(kHabits);
  // At 60 frames a second these are 1, 2, 3, 6 and 24 frames. The other half of the time nothing
  // is waited for here, so the next event can come on top of this one.
  if (Chance(50)) Wait(OneOf({17, 34, 50, 100, 400}));
}

void Monkey::MaybeInterrupt() {
  if (Chance(interruptionPercent_)) Interrupt();
}

// Without a prompt, and for a fifth of those that are open, the back key stands in for an answer.
// The actions here capture locals by reference, so they are valid only while this call lasts.
void Monkey::AnswerHost() {
  const Prompt* prompt = prompts().Current();
  if (!prompt || Chance(20)) return Do("key back", [this] { PressKey(KEY_BACK); });
  if (prompt->IsText()) {
    const std::string text = OneOf(kTexts);
    return Do("answer " + text, [&] { prompts().Answer(text); });
  }
  // A prompt without choices has no row to draw: the range below would run from 0 to -1.
  if (prompt->choices.empty()) return HitKey();
  const int row = Between(0, std::ssize(prompt->choices) - 1);
  Do("choose " + prompt->choices[row].label, [&] { prompts().ChooseAt(row); });
}

void Monkey::Pause() {
  Do(
      "pause", [] {}, OneOf({100, 600, 2000}));
}

// Home, back and menu share 75 percent, and the six keys of the pad share the rest, about 4
// percent each.
void Monkey::HitKey() {
  const int key =
      Chance(75)
          ? OneOf({KEY_HOME, KEY_BACK, KEY_MENU})
          : OneOf<int>({KeyDown_Ok, KeyDown_Cancle, KeyDown_up, KeyDown_Down, KeyDown_Left, KeyDown_Right});
  Do(Format("key %d", key), [&] { PressKey(key); });
}

// A quarter of the texts are a backspace, and a quarter of the calls compose instead of typing, so
// one call in 16 composes a backspace. The event's name keeps the UTF-8 text, while the engine
// gets CP949.
void Monkey::TypeText() {
  const std::string text = Chance(25) ? "\b" : OneOf(kTexts);
  if (Chance(25)) return Do("compose " + text, [&] { engine.Compose(Utf8ToCp949(text)); });
  Do("type " + text, [&] { engine.Type(Utf8ToCp949(text)); });
}

void Monkey::SendSignal() {
  const int signal = OneOf(kSignals);
  Do(Format("signal %d", signal), [&] { host().context.Signal(signal); });
}

void Monkey::SendCommand() {
  // Draws from the whole span between the two constants, so a command numbered between them is
  // sent too.
  const int command = Between(OPTIONMENU_COMMAND_LAUNCHER_EDIT, OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION);
  // The menu offers them only while a launcher is open.
  if (host().menus.IsHomeGroup()) return HitKey();
  Do(Format("command %d", command), [&] { host().menus.SendCommand(command); });
}

void Monkey::ChangeTheme() {
  const std::string theme = OneOf(host().settings.BundledThemes());
  Do("theme " + theme, [&] { host().settings.ApplyTheme(theme); });
}

// An option that lists no values is set to the empty text. Otherwise the value comes from its own
// list and may be the one already set.
void Monkey::ChangeOption() {
  const OptionInfo option = OneOf(host().settings.Options());
  const std::string value = option.values.empty() ? "" : OneOf(option.values).text;
  Do("set " + option.key + " " + value, [&] { host().settings.Set(option.key, value); });
}

// Goes from the normal home to the other one, and from any other mode back to normal. Only the way
// out needs the theme's sscreen.qvf; without it no event happens at all.
void Monkey::ChangeHome() {
  const char* app = home().homeMode == HOME_MODE_NORMAL ? APP_ID_OPEN_HOME_ANOTHER : APP_ID_OPEN_HOME_NORMAL;
  // Not every theme has another home to go to.
  if (home().homeMode == HOME_MODE_NORMAL && !home().inlineScreen.GetInlineScene().ResolvePath("sscreen.qvf"))
    return;
  Do(Format("start %s", app), [&] { engine.Dispatch([&] { home().ExecuteApplication(app, 0, 0, 0, 0); }); });
}

// With 14 apps or fewer everything is reinstalled. With more, an app in the catalog gives 25
// percent reinstall, 30 percent upgrade (40 of the remaining 75) and 45 percent uninstall. While
// an item is dragged, half the calls pick its app, to change it under the finger; if the catalog
// no longer finds that app, upgrading is ruled out.
void Monkey::ChangeApps() {
  const std::vector<App>& apps = host().apps.Catalog().Listed();
  const HomeItem* held = engine.GetDraggingObject().Find<HomeItem>();
  const std::string app = held && Chance(50) ? held->refItemAppID : OneOf(apps).id;
  if (apps.size() <= kFewestApps || Chance(25)) {
    Do("reinstall all", [this] {
      // The rows must go before the scan starts, and the wait keeps the next event from overtaking
      // it. After SetWritable(false) SQLite refuses this delete.
      profile().db.Write("DELETE FROM uninstalled");
      host().apps.Rescan();
      host().apps.AwaitScan(std::chrono::seconds(30));
    });
  } else if (host().apps.Catalog().Find(app) && Chance(40)) {
    const std::string list = JoinWithTabs({"1", app, "Upgraded"});
    Do("upgrade " + app, [&] { host().context.Signal(AGENT_PACKAGE_CHANGED, list); });
  } else {
    Do("uninstall " + app, [&] { host().apps.Uninstall(app); });
  }
}

// One pair of numbers serves all three changes: battery in 30 percent of calls, missed counts in
// about 47, when first is 1 or 2, and tilt in about 23. For tilt, a second of 80 becomes 30 and
// -80.
void Monkey::ChangeDevice() {
  const int first = Between(0, 2), second = Between(0, 100);
  Device& device = host().device;
  if (Chance(30))
    return Do(Format("battery %d %d", first, second), [&] { device.SetBattery(first, second); });
  if (first > 0) return Do(Format("missed %d %d", first, second), [&] { device.SetMissed(first, second); });
  Do(Format("tilt %d %d", second - 50, -second), [&] { device.Tilt(second - 50, -second); });
}

void Monkey::AddItem() {
  Additions& additions = host().additions;
  causes_.added = true;
  if (Chance(15)) return Do("add folder", [&] { additions.AddFolder(); });
  // The source is drawn inside the action, so unlike a shortcut or widget it does not show in the
  // event's name.
  if (Chance(10)) return Do("add live folder", [&] { additions.AddLiveFolder(OneOf(LiveFolderSources())); });
  if (Chance(40)) {
    const std::string app = OneOf(host().apps.Catalog().Listed()).id;
    return Do("add shortcut " + app, [&] { additions.AddShortcut(app); });
  }
  const std::string widget = Chance(40) ? OneOf(AppWidgetKinds()).id : OneOf(BuiltInWidgets()).id;
  Do("add widget " + widget, [&] { additions.AddWidget(widget); });
}

// Each item is an event of its own, so one turn of this habit makes 5 to 20 of them.
void Monkey::FillDesk() {
  for (int items = Between(5, 20); items > 0; --items) AddItem();
}

void Monkey::LoseTouch() {
  Do("lose the touch", [this] { engine.CancelTouch(); });
}

void Monkey::ToggleWrites() { SetWritable(!writable_); }

void Monkey::SetWritable(bool writable) {
  writable_ = writable;
  Do(writable ? "writes work" : "writes fail",
     [&] { profile().db.Query(writable ? "PRAGMA query_only = OFF" : "PRAGMA query_only = ON"); });
}

}  // namespace orvanta
