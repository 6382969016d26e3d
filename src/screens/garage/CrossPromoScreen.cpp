/*
 * Connects the buttons of a link screen to web pages and reports the clicks. Awake keeps one
 * instance and registers its show and hide actions under the CrossPromo screen type, so other code
 * can open it without knowing the class. Start then attaches a handler to each button by object
 * name, and the social handlers all go through OpenSocial. OnDestroy takes the registration back,
 * but only in the instance that holds the world's single slot.
 */
#include "screens/garage/CrossPromoScreen.h"

#include "engine/core/Transform.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "systems/economy/EconomyManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/ScreenInstances.h"

namespace GameAssets::Scripts::Interface {

void CrossPromoScreen::Awake() {
  if (!KeepFirstScreen(*this)) return;
  Engine::World& world = GetWorld();
  ChildBinding::Bind(iosBlock, GetGameObject(), "Window/IosBlock");
  ChildBinding::Bind(androidBlock, GetGameObject(), "Window/AndroidBlock");
  ScreenBase::Awake();
  // The registered actions hold a Ref and test it on each call instead of capturing this, so a
  // request does nothing when the reference no longer yields a screen.
  ScreenInstances::Of(world).Register(ScreenType::CrossPromo, {[self = Engine::Ref<CrossPromoScreen>(this)] {
                                                                 if (CrossPromoScreen* s = self.Get()) s->Show();
                                                               },
                                                               [self = Engine::Ref<CrossPromoScreen>(this)] {
                                                                 if (CrossPromoScreen* s = self.Get()) s->Hide();
                                                               }});
}

void CrossPromoScreen::Start() {
  if (!IsFirstInstance()) return;
  openHandle_ = OnOpenCallback.Add([] {});
  closeHandle_ = OnCloseCallback.Add([] {});
  // The choice between the blocks is fixed here, with no platform test: the iOS block is hidden
  // and the Android block shown.
  if (Engine::GameObject* ios = iosBlock.Get()) ios->SetActive(false);
  if (Engine::GameObject* android = androidBlock.Get()) android->SetActive(true);
  BindButton("Facebook", [this] { WebFacebook(); });
  BindButton("Instagram", [this] { WebInstagram(); });
  BindButton("X", [this] { WebX(); });
  BindButton("YouTube", [this] { WebYouTube(); });
  BindButton("PrivacyPolicy", [this] { WebPrivacyPolicy(); });
  BindButton("Site", [this] { WebSite(); });
  BindButton("Close", [this] {
    if (!InterfaceManager::LoadingNow()) Hide();
  });
  // Each handler keeps its own copy of the button name, not a reference into the list, and the
  // app's page is looked up by that name at the click.
  for (const PromotedApp& app : promotedApps)
    BindButton(app.button, [this, name = app.button] { OpenPromotedApp(name); });
}

void CrossPromoScreen::OnDestroy() {
  // ScreenInstances drops its entry by screen type, not by instance, so without this check a
  // duplicate being destroyed would remove the actions of the screen that stays.
  if (!IsFirstInstance()) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  ScreenInstances::Of(GetWorld()).Unregister(ScreenType::CrossPromo);
  GetWorld().UnregisterSingle(this);
}

// The buttons sit in the link blocks below the window; the first of a name is bound.
void CrossPromoScreen::BindButton(const std::string& name, std::function<void()> action) {
  for (Engine::Button* button : GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
    if (button->GetGameObject().Name() != name) continue;
    // The action is moved into the button, so the loop has to end here; a second match would
    // receive a moved-from function. If no button has the name, the action is simply dropped.
    button->onClick.Add(std::move(action));
    return;
  }
}

void CrossPromoScreen::OpenSocial(const std::string& url, const char* analyticsType) {
  if (InterfaceManager::LoadingNow()) return;
  GetWorld().Service<Engine::UrlOpener>().OpenUrl(url);
  // Reporting comes after the page is opened and is optional: without an economy manager the link
  // still works and only the event is skipped.
  if (Economy::EconomyManager* economy = Economy::EconomyManager::Instance())
    economy->Events().SocialClickEvent(analyticsType);
}

void CrossPromoScreen::WebFacebook() { OpenSocial(facebookUrl, "facebook"); }
void CrossPromoScreen::WebInstagram() { OpenSocial(instagramUrl, "instagram"); }
// The analytics type differs from the button name here: clicks on "X" are counted under "twitter".
void CrossPromoScreen::WebX() { OpenSocial(xUrl, "twitter"); }
void CrossPromoScreen::WebYouTube() { OpenSocial(youTubeUrl, "youtube"); }
void CrossPromoScreen::WebPrivacyPolicy() { OpenSocial(privacyPolicyUrl, "privacy_policy"); }
void CrossPromoScreen::WebSite() { OpenSocial(siteUrl, "site"); }

void CrossPromoScreen::OpenPromotedApp(const std::string& button) {
  if (InterfaceManager::LoadingNow()) return;
  BindButton("Close", [this] {
    if (!InterfaceManager::LoadingNow()) Hide();
  });
  for (const PromotedApp& app : promotedApps) {
    if (app.button != button) continue;
    GetWorld().Service<Engine::UrlOpener>().OpenUrl(app.url);
    if (Economy::EconomyManager* economy = Economy::EconomyManager::Instance())
      economy->Events().CrossPromoClickEvent(app.analyticsId);
    return;
  }
}

}  // namespace GameAssets::Scripts::Interface
