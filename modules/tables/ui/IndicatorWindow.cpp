#include "modules/tables/ui/IndicatorWindow.h"

#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/data/KLObj.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RForm.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace tables {

TIndicatorWindow::TIndicatorWindow(TIndicatorKind kind, QWidget* owner) : TVestraForm(owner), Kind(kind)
{
    QVBoxLayout* layout = CreateDocPanel();
    ToolBar = new QToolBar(DocPanel);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    InputAct = AddToolAction(this, ToolBar, QStringLiteral("Ввод"), "InputAct");
    FillAct = AddToolAction(this, ToolBar, QStringLiteral("Заполнить"), "FillAct");
    DeleteAct = AddToolAction(this, ToolBar, QStringLiteral("Удалить"), "DeleteAct");
    KlAct = AddToolAction(this, ToolBar, QStringLiteral("Классификатор"), "KlAct");
    PrintAct = AddToolAction(this, ToolBar, QStringLiteral("Печать"), "PrintAct");
    layout->addWidget(ToolBar);

    DS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    SetUpIndicatorDataSet(*DS, kind);
    DS->CanEdit = !TS.ReadOnly;
    DataSource = std::make_unique<TDataSource>(DS.get());
    KVGrid1 = new TKVGrid(DocPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->SetDataSource(DataSource.get());
    layout->addWidget(KVGrid1, 1);
    KVGrid1->installEventFilter(this);

    DS->AfterScroll = [this](TDataSet*) { ApplyCellRules(); };
    DS->BeforePost = [this](TDataSet*) {
        const QString error = PrepareIndicatorPost(*DS, Kind, Keys(), Per());
        if (!error.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка"), error, QMessageBox::Ok, this);
            box.exec();
            throw EAbort();
        }
    };
    DS->AfterPost = [this](TDataSet*) { AfterRowPost(); };
    KVGrid1->OnGetCellParams = [this](QObject*, TField* field, QFont& font, QColor&, QColor& background, bool) {
        if (!field || !DS->Active())
            return;
        const TCellRules rules = IndicatorCellRules(*DS);
        font.setBold(rules.Bold);
        const QString name = field->FieldName.toUpper();
        const bool grey = name == QLatin1String("NAME")    ? rules.NameGrey
                          : name == QLatin1String("EDIZM") ? rules.UnitGrey
                          : ValueFields().contains(name)   ? rules.ValuesGrey
                                                           : false;
        if (grey)
            background = palette().color(QPalette::Button);
    };
    connect(DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeleteRow(); }));
    connect(KlAct, &QAction::triggered, this, ShowingErrors(this, [this] { TakeFromClassifier(); }));
    setWindowState(Qt::WindowMaximized);
}

TIndicatorWindow::~TIndicatorWindow()
{
    if (DS)
        DS->Close();
}

TKeyValues TIndicatorWindow::Keys() const
{
    TKeyValues keys;
    keys.Kodp = Kodp;
    keys.Region = Region;
    keys.Year = TS.Year;
    return keys;
}

void TIndicatorWindow::Execute()
{
    QPointer<TIndicatorWindow> self = this;
    RunDockedInNavigator(this, RF, [self] { self->RFOpenBase(); });
    if (!self)
        return;
    // A value the post refused has been answered already: leaving gives it up.
    try {
        DM->PostAndCommit(DS.get(), true);
    } catch (const EAbort&) {
        DS->Cancel();
    }
}

void TIndicatorWindow::RFOpenBase()
{
    DM->PostAndCommit(DS.get(), true);
    DS->Close();
    Kodp = RF->Factory;
    Region = RF->Region;
    Showing = !Kodp.isEmpty();
    KVGrid1->setVisible(Showing);
    ToolBar->setVisible(Showing);
    if (!Showing)
        return;
    OpenIndicatorDataSet(*DS, TableCode, Keys(), Per());
    Opened();
    ApplyCellRules();
}

void TIndicatorWindow::ApplyCellRules()
{
    const TCellRules rules = IndicatorCellRules(*DS);
    ApplyIndicatorValueChars(*DS);
    for (int i = 0; i < KVGrid1->Columns().Count(); ++i) {
        TColumn* column = KVGrid1->Columns()[i];
        const QString name = column->FieldName().toUpper();
        if (name == QLatin1String("NAME"))
            column->SetReadOnly(!rules.NameEditable);
        else if (name == QLatin1String("EDIZM"))
            column->SetReadOnly(!rules.UnitEditable);
        else if (ValueFields().contains(name))
            column->SetReadOnly(!rules.ValuesEditable);
    }
    Scrolled();
    KVGrid1->viewport()->update();
}

void TIndicatorWindow::ReopenAt(int section, int row)
{
    DS->Close();
    OpenIndicatorDataSet(*DS, TableCode, Keys(), Per());
    DS->Locate(QStringLiteral("NP;NR"), QVariantList{section, row}, {});
    ApplyCellRules();
}

void TIndicatorWindow::DeleteRow()
{
    if (DS->State() == dsInsert) {
        DS->Cancel();
        return;
    }
    if (!DS->Active() || DS->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Ok)
        return;
    const int np = DS->FieldByName(QStringLiteral("NP"))->AsInteger();
    const int nr = DS->FieldByName(QStringLiteral("NR"))->AsInteger();
    DM->PostAndCommit(DS.get(), false);
    DeleteRowDefinition(TableCode, np, nr, Kodp);
    DM->MainTR.CommitRetaining();
    ReopenAt(np, nr - 1);
    AfterRowDeleted();
}

void TIndicatorWindow::TakeFromClassifier()
{
    if (!DS->Active() || DS->IsEmpty())
        return;
    const QString classifier = GetDelimitedItem(DS->FieldByName(QStringLiteral("KL"))->AsString(), QLatin1Char(';'), 1);
    const QString code = SelectFromClassifier(classifier, QString(), DS->FieldByName(QStringLiteral("KOD"))->AsString(),
                                              true, true, Kind == TIndicatorKind::PlanReport);
    if (code.isEmpty())
        return;
    if (DS->State() != dsEdit)
        DS->Edit();
    DS->FieldByName(QStringLiteral("KOD"))->SetAsString(code);
    if (TKLObj* catlib = DM->Catlib()) {
        const QString name = catlib->GetKlValue(QStringLiteral("s2"));
        if (!name.isEmpty())
            DS->FieldByName(QStringLiteral("NAME"))->SetAsString(name);
    }
    DS->Post();
}

bool TIndicatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == KVGrid1 && event->type() == QEvent::Resize)
        FitGridColumnToWidth(KVGrid1, 0, NameMinimum, Kind == TIndicatorKind::PlanReport ? 16 : 13);
    return TVestraForm::eventFilter(watched, event);
}

void TIndicatorWindow::closeEvent(QCloseEvent* event)
{
    DM->PostAndCommit(DS.get(), true);
    TVestraForm::closeEvent(event);
}

}   // namespace tables
