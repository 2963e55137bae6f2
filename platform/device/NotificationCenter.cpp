/*
 * Keeps the schedule in memory and mirrors it in a JSON file. Changes touch only the memory and
 * set a flag. Step, called from the frame loop's Effects phase, looks for due entries about once a
 * second and then writes the file if the flag is set. The constructor loads the file, and the
 * destructor writes what the last frame left.
 */
#include "platform/device/NotificationCenter.h"

#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "platform/device/Launch.h"
#include "platform/storage/Files.h"

namespace fh {

namespace {

constexpr std::string_view kFileName = "notifications.json";
constexpr double kSecondsBetweenLooks = 1;
/// The schedule holds a few reminders, a few kilobytes: a larger file is none of the game's.
constexpr std::uintmax_t kLargestSchedule = std::uintmax_t{64} << 10;

const RegisterSystem kNotifications(FramePhase::Effects, [] {
    if (Platform::Find(typeid(NotificationCenter)))
        Platform::Get<NotificationCenter>().Step();
});

std::string IconPath(const std::string& address) {
    // Matches the file name without folder and extension, so "gift" finds "icons/gift.svg". With
    // no match the path is empty.
    for (const std::string& file : Content::List("icons", ".svg")) {
        if (std::filesystem::path(file).stem() == address)
            return Content::SharedFolder() / "content" / file;
    }
    return {};
}

} // namespace

void NotificationChannel::Describe(Type<NotificationChannel>& type) {
    type.Field("id", &NotificationChannel::id);
    type.Field("name", &NotificationChannel::name);
    type.Field("description", &NotificationChannel::description);
    type.Field("importance", &NotificationChannel::importance);
}

void Notification::Describe(Type<Notification>& type) {
    type.Field("channel", &Notification::channel);
    type.Field("title", &Notification::title);
    type.Field("text", &Notification::text);
    type.Field("fireTime", &Notification::fireTime);
    type.Field("largeIcon", &Notification::largeIcon);
}

void NotificationCenter::Schedule::Describe(Type<Schedule>& type) {
    type.Field("channels", &Schedule::channels);
    type.Field("notifications", &Schedule::notifications);
}

std::shared_ptr<NotificationCenter> NotificationCenter::CreateDefault() {
    return std::make_shared<NotificationCenter>(Platform::Get<Files>());
}

NotificationCenter::NotificationCenter(Files& files) : _files(files) {
    try {
        // A missing file reads as an empty object. If reading fails halfway, the handler resets
        // the schedule, so that no partly filled one stays.
        FromJson(_files.Read(kFileName, kLargestSchedule).value_or("{}"), _schedule);
    } catch (const std::runtime_error& error) {
        Log::Warning("The schedule of notifications starts anew: {}", error.what());
        _schedule = {};
    }
}

NotificationCenter::~NotificationCenter() {
    Store();
}

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
    _schedule.channels[channel.id] = channel;
    _changed = true;
}

void NotificationCenter::CancelAllScheduled() {
    _schedule.notifications.clear();
    _changed = true;
}

void NotificationCenter::Send(Notification notification) {
    _schedule.notifications.push_back(std::move(notification));
    _changed = true;
}

void NotificationCenter::Step() {
    // The real clock only paces the looks; fire times are compared with the wall clock, since they
    // must hold from one run to the next.
    if (Time::Now(Clock::Real) >= _nextLook) {
        _nextLook = Time::Now(Clock::Real) + kSecondsBetweenLooks;
        FireDue();
    }
    Store();
}

void NotificationCenter::Show(const Notification& notification, const NotificationChannel& channel) {
    const char* urgency = channel.importance >= NotificationChannel::kHighImportance ? "normal" : "low";
    // The "--" ends the options, so a title that starts with a dash is still taken as text. The
    // result is ignored: without a notifier nothing appears.
    LaunchProgram({"notify-send", "--app-name", channel.name, "--urgency", urgency, "--icon",
                   IconPath(notification.largeIcon), "--", notification.title, notification.text});
}

void NotificationCenter::FireDue() {
    // The time is taken once for both the loop and the removal. Otherwise an entry falling due
    // between them would be removed without having been considered for showing.
    const auto isDue = [now = WallClock::Now()](const Notification& entry) { return entry.fireTime <= now; };
    for (const Notification& notification : _schedule.notifications) {
        const NotificationChannel* channel = _schedule.channels.Find(notification.channel);
        if (isDue(notification) && channel && FrameLoop::IsPaused())
            Show(notification, *channel);
    }
    // Due entries go whether shown or not. The |= keeps a change flagged earlier in the frame.
    _changed |= std::erase_if(_schedule.notifications, isDue) > 0;
}

void NotificationCenter::Store() {
    // Clears the flag before writing, so after a failed write the next attempt comes with the next
    // change, not on the next frame.
    if (!std::exchange(_changed, false))
        return;
    try {
        _files.Write(kFileName, ToJson(_schedule));
    } catch (const FileError& error) {
        Log::Warning("The schedule of notifications was not stored: {}", error.what());
    }
}

} // namespace fh
