#include "shared/forms/KVInformer.h"

TKVInformer::TKVInformer(QObject* parent) : QObject(parent)
{
    listener_.OnNotice = [this](const TChangeNotice& notice) {
        // The event's name is the notice's first item after the suite word.
        const QString name = notice.Items.value(1);
        if (!OnEventAlert)
            return;
        if (!Events.isEmpty() && !Events.contains(name, Qt::CaseInsensitive))
            return;
        OnEventAlert(name);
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
    listener_.Send({eventName}, NoticeAddress);
}
