#include "outside/host/HostNavigator.h"

#include "shared/forms/VestraForm.h"
#include "shared/nav/RFormObj.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBError.h"
#include "platform/db/IBTransaction.h"

#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// What a module's form would show: the enterprise and region the navigator chose.
class TChosenEnterpriseForm : public TVestraForm
{
public:
    TChosenEnterpriseForm()
    {
        setObjectName(QStringLiteral("ChosenEnterpriseForm"));
        setWindowTitle(QStringLiteral("Навигатор предприятий"));
        DocPanel = new QWidget(this);
        (new QVBoxLayout(this))->addWidget(DocPanel);
        Chosen = new QLabel(DocPanel);
        Chosen->setObjectName(QStringLiteral("Chosen"));
        Chosen->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        Chosen->setMargin(8);
        (new QVBoxLayout(DocPanel))->addWidget(Chosen);
    }
    QLabel* Chosen;
};

}   // namespace

void ShowHostNavigator(const THostSettings& settings, QWidget* parent,
                       const std::function<void(TRFormObj* navigator)>& beforeShow)
{
    TIBDatabase database;
    database.DatabaseName = DatabaseOf(settings);
    database.UserName = settings.DBUser;
    database.Password = settings.DBPassword;
    TIBTransaction transaction(&database);
    database.SetDefaultTransaction(&transaction);
    try {
        database.Open();
    } catch (const EIBError& e) {
        QMessageBox::critical(parent, QStringLiteral("Ошибка"),
                              QStringLiteral("Не удалось открыть базу данных %1:\n%2").arg(database.DatabaseName, e.Message));
        return;
    }
    TChosenEnterpriseForm form;
    TRFormObj navigator(&form);
    navigator.Transaction = &transaction;
    navigator.Region = FirstRegion(settings.Regions);
    navigator.Year = settings.Year;
    navigator.OnOpenBase = [&] {
        form.Chosen->setText(QStringLiteral("Предприятие: %1\nРегион: %2\nГод: %3")
                                 .arg(navigator.Factory, navigator.Region, navigator.Year));
    };
    navigator.OnBeforeShow = [&](TRFormObj* sender) {
        form.ManualDock(sender->Window()->Panel70);
        if (beforeShow)
            beforeShow(sender);
    };
    navigator.Execute();
}
