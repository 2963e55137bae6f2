#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class NotificationCenter;

/// Schedules the daily reminders at each start, and in their place one of the offline reward when the player leaves.
class KelvOSNotifications : public ZORBehaviour {
public:
    static void Describe(Type<KelvOSNotifications>& type);

    void Initialize();
    void CreateAndroidEverydayNotifications();
    void ScheduleOfflineRewardNotification();
    void CreateAndroidNotification(std::string title, std::string message, DateTime fireTime);
    void TestOver10secNotification();

    void OnDependenciesReady() override { Initialize(); }
    void OnApplicationPause(bool paused) override;

private:
    void BeginSchedule();

    Ref<NotificationCenter> _center;
};

} // namespace fh
