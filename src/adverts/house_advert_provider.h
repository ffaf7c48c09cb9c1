#pragma once
// HouseAdvertProvider: the desktop build's advert service. Its one advert is the game's own house
// advert (HouseAdvert), ready as soon as it is asked for and shown over everything else.
#include <string>

#include "adverts/advert_provider.h"
#include "engine/object/ref.h"

namespace inkfront {

class HouseAdvert;

class HouseAdvertProvider final : public AdvertProvider {
 public:
  static inline const std::string PATH_HOUSE_ADVERT = "Prefabs/Adverts/house advert";

  ~HouseAdvertProvider() override;

  void SetSdkKey(const std::string&) override {}  // nothing to sign in to
  void SetUserId(const std::string&) override {}
  void Initialize(ink::World& world) override { world_ = &world; }
  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady(const std::string& unit) const override;
  void ShowRewardedAd(const std::string& unit) override;
  void Tick(float) override {}
  std::string_view Network() const override { return "house"; }

  // The advert on screen, if any.
  HouseAdvert* Showing() const { return showing_.Get(); }

 private:
  ink::World* world_ = nullptr;
  std::string unit_;
  bool loaded_ = false;
  ink::Ref<HouseAdvert> showing_;
};

}  // namespace inkfront
