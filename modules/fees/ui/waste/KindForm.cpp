#include "modules/fees/ui/waste/KindForm.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/OpenerTable.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace feecalc {

int TKINDFORM::DocumentOfYear(int year)
{
    switch (year) {
    case 2016:
        return 1020400110;
    case 2017:
        return 1020400111;
    case 2018:
        return 1020400112;
    default:
        return 1020400000;
    }
}

TKINDFORM::TKINDFORM(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("KINDFORM"));
    setWindowTitle(QStringLiteral("Коэффициенты индексации для платы"));
    auto* layout = new QVBoxLayout(this);
    const auto dataSet = [this](const QString& name, const QString& sql) {
        TkvIBDataSet* set = CreateDataSet();
        set->Name = name;
        set->SetDatabase(&DM->MainDB);
        set->SetTransaction(&DM->MainTR);
        set->CanEdit = set->CanInsert = set->CanDelete = false;
        set->SelectSQL().SetText(sql);
        return set;
    };
    Docs = dataSet(QStringLiteral("KINDDOC"), QStringLiteral("select * from KINDDOC order by DI"));
    Kinds = dataSet(QStringLiteral("KIND"), QStringLiteral("select * from KIND where DOCID = :IDNMD order by YEAR_"));
    auto* docSource = new TDataSource(Docs);
    Kinds->SetDataSource(docSource);
    auto* grids = new QHBoxLayout;
    DocGrid = new TKVGrid(this);
    DocGrid->setObjectName(QStringLiteral("DocGrid"));
    DocGrid->ReadOnly = true;
    AddGridColumns(DocGrid, {{"DOC", "Документ", "Документ", 300}, {"DI", "Дата ввода", "Дата ввода", 80}});
    DocGrid->SetDataSource(docSource);
    KindGrid = new TKVGrid(this);
    KindGrid->setObjectName(QStringLiteral("KindGrid"));
    KindGrid->ReadOnly = true;
    AddGridColumns(KindGrid, {{"YEAR_", "Год", "Год", 50}, {"KIND", "Коэффициент", "Коэффициент", 100}});
    KindGrid->SetDataSource(new TDataSource(Kinds));
    grids->addWidget(DocGrid, 2);
    grids->addWidget(KindGrid, 1);
    layout->addLayout(grids, 1);
    // shown only: a click puts the document's mark back
    UpdateBox = new QCheckBox(QStringLiteral("Документ является обновлением"), this);
    UpdateBox->setObjectName(QStringLiteral("UpdateBox"));
    UpdateBox->hide();
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Помощь"), this);
    auto* close = new QPushButton(QStringLiteral("Выход"), this);
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    Docs->AfterScroll = [this](TDataSet* set) {
        UpdateBox->setChecked(!set->IsEmpty() && set->FieldByName(QStringLiteral("UPD"))->AsInteger() > 0);
        FitColumns();
    };
    connect(UpdateBox, &QCheckBox::clicked, this, [this] {
        UpdateBox->setChecked(!Docs->IsEmpty() && Docs->FieldByName(QStringLiteral("UPD"))->AsInteger() > 0);
    });
    connect(help, &QPushButton::clicked, this, [this] {
        const int year = Kinds->Active() && !Kinds->IsEmpty() ? Kinds->FieldByName(QStringLiteral("YEAR_"))->AsInteger() : 0;
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/payment_nmd.chm"),
                     year > 2006 ? QStringLiteral("n2007.htm") : QStringLiteral("n2006.htm"));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    for (QWidget* grid : {static_cast<QWidget*>(DocGrid), static_cast<QWidget*>(KindGrid)})
        RefitOnResize(grid, [this] { FitColumns(); });

    bool number = false;
    int year = FS.Year.toInt(&number);
    if (!number)
        year = QDate::currentDate().year();
    Docs->Open();
    Kinds->Open();
    Docs->Locate(QStringLiteral("IDNMD"), DocumentOfYear(year), TLocateOptions());
}

void TKINDFORM::FitColumns()
{
    FitFieldColumn(DocGrid, QStringLiteral("DOC"), 2, 40);
    FitFieldColumn(KindGrid, QStringLiteral("KIND"), 2, 40);
}

void RegisterIndexationWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowIndexationWindow"), [](const QVariantList&) {
        TKINDFORM window(nullptr);
        window.exec();
        return QVariant(1);
    });
}

}   // namespace feecalc
