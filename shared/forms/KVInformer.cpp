#include "shared/forms/KVInformer.h"

TKVInformer::TKVInformer(QObject* parent) : QObject(parent)
{
    listener_.OnDatagram = [this](const QByteArray& datagram) {
        const std::optional<QString> name = ParseEventName(datagram);
        if (!name || !OnEventAlert)
            return;
        if (!Events.isEmpty() && !Events.contains(*name, Qt::CaseInsensitive))
            return;
        OnEventAlert(*name);
    };
}

void TKVInformer::StartListener(int)
{
    listener_.Port = quint16(Port);
    listener_.Start();
}

void TKVInformer::StopListener()
{
    listener_.Stop();
}

void TKVInformer::SendEvent(const QString& eventName)
{
    listener_.Port = quint16(Port);
    if (const std::optional<QByteArray> datagram = FormatEventName(eventName))
        listener_.SendDatagram(*datagram, NoticeAddress);
}
