#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// Schedules the daily reminders at each start, and in their place one of the offline reward when the player leaves.
class KelvOSNotifications : public ZORBehaviour {
public:
    void Initialize();
    void CreateAndroidEverydayNotifications();
    void ScheduleOfflineRewardNotification();
    void CreateAndroidNotification(std::string title, std::string message, DateTime fireTime);
    void TestOver10secNotification();

    void OnDependenciesReady() override { Initialize(); }
    void OnApplicationPause(bool paused) override;
};

} // namespace fh
