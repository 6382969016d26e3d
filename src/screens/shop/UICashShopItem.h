#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/kit/UISelectionEntry.h"

class CashShopItem;

namespace Engine {
class Button;
class Image;
class ImageDownload;
class RawImage;
}  // namespace Engine

namespace Varkendel {

class TextWrapper;
class UICashShop;

// One cash-shop offer: a row of the shop's list and the detail dialog beside it. Its record is the
// offer of the registry (null for none). An offer with an external icon address fetches that
// picture off the main loop; the raw image shows only once the picture has come.
//
// Unset references are taken from the children "Title", "Description", "Icon", "ExternalIcon",
// "Price" and "Buy" when it is created; a button on its own object selects it.
class UICashShopItem : public UISelectionEntry<const CashShopItem*> {
 public:
  Engine::Ref<UICashShop> uiCashShop;
  Engine::Ref<TextWrapper> uiTextTitle;
  Engine::Ref<TextWrapper> uiTextDescription;
  Engine::Ref<Engine::Image> imageIcon;
  Engine::Ref<Engine::RawImage> rawImageExternalIcon;
  Engine::Ref<TextWrapper> uiTextSellPrice;
  Engine::Ref<Engine::Button> buttonBuy;
  // The external icon's download: seconds to wait for the server, and the largest picture file.
  float externalIconTimeout = 10;
  int32_t externalIconMaxBytes = 512 * 1024;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiCashShop", uiCashShop);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
    v("imageIcon", imageIcon);
    v("rawImageExternalIcon", rawImageExternalIcon);
    v("uiTextSellPrice", uiTextSellPrice);
    v("buttonBuy", buttonBuy);
    v("externalIconTimeout", externalIconTimeout);
    v("externalIconMaxBytes", externalIconMaxBytes);
  }

  void UpdateData() override;
  // Buys the offer through the owning window, when both are there.
  void OnClickBuy();
  // Starts the download of the record's external icon; a newer one replaces one in flight.
  void LoadExternalIcon();
  // Whether an icon download is in flight (the frame takes its result when it ends).
  bool IsLoadingExternalIcon() const { return download_ != nullptr; }
  // Waits at most `milliseconds` for the download in flight to end; true when none is left
  // running. The picture is still taken on the next frame.
  bool WaitForExternalIcon(int32_t milliseconds) const;
  // Raised with true when a downloaded icon is shown, with false when a download failed.
  Engine::Event<bool> onExternalIconLoaded;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void TakeExternalIcon();

  std::shared_ptr<Engine::ImageDownload> download_;
};

}  // namespace Varkendel
