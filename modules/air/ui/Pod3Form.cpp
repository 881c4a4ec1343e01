#include "modules/air/ui/Pod3Form.h"

#include "modules/air/core/AccountingJournals.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TPod3Form::TPod3Form(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("Pod3Form"));
    setWindowTitle(QStringLiteral("ПОД-3 Журнал учета работы газоочистных и пылеулавливающих установок"));
    kvDataSet->SetTablename(QStringLiteral("B0303"));
    kvDataSet->PostAfterEdit = true;
    kvDataSet->ModifySQL().SetText(
        QStringLiteral("update b0303 set zadez=:ZADEZ, nmetod=:NMETOD, nkob=:NKOB, tipot=:TIPOT where id=:OLD_ID"));
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select id, zadez, nmetod, nkob, niz, ngou,\n"
        "(select c.nkiz from b0302 c where c.kodp=b0303.kodp and c.year_=b0303.year_ and c.niz=b0303.niz) as nkiz,\n"
        "(select c.nz from b0302 c where c.kodp=b0303.kodp and c.year_=b0303.year_ and c.niz=b0303.niz) as nz\n"
        "from b0303\nwhere year_=:YEAR_ and kodp=:KODP\norder by niz, ngou"));
    DBNavigator->SetDataSource(nullptr);
    AddGridColumn(DBGrid, QStringLiteral("NGOU"), QStringLiteral("Наименование ГОУ"), QString(), true)->SetWidth(220);
    AddGridColumn(DBGrid, QStringLiteral("NMETOD"), QStringLiteral("Тип очистки"), QString(), true)->SetWidth(160);
    AddGridColumn(DBGrid, QStringLiteral("NKOB"), QStringLiteral("Источник выделения"))->SetWidth(180);
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."), QString(), true)->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NKIZ"), QStringLiteral("Наименование источника"), QString(), true)->SetWidth(200);
    AddGridColumn(DBGrid, QStringLiteral("NZ"), QStringLiteral("№ цеха"))->SetWidth(60);

    kvDataSetVR = CreateDataSet();
    kvDataSetVR->Name = QStringLiteral("kvDataSetVR");
    kvDataSetVR->SetTablename(QStringLiteral("pod3vr"));
    kvDataSetVR->AutoGen = true;
    kvDataSetVR->PostAfterEdit = true;
    kvDataSetVR->SelectSQL().SetText(QStringLiteral("select * from pod3vr\nwhere id=:ID"));
    kvDataSetVR->SetDataSource(DataSource);
    kvDataSetVR->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsVariant(kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    kvDataSetVR->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    kvDataSetVR->AfterDelete = [this](TDataSet* d) { AfterDelete(d); };
    kvDataSetVR->AfterOpen = [this](TDataSet*) { journalOpened(); };
    vrSource_ = new TDataSource(kvDataSetVR);
    VrGrid = new TKVGrid(DocPanel);
    VrGrid->setObjectName(QStringLiteral("VrGrid"));
    VrGrid->SetOptions(TGridOptions(dgEditing) | dgIndicator | dgTabs);
    VrGrid->SetShowGlyphs(false);
    VrGrid->SetDataSource(vrSource_);
    VrGrid->ReadOnly = ReadOnlyMode;
    const struct { const char* field; const char* title; int width; } journal[] = {
        {"DATEP", "Дата", 80},
        {"VRRG", "Количество отработанных часов в сутки: Газопыле- улавливающей установки", 110},
        {"VRRO", "Количество отработанных часов в сутки: Технологи- ческим оборудованием с данной ГОУ", 110},
        {"VRPG", "Время простоя, часов в сутки: ГОУ при работающем технологическом оборудовании", 110},
        {"VRPO", "Время простоя, часов в сутки: Отдельных аппаратов работающей ГОУ", 110},
        {"PRITINA", "Причины простоя", 160},
        {"FACTEFF", "Фактичес- кая эффектив- ность, %", 80},
        {"PROTEFF", "№ и дата протокола проверки эффективности ГОУ", 160},
    };
    for (const auto& column : journal)
        AddGridColumn(VrGrid, QString::fromLatin1(column.field), QString::fromUtf8(column.title))->SetWidth(column.width);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid) + 1, VrGrid, 1);
    VrHeader = createJournalHeader();
    layout->insertWidget(layout->indexOf(VrGrid), VrHeader);

    B303ZV = CreateDataSet();
    B303ZV->Name = QStringLiteral("B303ZV");
    B303ZV->SelectSQL().SetText(QStringLiteral("select * from b03031 where id=:ID"));

    CleaningTypes = MakeLookupList(this, DataSource, QStringLiteral("select val,name from spr01 where id=4"),
                                   QStringLiteral("ZADEZ,VAL"), QStringLiteral("\"Тип очистки\""), QStringLiteral("NAME"));
    DBGrid->ListOnEnter = true;
    DBGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || DBGrid->SelectedIndex() != 1)
            return;
        TDataSet* types = CleaningTypes->DataSource()->DataSet();
        if (!types->Active())
            types->Open();
        list = CleaningTypes;
    };

    VubAct = new QAction(QStringLiteral("Выбор"), this);
    VubAct->setObjectName(QStringLiteral("VubAct"));
    addAction(VubAct);
    ToolBar2->addAction(VubAct);
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { DBGrid->ShowLookupList(); }));
    FileItem->removeAction(CopyAct);   // "Повтор" keeps its key, off the menu
    addAction(CopyAct);
    disconnect(CopyAct, &QAction::triggered, this, nullptr);
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { CopyJournalRow(); }));
    HelpAct->disconnect(this);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\pod3"), QString()); });
    NormDocAct->disconnect(this);
    connect(NormDocAct, &QAction::triggered, this,
            [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("pod123.html")); });

    PrintAct = new QAction(QStringLiteral("ПОД-3"), this);
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    Print2Act = new QAction(QStringLiteral("Журнал учета работы установок очистки газов (ГОУ)"), this);
    Print2Act->setObjectName(QStringLiteral("Print2Act"));
    auto* printMenu = new QMenu(QStringLiteral("Печать"), this);
    printMenu->addAction(PrintAct);
    printMenu->addAction(Print2Act);
    auto* printButton = new QToolButton(ToolBar2);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    printButton->setText(QStringLiteral("Печать"));
    printButton->setPopupMode(QToolButton::InstantPopup);
    printButton->setMenu(printMenu);
    ToolBar2->addWidget(printButton);
    FileItem->addMenu(printMenu);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintJournal(false); });
    connect(Print2Act, &QAction::triggered, this, [this] { PrintJournal(true); });

    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TPod3Form::UpdateJournalActions);
    idle->start(200);

    FormCreate();
    ShowingErrors(this, [this] { kvDataSetVR->Open(); })();
}

TPod3Form::~TPod3Form()
{
    DetachDataControls(this);
    kvDataSetVR->SetDataSource(nullptr);
    delete vrSource_;
}

// The journal's two-level header: the hours and the idle times each under a caption spanning
// their two columns.
QWidget* TPod3Form::createJournalHeader()
{
    QWidget* header = NewGroupedHeader(
        DocPanel,
        {QStringLiteral("Дата"), QStringLiteral("Газопыле- улавливающей установки"),
         QStringLiteral("Технологи- ческим оборудованием с данной ГОУ"),
         QStringLiteral("ГОУ при работающем технологическом оборудовании"),
         QStringLiteral("Отдельных аппаратов работающей ГОУ"), QStringLiteral("Причины простоя"),
         QStringLiteral("Фактичес- кая эффектив- ность, %"), QStringLiteral("№ и дата протокола проверки эффективности ГОУ")},
        {{QStringLiteral("Количество отработанных часов в сутки"), 1, 2}, {QStringLiteral("Время простоя, часов в сутки"), 3, 2}});
    header->setObjectName(QStringLiteral("VrHeader"));
    return header;
}

void TPod3Form::LayOutJournalHeader()
{
    LayOutGroupedHeader(VrHeader, VrGrid);
}

void TPod3Form::resizeEvent(QResizeEvent* event)
{
    TKvForm::resizeEvent(event);
    LayOutJournalHeader();
}

void TPod3Form::OpenEnterprise(const QString& code)
{
    SetCurrentKODP(code);
    kvDataSetVR->Close();
    kvDataSet->Close();
    kvDataSet->Open();
    kvDataSetVR->Open();
    LayOutJournalHeader();
}

void TPod3Form::CopyJournalRow()
{
    if (QWidget* focused = GetActiveDataControl(); focused == VrGrid || VrGrid->isAncestorOf(focused)) {
        DuplicateRecord(kvDataSetVR, QStringLiteral("VRRG,VRRO,VRPG,VRPO,PRITINA"));
        return;
    }
    // The unit list takes no new rows: the copy is refused without a word.
    try {
        DuplicateRecord(kvDataSet, QStringLiteral("TIPOT,NKOB"));
    } catch (...) {
        if (kvDataSet->State() == dsInsert)
            kvDataSet->Cancel();
    }
}

void TPod3Form::journalOpened()
{
    LayOutJournalHeader();
    for (const char* name : {"VRRG", "VRRO", "VRPG", "VRPO"})
        kvDataSetVR->FieldByName(QLatin1String(name))->OnSetText = [](TField* sender, const QString& text) {
            const QString trimmed = text.trimmed();
            if (trimmed.isEmpty()) {
                sender->Clear();
                return;
            }
            const double hours = StrToFloat(trimmed);
            if (!JournalHoursValid(hours)) {
                ShowErrorBox(JournalHoursErrorText);
                return;
            }
            sender->SetAsFloat(hours);
        };
    kvDataSetVR->FieldByName(QStringLiteral("DATEP"))->OnSetText = [](TField* sender, const QString& text) {
        if (text.trimmed().isEmpty()) {
            sender->Clear();
            return;
        }
        int year = 0, month = 0, day = 0;
        DecodeDate(StrToDate(text.trimmed()), year, month, day);
        const QDate moved = JournalDateInYear(QDate(year, month, day), CurYear);
        sender->SetAsDateTime(EncodeDate(moved.year(), moved.month(), moved.day()));
    };
}

QString TPod3Form::Print2Text() const
{
    const QVariant id = kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant();
    QString text = QStringLiteral("ID=") + id.toString();
    TDataSet* pollutants = B303ZV;
    pollutants->Close();
    B303ZV->Params().ParamByName(QStringLiteral("ID")).SetValue(id);
    pollutants->Open();
    int n = 0;
    for (pollutants->First(); !pollutants->Eof(); pollutants->Next())
        text += QStringLiteral("\r\n_POLL%1=%2 %3 - %4%")
                    .arg(++n)
                    .arg(pollutants->FieldByName(QStringLiteral("KDZV"))->AsString(), pollutants->FieldByName(QStringLiteral("NZV"))->AsString(),
                         pollutants->FieldByName(QStringLiteral("KPDF"))->AsString());
    pollutants->Close();
    return text;
}

void TPod3Form::postPending()
{
    for (TDataSet* dataSet : {static_cast<TDataSet*>(kvDataSet), static_cast<TDataSet*>(kvDataSetVR)})
        if (dataSet->State() == dsEdit || dataSet->State() == dsInsert) {
            try {
                dataSet->Post();
            } catch (...) {
                // The print shows what is stored.
            }
        }
}

void TPod3Form::PrintJournal(bool withPollutants)
{
    if (!kvDataSet->Active() || kvDataSet->RecordCount() == 0)
        return;
    postPending();
    if (withPollutants)
        PrintTemplate(QStringLiteral("pod3_2.dbr"), nullptr, Print2Text());
    else
        PrintTemplate(QStringLiteral("pod3.dbr"), nullptr,
                      QStringLiteral("ID=") + kvDataSet->FieldByName(QStringLiteral("ID"))->AsString());
}

void TPod3Form::UpdateJournalActions()
{
    const bool units = kvDataSet->Active() && kvDataSet->RecordCount() > 0;
    PrintAct->setEnabled(units);
    Print2Act->setEnabled(units);
    VubAct->setEnabled(!ReadOnlyMode && DBGrid->hasFocus() && DBGrid->SelectedIndex() == 1);
}
