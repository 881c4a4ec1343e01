#include "platform/db/IBServices.h"

#include "platform/db/IBApi.h"

namespace {

void appendText(QByteArray& block, char tag, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    block.append(tag);
    block.append(static_cast<char>(bytes.size() & 0xff));
    block.append(static_cast<char>((bytes.size() >> 8) & 0xff));
    block.append(bytes);
}

void appendNumber(QByteArray& block, char tag, quint32 value)
{
    block.append(tag);
    for (int i = 0; i < 4; ++i)
        block.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

}

QStringList TIBServices::Backup(const QString& databaseFile, const QString& backupFile)
{
    QByteArray request;
    request.append(static_cast<char>(isc_action_svc_backup));
    appendText(request, isc_spb_dbname, databaseFile);
    appendText(request, isc_spb_bkp_file, backupFile);
    appendNumber(request, isc_spb_options, isc_spb_bkp_ignore_limbo);
    return run(request);
}

QStringList TIBServices::Restore(const QString& backupFile, const QString& databaseFile, int pageSize, int pageBuffers)
{
    QByteArray request;
    request.append(static_cast<char>(isc_action_svc_restore));
    appendText(request, isc_spb_bkp_file, backupFile);
    appendText(request, isc_spb_dbname, databaseFile);
    appendNumber(request, isc_spb_res_page_size, static_cast<quint32>(pageSize));
    appendNumber(request, isc_spb_res_buffers, static_cast<quint32>(pageBuffers));
    appendNumber(request, isc_spb_options, isc_spb_res_replace);
    return run(request);
}

QStringList TIBServices::run(const QByteArray& request)
{
    QByteArray spb;
    spb.append(static_cast<char>(isc_spb_version));
    spb.append(static_cast<char>(isc_spb_current_version));
    AppendBlockItem(spb, isc_spb_user_name, UserName.toUtf8());
    if (!Password.isEmpty())
        AppendBlockItem(spb, isc_spb_password, Password.toUtf8());
    const QByteArray name = ServerName.isEmpty() ? QByteArray("service_mgr") : (ServerName + QStringLiteral(":service_mgr")).toLocal8Bit();

    ISC_STATUS_ARRAY status;
    isc_svc_handle handle = 0;
    isc_service_attach(status, static_cast<unsigned short>(name.size()), name.constData(), &handle,
                       static_cast<unsigned short>(spb.size()), spb.constData());
    IBCheck(status);
    QStringList lines;
    try {
        isc_service_start(status, &handle, nullptr, static_cast<unsigned short>(request.size()), request.constData());
        IBCheck(status);
        // Each query waits for the next line; an empty line ends the output.
        const char items[] = {isc_info_svc_line};
        char buffer[4096];
        for (;;) {
            isc_service_query(status, &handle, nullptr, 0, nullptr, sizeof items, items, sizeof buffer, buffer);
            IBCheck(status);
            if (buffer[0] != isc_info_svc_line)
                break;
            const int length = static_cast<int>(ReadInfoInteger(buffer + 1, 2));
            if (length == 0)
                break;
            lines << QString::fromLocal8Bit(buffer + 3, length);
        }
    } catch (...) {
        isc_service_detach(status, &handle);
        throw;
    }
    isc_service_detach(status, &handle);
    return lines;
}
