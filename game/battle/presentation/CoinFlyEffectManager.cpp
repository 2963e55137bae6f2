/*
 * Plays a pooled particle burst that flies from a point to a currency's counter. Both Spawn
 * overloads end in SpawnEffect, the first by way of the second: the currency picks the target, and
 * also the sprite unless the caller gives one. The pool has to exist before a burst is drawn from
 * it, and OnDependenciesReady creates it for the same coinEffect template.
 */
#include "game/battle/presentation/CoinFlyEffectManager.h"

#include "engine/animation/UIParticles.h"
#include "engine/ui/Sprite.h"
#include "framework/screens/ObjectPoolManager.h"

namespace fh {

namespace {

constexpr int kPoolSize = 5;
constexpr int kFlightMs = 500;
constexpr int kAfterglowMs = 100;
constexpr int kLeastAmount = 300;
constexpr int kMostAmount = 700;
constexpr float kAmountPerCoin = 100;

const RegisterType<CoinFlyEffectManager, ZORBehaviour> kCoinFlyEffectManager("CoinFlyEffectManager");

template <class T>
T ByCurrency(CurrencyType currency, T coin, T gem, T hero) {
    // Every currency other than these two falls back to the coin variant.
    if (currency == CurrencyType::Cash)
        return gem;
    return currency == CurrencyType::Hero_share ? hero : coin;
}

} // namespace

void CoinFlyEffectManager::Describe(Type<CoinFlyEffectManager>& type) {
    type.Field("coinEffect", &CoinFlyEffectManager::coinEffect);
    type.Field("battleLayer", &CoinFlyEffectManager::battleLayer);
    type.Field("uiLayer", &CoinFlyEffectManager::uiLayer);
    type.Field("coinTexture", &CoinFlyEffectManager::coinTexture);
    type.Field("gemTexture", &CoinFlyEffectManager::gemTexture);
    type.Field("heroTexture", &CoinFlyEffectManager::heroTexture);
    type.Field("coinTarget", &CoinFlyEffectManager::coinTarget);
    type.Field("gemTarget", &CoinFlyEffectManager::gemTarget);
    type.Field("heroTarget", &CoinFlyEffectManager::heroTarget);
}

Task<> CoinFlyEffectManager::Spawn(BigDouble number, CoinFlyOrigin initTarget, CoinFlyLayer layer,
                                   CurrencyType currency) {
    return Spawn(number, initTarget, ByCurrency(currency, coinTexture, gemTexture, heroTexture), layer, currency);
}

Task<> CoinFlyEffectManager::Spawn(BigDouble number, CoinFlyOrigin initTarget, Ref<Sprite> texture, CoinFlyLayer layer,
                                   CurrencyType currency) {
    return SpawnEffect(number, initTarget, layer, ByCurrency(currency, coinTarget, gemTarget, heroTarget), texture);
}

Task<> CoinFlyEffectManager::SpawnEffect(BigDouble number, CoinFlyOrigin initTarget, CoinFlyLayer layer,
                                         Ref<Transform> finishTarget, Ref<Sprite> texture) {
    // The burst emits from a temporary anchor at a copied position, so it does not depend on the
    // object it started from, which may move or go away during the flight.
    const Ref<GameObject> anchor = GameObject::Create("CoinFlyAnchor", &ObjectPoolManager::PoolRoot()->GetTransform());
    anchor->GetTransform().SetPosition(initTarget.position);

    const Ref<GameObject> burst = ObjectPoolManager::GetItem(coinEffect);
    // Kept inactive while it is set up, since a pooled burst may still carry the target, sprite
    // and rate of its last use.
    burst->SetActive(false);
    burst->GetTransform().SetParent(layer == CoinFlyLayer::CoinFly_Layer_UI ? uiLayer : battleLayer, false);
    const Ref<UIParticles> particles = burst->GetComponent<UIParticles>();
    particles->SetAttractor(finishTarget);
    particles->SetSprite(texture);
    particles->SetEmitter(&anchor->GetTransform());
    particles->SetEmitterOnCanvas(initTarget.isOnCanvas);
    particles->SetRate(ConvertBigDoubleToCoinNumber(number));

    co_await EndOfFrame();
    burst->SetActive(true);
    particles->Play();
    co_await Delay(kFlightMs);
    // The burst is switched off and returned before its anchor is destroyed, because it emits from
    // that anchor. The task itself ends 100 ms later, so a caller that awaits it resumes about 600
    // ms after the burst began.
    burst->SetActive(false);
    ObjectPoolManager::ReturnItem(burst);
    DestroyImmediate(anchor);
    co_await Delay(kAfterglowMs);
}

float CoinFlyEffectManager::ConvertBigDoubleToCoinNumber(BigDouble number) {
    // Clamped first, then divided as a float to keep fractions: 20 gives 3, 450 gives 4.5 and 5000
    // gives 7.
    return static_cast<float>(std::clamp(number.ToInt(), kLeastAmount, kMostAmount)) / kAmountPerCoin;
}

void CoinFlyEffectManager::ZORStart() {
    LocalContext().Register<CoinFlyEffectManager>(this);
}

void CoinFlyEffectManager::OnDependenciesReady() {
    ObjectPoolManager::CreatePool(coinEffect, kPoolSize);
}

} // namespace fh
