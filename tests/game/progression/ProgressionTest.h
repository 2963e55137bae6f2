#pragma once

#include "engine/core/Json.h"
#include "engine/scene/FrameLoop.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/FeatureNotiService.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace fh {

/// The progression services alone, over a tiny catalogue with round numbers: a new hero has 100 attack and 1000 health.
class ProgressionTest : public EngineTest {
protected:
    ~ProgressionTest() override { FrameLoop::Reset(); }

    void Start(const MasterData& save = {}) { StartFrom(ToJson(save)); }

    /// Starts again on the present data, with the wall clock moved on by `away`.
    void Restart(TimeSpan away = {}) {
        const std::string document = ToJson(Save());
        const DateTime back = WallClock::Now() + away;
        FrameLoop::Reset();
        WallClock::Set(back);
        StartFrom(document);
    }

    template <class T>
    static Ref<T> The() {
        return FindObjectOfType<T>(true);
    }
    static MasterData& Save() { return The<PlayerProfile>()->MasterData(); }
    static const Cell<BigDouble>& Wallet(CurrencyType type) { return Save()._currencyData.GetCurrencyByType(type); }
    static int Held(CurrencyType type) { return Wallet(type).Value().ToInt(); }
    static int Badge(FeatureType type) { return The<FeatureNotiService>()->GetSubcriber(type).Value(); }

private:
    void StartFrom(const std::string& document) {
        Platform::SetUp({.dataFolder = TempFolder(), .headless = true});
        Platform::Get<Files>().Write(PlayerProfile::DATA_PATH, document);
        UseFixture("progression");
        Spawn(R"(<Object use="TestProgression"/>)");
    }
};

} // namespace fh
