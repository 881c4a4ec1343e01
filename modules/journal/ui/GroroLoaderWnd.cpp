#include "modules/journal/ui/GroroLoaderWnd.h"

#include "modules/journal/core/DM.h"

#include "shared/data/kvMemoryData.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tattler {

TGROROLoaderWnd::TGROROLoaderWnd()
    : TClassifierLoaderWnd(QStringLiteral("Загрузка классификатора ГРОРО"), QStringLiteral("Загрузка классификатора ГРОРО"),
                           QStringLiteral("xls-файлы (*.xls)"),
                           {{"ID", 18}, {"GRORO", 30}, {"NAME", 250}, {"OKATO", 11}, {"INN", 12}, {"WP", 0, 'F'},
                            {"WT", 0, 'F'}, {"SP", 0, 'F'}})
{
    setObjectName(QStringLiteral("GROROLoaderWnd"));
    SetGridColumns(KVGrid, {{"GRORO", "ГРОРО", "ГРОРО", 150},
                            {"OKATO", "OKATO", "OKATO", 90},
                            {"NAME", "Наименование", "Наименование", 250},
                            {"INN", "ИНН", "ИНН", 90},
                            {"WP", "Вместимость, м3", "Проектная вместимость, м3", 90},
                            {"WT", "Вместимость, т", "Проектная вместимость, т", 90},
                            {"SP", "Площадь, м2", "Площадь, занимаемая ОРО, м2", 90}});
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(new QLabel(QStringLiteral("Вид:"), this));
    KindBox = new QComboBox(this);
    KindBox->setObjectName(QStringLiteral("KindBox"));
    KindBox->addItems({QStringLiteral("Включение"), QStringLiteral("Исключение"), QStringLiteral("Изменение")});
    kindRow->addWidget(KindBox);
    kindRow->addStretch();
    RebuildButton = new QPushButton(QStringLiteral("..."), this);
    RebuildButton->setObjectName(QStringLiteral("RebuildButton"));
    RebuildButton->hide();
    kindRow->addWidget(RebuildButton);
    Options->addWidget(new QLabel(QStringLiteral("Загружаемый классификатор:"), this));
    Options->addLayout(kindRow);

    LinkStaging = std::make_unique<TkvMemoryData>();
    LinkStaging->FieldDefs().Add(QStringLiteral("KTV786"), ftString, 13);
    LinkStaging->FieldDefs().Add(QStringLiteral("NAME786"), ftString, 300);
    LinkStaging->FieldDefs().Add(QStringLiteral("GRORO"), ftString, 30);
    LinkStaging->Open();
    LinkSource = std::make_unique<TDataSource>(LinkStaging.get());
    LinkGrid = new TKVGrid(this);
    LinkGrid->setObjectName(QStringLiteral("LinkGrid"));
    LinkGrid->ReadOnly = true;
    LinkGrid->SetDataSource(LinkSource.get());
    SetGridColumns(LinkGrid, {{"KTV786", "ФККО", "ФККО", 110},
                              {"NAME786", "Наименование", "Наименование", 300},
                              {"GRORO", "ГРОРО", "ГРОРО", 150}});
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertWidget(column->indexOf(KVGrid) + 1, LinkGrid, 1);
    connect(RebuildButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { RebuildLinks(); }));
}

TGROROLoaderWnd::~TGROROLoaderWnd()
{
    LinkGrid->SetDataSource(nullptr);
}

void TGROROLoaderWnd::ReadFile(const QString& fileName)
{
    Register = {};
    LinkStaging->EmptyTable();
    LoadWorkbook(fileName, TWorkbookErrorLine::ExcelConnection, [&](const TWorkbook& book) {
        try {
            ReadGroroSheet(*DM, book.Worksheets(1), Register, Progress());
        } catch (...) {
            showRegister();
            throw;
        }
        showRegister();
    });
    SetState(QStringLiteral("Загружено %1 строк").arg(Register.Objects.size()));
}

void TGROROLoaderWnd::showRegister()
{
    Staging->EmptyTable();
    for (const TGroroObject& o : Register.Objects) {
        Staging->Append();
        SetStagingValue(*Staging, "ID", o.Id);
        SetStagingValue(*Staging, "GRORO", o.Groro);
        SetStagingValue(*Staging, "NAME", o.Name);
        SetStagingValue(*Staging, "OKATO", o.Okato);
        SetStagingValue(*Staging, "INN", o.Inn);
        SetStagingValue(*Staging, "WP", o.Wp);
        SetStagingValue(*Staging, "WT", o.Wt);
        SetStagingValue(*Staging, "SP", o.Sp);
        Staging->Post();
    }
    Staging->First();
    LinkStaging->EmptyTable();
    for (const TGroroLink& link : Register.Links) {
        LinkStaging->Append();
        SetStagingValue(*LinkStaging, "KTV786", link.Ktv786);
        SetStagingValue(*LinkStaging, "NAME786", link.Name786);
        SetStagingValue(*LinkStaging, "GRORO", link.Groro);
        LinkStaging->Post();
    }
    LinkStaging->First();
}

void TGROROLoaderWnd::WriteRows()
{
    WriteGroroRegister(*DM, Register, static_cast<TRegisterChange>(KindBox->currentIndex()), Progress());
    ProgressBar->setValue(0);
}

void TGROROLoaderWnd::RebuildLinks()
{
    RebuildGroroLinks(*DM, Register, Progress());
    showRegister();
    ProgressBar->setValue(0);
}

void ShowGroroLoaderWindow(QPointer<QWidget>& wait)
{
    TGROROLoaderWnd window;
    RunLoaderWindow(window, wait);
}

}   // namespace tattler
