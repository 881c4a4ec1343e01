#include "modules/waste/ui/limits/LimitPages.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/LimitDefaults.h"
#include "modules/waste/core/limits/LimitDocuments.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/ui/WasteServices.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/limits/WasteDirectoryCard.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QFormLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace waste {

namespace {

// The signature rows: caption and the first button of the row; a row of a position has a second
// button for the full name.
struct TSignatureRow
{
    const char* Caption;
    int FirstButton;
    bool FullName;
};
const TSignatureRow SignatureRows[] = {
    {"Лицо, утверждающее лимит:", 1, true},
    {"Начальник отдела:", 3, true},
    {"Лимиты подготовил(а):", 5, true},
    {"Ответственный за\r\nпродление лимитов:", 7, true},
    {"Место подписания приказа:", 9, false},
    {"Орган утверждающий приказ:", 10, false},
};

}   // namespace

QToolButton* NewSmallButton(QWidget* parent, const QString& name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

QLabel* AddPanelRow(QGridLayout* form, int row, const QString& text, QWidget* field, QWidget* after)
{
    auto* label = new QLabel(text, form->parentWidget());
    form->addWidget(label, row, 0);
    form->addWidget(field, row, 1, 1, after ? 1 : 2);
    if (after)
        form->addWidget(after, row, 2);
    return label;
}

TUnitRows AddUnitRows(QGridLayout* form, int row, TDataSource* wastes, TDataSource* card, QAction* unitAct)
{
    QWidget* panel = form->parentWidget();
    TUnitRows rows{};
    QToolButton* unitButton = NewSmallButton(panel, QStringLiteral("UnitButton"), QStringLiteral("..."), unitAct->toolTip());
    unitButton->setDefaultAction(unitAct);
    rows.UnitLabel = AddPanelRow(form, row, QStringLiteral("Единица измерения:"), NewFieldEdit(panel, wastes, "NKEI", true), unitButton);
    rows.UnitLabel->setObjectName(QStringLiteral("UnitLabel"));
    rows.DensityEdit = NewFieldEdit(panel, card, "WP", WS.ReadOnly);
    rows.DensityEdit->setObjectName(QStringLiteral("DensityEdit"));
    rows.DensityUnitLabel = new QLabel(QStringLiteral("т/м3"), panel);
    rows.DensityUnitLabel->setObjectName(QStringLiteral("DensityUnitLabel"));
    rows.DensityLabel = AddPanelRow(form, row + 1, QStringLiteral("Плотность\r\nотхода:"), rows.DensityEdit, rows.DensityUnitLabel);
    rows.DensityLabel->setObjectName(QStringLiteral("DensityLabel"));
    return rows;
}

QWidget* NewLimitProjectFields(QWidget* parent, TDataSource* limit, bool registration)
{
    auto* group = new QGroupBox(QStringLiteral("Сведения о ПНООЛР"), parent);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Год разработки проекта:"), NewFieldEdit(group, limit, "LY1", WS.ReadOnly));
    form->addRow(QStringLiteral("Год окончания\r\nпроекта:"), NewFieldEdit(group, limit, "LY2", WS.ReadOnly));
    if (registration)
        form->addRow(QStringLiteral("Номер\r\nрегистрации:"), NewFieldEdit(group, limit, "LREGN", WS.ReadOnly));
    TDBEdit* note = NewFieldEdit(group, limit, "NOTE", WS.ReadOnly);
    note->setToolTip(QStringLiteral("Не обязательно для заполнения"));
    form->addRow(QStringLiteral("Примечание:"), note);
    return group;
}

QWidget* NewLimitSignaturesPage(QWidget* parent, TDataSource* limit, int buttons, const std::function<void(int)>& fill,
                                const std::function<void(int)>& save)
{
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const TSignatureRow& signature : SignatureRows) {
        if (signature.FirstButton > buttons)
            break;
        grid->addWidget(new QLabel(QString::fromUtf8(signature.Caption), page), row, 0);
        int column = 1;
        const int last = signature.FullName ? signature.FirstButton + 1 : signature.FirstButton;
        for (int button = signature.FirstButton; button <= last; ++button) {
            if (button != signature.FirstButton)
                grid->addWidget(new QLabel(QStringLiteral("ФИО:"), page), row, column++);
            const QString field = SignatureColumn(button);
            TDBEdit* edit = NewFieldEdit(page, limit, field.toLatin1().constData(), WS.ReadOnly);
            grid->addWidget(edit, row, column++, 1, signature.FullName ? 1 : 4);
            column += signature.FullName ? 0 : 3;
            QToolButton* load = NewSmallButton(page, QStringLiteral("Fill%1Button").arg(button), QStringLiteral("..."),
                                               QStringLiteral("Заполнить значением по умолчанию"));
            QToolButton* store = NewSmallButton(page, QStringLiteral("Save%1Button").arg(button), QStringLiteral("S"),
                                                QStringLiteral("Сохранить как значение по умолчанию"));
            for (QToolButton* guarded : {load, store})
                guarded->setEnabled(!WS.ReadOnly);
            QObject::connect(load, &QToolButton::clicked, page, ShowingErrors(page, [fill, button] { fill(button); }));
            QObject::connect(store, &QToolButton::clicked, page, ShowingErrors(page, [save, button] { save(button); }));
            grid->addWidget(load, row, column++);
            grid->addWidget(store, row, column++);
        }
        ++row;
    }
    grid->setRowStretch(row, 1);
    return page;
}

void FillLimitSignature(TDataSet* limit, int button)
{
    if (WS.ReadOnly || !limit->Active() || limit->IsEmpty())
        return;
    const QString column = SignatureColumn(button);
    const QString value = ReadLimitDefault(column, WS.Region);
    EditUnlessEditing(limit);
    if (value.isEmpty())
        limit->FieldByName(column)->Clear();
    else
        limit->FieldByName(column)->SetAsString(value);
    limit->Post();
}

void SaveLimitSignatureDefault(TInventoryWnd* window, TDataSet* limit, int button)
{
    if (WS.ReadOnly || window->Ask(QStringLiteral("Сохранить данное значение как значение по умолчанию?")) != QMessageBox::Yes)
        return;
    window->FinishEditing();
    const QString column = SignatureColumn(button);
    SaveLimitDefault(column, WS.Region, CurrentText(limit, column.toLatin1().constData()));
    DM->WriteJournalRecord(SignatureDefaultNote(button), LimitJournalTask, QStringLiteral("LIM_DEF_PARAMS"), WS.Region, 0);
}

QWidget* NewLimitEventsPage(QWidget* window, const QList<QAction*>& kinds, TDataSource* source, const char* name,
                            std::initializer_list<TGridColumnSpec> columns, TKVGrid*& grid)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    bar->setObjectName(QStringLiteral("KindBar"));
    for (QAction* kind : kinds)
        bar->addAction(kind);
    layout->addWidget(bar);
    grid = NewWatchedGrid(page, name, window);
    AddGridColumns(grid, columns);
    grid->SetDataSource(source);
    layout->addWidget(grid, 1);
    return page;
}

void OpenLimitEvents(TkvIBDataSet* events, const QList<QAction*>& kinds, int kind)
{
    for (int i = 0; i < kinds.size(); ++i)
        kinds[i]->setChecked(i + 1 == kind);
    PostPendingEdit(events);
    OpenNamed(events, {QStringLiteral("select * from SVEDRAZROTX where ID1 = :ID and PRIZN = :pKIND order by DATEIZM"),
                       {{QStringLiteral("pKIND"), kind}}});
}

bool FillLimitProjectMenu(QWidget* window, QMenu* menu, QStringList& ids, const std::function<void(int)>& chosen)
{
    menu->clear();
    ids.clear();
    const QList<TLimitProject> projects = LimitProjects(WS.Kodp, WS.Region);
    if (projects.isEmpty()) {
        QMessageBox::information(window, QStringLiteral("Сообщение..."),
                                 QStringLiteral("ПНООЛР для ") + DM->GetEnterpriseShortName(WS.Kodp) + QStringLiteral(" отсутствует"));
        return false;
    }
    for (const TLimitProject& project : projects) {
        const int index = ids.size();
        ids.append(project.Id);
        menu->addAction(project.Caption, window, ShowingErrors(window, [chosen, index] { chosen(index); }));
    }
    return true;
}

bool FillLimitFromProjectAsked(TInventoryWnd* window, TkvIBDataSet* limit, const QString& caption, const QString& projectId)
{
    if (WS.ReadOnly || !limit->Active() || limit->IsEmpty() ||
        window->Ask(QStringLiteral("Заполнить лимиты на размещение отходов из ПНООЛР (") + caption + QStringLiteral(")?")) !=
            QMessageBox::Yes)
        return false;
    window->FinishEditing();
    const QString limitId = CurrentText(limit, "ID");
    {
        ShowMessageWindow(QStringLiteral("Подождите, идет заполнение лимитов..."));
        auto freeWait = qScopeGuard([] { FreeMessageWindow(); });
        FillLimitFromProject(limitId, projectId);
        DM->MainTR.CommitRetaining();
        limit->ReQueryAndRelocate(QStringLiteral("ID"));
    }
    DM->WriteJournalRecord(QStringLiteral("Лимиты на размещение отходов заполнены из ПНООЛР (") + caption + QStringLiteral(") ID_LIMIT") +
                               projectId,
                           LimitJournalTask, QStringLiteral("WASTE_PMAIN"), limitId, 4);
    return true;
}

bool ReplaceLimitWaste(TkvIBDataSet* wastes, const QString& limn, const QString& key)
{
    if (!wastes->Active() || wastes->IsEmpty())
        return false;
    const QString chosen = PickDirectoryWaste(CurrentText(wastes, "ID_WASTE"), key);
    if (chosen.isEmpty())
        return false;
    DM->ExecSql(QStringLiteral("update LIMIT_PHSV set ID_WASTE = ? where ID = ?"), {chosen, CurrentText(wastes, "ID")});
    DM->MainTR.CommitRetaining();
    wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    DM->WriteJournalRecord(QStringLiteral("Добавлен отход ") + CurrentText(wastes, "KTV") + QStringLiteral(" ") + CurrentText(wastes, "NKTV") +
                               QStringLiteral(" ID_WASTE=") + chosen + QStringLiteral(" для лимита ") + limn,
                           LimitJournalTask, QStringLiteral("LIMIT_PHSV"), CurrentText(wastes, "ID"), 0);
    return true;
}

bool ChooseLimitWasteUnit(TkvIBDataSet* wastes)
{
    if (SelectWasteUnit(CurrentText(wastes, "ID_WASTE"), QStringLiteral("KEI"), QStringLiteral("kleik"),
                        QStringLiteral("kei=113 or kei=168 or kei=796"), CurrentText(wastes, "KEI")) == 0)
        return false;
    wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    return true;
}

void ChooseLimitConversionDocument(TkvIBDataSet* wastes)
{
    const QString code = PickSourceDocument(QStringLiteral("Limit_phsv"), CurrentText(wastes, "KNMD"));
    if (code.isEmpty())
        return;
    EditUnlessEditing(wastes);
    wastes->FieldByName(QStringLiteral("KNMD"))->SetAsString(code);
    wastes->Post();
}

void ApplyDensityView(const TLimitUnitView& view, QLabel* label, TDBEdit* edit, QLabel* unit)
{
    if (!view.DensityChanged)
        return;
    for (QWidget* density : std::initializer_list<QWidget*>{label, edit, unit})
        density->setVisible(view.DensityShown);
    if (!view.DensityShown)
        return;
    label->setText(view.DensityLabel);
    edit->SetDataField(view.DensityField);
    unit->setText(view.DensityUnit);
}

}   // namespace waste
