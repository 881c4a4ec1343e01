#include "modules/waste/ui/limits/SummaryLimitWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/LimitPrintTable.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/LimitYears.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/limits/LimAddInfoWnd.h"
#include "modules/waste/ui/limits/SummaryLimitPrints.h"
#include "modules/waste/ui/limits/SummaryPlacement.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/report/ReportBinding.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/files/FileNames.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QToolBar>

namespace waste {

TsNewLimitWnd::TsNewLimitWnd(const QString& limitId, const QString& objectId)
    : TInventoryWnd(nullptr, QString(), QString(), QStringLiteral("Лимиты на размещение отходов"), 1),
      Scope(SummaryLimitScope(limitId, objectId, WS.Kodp, WS.Region))
{
    setObjectName(QStringLiteral("sNewLimitWnd"));
    setWindowTitle(QStringLiteral("Лимиты на размещение отходов"));
    PeriodAct->setVisible(false);
    StaticText->hide();
    Limit = CreateInventoryDataSet(QStringLiteral("WASTE_PMAIN"), QStringLiteral("WASTE_PMAIN"));
    Limit->BeforeEdit = [this](TDataSet*) {
        if (RefuseElectronic())
            throw EAbort();
    };
    Limit->BeforePost = [](TDataSet* row) {
        const bool noEnd = row->FieldByName(QStringLiteral("LIMD2"))->IsNull();
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(
            LimitYear(noEnd ? QDate() : DateToQt(row->FieldByName(QStringLiteral("LIMD2"))->AsDateTime()), QDate::currentDate()));
    };
    Limit->AfterScroll = [this](TDataSet*) {
        ShowCaptions();
        UpdateActions();
    };
    LimitSource = new TDataSource(Limit);
    Wastes = CreateInventoryDataSet(QStringLiteral("LIMIT_PHSV"), QStringLiteral("LIMIT_PHSV"));
    Wastes->SetDataSource(LimitSource);
    Wastes->BeforeEdit = [this](TDataSet*) {
        if (CurrentText(Wastes, "KEI").isEmpty()) {
            QMessageBox::warning(this, QStringLiteral("Внимание..."), QStringLiteral("Необходимо выбрать единицу измерения!"));
            throw EAbort();
        }
        if (RefuseElectronic())
            throw EAbort();
    };
    WasteSource = new TDataSource(Wastes);
    // the placement pages of the current waste
    Placement = new TSummaryPlacement(*this, this);

    AddAct = AddWindowAction(this, QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] {
        if (Placement->Run(TPlacementCommand::Add, ActiveGrid()))
            return;
        if (ActiveGrid() == WasteGrid) {
            if (RefuseElectronic())
                return;
            QString answer;
            if (!PickDirectoryWastes(CurrentText(Wastes, "ID_WASTE"), answer))
                return;
            AddLimitWastes(limitText("ID"), WS.Kodp, WS.Region, answer.split(QLatin1Char('\n')), limitText("LIMN"));
            Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
        } else {
            AddNewLimit();
        }
    });
    DelAct = AddWindowAction(this, QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                             [this] {
                                 if (!Placement->Run(TPlacementCommand::Delete, ActiveGrid()))
                                     DeleteCurrent();
                             });
    ReCountAct = AddWindowAction(this, QStringLiteral("Разбивка лимитов по годам"), "ReCountAct", QKeySequence(),
                                 [this] { SplitByYears(); });
    MovingAct = AddWindowAction(this, QStringLiteral("Движение"), "MovingAct", QKeySequence(), [this] {
        if (!Wastes->IsEmpty())
            ShowLimitAddInfoWnd(WasteSource);
    });
    FillWastesAct = AddWindowAction(this, QStringLiteral("Заполнить перечень отходов из \"Исходных сведений...\""), "FillWastesAct",
                                    QKeySequence(), [this] { FillWastes(); });
    BuildFileMenu({AddAct, DelAct, FillWastesAct, ReCountAct});
    for (QAction* tool : {AddAct, DelAct, MovingAct})
        ToolBar->addAction(tool);
    ToolBar->addAction(Placement->AnalizAct);
    // the print menu and its prints
    Prints = new TSummaryLimitPrints(*this);
    AddCloseButton();

    auto* header = new QGroupBox(QStringLiteral("Лимит на размещение отходов"), DocPanel);
    auto* layout = new QGridLayout(header);
    layout->addWidget(new QLabel(QStringLiteral("Организация:"), header), 0, 0);
    OrganizationEdit = new QLineEdit(header);
    OrganizationEdit->setObjectName(QStringLiteral("OrganizationEdit"));
    OrganizationEdit->setReadOnly(true);
    layout->addWidget(OrganizationEdit, 0, 1, 1, 7);
    const std::pair<const char*, const char*> fields[] = {
        {"Рег. № (№ уведомл.):", "LIMN"}, {"Дата рег.\r\n(выдачи):", "LIMD3"}, {"Дата\r\nокончания:", "LIMD2"},
        {"Действует с:", "LIMD1"},        {"№ бланка:", "NUMBER_OF_BLANK"},     {"Приказ №:", "ORDER_NMB"},
        {"от:", "ORDER_DATE"},            {"Тип документа:", "DOC_NAME"}};
    int index = 0;
    for (const auto& [label, field] : fields) {
        const int row = 1 + index / 4;
        const int column = (index % 4) * 2;
        layout->addWidget(new QLabel(QString::fromUtf8(label), header), row, column);
        layout->addWidget(NewFieldEdit(header, LimitSource, field, WS.ReadOnly || index == 7), row, column + 1);
        ++index;
    }
    Body->addWidget(header);

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    LimitGrid = NewWatchedGrid(splitter, "LimitGrid", this);
    LimitGrid->ReadOnly = true;
    const bool group = groupOpened();
    AddGridColumns(LimitGrid, {{"LIMN", "Регистрац. №", "Регистрац. №", 90},
                               {"LIMD3", "Дата выдачи", "Дата выдачи", 80},
                               {"LIMD1", "Действует с", "Действует с", 80},
                               {"LIMD2", "Дата окончания", "Дата окончания", 80},
                               {group ? "NAIP" : "NOTE", group ? "Природопользователь" : "Примечание",
                                group ? "Природопользователь" : "Примечание", 200}});
    LimitGrid->SetDataSource(LimitSource);
    LimitGrid->setVisible(SummaryLimitListShown(Scope));
    WasteGrid = NewWatchedGrid(splitter, "WasteGrid", this);
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 85},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "КО", "Класс опасности", 20},
                               {"KTV786", "Код по ФККО", "Код отхода по ФККО", 85},
                               {"NKTV786", "Наименование по ФККО", "Наименование отхода по ФККО", 200},
                               {"NORM", "Образование, т", "Нормативное образование отхода, т", 80}});
    WasteGrid->SetDataSource(WasteSource);
    splitter->addWidget(Placement);
    Body->addWidget(splitter, 1);
    UpdateData();
}

TsNewLimitWnd::~TsNewLimitWnd()
{
    delete Placement;
    for (TKVGrid* grid : {LimitGrid, WasteGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    Limit->AfterScroll = nullptr;
    Wastes->SetDataSource(nullptr);
    delete WasteSource;
    delete LimitSource;
}

QString TsNewLimitWnd::limitText(const char* field) const
{
    return CurrentText(Limit, field);
}

bool TsNewLimitWnd::groupOpened() const
{
    return !Scope.LimitId.isEmpty() && !Scope.ObjectId.isEmpty();
}

bool TsNewLimitWnd::RefuseElectronic()
{
    if (Limit->IsEmpty() || !ElectronicLimitLocked(limitText("NOLIMIT"), WS.AppType))
        return false;
    QMessageBox::warning(this, QStringLiteral("Внимание..."), ElectronicLimitText);
    return true;
}

void TsNewLimitWnd::UpdateData()
{
    InsertGuard = true;
    QString organization = LimitOrganizationText(DM->GetEnterpriseShortName(WS.Kodp), WS.Region, DM->GetRegionFullName(WS.Region));
    if (!Scope.ObjectId.isEmpty() && Scope.ObjectId != QLatin1String("-1"))
        organization += QStringLiteral(", ") + DM->GetSqlValue(QStringLiteral("select NAME from POLIGONS where ID = ?"), {Scope.ObjectId});
    OrganizationEdit->setText(organization);
    OpenNamed(Limit, SummaryLimitsSelect(Scope));
    OpenNamed(Wastes, {QStringLiteral("select * from LIMIT_PHSV where ID_LIMIT = :ID and YEAR_ = 3 and WKIND = 1 order by KTV"), {}});
    Placement->Open();
    ShowCaptions();
    UpdateActions();
}

void TsNewLimitWnd::UpdateActions()
{
    const bool editable = !WS.ReadOnly;
    AddAct->setEnabled(editable && (ActiveGrid() != WasteGrid || !Limit->IsEmpty()));
    DelAct->setEnabled(editable);
    ReCountAct->setEnabled(!Limit->IsEmpty() && limitText("NOLIMIT") != QString::number(ElectronicLimit));
    MovingAct->setEnabled(!Limit->IsEmpty());
}

void TsNewLimitWnd::AddNewLimit()
{
    if (WS.ReadOnly)
        return;
    const QString id = CreateSummaryLimit(Scope, WS.AppType, QDate::currentDate());
    Limit->ReQuery();
    Limit->Locate(QStringLiteral("ID"), id, {});
}

void TsNewLimitWnd::DeleteCurrent()
{
    if (WS.ReadOnly)
        return;
    if (ActiveGrid() == WasteGrid) {
        if (Wastes->IsEmpty() || RefuseElectronic())
            return;
        if (Ask(QStringLiteral("Удалить ") + CurrentText(Wastes, "NKTV") + QStringLiteral(" (") + CurrentText(Wastes, "KTV") +
                QStringLiteral(")?")) != QMessageBox::Yes)
            return;
        DM->WriteJournalRecord(QStringLiteral("Удален отход ") + CurrentText(Wastes, "KTV") + QStringLiteral(" ") +
                                   CurrentText(Wastes, "NKTV") + QStringLiteral(" ID_WASTE=") + CurrentText(Wastes, "ID_WASTE") +
                                   QStringLiteral(" из лимита ") + limitText("LIMN"),
                               LimitJournalTask, QStringLiteral("LIMIT_PHSV"), CurrentText(Wastes, "ID"), 1);
        Wastes->Delete();
        return;
    }
    if (Limit->IsEmpty())
        return;
    const QString member = limitText("ID");
    if (groupOpened() && member != Scope.LimitId) {
        if (Ask(QStringLiteral("Удалить лимит № ") + limitText("LIMN") + QStringLiteral(" из группового лимита?\r\n") +
                QStringLiteral("Внимание: из  общего списка лимит при этом не удаляется.")) != QMessageBox::Yes)
            return;
        RemoveGroupMember(Scope.LimitId, member);
        Limit->ReQuery();
        return;
    }
    if (Ask(QStringLiteral("Удалить лимит № ") + limitText("LIMN") + QStringLiteral("?")) != QMessageBox::Yes)
        return;
    DM->WriteJournalRecord(QStringLiteral("Удален лимит на размещение отходов ") + limitText("LIMN") + QStringLiteral(" от ") +
                               limitText("LIMD1"),
                           LimitJournalTask, QStringLiteral("WASTE_PMAIN"), member, 1);
    Limit->Delete();
}

void TsNewLimitWnd::SplitByYears()
{
    if (Limit->IsEmpty())
        return;
    if (Ask(QStringLiteral("Разбить лимиты на захоронение и хранение по годам\r\nв соответствии с периодом действия лимита?\r\n"
                           "Внимание: существующая разбивка будет заменена новой!")) != QMessageBox::Yes)
        return;
    SplitLimitByYears(limitText("ID"));
    Limit->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TsNewLimitWnd::ShowCaptions()
{
    const auto date = [this](const char* field) {
        return Limit->IsEmpty() || Limit->FieldByName(QString::fromLatin1(field))->IsNull()
                   ? QDate()
                   : DateToQt(Limit->FieldByName(QString::fromLatin1(field))->AsDateTime());
    };
    const TLimitYearHeadings headings = LimitYearHeadings(date("LIMD1"), date("LIMD2"));
    Placement->ShowCaptions(headings);
    if (headings.TooLong)
        QMessageBox::warning(this, QStringLiteral("Внимание!"), LimitTooLongText);
}

void TsNewLimitWnd::FillWastes()
{
    if (Limit->IsEmpty())
        return;
    const QString limit = limitText("ID");
    if (LimitHasWastes(limit)) {
        if (QMessageBox::question(this, QStringLiteral("вопрос"), QStringLiteral("Очистить существующий перечень отходов?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
            return;
        ClearLimitWastes(limit);
    }
    FillLimitWastesFromSource(limit, WS.Kodp, WS.Region);
    Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
}

void ShowSummaryLimitWnd(const QString& limitId, const QString& objectId)
{
    ShowInventoryWindow(new TsNewLimitWnd(limitId, objectId), true);
}

void RegisterSummaryLimitWindows()
{
    RegisterOpener(QStringLiteral("ShowSummaryLimitWnd"), [](const QVariantList& args) {
        ShowSummaryLimitWnd(args.value(0).toString(), args.value(1).toString());
        return QString();
    });
}

}   // namespace waste
