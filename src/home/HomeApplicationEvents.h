#pragma once

#include <string>
#include <vector>

#include "home/AppList.h"
#include "home/Event.h"

namespace orvanta {

// The bus by which the parts of the home hear of the host and of each other. The engine owns it, so a scene
// that is shown without a home can subscribe all the same (EventsOf in home/HomeWidget.h).
class HomeApplicationEvents {
  using Text = std::string;
  using IDs = std::vector<std::string>;

  // First, since every event enters itself here: none can be left out when a scene goes.
  std::vector<EventList*> all_;

 public:
  void RemoveHandlersByScene(const SceneRef& scene);
  // Drops the owner's subscriptions to every event.
  void UnregisterEventHandlers(const LayerRef& owner);
  // The subscriptions whose owners live.
  int CountHandlers() const;

  // ---- Input
  Event<int> OnKeyDown{all_};
  Event<MessageId, LayerRef, float, float, float> OnTouchPreview{all_};  // kind, layer, world x, y, z
  Event<float, float, float, float> OnMultiTouchDown{all_};              // x1, y1, x2, y2
  Event<float, float, float, float> OnMultiTouchMove{all_};
  Event<float, float, float, float> OnMultiTouchUp{all_};
  Event<LayerRef, float, float> OnDeskControllerPress{all_};  // sender, x and y on the strip of all desks
  Event<LayerRef, float, float> OnDeskControllerRelease{all_};
  Event<> OnDeskFlickUp{all_};
  Event<> OnWallpaperPress{all_};
  Event<> OnWallpaperRelease{all_};

  // ---- Movement
  Event<LayerRef, int, int> OnScreenMoveStart{all_};            // sender, deskIndex, deskCount
  Event<LayerRef, bool, float, float, int> OnScreenMove{all_};  // sender, isVertical, pos, total, deskCount
  Event<LayerRef, int, int> OnScreenMoveEnd{all_};
  Event<LayerRef, int> OnLauncherMoveStart{all_};          // sender, launcherIndex
  Event<LayerRef, bool, float, int> OnLauncherMove{all_};  // sender, isVertical, pos, launcherCount
  Event<LayerRef, int> OnLauncherMoveEnd{all_};
  Event<LayerRef, LayerRef, float, float> OnHomeItemBeginDrag{all_};  // source, item, x, y
  Event<LayerRef, LayerRef, float, float> OnHomeItemEndDrag{all_};

  // ---- Items that the host made, changed or deleted. A request answers whether the item was placed.
  Request<bool, int, Text> OnFolderCreated{all_};  // kind (1 normal, 2 live), folderID
  Request<bool, Text> OnShortcutCreated{all_};
  Event<Text, Text> OnFolderNameChanged{all_};  // folderID, newName
  Event<Text> OnOrvantaWidgetCreated{all_};
  Event<Text> OnDeskItemDeletedByAgent{all_};  // appID
  Event<IDs> OnShortcutRemoved{all_};

  // ---- App widgets
  Event<int, Text, Text> OnCreateWidget{all_};  // deskID, widgetAppID, itemUUID
  Event<Text> OnDeleteWidget{all_};
  Event<Text> OnUpdateWidget{all_};
  Event<int, Text> OnWidgetSizeChanged{all_};  // deskID, widgetAppID
  Event<int, Text> UpdateWidgetPosition{all_};
  Event<int, Text, Text> OnUpdateWidgetLayout{all_};
  Event<int> OnUpdateDeskLayout{all_};
  Request<int, int, float, float> RequestItemPosition{all_};  // deskID, width, height; 1 when there is room

  // ---- Apps
  Event<> OnBeforeUpdateAppList{all_};
  Event<Text> OnUpdatePackageList{all_};  // the host's list
  Event<IDs> OnPackageAdded{all_};
  Event<IDs> OnPackageRemoved{all_};
  Event<std::vector<PackageRecord>> OnPackageChanged{all_};
  Event<int> OnLauncherOptionMenuClick{all_};  // command
  Event<int> OnUpdateMissedBadge{all_};        // signal

  // ---- Settings and life cycle
  Event<int> OnSettingChanged{all_};  // signal
  Event<> OnWallpaperChanged{all_};
  Event<> OnPause{all_};
  Event<> OnResume{all_};
  Event<> OnAnimationPause{all_};
  Event<> OnAnimationResume{all_};

  // ---- The device, and answers to requests
  Event<> OnSensorOrientationChanged{all_};
  Event<> OnSensorAccelerometerChanged{all_};
  Event<int, int, int> OnBatteryChanged{all_};         // plug, status, level
  Event<int, int, Text, Text> OnDaxtrelService{all_};  // event, reason, topic, extra
  Event<int, Text, bool> OnResponseHttpService{all_};  // requestID, result, success
  Event<int, Text, bool> OnResponseHttpImage{all_};    // requestID, savePath, success
  Event<> OnResponseTaskInfo{all_};
  Event<int, Text> OnTextInputed{all_};    // inputID, text
  Event<int, int> OnDialogSelected{all_};  // dialogID, index from 0
};

}  // namespace orvanta
