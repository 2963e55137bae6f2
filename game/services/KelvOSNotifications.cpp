/*
 * Queues local notifications: eight daily reminders at 15:00 on start, or a single one six hours
 * ahead on pause. Initialize and the test method go through BeginSchedule, which registers the
 * channel and empties the queue before anything is sent. OnApplicationPause empties the queue
 * itself and relies on the channel registered earlier.
 */
#include "game/services/KelvOSNotifications.h"

#include "platform/device/NotificationCenter.h"

namespace fh {

namespace {

const RegisterType<KelvOSNotifications, ZORBehaviour> kKelvOSNotifications("KelvOSNotifications");

constexpr const char* channelID = "kelvos";
constexpr const char* _name = "Farvanhold";
constexpr const char* icon = "mainicon";
constexpr int daysAhead = 8;
constexpr const char* everydayNotificationmessage = "Enemy is attacking our kingdom. Log in right now!";

constexpr double kReminderHour = 15;
constexpr double kOfflineReminderHours = 6;
constexpr double kTestReminderSeconds = 50;

} // namespace

void KelvOSNotifications::Describe(Type<KelvOSNotifications>& type) {
    type.Inject("_center", &KelvOSNotifications::_center);
}

void KelvOSNotifications::BeginSchedule() {
    _center->RegisterChannel({channelID, _name, _name, NotificationChannel::kHighImportance});
    _center->CancelAllScheduled();
}

void KelvOSNotifications::Initialize() {
    _center->CancelAllScheduled();
    CreateAndroidEverydayNotifications();
}

void KelvOSNotifications::CreateAndroidEverydayNotifications() {
    BeginSchedule();
    const DateTime now = WallClock::Now();
    const DateTime today = now.Date() + TimeSpan::FromHours(kReminderHour);
    // Before 15:00 the series starts today, from 15:00 on it starts tomorrow, so no reminder gets
    // a time already past. At 14:00 the days run from 0 to 7, at 16:00 from 1 to 8.
    const int firstDay = now < today ? 0 : 1;
    for (int day = firstDay; day < firstDay + daysAhead; ++day)
        CreateAndroidNotification(_name, everydayNotificationmessage, today + TimeSpan::FromDays(day));
}

void KelvOSNotifications::ScheduleOfflineRewardNotification() {
    CreateAndroidNotification(_name, "Login to claim offile reward!!!",
                              WallClock::Now() + TimeSpan::FromHours(kOfflineReminderHours));
}

void KelvOSNotifications::CreateAndroidNotification(std::string title, std::string message, DateTime fireTime) {
    _center->Send({channelID, std::move(title), std::move(message), fireTime, icon});
}

void KelvOSNotifications::TestOver10secNotification() {
    BeginSchedule();
    CreateAndroidNotification(_name, everydayNotificationmessage,
                              WallClock::Now() + TimeSpan::FromSeconds(kTestReminderSeconds));
}

void KelvOSNotifications::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    // Repeated pauses do not pile up: each one leaves a single reminder, counted from the latest
    // pause.
    _center->CancelAllScheduled();
    ScheduleOfflineRewardNotification();
}

} // namespace fh
