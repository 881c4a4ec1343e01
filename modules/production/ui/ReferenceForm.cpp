#include "modules/production/ui/ReferenceForm.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefRoutines.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBMemo.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace prodref {

TReferenceForm::TReferenceForm(QWidget* owner) : TVestraForm(owner)
{
    RF = new TRFormObj(this);
    RF->setObjectName(QStringLiteral("RF"));
}

TReferenceForm::~TReferenceForm() = default;

void TReferenceForm::BuildBars(QVBoxLayout* content)
{
    TopBar = new QToolBar(DocPanel);
    TopBar->setObjectName(QStringLiteral("ToolBar2"));
    TopBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FileAct = AddFormAction(this, "FileAct", QStringLiteral("Файл"));
    FileAct->setEnabled(false);
    TopBar->addAction(FileAct);
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"));
    TopPrintAct = AddFormAction(this, "TopPrintAct", QStringLiteral("Печать"));
    TopBackAct = AddFormAction(this, "TopBackAct", QStringLiteral("Назад"));
    TopBar->addActions({HelpAct, TopPrintAct, TopBackAct});
    TopBar->setVisible(false);
    content->addWidget(TopBar);
    NamePanel = new QLabel(DocPanel);
    NamePanel->setObjectName(QStringLiteral("NamePanel"));
    NamePanel->setVisible(false);
    content->addWidget(NamePanel);
    ToolBar = new QToolBar(DocPanel);
    ToolBar->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SelectAct = AddFormAction(this, "SelectAct", QStringLiteral("Выбор"));
    MarkAct = AddFormAction(this, "MarkAct", QStringLiteral("Отметить"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"));
    BackAct = AddFormAction(this, "BackAct", QStringLiteral("Назад"));
    ToolBar->addActions({SelectAct, MarkAct, PrintAct, BackAct});
    SelectAct->setVisible(false);
    MarkAct->setVisible(MS.MultiSelect);
    BackAct->setVisible(false);
    content->addWidget(ToolBar);
    connect(HelpAct, &QAction::triggered, this, [this] { ShowHelpTopic(HelpName(), HelpTopic()); });
}

QAction* TReferenceForm::AddOwnAction(const char* name, const QString& caption)
{
    QAction* action = AddFormAction(this, name, caption);
    ToolBar->insertAction(PrintAct, action);
    return action;
}

void TReferenceForm::ShowPickerBars()
{
    if (!MS.CanSelect)
        return;
    NamePanel->setVisible(true);
    TopBar->setVisible(true);
    if (DM)
        NamePanel->setText(DM->GetSQL(QStringLiteral("select pnaz from b0002 where kod=:kod"), {MS.Factory}));
}

void TReferenceForm::ListDoubleClick(const std::function<void()>& mark, const std::function<void()>& choose,
                                     const std::function<void()>& classifier)
{
    if (MS.MultiSelect && MS.DoubleClickSelects)
        mark();
    else if (MS.CanSelect && MS.DoubleClickSelects)
        choose();
    else
        classifier();
}

void TReferenceForm::MarkAllRows(TDataSet& dataSet, const std::function<QString()>& key,
                                 const std::function<bool(const QString&)>& allowed)
{
    if (!dataSet.Active())
        return;
    const TBookmark place = dataSet.GetBookmark();
    Choices.clear();
    dataSet.DisableControls();
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        if (const QString k = key(); !allowed || allowed(k))
            Choices << k;
    if (!place.isEmpty())
        dataSet.GotoBookmark(place);
    dataSet.EnableControls();
    RepaintMarks();
}

void TReferenceForm::SetPrintMenu(QMenu* menu)
{
    for (const auto& [bar, action] : {std::pair{ToolBar, PrintAct}, std::pair{TopBar, TopPrintAct}}) {
        action->setMenu(menu);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            button->setPopupMode(QToolButton::InstantPopup);
    }
}

void TReferenceForm::SetPickerButtons(bool picking, bool returnMode)
{
    PrintAct->setVisible(!picking);
    TopBackAct->setVisible(!picking);
    SelectAct->setVisible(picking);
    BackAct->setVisible(picking || returnMode);
    ReturnMode = returnMode;
}

void TReferenceForm::ToggleMark(const QString& key)
{
    if (!Choices.removeOne(key))
        Choices.append(key);
    RepaintMarks();
}

void TReferenceForm::DeleteRowMarkingData(TkvIBDataSet& dataSet, const std::function<void()>& refit)
{
    ConfirmAndDeleteRecordLogged(dataSet);
    if (refit && dataSet.RecordCount() == 1)
        refit();
    if (dataSet.IsEmpty())
        RF->SetHasData(MS.Factory, false);
}

void TReferenceForm::WriteClassifierCode(TkvIBDataSet& dataSet, const QString& classifier, const QString& field)
{
    const QString code = SelectFromClassifier(classifier, QString(), dataSet.FieldByName(field)->AsString(), false,
                                              !MS.ReadOnly, true);
    if (code.isEmpty())
        return;
    DM->StartEdit(dataSet);
    dataSet.FieldByName(field)->SetAsString(code);
    DM->PostAndCommit(dataSet, true);
    dataSet.Refresh();
}

bool TReferenceForm::WriteCodeOfSelectedColumn(TkvIBDataSet& dataSet, TKVGrid& grid)
{
    const int index = grid.SelectedIndex();
    if (index < 0 || index >= grid.Columns().Count() || !grid.Column(index)->Visible())
        return false;
    const QString field = grid.Column(index)->FieldName().toUpper();
    static const QHash<QString, std::pair<QString, QString>> classifiers = {
        {QStringLiteral("OKP"), {QStringLiteral("okp_pol"), QStringLiteral("OKP")}},
        {QStringLiteral("KOD34"), {QStringLiteral("KLOK034"), QStringLiteral("KOD34")}},
        {QStringLiteral("KODTNVED"), {QStringLiteral("kltnved"), QStringLiteral("KODTNVED")}},
        {QStringLiteral("KEI"), {QStringLiteral("kleik"), QStringLiteral("KEI")}},
        {QStringLiteral("NKEI"), {QStringLiteral("kleik"), QStringLiteral("KEI")}}};
    const auto classifier = classifiers.constFind(field);
    if (classifier == classifiers.cend())
        return false;
    WriteClassifierCode(dataSet, classifier->first, classifier->second);
    return true;
}

QString TReferenceForm::GroupEnterprises(QVariantMap& params, const QString& alias) const
{
    params.insert(QStringLiteral("kodp"), MS.Factory);
    params.insert(QStringLiteral("kodp2"), MS.Factory);
    const QString table = RF->TableBird, fac = RF->BirdFac, user = RF->BirdUField;
    if (!table.isEmpty() && IsTableColumn(table, fac) && IsTableColumn(table, user)) {
        params.insert(QStringLiteral("usr"), MS.WindowsUser);
        return QStringLiteral("(%4.kodp=:kodp or %4.kodp in (select s.kodp from spisokallprname(:kodp2) s join %1 t on "
                              "t.%2=s.kodp and t.%3=:usr))")
            .arg(table.toUpper(), fac.toUpper(), user.toUpper(), alias);
    }
    return QStringLiteral("(%1.kodp=:kodp or %1.kodp in (select kodp from spisokallprname(:kodp2)))").arg(alias);
}

void TReferenceForm::RefuseRepeatedYear(TDataSet& row, const QString& table, bool yearRequired)
{
    TField* year = row.FieldByName(QStringLiteral("year_"));
    QString message;
    if (yearRequired && year->IsNull())
        message = QStringLiteral("Не задан год!");
    else if (!DM->GetSQL(QStringLiteral("select first 1 id from %1 where id1=:id1 and year_=:year_ and id<>:id").arg(table),
                         {row.FieldByName(QStringLiteral("id1"))->AsVariant(), year->AsVariant(),
                          row.FieldByName(QStringLiteral("id"))->AsVariant()})
                    .isEmpty())
        message = QStringLiteral("Этот год уже есть!");
    if (message.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok);
    box.exec();
    throw EAbort();
}

void TReferenceForm::LayOutCodesByYear(TKVGrid& grid, int okpColumn, int kod34Column, QLabel& label1, TDBMemo& memo1,
                                       QLabel& label2, TDBMemo& memo2)
{
    const int year = MS.CalendarYear();
    if (year <= 2013) {
        grid.Column(kod34Column)->SetVisible(false);
        label2.setVisible(false);
        memo2.setVisible(false);
    } else if (year >= 2016) {
        grid.Column(okpColumn)->SetVisible(false);
        label1.setText(QStringLiteral("Наименование по ОКПД2"));
        memo1.SetDataField(QStringLiteral("NAME34"));
        label2.setText(QStringLiteral("Наименование по ТН ВЭД"));
        memo2.SetDataField(QStringLiteral("NAMETNVED"));
        grid.SetSelectedIndex(kod34Column);
    }
}

void TReferenceForm::CloseWindowOrNavigator(bool navigator)
{
    if (navigator && RF->Window())
        RF->CloseNavigator();
    else
        close();
}

TPickerFlagsKept::TPickerFlagsKept() : canSelect_(MS.CanSelect), multiSelect_(MS.MultiSelect) {}

TPickerFlagsKept::~TPickerFlagsKept()
{
    MS.CanSelect = canSelect_;
    MS.MultiSelect = multiSelect_;
}

QStringList PickInReferenceWindow(const std::function<TReferenceForm*()>& make, bool many, const QString& initial)
{
    const TPickerFlagsKept kept;
    MS.CanSelect = !MS.ReadOnly;
    MS.MultiSelect = many;
    std::unique_ptr<TReferenceForm> picker(make());
    picker->InitialCode = initial;
    picker->SetPickerButtons(true, false);
    picker->OpenForFactory();
    picker->exec();
    return picker->Choices;
}

}   // namespace prodref
