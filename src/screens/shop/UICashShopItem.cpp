/*
 * Draws one cash shop offer and passes clicks on to the selection or to the owning shop.
 * UpdateData fills the texts and the icon from the record and, when the offer has an external
 * picture, starts a download held in download_. Update polls that download each frame, and
 * TakeExternalIcon shows the finished picture and raises onExternalIconLoaded. Dropping download_
 * is how a result that is no longer wanted gets ignored.
 */
#include "screens/shop/UICashShopItem.h"

#include <chrono>
#include <string>

#include "definitions/items/CashShopItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/web/ImageDownload.h"
#include "screens/shop/UICashShop.h"
#include "ui/framework/ChildBinding.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

namespace {

const Engine::Logger kLog("UICashShopItem");

// Accepts null, so callers can pass an unbound view without a test of their own.
void SetActive(Engine::Component* component, bool active) {
  if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

void UICashShopItem::Awake() {
  using GameAssets::Scripts::Interface::ChildBinding;
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(uiTextTitle, self, "Title");
  ChildBinding::Bind(uiTextDescription, self, "Description");
  ChildBinding::Bind(imageIcon, self, "Icon");
  ChildBinding::Bind(rawImageExternalIcon, self, "ExternalIcon");
  ChildBinding::Bind(uiTextSellPrice, self, "Price");
  ChildBinding::Bind(buttonBuy, self, "Buy");
  if (Engine::Button* buy = buttonBuy.Get()) buy->onClick.Add([this] { OnClickBuy(); });
  if (auto* select = self.GetComponent<Engine::Button>()) select->onClick.Add([this] { OnClickSelect(); });
  UISelectionEntry::Awake();
}

void UICashShopItem::UpdateData() {
  const CashShopItem* item = data_;
  if (TextWrapper* title = uiTextTitle.Get())
    title->SetText(UiTexts::Format(UiTexts::kFormatSimple, item ? item->EntityName() : UiTexts::UnknownTitle()));
  if (TextWrapper* description = uiTextDescription.Get())
    description->SetText(
        UiTexts::Format(UiTexts::kFormatSimple, item ? item->EntityDescription() : UiTexts::UnknownDescription()));
  if (Engine::Image* icon = imageIcon.Get()) {
    icon->sprite = item ? item->entityIcon.key : std::string();
    // An image without a sprite key is switched off, so no blank picture stays in the row.
    SetActive(icon, !icon->sprite.empty());
  }
  if (Engine::RawImage* raw = rawImageExternalIcon.Get()) {
    // The picture of another offer never stays: the image shows again once this one's has come.
    raw->heldTexture = nullptr;
    // Forgetting the running download keeps a late picture of the previous offer from being taken
    // into this one.
    download_ = nullptr;
    SetActive(raw, false);
    if (item && !item->externalIconUrl.empty()) LoadExternalIcon();
  }
  // The shop writes its numbers with the grouping of the number format, not blanks.
  if (TextWrapper* price = uiTextSellPrice.Get())
    price->SetText(UiTexts::Format(UiTexts::FormatSellPrice(), UiTexts::N0(item ? item->sellPrice : 0, false)));
}

void UICashShopItem::OnClickBuy() {
  UICashShop* shop = uiCashShop.Get();
  if (shop && data_) shop->Buy(data_->DataId());
}

void UICashShopItem::LoadExternalIcon() {
  if (!data_ || data_->externalIconUrl.empty()) return;
  Engine::ImageDownload::Settings settings;
  // Multiplying before the cast keeps fractions of a second: 2.5 becomes 2500 milliseconds, not
  // 2000.
  settings.fetch.timeout = std::chrono::milliseconds(static_cast<int64_t>(externalIconTimeout * 1000));
  // A negative limit becomes 0 here; cast directly to the unsigned size_t it would turn into a
  // huge number.
  settings.fetch.maxBytes = externalIconMaxBytes > 0 ? static_cast<size_t>(externalIconMaxBytes) : 0;
  download_ = Engine::ImageDownload::Start(data_->externalIconUrl, settings);
}

bool UICashShopItem::WaitForExternalIcon(int32_t milliseconds) const {
  // With no download there is nothing to wait for, so the answer is true at once.
  return !download_ || download_->WaitFor(std::chrono::milliseconds(milliseconds));
}

void UICashShopItem::Update() {
  TakeExternalIcon();
  UISelectionEntry::Update();
}

void UICashShopItem::TakeExternalIcon() {
  if (!download_ || !download_->IsDone()) return;
  // The download is moved out of the member before the event is raised. A listener therefore sees
  // IsLoadingExternalIcon() as false, and a new download that it starts is not overwritten here.
  const std::shared_ptr<Engine::ImageDownload> done = std::move(download_);
  std::shared_ptr<const Engine::Texture2D> texture = done->TakeTexture();
  Engine::RawImage* raw = rawImageExternalIcon.Get();
  // A failed download leaves the raw image hidden, as UpdateData set it, and is reported to the
  // log and the listeners.
  if (!texture) {
    kLog.Warning("Cannot load the external icon " + done->Url() + ": " + done->Error());
    onExternalIconLoaded.Invoke(false);
    return;
  }
  if (raw) {
    raw->heldTexture = std::move(texture);
    SetActive(raw, true);
  }
  onExternalIconLoaded.Invoke(true);
}

}  // namespace Varkendel
