#pragma once
// Listens for database events (POST_EVENT) on a connection. The client library reports them on a
// thread of its own; OnEventAlert runs on the thread that created the listener (the Qt main
// thread), once per event name and delivery, with the number of posts since the last one.

#include "platform/db/IBLink.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TIBDatabase;

class TIBEvents : public TIBLink
{
public:
    explicit TIBEvents(TIBDatabase* database = nullptr);
    ~TIBEvents();
    TIBEvents(const TIBEvents&) = delete;
    TIBEvents& operator=(const TIBEvents&) = delete;

    TIBDatabase* Database() const { return database_; }
    void SetDatabase(TIBDatabase* database);   // unregisters first

    QStringList Events;   // event names, read by RegisterEvents
    std::function<void(const QString& eventName, int count)> OnEventAlert;

    void RegisterEvents();
    void UnRegisterEvents();
    bool Registered() const { return !queues_.empty(); }

    void DatabaseClosing(TIBDatabase& database) override;
    void DatabaseDestroyed(TIBDatabase& database) override;

private:
    struct Queue;
    void deliver(const std::shared_ptr<Queue>& queue);
    void enqueue(Queue& queue);

    TIBDatabase* database_ = nullptr;
    QObject receiver_;   // context of the deliveries on this object's thread
    std::vector<std::shared_ptr<Queue>> queues_;
};
