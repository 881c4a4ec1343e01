// The detail tables of a case in the register window: their data sets and new-row rules, journal
// rows, tabs, the «Выбор» command and the calendar plan's sample.

#include "modules/expert/ui/MainForm.h"

#include "modules/expert/core/CaseRegister.h"
#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertDocuments.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/CaseTables.h"
#include "modules/expert/ui/ExpertPictures.h"
#include "modules/expert/ui/ExpertWidgets.h"
#include "modules/expert/ui/PersonList.h"
#include "modules/expert/ui/PersonalTasks.h"
#include "modules/expert/ui/SiblingLibraries.h"

#include "shared/forms/FormControls.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/office/DocumentHandOver.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace expert {

const TDetailSpec DetailSpecs[8] = {
    {"EXPERT_OBJECT", "", "NAME", 20},
    {"EXPERT_PAYMENTS", "select * from EXPERT_PAYMENTS where IDM=:ID order by PDATE", "NOTE", 18},
    {"EXPERT_MATERIALS", "select * from EXPERT_MATERIALS where IDM=:ID and GNV(MODE)=0 order by ID", "DESCRIPTION", 16},
    {"EXPERT_MATERIALS", "select * from EXPERT_MATERIALS where IDM=:ID and GNV(MODE)=1 order by ID", "DESCRIPTION", 14},
    {"EXPERT_COM_HISTORY", "select * from EXPERT_COM_HISTORY where IDM=:ID and MODE=:PMODE order by PDATE,NMB", "NOTE", 14},
    {"EXPERT_COM_CONSIST", "select * from EXPERT_COM_CONSIST where IDM=:ID order by FIO", "FIO", 16},
    {"EXPERT_OPERATIONS", "select * from EXPERT_OPERATIONS where IDM=:ID order by NMB", "NAME", 22},
    {"EXPERT_CONCLUSIONS", "select * from EXPERT_CONCLUSIONS where IDM=:ID order by CDATE", "EXPERT_FIO", 16},
};

QString FieldText(TDataSet* d, const char* field)
{
    return d->FieldByName(QString::fromLatin1(field))->AsString();
}

void StretchColumn(TKVGrid* grid, const QString& field, int margin)
{
    int others = 0;
    TColumn* stretched = nullptr;
    for (int i = 0; i < grid->Columns().Count(); ++i) {
        TColumn* column = grid->Columns()[i];
        if (column->FieldName() == field)
            stretched = column;
        else
            others += column->Width();
    }
    if (stretched)
        stretched->SetWidth(std::max(60, grid->viewport()->width() - others - margin));
}

void PostAndReread(TkvIBDataSet& data, const QString& field, const QString& value)
{
    if (data.State() != dsEdit && data.State() != dsInsert)
        data.Edit();
    data.FieldByName(field)->SetAsString(value);
    data.Post();
    data.ReQueryAndRelocate(QStringLiteral("ID"));
}

namespace {

// The journal's notes of the detail rows by tag: before a delete, after a post, and the field that
// follows them.
struct TJournalNote
{
    const char* Deleted;
    const char* Posted;
    const char* Field;
};
const TJournalNote JournalNotes[8] = {
    {"", "", ""},
    {"Экспертиза. Удалена оплата ГЭЭ,  дело: ", "Экспертиза. Изменена или добавлена оплата ГЭЭ, дело №: ", ""},
    {"Экспертиза, опись документов. Удален: ", "Экспертиза, опись документов. Добавлен или изменен: ", "DESCRIPTION"},
    {"Экспертиза, перечень недостающих документов. Удален: ",
     "Экспертиза, перечень недостающих документов. Добавлен или изменен: ", "DESCRIPTION"},
    {"Экспертиза, Комиссия. Удален приказ: ", "Экспертиза, Комиссия. Добавлен или изменен приказ: ", "NMB"},
    {"Экспертиза, Комиссия. Удален из состава: ", "Экспертиза, Комиссия. Добавлен или изменен член комиссии: ", "FIO"},
    {"Экспертиза, мероприятия. Удалено мероприятие: ",
     "Экспертиза, мероприятия. Добавлено или изменено член мероприятие: ", "NAME"},
    {"Экспертиза, заключения. Удалено заключение: ", "Экспертиза, заключения. Добавлено или изменено заключение: ",
     "EXPERT_FIO"},
};

const char* const OrderKinds[] = {"Изменение", "Продление", "Переоформление", "Приостановление", "Возобновление",
                                  "Аннулирование"};

const QString FinalDocumentsSelect =
    QStringLiteral("select * from EXPERT_MATERIALS where IDM=:ID and MODE=3 order by ID");

}   // namespace

void TMainForm::setUpDetails()
{
    Details.resize(std::size(DetailSpecs));
    DetailSources.resize(std::size(DetailSpecs));
    DetailGrids.assign(std::size(DetailSpecs), nullptr);
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag) {
        auto data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        data->SetTablename(QString::fromLatin1(DetailSpecs[tag].Table));
        data->AutoGen = true;
        data->OnlyDataField = true;   // the names the database computes are read, never written
        data->Tag = tag;
        data->SetDataSource(CasesSource.get());
        data->OnNewRecord = [this, tag](TDataSet* d) {
            const QString id = caseId();
            if (id.isEmpty())
                throw EAbort();
            d->FieldByName(QStringLiteral("IDM"))->SetAsString(id);
            if (tag == MaterialsTag || tag == MissingTag) {
                const bool final = tag == MaterialsTag && PageControl->currentIndex() == 5;
                d->FieldByName(QStringLiteral("ID"))->SetAsString(final ? DM->NewId()
                                                                         : QString::number(NextMaterialNumber(*DM, id, tag == MaterialsTag ? 0 : 1)));
                return;
            }
            d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            if (tag == OrdersTag)
                d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(OrderKind);
        };
        data->BeforePost = [this, tag](TDataSet* d) {
            if (tag != MaterialsTag && tag != MissingTag)
                return;
            d->FieldByName(QStringLiteral("IDM"))->SetAsString(caseId());
            const int mode = tag == MissingTag ? 1 : PageControl->currentIndex() == 5 ? 3 : 0;
            d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(mode);
        };
        const auto note = [this, tag](TDataSet* d, bool deleting) -> QString {
            const TJournalNote& text = JournalNotes[tag];
            QString note = QString::fromUtf8(deleting ? text.Deleted : text.Posted);
            if (tag == PaymentsTag)
                return note + Cases->FieldByName(QStringLiteral("NMB"))->AsString() + QStringLiteral(", сумма ") +
                       FieldText(d, "AMOUNT") + QStringLiteral(" руб, от ") + FieldText(d, "PDATE");
            note += FieldText(d, text.Field);
            return tag == OrdersTag ? note + QStringLiteral(" от ") + FieldText(d, "PDATE") : note;
        };
        data->AfterPost = [this, tag, note](TDataSet* d) {
            DM->WriteJournalRecord(note(d, false), JournalTask, QString::fromLatin1(DetailSpecs[tag].Table),
                                   FieldText(d, "ID"), 0);
            DM->MainTR.CommitRetaining();
            if (tag == PaymentsTag)
                Cases->ReQueryAndRelocate(QStringLiteral("ID"));
        };
        data->BeforeDelete = [tag, note](TDataSet* d) {
            DM->WriteJournalRecord(note(d, true), JournalTask, QString::fromLatin1(DetailSpecs[tag].Table),
                                   FieldText(d, "ID"), 1);
        };
        data->AfterDelete = [this, tag](TDataSet*) {
            DM->MainTR.CommitRetaining();
            if (tag == PaymentsTag)
                Cases->ReQueryAndRelocate(QStringLiteral("ID"));
        };
        if (tag == ConclusionsTag) {
            data->OnCalcFields = [](TDataSet* d) {
                const int type = d->FieldByName(QStringLiteral("CTYPE"))->AsInteger();
                const int result = d->FieldByName(QStringLiteral("CRESULT"))->AsInteger();
                d->FieldByName(QStringLiteral("CNTYPE"))->SetAsString(
                    type == 1 ? QStringLiteral("Индивидуальное") : type == 2 ? QStringLiteral("Групповое") : QStringLiteral("не указан"));
                d->FieldByName(QStringLiteral("CNRESULT"))->SetAsString(
                    result == 1 ? QStringLiteral("Положительное") : result == 2 ? QStringLiteral("Отрицательное") : QStringLiteral("не указано"));
            };
        }
        DetailSources[tag] = std::make_unique<TDataSource>(data.get());
        Details[tag] = std::move(data);
    }
}

QWidget* TMainForm::buildDetailTab(int tab)
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    const auto personPick = [this, page](QHBoxLayout* line, const QString& field) {
        for (const bool clear : {false, true}) {
            auto* b = new QPushButton(clear ? QStringLiteral("X") : QStringLiteral("..."), page);
            b->setObjectName(field + (clear ? QStringLiteral("Clear") : QStringLiteral("Pick")));
            b->setFixedWidth(28);
            connect(b, &QPushButton::clicked, this,
                    ShowingErrors(this, [this, field, clear] { clear ? ClearField(field) : PickField(field); }));
            line->addWidget(b);
        }
    };
    const auto grid = [&](int tag, std::initializer_list<TGridColumnSpec> columns, const QString& heading = QString()) {
        if (!heading.isEmpty())
            column->addWidget(new QLabel(heading, page));
        auto* g = new TKVGrid(page);
        g->setObjectName(QStringLiteral("DetailGrid%1").arg(tag));
        AddGridColumns(g, columns);
        g->SetDataSource(DetailSources[tag].get());
        column->addWidget(g, 1);
        DetailGrids[tag] = g;
        return g;
    };
    switch (tab) {
    case 1: {
        column->addLayout(caseFields(page, {{"Уведомление о приеме №", "NOTICEY_NMB", false}, {"от", "NOTICEY_DATE", false},
                                            {"Уведомление о возврате №", "NOTICEN_NMB", false}, {"от", "NOTICEN_DATE", false}}));
        TKVGrid* materials = grid(MaterialsTag, {{"ID", "№ п/п", "Номер п/п", 50}, {"DESCRIPTION", "Описание", "", 300},
                            {"PAGECNT", "Кол-во стр.", "Количество страниц", 80}, {"STATUS_NAME", "Статус", "", 120}});
        materials->OnDblClick = [this](QObject*) {
            ShowingErrors(this, [this] {
                HandOver->TakeBack = true;
                OpenWordDoc(false);
            })();
        };
        auto* flags = new QHBoxLayout;
        ComplFlagBox = new QCheckBox(QStringLiteral("Комплектность материалов"), page);
        ComplFlagBox->setObjectName(QStringLiteral("ComplFlagBox"));
        connect(ComplFlagBox, &QCheckBox::clicked, this,
                [this](bool checked) { ShowingErrors(this, [this, checked] { SetCompleteness(checked); })(); });
        flags->addWidget(ComplFlagBox);
        column->addLayout(flags);
        grid(MissingTag, {{"ID", "№ п/п", "Номер п/п", 50}, {"DESCRIPTION", "Описание", "", 300}},
             QStringLiteral("Перечень недостающих материалов"));
        break;
    }
    case 2:
        column->addLayout(caseFields(page, {{"Стоимость ГЭЭ, руб.:", "TSUMM", false},
                                            {"Уведомление о счете №", "NMB_PAYMENT_NOTICE", false},
                                            {"от", "DATE_PAYMENT_NOTICE", false},
                                            {"Уведомление о неоплате №", "NMB_NOPAYMENT_NOTICE", false},
                                            {"от", "DATE_NOPAYMENT_NOTICE", false}}));
        grid(PaymentsTag, {{"PDATE", "Дата", "Дата оплаты", 80}, {"AMOUNT", "Сумма, руб", "", 100}, {"NOTE", "Примечание", "", 300}});
        break;
    case 3: {
        column->addLayout(caseFields(page, {{"Объект ГЭЭ:", "NAME", true}, {"Стоимость, руб.:", "TSUMM", true}}));
        column->addLayout(caseFields(page, {{"Приказ №", "COM_NMB_ORDER", false}, {"от", "COM_DATA_ORDER", false},
                                            {"Срок, дней:", "COM_PERIOD", false}}));
        QHBoxLayout* heads = caseFields(page, {{"Руководитель:", "COM_BOSS_FIO", true}});
        personPick(heads, QStringLiteral("COM_BOSS_KOD"));
        heads->addLayout(caseFields(page, {{"Ответственный секретарь:", "COM_SEKRETAR_FIO", true}}));
        personPick(heads, QStringLiteral("COM_SEKRETAR_KOD"));
        column->addLayout(heads);
        auto* kinds = new QToolBar(page);
        kinds->setObjectName(QStringLiteral("OrderKindBar"));
        auto* group = new QActionGroup(page);
        for (int kind = 0; kind < int(std::size(OrderKinds)); ++kind) {
            QAction* a = kinds->addAction(QString::fromUtf8(OrderKinds[kind]));
            a->setObjectName(QStringLiteral("OrderKind%1").arg(kind));
            a->setCheckable(true);
            a->setChecked(kind == 0);
            group->addAction(a);
            connect(a, &QAction::triggered, this, [this, kind] {
                ShowingErrors(this, [this, kind] {
                    OrderKind = kind;
                    OpenTab(3);
                })();
            });
        }
        column->addWidget(kinds);
        grid(OrdersTag, {{"NMB", "№ приказа", "Номер приказа", 80}, {"PDATE", "от", "Дата приказа", 80}, {"NOTE", "Основание", "", 300}});
        auto* memberBar = new QToolBar(page);
        memberBar->setObjectName(QStringLiteral("MemberToolBar"));
        connect(memberBar->addAction(QStringLiteral("Доп. инф.")), &QAction::triggered, this, ShowingErrors(this, [this] {
                    TkvIBDataSet& members = *Details[MembersTag];
                    if (!members.Active() || members.IsEmpty())
                        return;
                    ShowPersonAddInfo(members.FieldByName(QStringLiteral("SOTR_KOD"))->AsString());
                    members.ReQueryAndRelocate(QStringLiteral("ID"));
                }));
        connect(memberBar->addAction(QStringLiteral("Задание")), &QAction::triggered, this, ShowingErrors(this, [this] {
                    ShowPersonalTasks(memberAddId());
                }));
        AddFreshMenuButton(memberBar, QStringLiteral("Договор"), "ContractButton", [this] { return PrintListMenu(ContractPrintMode); });
        column->addWidget(memberBar);
        grid(MembersTag, {{"FIO", "Ф. И. О.", "", 200}, {"JOB_TITLE_COM", "Должность", "Должность, в комиссии", 150},
                          {"PAY_SUMM", "Сумма, руб.", "Сумма по договору, руб.", 90}, {"BDATE", "Дата начала", "", 80},
                          {"EDATE", "Дата окончания", "", 80}});
        break;
    }
    case 4: {
        auto* bar = new QToolBar(page);
        auto* plan = new QToolButton(bar);
        plan->setText(QStringLiteral("Календ. план"));
        plan->setObjectName(QStringLiteral("PlanButton"));
        auto* menu = new QMenu(plan);
        menu->addActions({PlanFromSampleAct, PlanAsSampleAct, PlanPrintAct});
        plan->setMenu(menu);
        plan->setPopupMode(QToolButton::InstantPopup);
        bar->addWidget(plan);
        AddFreshMenuButton(bar, QStringLiteral("Протокол"), "ProtocolButton", [this] { return PrintListMenu(ProtocolPrintMode); });
        AddFreshMenuButton(bar, QStringLiteral("Уведомление"), "NoticeButton", [this] { return PrintListMenu(NoticePrintMode); });
        column->addWidget(bar);
        grid(PlanTag, {{"NMB", "№", "Порядковый номер", 40}, {"NAME", "Мероприятие", "Наименование мероприятия", 250},
                       {"PDATE1", "Дата", "Дата проведения", 75}, {"PDATE2", "Дата", "Дата проведения", 75},
                       {"PDATE3", "Дата", "Дата проведения", 75}, {"PDATE4", "Дата", "Дата проведения", 75},
                       {"PDATE5", "Дата", "Дата проведения", 75}, {"PDATE6", "Дата", "Дата проведения", 75},
                       {"PDATE7", "Дата", "Дата проведения", 75}, {"PDATE8", "Дата", "Дата проведения", 75}});
        column->addLayout(caseFields(page, {{"Дата утверждения календарного плана:", "CPLAN_DATA", false}}));
        auto* event = new QHBoxLayout;   // the current event's name in full
        event->addWidget(new QLabel(QStringLiteral("Мероприятие:"), page));
        TDBEdit* eventName = BoundEdit(page, DetailSources[PlanTag].get(), QStringLiteral("NAME"));
        eventName->setObjectName(QStringLiteral("PlanEventName"));
        event->addWidget(eventName, 1);
        column->addLayout(event);
        break;
    }
    case 5: {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(QStringLiteral("Заключение:"), page));
        ConclusionBox = new QComboBox(page);
        ConclusionBox->setObjectName(QStringLiteral("ConclusionBox"));
        ConclusionBox->addItems({QStringLiteral("положительное"), QStringLiteral("отрицательное")});
        connect(ConclusionBox, &QComboBox::activated, this,
                [this](int index) { ShowingErrors(this, [this, index] { SetConclusion(index); })(); });
        line->addWidget(ConclusionBox);
        line->addWidget(new QLabel(QStringLiteral("Формулировка:"), page));
        line->addWidget(BoundEdit(page, CasesSource.get(), QStringLiteral("CONCL_WORDING_NAME")), 1);
        for (const bool clear : {false, true}) {
            auto* b = new QPushButton(clear ? QStringLiteral("X") : QStringLiteral("..."), page);
            b->setObjectName(clear ? QStringLiteral("CONCL_WORDING_IDClear") : QStringLiteral("CONCL_WORDING_IDPick"));
            b->setFixedWidth(28);
            connect(b, &QPushButton::clicked, this, ShowingErrors(this, [this, clear] {
                        clear ? ClearField(QStringLiteral("CONCL_WORDING_ID")) : PickField(QStringLiteral("CONCL_WORDING_ID"));
                    }));
            line->addWidget(b);
        }
        column->addLayout(line);
        column->addLayout(caseFields(page, {{"Выдано:", "CONCL_DATE", false}, {"Действует:", "CONCL_YEARS", false},
                                            {"лет", "", false}, {"Приказ №", "CONCL_ORDER_NMB", false},
                                            {"от", "CONCL_ORDER_DATE", false}}));
        TKVGrid* conclusions = grid(ConclusionsTag, {{"", "", "", 20}, {"CNTYPE", "Тип", "", 110}, {"EXPERT_FIO", "Эксперт", "", 200},
                              {"CDATE", "Дата", "Дата выдачи заключения", 80}, {"CNRESULT", "Заключение", "", 110}});
        conclusions->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                               TGridDrawState) {
            TkvIBDataSet& data = *Details[ConclusionsTag];
            const int result = dataCol == 0 && !data.IsEmpty() ? data.FieldByName(QStringLiteral("CRESULT"))->AsInteger() : 0;
            if (result == 1 || result == 2)
                painter.drawPixmap(rect.left() + 2, rect.top() + 1, ConclusionPicture(result));
        };
        column->addWidget(new QLabel(QStringLiteral("Документы:"), page));
        FinalDocumentsGrid = new TKVGrid(page);
        FinalDocumentsGrid->setObjectName(QStringLiteral("FinalDocumentsGrid"));
        AddGridColumns(FinalDocumentsGrid, {{"DESCRIPTION", "Описание", "", 300}, {"PAGECNT", "Кол-во страниц", "", 100}});
        FinalDocumentsGrid->SetDataSource(DetailSources[MaterialsTag].get());
        column->addWidget(FinalDocumentsGrid, 1);
        break;
    }
    default: {
        auto* legend = new QFormLayout;
        legend->addRow(new QLabel(page), new QLabel(QStringLiteral("- положительное заключение"), page));
        legend->addRow(new QLabel(page), new QLabel(QStringLiteral("- отрицательное заключение"), page));
        static_cast<QLabel*>(legend->itemAt(0, QFormLayout::LabelRole)->widget())->setPixmap(ConclusionPicture(1));
        static_cast<QLabel*>(legend->itemAt(1, QFormLayout::LabelRole)->widget())->setPixmap(ConclusionPicture(2));
        column->addLayout(legend);
        for (int i = 0; i < 5; ++i) {
            auto* label = new QLabel(page);
            label->setObjectName(QStringLiteral("LegendLabel%1").arg(i));
            label->setAutoFillBackground(true);
            LegendLabels.append(label);
            column->addWidget(label);
        }
        column->addStretch(1);
    }
    }
    return page;
}

void TMainForm::OpenTab(int tab)
{
    setProperty("firstHelp", false);
    TemplatesAct->setEnabled(tab == 1);
    UpdatePrintAction();
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag)
        Details[tag]->Close();
    // The tab's data sets by tag, each with its own select unless another is given.
    const auto open = [this](std::initializer_list<int> tags, const QString& select = QString()) {
        for (const int tag : tags) {
            TkvIBDataSet& data = *Details[tag];
            data.Close();
            data.CloseAndClearSql();
            data.SelectSQL().SetText(select.isEmpty() ? QString::fromLatin1(DetailSpecs[tag].Select) : select);
            if (tag == OrdersTag)
                data.Params().ParamByName(QStringLiteral("PMODE")).SetAsInteger(OrderKind);
            data.Open();
        }
    };
    if (tab == 1)
        open({MaterialsTag, MissingTag});
    else if (tab == 2)
        open({PaymentsTag});
    else if (tab == 3)
        open({OrdersTag, MembersTag});
    else if (tab == 4)
        open({PlanTag});
    else if (tab == 5) {
        open({ConclusionsTag});
        open({MaterialsTag}, FinalDocumentsSelect);
    }
    fitColumns();
}

void TMainForm::SelectForRow()
{
    const int tag = FocusedTag();
    if (tag == MembersTag && !caseId().isEmpty()) {
        TkvIBDataSet& members = *Details[MembersTag];
        if (members.IsEmpty())
            return;
        const QString person = SelectPerson(members.FieldByName(QStringLiteral("SOTR_KOD"))->AsString());
        if (person.isEmpty())
            return;
        PostAndReread(members, QStringLiteral("SOTR_KOD"), person);
    } else if (tag == MaterialsTag && !Details[MaterialsTag]->IsEmpty()) {
        TkvIBDataSet& materials = *Details[MaterialsTag];
        const QString status = PickClassifier(QStringLiteral("EXPERT_MATERIAL_STATUS"), 1,
                                              materials.FieldByName(QStringLiteral("STATUS_CODE"))->AsString());
        if (status.isEmpty())
            return;
        PostAndReread(materials, QStringLiteral("STATUS_CODE"), status);
    } else if (tag == ConclusionsTag && !Details[ConclusionsTag]->IsEmpty()) {
        TkvIBDataSet& conclusions = *Details[ConclusionsTag];
        const QString field = DetailGrids[ConclusionsTag]->SelectedColumn()
                                  ? DetailGrids[ConclusionsTag]->SelectedColumn()->FieldName()
                                  : QString();
        if (field == QLatin1String("EXPERT_FIO")) {
            const QString person = SelectPerson(conclusions.FieldByName(QStringLiteral("EXPERT_CODE"))->AsString());
            if (!person.isEmpty())
                PostAndReread(conclusions, QStringLiteral("EXPERT_CODE"), person);
            return;
        }
        const bool result = field == QLatin1String("CNRESULT");
        QMenu menu(this);
        QAction* first = menu.addAction(result ? QStringLiteral("Положительное") : QStringLiteral("Индивидуальный"));
        QAction* second = menu.addAction(result ? QStringLiteral("Отрицательное") : QStringLiteral("Групповой"));
        QAction* chosen = menu.exec(QCursor::pos());
        if (chosen == first || chosen == second)
            PostAndReread(conclusions, result ? QStringLiteral("CRESULT") : QStringLiteral("CTYPE"),
                          chosen == first ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

void TMainForm::FillPlanFromSample()
{
    const QString id = caseId();
    if (id.isEmpty())
        return;
    QString question = QStringLiteral("Заполнить список мероприятий используя образец?");
    if (Details[PlanTag]->Active() && !Details[PlanTag]->IsEmpty())
        question += QStringLiteral("\r\nСуществующий список мероприятий будет очищен");
    if (!AskYes(this, question))
        return;
    expert::FillPlanFromSample(*DM, id);
    Details[PlanTag]->ReQuery();
}

void TMainForm::SavePlanAsSample()
{
    const QString id = caseId();
    if (id.isEmpty() || !Details[PlanTag]->Active() || Details[PlanTag]->IsEmpty())
        return;
    if (!AskYes(this, QStringLiteral("Сохранить список мероприятий как образец?\r\nСуществующий образец будет очищен")))
        return;
    expert::SavePlanAsSample(*DM, id);
    Details[PlanTag]->ReQuery();
}

}   // namespace expert
