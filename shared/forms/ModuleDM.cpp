#include "shared/forms/ModuleDM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ChangeListener.h"
#include "shared/forms/Reopen.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <QApplication>
#include <QWidget>

namespace {

TModuleDM* moduleDM = nullptr;

}   // namespace

TModuleDM* ModuleDM()
{
    return moduleDM;
}

void SetModuleDM(TModuleDM* dm)
{
    moduleDM = dm;
}

TModuleDM::TModuleDM() = default;

TModuleDM::~TModuleDM()
{
    if (moduleDM == this)
        moduleDM = nullptr;
}

QString TModuleDM::NewId()
{
    TIBSQL sql(MainDB, MainTR);
    sql.SetSQL(QStringLiteral("select ID from GENID"));
    if (!MainTR->InTransaction())
        MainTR->StartTransaction();
    sql.ExecQuery();
    const QString id = sql.Fields(0).AsString();
    sql.Close();
    return id;
}

bool TModuleDM::CheckConnection()
{
    if (MainDB->TestConnected())
        return true;
    if (!ShowReconnectDialog(MainDB)) {
        if (OnReconnectBroken)
            OnReconnectBroken();
        else
            QApplication::exit(1);
        return false;
    }
    MainDB->Close();
    MainDB->Open();
    return true;
}

void TModuleDM::LoadEnterpriseName()
{
    PredprName = GetSQL(QStringLiteral("select PNAZ from B0002 where KOD = :KOD"), {CurKODP});
}

void TModuleDM::RegisterOpenWindow(const QWidget* form)
{
    if (NoticePort != 0 && !openWindows_.contains(form->objectName()))
        openWindows_.push_back(form->objectName());
}

void TModuleDM::UnregisterOpenWindow(const QWidget* form)
{
    if (NoticePort != 0)
        openWindows_.removeOne(form->objectName());
}

void TModuleDM::StartListener()
{
    TChangeListener& listener = ChangeListener();
    listener.Port = static_cast<quint16>(qBound(0, NoticePort, 65535));
    listener.Start();
}

void TModuleDM::StopListener()
{
    if (listener_)
        listener_->Stop();
}

TChangeListener& TModuleDM::ChangeListener()
{
    if (!listener_)
        listener_ = std::make_unique<TChangeListener>();
    return *listener_;
}

void ApplyReadOnlyMode(TkvIBDataSet* dataSet)
{
    if (!ReadOnlyMode)
        return;
    dataSet->CanDelete = false;
    dataSet->CanInsert = false;
    dataSet->CanEdit = false;
}
