/*
 * Lists the emission sources of the module's enterprise and stores the region picked for the
 * current one. The constructor chooses the yearly or the perspective table, and kvDataSet feeds
 * the grid through source_. The button and the Enter key both lead to VubActExecute, whose Post is
 * committed at once by the AfterPost hook.
 */
#include "modules/air/ui/VubRegForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/GetRegForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QToolBar>
#include <QVBoxLayout>

TVubRegForm::TVubRegForm(QWidget* owner, const QString& tableName) : QDialog(owner)
{
    setObjectName(QStringLiteral("VubRegForm"));
    setWindowTitle(QStringLiteral("Расположение источников выбросов"));
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    VubAct = tools->addAction(QStringLiteral("Выбор"));
    CloseAct = tools->addAction(QStringLiteral("Назад"));
    layout->addWidget(tools);

    // The comparison ignores case, and any name other than B0302P falls back to the yearly table.
    const bool perspective = tableName.toUpper() == QLatin1String("B0302P");
    kvDataSet = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    kvDataSet->SelectSQL().SetText(
        perspective ? QStringLiteral("select kodp,niz,nkiz,REG,nreg from b0302p where kodp=:KODP and izm=2 order by niz")
                    : QStringLiteral("select year_,kodp, niz, nkiz, reg, nreg from b0302 a where year_=:YEAR_ and "
                                     "kodp=:KODP order by niz"));
    kvDataSet->SetTablename(perspective ? QStringLiteral("B0302P") : QStringLiteral("B0302"));
    kvDataSet->AutoGen = true;
    // Each post is committed on its own, while the retained transaction context lets the open
    // dataset go on being used.
    kvDataSet->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    kvDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    // Only the yearly select has a YEAR_ parameter, so it is looked up with FindParam and skipped
    // for the perspective plan.
    if (TParam* year = kvDataSet->Params().FindParam(QStringLiteral("YEAR_")))
        year->SetAsInteger(CurYear);
    source_ = new TDataSource(kvDataSet);

    KVGrid1 = new TKVGrid(this);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    const struct { const char* field; const char* title; int width; } columns[] = {
        {"NIZ", "№ источника", 90}, {"NKIZ", "Источник выброса", 360}, {"NREG", "Субъект РФ", 220}};
    for (const auto& column : columns) {
        TColumn* added = KVGrid1->Columns().Add(QString::fromLatin1(column.field));
        added->SetTitle(QString::fromUtf8(column.title));
        added->SetWidth(column.width);
        // With typing shut out of the grid, a region can change only through the picker, which
        // keeps its code and name in step.
        added->SetReadOnly(true);
    }
    KVGrid1->SetDataSource(source_);
    // The filter sees Enter before the grid does; eventFilter then returns true so that the grid
    // does not handle the key as well.
    KVGrid1->installEventFilter(this);
    layout->addWidget(KVGrid1, 1);
    connect(VubAct, &QAction::triggered, this, &TVubRegForm::VubActExecute);
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    kvDataSet->Open();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The grid is a child widget and outlives this destructor's body, so it must let go of the source
// first. The source goes before the dataset it refers to.
TVubRegForm::~TVubRegForm()
{
    KVGrid1->SetDataSource(nullptr);
    delete source_;
    delete kvDataSet;
}

bool TVubRegForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == KVGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            VubActExecute();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TVubRegForm::VubActExecute()
{
    // Nothing happens on an empty list or when the selected cell lies in another column, such as
    // the source number.
    const TField* column = KVGrid1->SelectedField();
    if (kvDataSet->IsEmpty() || !column || column->FieldName != QLatin1String("NREG"))
        return;
    TGetRegForm pick(this, CurKODP, kvDataSet->FieldByName(QStringLiteral("REG"))->AsString());
    // The dataset enters edit mode only after this check, so a cancelled or empty choice leaves
    // the row untouched.
    if (pick.exec() != QDialog::Accepted || pick.Region().isEmpty())
        return;
    kvDataSet->Edit();
    // The code and the displayed name are written in one edit. Both matter: the grid shows NREG,
    // while the five-year emissions form selects sources by REG.
    kvDataSet->FieldByName(QStringLiteral("REG"))->SetAsString(pick.Region());
    kvDataSet->FieldByName(QStringLiteral("NREG"))->SetAsString(pick.RegCombo->currentText());
    kvDataSet->Post();
}
