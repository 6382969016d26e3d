#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// A promoted app: the child button that opens its store page, the page and the id the click is
// reported under. Deployment settings.
struct PromotedApp {
  std::string button;
  std::string url;
  std::string analyticsId;

  template <class V>
  void Fields(V& v) {
    v("button", button);
    v("url", url);
    v("analyticsId", analyticsId);
  }
};

// A small screen of outside links: the game's social pages, its site and privacy policy, and the
// store pages of promoted apps. Every link is a deployment setting; each click opens the link
// (plain web addresses only) and reports it to analytics. One per process, kept across scene
// loads; a later instance destroys its own object.
class CrossPromoScreen : public ScreenBase {
 public:
  static CrossPromoScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<CrossPromoScreen>() : nullptr;
  }

  Engine::Ref<Engine::GameObject> iosBlock;
  Engine::Ref<Engine::GameObject> androidBlock;
  std::string facebookUrl;
  std::string instagramUrl;
  std::string xUrl;
  std::string youTubeUrl;
  std::string privacyPolicyUrl;
  std::string siteUrl;
  std::vector<PromotedApp> promotedApps;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("facebookUrl", facebookUrl);
    v("instagramUrl", instagramUrl);
    v("xUrl", xUrl);
    v("youTubeUrl", youTubeUrl);
    v("privacyPolicyUrl", privacyPolicyUrl);
    v("siteUrl", siteUrl);
    v("promotedApps", promotedApps);
  }

  // Link handlers, bound to the buttons of the same names below the window ("Facebook", ...);
  // they return at once while loading is in progress.
  void WebFacebook();
  void WebInstagram();
  void WebX();
  void WebYouTube();
  void WebPrivacyPolicy();
  void WebSite();
  // The promoted app whose button has this name; nothing for an unknown one.
  void OpenPromotedApp(const std::string& button);

 protected:
  // Unset references are taken from the children "Window/IosBlock" and "Window/AndroidBlock".
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool IsFirstInstance() const { return GetWorld().Single<CrossPromoScreen>() == this; }
  void OpenSocial(const std::string& url, const char* analyticsType);
  void BindButton(const std::string& name, std::function<void()> action);

  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
