#include "platform/db/IBDatabase.h"

#include "platform/db/IBApi.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Encoding.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The embedded engine keeps its lock files in /tmp/firebird; a folder made there by another user
// (root, say) cannot be used, so such a process gets a lock folder of its own. Set once, before the
// engine starts; a database file is opened by one process only, so nothing is shared through it.
void ensureEmbeddedLockFolder()
{
#ifdef Q_OS_UNIX
    static const bool done = [] {
        if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            return true;
        const QFileInfo standard(QStringLiteral("/tmp/firebird"));
        if (!standard.exists() || standard.isWritable())
            return true;
        const QString own = QDir::tempPath() + QStringLiteral("/firebird-") + QString::number(getuid());
        QDir().mkpath(own);
        qputenv("FIREBIRD_LOCK", QFile::encodeName(own));
        return true;
    }();
    (void)done;
#endif
}

}

TIBDatabase::~TIBDatabase()
{
    try {
        Close();
    } catch (...) {
        handle_ = 0;
    }
    links_.ForEach([this](TIBLink& link) { link.DatabaseDestroyed(*this); });
    for (TIBTransaction* transaction : std::vector<TIBTransaction*>(transactions_))
        transaction->databaseDestroyed();
}

void TIBDatabase::SetConnected(bool value)
{
    if (value)
        Open();
    else
        Close();
}

void TIBDatabase::checkCharset()
{
    const QString charset = LcCtype.trimmed().toUpper();
    if (charset != QLatin1String("UTF8") && charset != QLatin1String("WIN1251"))
        throw EIBError(QStringLiteral("Кодировка соединения \"%1\" не поддерживается "
                                      "(допустимы UTF8 и WIN1251)").arg(LcCtype));
    if (SQLDialect != 3)
        throw EIBError(QStringLiteral("Поддерживается только диалект SQL 3"));
    utf8_ = charset == QLatin1String("UTF8");
}

QByteArray TIBDatabase::buildDpb(bool forCreate) const
{
    QByteArray dpb(1, static_cast<char>(isc_dpb_version1));
    // All strings of the block are UTF-8, the file name included.
    dpb.append(static_cast<char>(isc_dpb_utf8_filename)).append('\0');
    if (!UserName.isEmpty())
        AppendBlockItem(dpb, isc_dpb_user_name, UserName.toUtf8());
    if (!Password.isEmpty())
        AppendBlockItem(dpb, isc_dpb_password, Password.toUtf8());
    if (!RoleName.isEmpty())
        AppendBlockItem(dpb, isc_dpb_sql_role_name, RoleName.toUtf8());
    AppendBlockItem(dpb, isc_dpb_lc_ctype, LcCtype.trimmed().toUpper().toUtf8());
    AppendBlockItem(dpb, isc_dpb_sql_dialect, QByteArray(1, static_cast<char>(SQLDialect)));
    if (ForcedWrites)
        AppendBlockItem(dpb, isc_dpb_force_write, QByteArray(1, *ForcedWrites ? '\1' : '\0'));
    if (forCreate) {
        const int pageSize = 8192;
        QByteArray size(4, '\0');
        for (int i = 0; i < 4; ++i)
            size[i] = static_cast<char>((pageSize >> (8 * i)) & 0xFF);
        AppendBlockItem(dpb, isc_dpb_page_size, size);
        AppendBlockItem(dpb, isc_dpb_set_db_charset, QByteArrayLiteral("WIN1251"));
    }
    return dpb;
}

void TIBDatabase::Open()
{
    if (Connected())
        return;
    checkCharset();
    if (DatabaseName.trimmed().isEmpty())
        throw EIBError(QStringLiteral("Не указан путь к базе данных"));
    ensureEmbeddedLockFolder();
    const QByteArray name = DatabaseName.toUtf8();
    const QByteArray dpb = buildDpb(false);
    ISC_STATUS_ARRAY status;
    isc_attach_database(status, static_cast<short>(name.size()), name.constData(), &handle_,
                        static_cast<short>(dpb.size()), dpb.constData());
    if (status[0] == 1 && status[1] != 0) {
        handle_ = 0;
        RaiseIBError(status);
    }
}

void TIBDatabase::CreateDatabase()
{
    if (Connected())
        throw EIBError(QStringLiteral("Соединение уже открыто"));
    checkCharset();
    ensureEmbeddedLockFolder();
    const QByteArray name = DatabaseName.toUtf8();
    const QByteArray dpb = buildDpb(true);
    ISC_STATUS_ARRAY status;
    isc_create_database(status, static_cast<unsigned short>(name.size()), name.constData(),
                        &handle_, static_cast<short>(dpb.size()), dpb.constData(), 0);
    if (status[0] == 1 && status[1] != 0) {
        handle_ = 0;
        RaiseIBError(status);
    }
}

void TIBDatabase::DropDatabase()
{
    CheckConnected();
    for (TIBTransaction* transaction : std::vector<TIBTransaction*>(transactions_))
        transaction->EndTransaction(TTransactionAction::TARollback);
    links_.ForEach([this](TIBLink& link) { link.DatabaseClosing(*this); });
    ISC_STATUS_ARRAY status;
    isc_drop_database(status, &handle_);
    IBCheck(status);
    handle_ = 0;
}

void TIBDatabase::Close()
{
    if (!Connected())
        return;
    const bool alive = TestConnected();
    for (TIBTransaction* transaction : std::vector<TIBTransaction*>(transactions_)) {
        if (!transaction->InTransaction())
            continue;
        if (alive) {
            transaction->EndTransaction(transaction->finalAction());
        } else {
            transaction->notifyEnding();
            transaction->handle_ = 0;   // gone with the lost attachment
        }
    }
    links_.ForEach([this](TIBLink& link) { link.DatabaseClosing(*this); });
    ISC_STATUS_ARRAY status;
    isc_detach_database(status, &handle_);
    if (alive && status[0] == 1 && status[1] != 0)
        RaiseIBError(status);
    handle_ = 0;
}

bool TIBDatabase::TestConnected()
{
    if (!Connected())
        return false;
    const char items[] = {isc_info_ods_version, isc_info_end};
    char result[32];
    ISC_STATUS_ARRAY status;
    isc_database_info(status, &handle_, sizeof items, items, sizeof result, result);
    return !(status[0] == 1 && status[1] != 0);
}

void TIBDatabase::CheckConnected() const
{
    if (!Connected())
        throw EIBError(QStringLiteral("Нет соединения с базой данных"));
}

void TIBDatabase::SetDefaultTransaction(TIBTransaction* transaction)
{
    defaultTransaction_ = transaction;
    if (transaction && !transaction->DefaultDatabase())
        transaction->SetDefaultDatabase(this);
}

void TIBDatabase::AddLink(TIBLink* link)
{
    links_.Add(link);
}

void TIBDatabase::RemoveLink(TIBLink* link)
{
    links_.Remove(link);
}

void TIBDatabase::AddTransaction(TIBTransaction* transaction)
{
    if (std::find(transactions_.begin(), transactions_.end(), transaction) == transactions_.end())
        transactions_.push_back(transaction);
}

void TIBDatabase::RemoveTransaction(TIBTransaction* transaction)
{
    transactions_.erase(std::remove(transactions_.begin(), transactions_.end(), transaction),
                        transactions_.end());
    if (defaultTransaction_ == transaction)
        defaultTransaction_ = nullptr;
}

QByteArray TIBDatabase::EncodeText(QStringView text) const
{
    if (utf8_)
        return text.toUtf8();
    if (!IsWin1251Representable(text))
        throw EIBError(QStringLiteral("Текст содержит символы, которых нет в кодировке WIN1251"),
                       0, {IBCodes::TransliterationFailed});
    return ToWin1251(text);
}

QString TIBDatabase::DecodeText(const char* data, int size) const
{
    return utf8_ ? QString::fromUtf8(data, size) : FromWin1251(QByteArrayView(data, size));
}
