#include "toolkit/Shortcut.h"

#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"

namespace orvanta {
namespace {

// Of the home's own application IDs. Starting one does not pause the home.
constexpr char kHomeIDPrefix[] = "com.orvanta.";

// Anywhere in the ID, as themes write it; the host checks the address itself before it opens it.
bool ContainsWebAddress(const std::string& id) {
  return id.find("http://") != std::string::npos || id.find("https://") != std::string::npos;
}

}  // namespace

ClassRecord Shortcut::Record() {
  return DescribeBox<Shortcut>("Shortcut")
      .Property("NormalImage", &Shortcut::NormalImage, &Shortcut::SetImage)
      .Property("PressedImage", &Shortcut::PressedImage)
      .Property("ApplicationID", &Shortcut::ApplicationID)
      .Property("Animation", &Shortcut::Animation)
      .Method("SetImage", "filename")
      .Method("GetImage")
      .Method("SetImageSize", "w, h")
      .Method("GetImageSize")
      .On(ON_PRESS, &Shortcut::OnPress)
      .On(ON_RELEASE, &Shortcut::OnRelease)
      .On(ON_CANCEL_TOUCH, &Shortcut::OnRelease)
      .On(ON_CLICK, &Shortcut::OnClick)
      .On(ON_ANIMATION_END, &Shortcut::OnAnimationEnd)
      .Ignores({ON_DRAG, ON_ANIMATION_START, ON_SHOW, ON_MOVE});
}

void Shortcut::OnCreate() {
  if (!NormalImage.empty()) SetTextureFileName(NormalImage);
  ApplyBox();
  // What lies beneath gets the touch too, so that a swipe may begin on the button.
  for (MessageId id : {ON_PRESS, ON_DRAG, ON_RELEASE, ON_CLICK}) SetEventFlag(id, kRecycle);
  EventsOf(*this).OnPause.RegisterEventHandler(*this, &Shortcut::HandlePause);
}

void Shortcut::SetImage(std::string filename) {
  NormalImage = std::move(filename);
  SetTextureFileName(NormalImage);
  FitImage(GetTexture().GetSize());
}

AnimationRef Shortcut::FindOwnAnimation() const {
  return Animation.empty() ? AnimationRef() : GetOwnerScene().FindAnimation(Animation);
}

void Shortcut::HandlePause() { FindOwnAnimation().SetFrame(0); }

void Shortcut::OnPress() {
  if (TintsWhenPressed()) return HomeAppUtil::TintPressed(*this);
  if (PressedImage.empty() || NormalImage.empty()) return;
  if (const Texture pressed = LoadTexture(PressedImage)) SetTexture(pressed);
}

void Shortcut::OnRelease() {
  if (TintsWhenPressed()) return HomeAppUtil::RestoreColor(*this);
  if (!NormalImage.empty()) SetTextureFileName(NormalImage);
}

void Shortcut::OnClick() {
  if (Animation.empty()) return Start();
  const AnimationRef animation = FindOwnAnimation();
  animation.SetListener(*this);
  animation.Play();
}

void Shortcut::OnAnimationEnd() {
  Start();
  if (ApplicationID.starts_with(kHomeIDPrefix)) FindOwnAnimation().SetFrame(0);
}

void Shortcut::Start() {
  HomeApplication* home = FindHome(*this);
  if (!home || ApplicationID.empty()) return;
  if (ContainsWebAddress(ApplicationID)) {
    home->host.Agent_OpenURL(ApplicationID);
  } else {
    home->ExecuteApplicationAt(ApplicationID, *this);
  }
}

}  // namespace orvanta
