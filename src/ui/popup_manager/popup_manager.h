#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/purchase_status.h"
#include "engine/scene/object.h"

namespace engine {
class Label;
}

namespace tollimo {

class CustomVideoPopup;
class DailyItem;
class ForceUpdatePopup;
class GameTheme;
class LessCoinPopup;
class LowEnergyPopupScript;
class MysteryBoxSelectScript;
class MysteryBoxTimerPopup;
class Outfit;
class ParentalGateControl;
class PopupScript;
class RateUsPopupScript;
class SharePanelScript;
class SingleButtonPopupScript;
class ThoughtBubbleScript;
class TravelLocation;

/// The one place through which the game opens its popups. There is no queue: each operation acts at once on its own
/// panel, and several panels may be up together. No alert shows the icon that it is given.
class PopupManager final : public engine::Component {
 public:
  using Text = const std::string&;
  using Callback = std::function<void(bool)>;
  /// Whether the player went ahead with the offer, and how it ended.
  using PurchaseCallback = std::function<void(bool, PurchaseStatus)>;

  static inline engine::Handle<PopupManager> Instance;

  /// The figure beside the rate-us and force-update popups.
  engine::Handle<engine::Object> UITollimo;
  engine::Handle<PopupScript> PopupAlert;
  engine::Handle<RateUsPopupScript> RateUsPopup;
  engine::Handle<LowEnergyPopupScript> LowEnergyPopup;
  engine::Handle<ForceUpdatePopup> ForceUpdatePanel;
  engine::Handle<LessCoinPopup> LessCoinPopupPanel;
  engine::Handle<MysteryBoxSelectScript> MysteryBoxSelectPanel;
  engine::Handle<MysteryBoxTimerPopup> MysteryBoxTimerPanel;
  engine::Handle<ThoughtBubbleScript> ThoughtBubble;
  engine::Handle<CustomVideoPopup> VideoPopup;
  engine::Handle<SingleButtonPopupScript> SingleButtonPopup, StartupPopup, DownloadPopup;
  engine::Handle<SharePanelScript> SharePanel;
  engine::Handle<ParentalGateControl> ParentControl;
  engine::Handle<engine::Label> StatusLabel;

  /// While the gate is up, the first caller keeps it.
  void ShowParentGate(Callback callback);

  // The status line.
  void ShowLoading(Text message);
  void HideLoading();
  bool IsShowingLoading() const;

  // Alerts. A button whose text is empty is left out.
  /// Tells why a purchase was cancelled.
  void ShowMessage(Text message);
  void ShowCustomPopup(Text icon, Text title, Text message, Text positiveButtonText, Text negativeButtonText,
                       Callback callback);
  /// ShowCustomPopup of the manager in use.
  static void ShowPopup(Text icon, Text title, Text message, Text positiveButtonText, Text negativeButtonText,
                        Callback callback);
  void ShowConfigurablePopup(Text icon, Text title, Text message, Text positiveButtonText, Text negativeButtonText,
                             bool changeYesNo, bool isShortCircuit, Callback callback);
  void HideConfigurablePopup();
  void ShowStartupPopup(Text header, Text text, Text btnText, Callback callback);
  void ShowSingleButtonPopup(Text text, Text btnText, Callback callback);
  void ShowDownloadPopup(Text header, Text text, Text btnText, Text icon, Text item, Callback callback);
  /// The device's own alert.
  void ShowNativePopup(Text icon, Text title, Text message, Text positiveButtonText, Text negativeButtonText,
                       Callback callback);
  void NativeAlertPopupCallback(Text button);
  /// The device asks for the microphone itself.
  void ShowMicrophonePermissions() {}

  // When the player is short of something.
  /// Behind the gate, offers a video for the coins that are missing from a price. When there is none to offer, the
  /// callback is not called.
  void ShowPurchasePopup(bool requiresLadoos, int amtRequired, PurchaseCallback callback);
  void ShowLowCoinVideoPopup(int amtRequired, PurchaseCallback callback);
  /// Offers a video for energy, or tells when the battery refills. `viaAction` names what needed the energy.
  void ShowLowEnergyPopup(Text viaAction);
  bool IsShowingLowEnergyPopup() const;
  void ShowCustomVideoPopup(Text title, Text message, bool isShortCircuit, Callback callback);
  void HideCustomVideoPopup();

  void ShowRateUs();
  void ShowForceUpdate(Text buttonText, Text descText, Text imgURL);
  /// The reward is 0 for an avatar picture and 1 for the golden battery.
  void ShowSharePanel(Callback callback, int rewType, Text text);

  /// An empty type is "free".
  void ShowMysteryBoxSelection(Text configType);
  /// While a box is still to be picked.
  bool IsShowingMysteryBoxSelection() const;
  void ShowMysteryBoxTimerPanel();

  // The thought bubble, which never opens during a cut-scene.
  /// False when what it shows has not come yet, and the bubble is not shown.
  bool ShowThoughtBubble(const std::shared_ptr<DailyItem>& item);
  bool ShowThoughtBubble(const std::shared_ptr<GameTheme>& theme);
  bool ShowThoughtBubble(const std::shared_ptr<TravelLocation>& location);
  bool ShowThoughtBubble(const std::shared_ptr<Outfit>& outfit);
  void ShowThoughtBubbleVideo(bool isCoinReward);
  void ShowThoughtBubbleMyb();
  void ShowThoughtBubbleSleep();
  void HideThoughtBubble();
  bool IsShowingThoughtBubble() const;

 private:
  void OnCreate() override;
  /// Shows a panel once the pictures that it draws have come (GameSceneManager::OnceHere).
  static void ShowWhole(engine::Object& panel, const std::function<void()>& show);

  Callback _AlertPopupCallback;
  std::string _PositiveButtonText, _NegativeButtonText;
};

/// The manager, as "PopupManager", with the gate, the alerts, the status line, the thought bubble and the figure. The
/// parent has depth 0. The other panels are for the caller to build and hand to it.
PopupManager& BuildPopupManager(engine::Object& parent);

}  // namespace tollimo
