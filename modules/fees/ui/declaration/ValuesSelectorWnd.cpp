#include "modules/fees/ui/declaration/ValuesSelectorWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

TValuesSelectorWnd::TValuesSelectorWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("ValuesSelectorWnd"));
    setWindowTitle(QStringLiteral("Значения для отбора"));
    List = CreateDataSet();
    List->SetDatabase(&DM->MainDB);
    List->SetTransaction(&DM->MainTR);
    source_ = new TDataSource(List);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    SelectAct = AddFormAction(this, "SelectAct", QStringLiteral("Выбор"));
    FindAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Назад"), {}, QKeySequence(Qt::CTRL | Qt::Key_F4));
    for (QAction* each : {SelectAct, FindAct, CloseAct})
        bar->addAction(each);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {{"KODP", "Код", "Код природопользователя", 90},
                          {"NAIP", "Наименование", "Наименование природопользователя", 300}});
    Grid->SetDataSource(source_);
    Grid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] {
            const QString field = column->FieldName().toUpper();
            descending_ = field == order_ && !descending_;
            order_ = field;
            const QString current = List->IsEmpty() ? QString() : List->FieldByName(QStringLiteral("KODP"))->AsString();
            OpenList(current);
        })();
    };
    Grid->OnDblClick = [this](QObject*) { Choose(); };
    layout->addWidget(Grid, 1);
    resize(520, 420);

    connect(SelectAct, &QAction::triggered, this, [this] { Choose(); });
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
}

TValuesSelectorWnd::~TValuesSelectorWnd()
{
    Grid->SetDataSource(nullptr);
    delete source_;
}

void TValuesSelectorWnd::OpenList(const QString& startCode)
{
    const QString region = IsChosen(FS.Region) ? FS.Region : QString();
    const bool group = IsChosen(FS.Kodp);
    QString sql = group ? QStringLiteral("select KODP, NAIP from SPISOKLEVREG_NEW(:pKODP, :pREG)")
                        : QStringLiteral("select KODP, NAIP from SPISOKLEVREG(null, :pREG, 1)");
    // the order column comes from the grid's two fields only
    if (order_ == QLatin1String("KODP") || order_ == QLatin1String("NAIP"))
        sql += QStringLiteral(" order by ") + order_ + (descending_ ? QStringLiteral(" desc") : QString());
    List->Close();
    List->SelectSQL().SetText(sql);
    QVariantList values;
    if (group)
        values << FS.Kodp;
    values << region;
    for (int i = 0; i < values.size(); ++i)
        List->Params()[i].SetValue(values[i]);
    DM->MainTR.EnsureStarted();
    List->Open();
    if (!startCode.isEmpty())
        List->Locate(QStringLiteral("KODP"), startCode, {});
}

void TValuesSelectorWnd::Choose()
{
    if (!List->Active() || List->IsEmpty())
        return;
    Code = List->FieldByName(QStringLiteral("KODP"))->AsString().trimmed();
    close();
}

QString SelectGroupFactoryCode(int, const QString& startCode)
{
    TValuesSelectorWnd window(nullptr);
    window.OpenList(startCode.trimmed());
    window.exec();
    return window.Code;
}

}   // namespace feecalc
