#include "platform/db/IBEvents.h"

#include "platform/db/IBApi.h"
#include "platform/db/IBDatabase.h"

#include <QMetaObject>
#include <mutex>

namespace {

constexpr int MaxEventsPerBlock = 15;   // the client library's limit for one event block
constexpr char EventBlockVersion = 1;

// An event parameter block: the version byte, then per name its length, the name and a
// little-endian 32-bit count.
QByteArray eventBlock(const QList<QByteArray>& names)
{
    QByteArray block(1, EventBlockVersion);
    for (const QByteArray& name : names) {
        block.append(static_cast<char>(name.size()));
        block.append(name);
        block.append(4, '\0');
    }
    return block;
}

quint32 readCount(const char* data)
{
    return static_cast<quint32>(ReadInfoInteger(data, 4));
}

}

// One registered block of at most 15 names. The library's thread writes `result`; deliveries run on
// the listener's thread. The callback's weak reference lets it reach the queue only while the
// listener holds it.
struct TIBEvents::Queue
{
    std::mutex mutex;
    std::weak_ptr<Queue> self;
    TIBEvents* owner = nullptr;
    QList<QByteArray> names;
    QByteArray counts;        // the block as last delivered
    QByteArray result;        // the block as the library last reported it
    ISC_LONG id = 0;
    bool cancelled = false;
    bool initial = true;      // the first report only gives the counts to start from

    static void callback(void* arg, ISC_USHORT length, const ISC_UCHAR* updated)
    {
        auto* queue = static_cast<Queue*>(arg);
        std::lock_guard lock(queue->mutex);
        if (queue->cancelled || !updated || length == 0)
            return;
        queue->result = QByteArray(reinterpret_cast<const char*>(updated),
                                   std::min<int>(length, queue->counts.size()));
        std::shared_ptr<Queue> strong = queue->self.lock();
        if (!strong)
            return;
        TIBEvents* owner = queue->owner;
        QMetaObject::invokeMethod(&owner->receiver_, [owner, strong] { owner->deliver(strong); },
                                  Qt::QueuedConnection);
    }
};

TIBEvents::TIBEvents(TIBDatabase* database)
{
    SetDatabase(database);
}

TIBEvents::~TIBEvents()
{
    try {
        UnRegisterEvents();
    } catch (...) {
    }
    if (database_)
        database_->RemoveLink(this);
}

void TIBEvents::SetDatabase(TIBDatabase* database)
{
    if (database_ == database)
        return;
    UnRegisterEvents();
    if (database_)
        database_->RemoveLink(this);
    database_ = database;
    if (database_)
        database_->AddLink(this);
}

void TIBEvents::RegisterEvents()
{
    if (Registered())
        return;
    if (!database_)
        throw EIBError(QStringLiteral("Не задана база данных для событий"));
    database_->CheckConnected();
    try {
        for (qsizetype first = 0; first < Events.size(); first += MaxEventsPerBlock) {
            auto queue = std::make_shared<Queue>();
            queue->self = queue;
            queue->owner = this;
            for (const QString& name : Events.mid(first, MaxEventsPerBlock))
                queue->names << database_->EncodeText(name.trimmed());
            queue->counts = eventBlock(queue->names);
            queues_.push_back(queue);
            enqueue(*queue);
        }
    } catch (...) {
        UnRegisterEvents();
        throw;
    }
}

// Not under the queue's lock: the library may report at once, from inside this call.
void TIBEvents::enqueue(Queue& queue)
{
    ISC_STATUS_ARRAY status;
    isc_que_events(status, database_->Handle(), &queue.id, static_cast<short>(queue.counts.size()),
                   reinterpret_cast<const ISC_UCHAR*>(queue.counts.constData()), &Queue::callback, &queue);
    IBCheck(status);
}

void TIBEvents::UnRegisterEvents()
{
    for (const auto& queue : queues_) {
        {
            std::lock_guard lock(queue->mutex);
            queue->cancelled = true;
        }
        if (database_ && database_->Connected()) {
            ISC_STATUS_ARRAY status;
            isc_cancel_events(status, database_->Handle(), &queue->id);   // a lost connection has none left
        }
    }
    queues_.clear();
}

void TIBEvents::deliver(const std::shared_ptr<Queue>& queue)
{
    if (queue->cancelled)
        return;
    QByteArray previous;
    {
        std::lock_guard lock(queue->mutex);
        previous = queue->counts;
        if (queue->result.size() == queue->counts.size())
            queue->counts = queue->result;
    }
    const bool initial = queue->initial;
    queue->initial = false;
    enqueue(*queue);   // listen again before handlers run, so no post is missed
    if (initial || !OnEventAlert)
        return;
    int offset = 1;
    for (const QByteArray& name : queue->names) {
        offset += 1 + static_cast<int>(name.size());
        const quint32 now = readCount(queue->counts.constData() + offset);
        const quint32 before = readCount(previous.constData() + offset);
        offset += 4;
        if (now != before)
            OnEventAlert(database_->DecodeText(name.constData(), static_cast<int>(name.size())),
                         static_cast<int>(now - before));
    }
}

void TIBEvents::DatabaseClosing(TIBDatabase&)
{
    UnRegisterEvents();
}

void TIBEvents::DatabaseDestroyed(TIBDatabase&)
{
    UnRegisterEvents();
    database_ = nullptr;
}
