#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/CurrencyType.h"

namespace fh {

class Sprite;

/// Whether a burst flies over the battle or over the screens too.
enum class CoinFlyLayer { CoinFly_Layer_Battle, CoinFly_Layer_UI };

/// Where a burst sets out: a point of the 3D world, or the middle of an object of the interface.
struct CoinFlyOrigin {
    CoinFlyOrigin(Vec3 worldPoint) : position(worldPoint) {}
    CoinFlyOrigin(const RectTransform& widget) : position(widget.GetWorldRect().Center(), 0), isOnCanvas(true) {}

    Vec3 position;
    bool isOnCanvas = false;
};

/// Sends coins, gems or hero shards flying to their counter. It grants nothing.
class CoinFlyEffectManager : public ZORBehaviour {
public:
    static void Describe(Type<CoinFlyEffectManager>& type);

    /// `number` only sets how dense the burst is.
    Task<> Spawn(BigDouble number, CoinFlyOrigin initTarget, CoinFlyLayer layer, CurrencyType currency);
    Task<> Spawn(BigDouble number, CoinFlyOrigin initTarget, Ref<Sprite> texture, CoinFlyLayer layer,
                 CurrencyType currency);
    Task<> SpawnEffect(BigDouble number, CoinFlyOrigin initTarget, CoinFlyLayer layer, Ref<Transform> finishTarget,
                       Ref<Sprite> texture);

    /// A burst's emission rate, from 3 to 7.
    static float ConvertBigDoubleToCoinNumber(BigDouble number);

private:
    void ZORStart() override;
    void OnDependenciesReady() override;

    Ref<GameObject> coinEffect;
    Ref<Transform> battleLayer;
    Ref<Transform> uiLayer;
    Ref<Sprite> coinTexture;
    Ref<Sprite> gemTexture;
    Ref<Sprite> heroTexture;
    Ref<Transform> coinTarget;
    Ref<Transform> gemTarget;
    Ref<Transform> heroTarget;
};

} // namespace fh
