// Apps, shortcuts and app widgets.
#include "engine/Encoding.h"
#include "home/HomeAppConst.h"
#include "host/DesktopHost.h"
#include "host/apps/SampleApps.h"

namespace orvanta {
namespace {

enum HomeMessage { kWidgetResult = 4, kAllDesksDeleted = 5 };

}  // namespace

// The same text goes out with AGENT_UPDATE_PACKAGE_LIST, so the home has one list format to parse
// whether it asks or is told.
std::string DesktopHost::Android_GetAppList() { return apps.ListText(); }

std::string DesktopHost::Android_GetAppIcon(Text appID) { return apps.IconOf(appID); }

// App names are held as UTF-8, and the home reads its own code page, so the name is converted on
// the way out. IDs and icon paths pass as they are.
std::string DesktopHost::Android_GetAppName(Text appID) { return Utf8ToCp949(apps.NameOf(appID)); }

void DesktopHost::Android_ExecuteApp(Text appID, int left, int top, int right, int bottom) {
  requests.Add(__func__, {appID, left, top, right, bottom});
  // A rectangle without width means that no icon was pressed, so the app starts without a point of
  // origin. Otherwise it gets the centre: left 100, right 180, top 40 and bottom 100 give (140,
  // 70).
  if (right <= left) return apps.Start(appID);
  apps.Start(appID, {(left + right) / 2.0f, (top + bottom) / 2.0f});
}

// A desktop entry has no activities, so either name may be the app's.
void DesktopHost::Android_ExecuteOrLinkForMarket(Text package, Text activity) {
  requests.Add(__func__, {package, activity});
  if (apps.Find(package)) return apps.Start(package);
  if (apps.Find(activity)) return apps.Start(activity);
  // Neither name is installed here. The sample market opens if this profile has it, and the toast
  // follows in both cases.
  if (apps.Find(SampleAppID("market"))) apps.Start(SampleAppID("market"));
  context.Toast("toast_not_installed");
}

bool DesktopHost::Android_IsInstalledPackage(Text appID) { return apps.Find(appID) != nullptr; }

bool DesktopHost::Android_IsUninstallablePackage(Text appID) { return apps.IsUninstallable(appID); }

void DesktopHost::Android_UninstallPackage(Text appID) {
  requests.Add(__func__, {appID});
  menus.OpenUninstall(appID);
}

void DesktopHost::Android_DetailPackage(Text appID) {
  requests.Add(__func__, {appID});
  menus.OpenAppInfo(appID);
}

void DesktopHost::Android_DeleteShortcut(Text shortcutID) {
  // Counted before ForgetObject, as the answer must describe the desks as they were when the home
  // asked.
  const bool shownElsewhere = context.profile.items.CountShowing(shortcutID) > 0;
  context.profile.ForgetObject(shortcutID);
  if (!shownElsewhere) return;
  // Posted, so that the home gets the signal after its own call has returned. The lambda holds a
  // copy of the ID, because the caller's text may be gone by then.
  context.mailbox.Post([=, this] { context.Signal(AGENT_SHORTCUT_REMOVED, std::vector{shortcutID}); });
}

void DesktopHost::Android_RequestSignal(int signal) {
  if (signal != REQUEST_APPLIST) return;
  // The list is built when the task runs, not now, so it includes what changes in between. Other
  // signals are ignored.
  context.mailbox.Post([this] { context.Signal(AGENT_UPDATE_PACKAGE_LIST, apps.ListText()); });
}

int DesktopHost::Agent_GetMissedContentType(Text appID) {
  const App* app = apps.Find(appID);
  // When the app is found, its own ID is compared and not the name passed in, so any name that
  // Find resolves to the phone or message app gives the same answer.
  const std::string& id = app ? app->id : appID;
  if (id == APP_ID_MESSAGE) return kMissedMessages;
  return id == APP_ID_PHONE ? kMissedCalls : kMissedNothing;
}

int DesktopHost::Agent_GetMissedContentCount(int contentType) { return device.Missed(contentType); }

void DesktopHost::Agent_DoCreateWidget(int storeIndex, Text widgetID, Text itemID) {
  appWidgets.Recreate(storeIndex, widgetID, itemID);
}

HostSize DesktopHost::Android_GetWidgetSize(Text widgetID) {
  const Vec2 size = appWidgets.SizeOf(widgetID);
  return {size.x, size.y};
}

void DesktopHost::Android_SetWidgetPosition(Text widgetID, int storeIndex, float x, float y, float width,
                                            float height) {
  appWidgets.Place(widgetID, storeIndex, {x, y}, {width, height});
}

void DesktopHost::Android_OnWidgetEvent(Text widgetID, int action, float x, float y) {
  appWidgets.Touch(widgetID, action, {x, y});
}

void DesktopHost::Android_DeleteWidgetView(Text widgetID) {
  appWidgets.RemoveView(widgetID);
  // The stored object goes as well as the view. Agent_PostHomeMessage removes only views and
  // leaves the objects to the home's other calls.
  context.profile.objects.Delete(widgetID);
}

void DesktopHost::Agent_PostHomeMessage(int message, Text widgetID, int result) {
  // A result of 0 takes this one view away; any other result leaves it standing. The message about
  // all desks uses neither the ID nor the result.
  if (message == kWidgetResult && result == 0) appWidgets.RemoveView(widgetID);
  if (message == kAllDesksDeleted) appWidgets.RemoveAllViews();
}

void DesktopHost::Agent_SetCurrentDeskID(int deskID) { appWidgets.SetCurrentDesk(deskID); }

}  // namespace orvanta
