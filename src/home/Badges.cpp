#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"
#include "home/Util.h"

namespace orvanta::HomeAppUtil {
namespace {

constexpr char kBadgeLayer[] = "BadgeLayer";
constexpr char kBadgeImage[] = "*/shared/widgets/images/badge_bg.png";
constexpr float kBadgeSize = 40;
constexpr float kBadgeFontSize = 24;
// Three digits are a little wider than the badge, and must not end in an ellipsis.
constexpr float kBadgeTextWidth = 60;
constexpr Vec3 kBadgePosition{28, 28, 0};
constexpr int kLargestCount = 100;

struct BadgeTag {
  bool badgeReceivable = false;
};

int GetMissedContentType(const LayerRef& item, const std::string& appID) {
  HomeApplication* home = FindHome(item);
  return home ? home->host.Agent_GetMissedContentType(appID) : kMissedNothing;
}

std::string BadgeText(int count) {
  if (count <= 0) return "";
  return count > kLargestCount ? "N" : std::to_string(count);
}

void ApplyBadgeLook(const LayerRef& badge, Vec3 position) {
  badge.SetTextureFileName(kBadgeImage);
  badge.SetSize(kBadgeSize, kBadgeSize);
  badge.SetPosition(position);
}

void UpdateBadge(const LayerRef& item, const std::string& appID, Vec3 position) {
  if (!item || appID.empty()) return;
  const LayerRef badge = GetBadgeLayer(item, appID);
  const BadgeTag* tag = item.Find<BadgeTag>();
  if (!tag || !tag->badgeReceivable) return badge.SetVisible(false);

  const int type = GetMissedContentType(item, appID);
  if (type == kMissedNothing) return;
  const int count = HomeOf(item).GetMissedCount(type);
  badge.SetVisible(count > 0);
  // The launcher borrows the layer for its edit and uninstall markers.
  ApplyBadgeLook(badge, position);
  badge.SetText(BadgeText(count));
}

}  // namespace

LayerRef GetBadgeLayer(const LayerRef& item, const std::string& appID) {
  if (!item) return {};
  if (const LayerRef found = item.FindLayer(kBadgeLayer)) return found;

  const LayerRef badge = Util::GetOwnerScene(item).CreateLayer(kBadgeLayer);
  const LayerRef icon = item.FindLayer(kAppIconLayer);
  (icon ? icon : item).AddLayer(badge);
  ApplyBadgeLook(badge, kBadgePosition);
  badge.SetSelectable(false);
  badge.SetFontName("Melvik");
  badge.SetFontSize(kBadgeFontSize);
  badge.SetTextWidth(kBadgeTextWidth);
  badge.SetVisible(false);
  TagReceivableBadge(item, appID);
  return badge;
}

void TagReceivableBadge(const LayerRef& item, const std::string& appID) {
  if (!item) return;
  const int type = GetMissedContentType(item, appID);
  item.Ensure<BadgeTag>().badgeReceivable = type == kMissedMessages || type == kMissedCalls;
}

void UpdateBadgeInformation(const LayerRef& item, const std::string& appID) {
  UpdateBadge(item, appID, kBadgePosition);
}

void UpdateTextDeskBadgeInformation(const LayerRef& item, const std::string& appID) {
  UpdateBadge(item, appID, {item.GetWidth() / 2 + kBadgePosition.x, item.GetHeight() / 4, 0});
}

}  // namespace orvanta::HomeAppUtil
