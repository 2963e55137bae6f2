#pragma once

#include "engine/core/Type.h"
#include "platform/Platform.h"

namespace fh {

class Files;

struct NotificationChannel {
    static constexpr int kHighImportance = 4;

    static void Describe(Type<NotificationChannel>& type);

    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    static void Describe(Type<Notification>& type);

    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;
    /// The address of an icon.
    std::string largeIcon;
};

/// The stored schedule of local notifications. One that falls due while the game runs minimised goes to the desktop's
/// notifier, where there is one; any other just passes.
class NotificationCenter : public Object {
public:
    static std::shared_ptr<NotificationCenter> CreateDefault();
    explicit NotificationCenter(Files& files);
    virtual ~NotificationCenter();

    void RegisterChannel(NotificationChannel channel);
    void CancelAllScheduled();
    void Send(Notification notification);

    const std::vector<Notification>& Scheduled() const { return _schedule.notifications; }

    /// For the frame loop: fires what is due, and stores the frame's changes in one write.
    void Step();

protected:
    virtual void Show(const Notification& notification, const NotificationChannel& channel);

private:
    struct Schedule {
        static void Describe(Type<Schedule>& type);

        OrderedMap<std::string, NotificationChannel> channels;
        std::vector<Notification> notifications;
    };

    void FireDue();
    void Store();

    Files& _files;
    Schedule _schedule;
    double _nextLook = 0;
    bool _changed = false;
};

} // namespace fh
