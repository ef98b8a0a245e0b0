/*
 * Ties each entry of VirtualItems to its button and sells or applies it on a tap. InitializeStore
 * fills the button's children and registers a listener that passes the entry's index to
 * PurchaseVirtualItem. That method pays only for a look not yet owned, then chooses it and redraws
 * the buttons through ShowOwned. Ownership and choice are asked of the look functions each time,
 * so the store holds no copy of them, and the balance lives in SaveData.
 */
#include "game/frontend/GSF_StoreManager.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/data/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/Looks.h"
#include "game/core/SaveData.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

namespace {

// Gives null for a missing button or child, so callers test the result and a button may lack some
// of its parts.
bs::GameObject* Child(bs::Button* b, const char* name) {
  if (!b) return nullptr;
  bs::Transform* t = b->transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

}  // namespace

void GSF_StoreManager::Start() {
  EnsureGameInitialized();
  InitializeStore();
}

void GSF_StoreManager::InitializeStore() {
  for (size_t i = 0; i < VirtualItems.size(); ++i) {
    VirtualItem& item = VirtualItems[i];
    bs::Button* b = item.ItemButton.Get();
    if (!b) continue;
    if (bs::GameObject* n = Child(b, "Name"))
      if (auto* t = n->GetComponent<bs::Text>()) t->text = item.Name;
    if (bs::GameObject* p = Child(b, "Price"))
      if (auto* t = p->GetComponent<bs::Text>()) t->text = std::to_string(item.Price);
    if (bs::GameObject* ic = Child(b, "Icon"))
      if (auto* img = ic->GetComponent<bs::Image>()) img->sprite = item.Icon;
    // The index is captured by value, so each button keeps its own entry number after the loop
    // moves on.
    b->onClick.AddListener([this, i] { PurchaseVirtualItem(static_cast<int>(i)); });
    ShowOwned(item);
  }
}

// The "Owned" child marks the look in use, not mere ownership: an owned look that is not chosen
// shows neither that mark nor a price.
void GSF_StoreManager::ShowOwned(const VirtualItem& item) {
  bool owned = IsLookOwned(item.ItemKey);
  bool chosen = owned && IsLookChosen(item.ItemKey, item.AmountToGive);
  if (bs::GameObject* o = Child(item.ItemButton.Get(), "Owned")) o->SetActive(chosen);
  if (bs::GameObject* p = Child(item.ItemButton.Get(), "Price")) p->SetActive(!owned);
  if (bs::GameObject* c = Child(item.ItemButton.Get(), "Coin")) c->SetActive(!owned);
}

// A balance equal to the price is enough: 50 coins buy an item of 50. Without a save record it
// answers false, which is what lets PurchaseVirtualItem use SaveData::Instance unchecked after it.
bool GSF_StoreManager::CoinsCheck(int amount) const {
  return SaveData::Instance && SaveData::Instance->Coins >= amount;
}

void GSF_StoreManager::PurchaseVirtualItem(int id) {
  if (id < 0 || id >= static_cast<int>(VirtualItems.size())) return;
  const VirtualItem& item = VirtualItems[id];
  // Clears the message of an earlier refusal before this tap is judged.
  SetShown(notEnough, false);
  if (!IsLookOwned(item.ItemKey)) {
    if (!CoinsCheck(item.Price)) {
      SetShown(notEnough, true);
      return;
    }
    // The item is granted and stored before the coins go, so a purchase can never take the
    // coins and leave the child without the item.
    GrantLook(item.ItemKey);
    SaveData::Instance->Coins -= item.Price;
    // Saved after the subtraction so that the record holds the new balance: 120 coins less a price
    // of 50 is stored as 70.
    GSF_SaveLoad::SaveProgress();
    GameManager::Instance().UpdateInventory();
  }
  ChooseLook(item.ItemKey, item.AmountToGive);
  // Every button is redrawn, not just the tapped one, because the look chosen before may have to
  // lose its mark.
  for (const VirtualItem& other : VirtualItems) ShowOwned(other);
}

void GSF_StoreManager::LateUpdate() {
  UpdateCoins();
}

void GSF_StoreManager::UpdateCoins() {
  SetText(Coins, std::to_string(SaveData::Instance ? SaveData::Instance->Coins : 0));
}

void GSF_StoreManager::CloseStore() {
  bs::Time::SetTimeScale(1);
  bs::AudioListener::pause = false;
  gameObject()->SetActive(false);
}

BS_REGISTER_RECORD(VirtualItem) {
  using C = VirtualItem;
  r.Field("Name", &C::Name)
      .Field("ItemKey", &C::ItemKey)
      .Field("Price", &C::Price)
      .Field("AmountToGive", &C::AmountToGive)
      .Field("Icon", &C::Icon)
      .Field("ItemButton", &C::ItemButton);
}

BS_REGISTER_COMPONENT(GSF_StoreManager) {
  using C = GSF_StoreManager;
  r.Base<bs::Behaviour>();
  r.Field("VirtualItems", &C::VirtualItems)
      .Field("Coins", &C::Coins)
      .Field("notEnough", &C::notEnough);
  r.Op("PurchaseVirtualItem", &C::PurchaseVirtualItem)
      .Op("UpdateCoins", &C::UpdateCoins)
      .Op("CloseStore", &C::CloseStore)
      .Op("InitializeStore", &C::InitializeStore);
}

}  // namespace game
