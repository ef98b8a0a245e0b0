// The coin store: paints for the vehicles and skies for the levels, paid from the coins the
// child earns by winning levels. A bought item is kept, chosen at once, and never paid twice.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/frontend/VirtualItem.h"

namespace bs {
class Text;
}

namespace game {

class GSF_StoreManager : public bs::Behaviour {
  BS_COMPONENT(GSF_StoreManager)

 public:
  std::vector<VirtualItem> VirtualItems;
  bs::Handle<bs::Text> Coins;
  // Says "Win more levels to earn coins!" after a tap the balance cannot pay (optional).
  bs::Handle<bs::GameObject> notEnough;

  void PurchaseVirtualItem(int id);
  bool CoinsCheck(int amount) const;
  void UpdateCoins();
  void CloseStore();
  void InitializeStore();

  void Start() override;
  void LateUpdate() override;

 private:
  void ShowOwned(const VirtualItem& item);
};

}  // namespace game
