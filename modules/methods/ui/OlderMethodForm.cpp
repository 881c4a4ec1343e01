/*
 * Gives the method windows their common frame and the handling of one calculation's header rows
 * and totals. The constructor builds the widgets, connects the actions, then opens LIST1 and LIST2
 * and fills the labels; a derived window adds its panels to Content and supplies Calculate and
 * PrintReport, which the actions reach through virtual calls. The ID read from LIST1 ties the rest
 * together: it goes into KeyParams, and with that into the totals that the view and the transfer
 * share. UpdateActions keeps the action states in step with the surroundings.
 */
#include "modules/methods/ui/OlderMethodForm.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/KlZvForm.h"
#include "modules/methods/ui/MethodHelp.h"
#include "modules/methods/ui/ZadezDDEForm.h"
#include "modules/methods/ui/ZadezText.h"

#include "shared/data/ModuleSettings.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

// Adding the action to the owner makes its shortcut work in the window even when the action is on
// no tool bar, as with DelAct.
QAction* newAction(QWidget* owner, const char* name, const QString& caption, const QString& hint = {})
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    owner->addAction(action);
    return action;
}

// The button does not own the menu, so the menus are given the window as parent. InstantPopup
// opens the menu on a plain click, as the button has no action of its own.
QToolButton* menuButton(QToolBar* bar, const char* name, const QString& caption, QMenu* menu)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(button);
    return button;
}

}   // namespace

TOlderMethodForm::TOlderMethodForm(QWidget* owner, int methodCode, int sourceNumber, int calculationNumber,
                                   const QString& helpName)
    : QDialog(owner), MethodCode(methodCode), SourceNumber(sourceNumber), CalculationNumber(calculationNumber),
      LIST1(&DM->MainDB, &DM->MainTR), LIST2(&DM->MainDB, &DM->MainTR), Totals(&DM->MainDB, &DM->MainTR, methodCode)
{
    // Both data sets are opened below with one map of four keys, although the NIZLIST query has no
    // NUM: a source has one row there, shared by its calculations.
    LIST1.SelectSQL().SetText(QStringLiteral(
        "select *  from LISTMETODICS WHERE KODP=:KODP  AND NIZ=:NIZ AND NUM=:NUM AND KOD=:KOD"));
    LIST2.SelectSQL().SetText(QStringLiteral("select *  from NIZLIST WHERE KODP=:KODP  AND NIZ=:NIZ AND KOD=:KOD"));

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    HelpAct = newAction(this, "HelpAct", QStringLiteral("Помощь"));
    HelpAct->setShortcut(Qt::Key_F1);
    ReturnAct = newAction(this, "ReturnAct", QStringLiteral("Назад"));
    ToolBar1->addAction(HelpAct);
    SprMenu = new QMenu(this);
    SprButton = menuButton(ToolBar1, "SprButton", QStringLiteral("Справочники"), SprMenu);
    KlMenu = new QMenu(this);
    KlButton = menuButton(ToolBar1, "KlButton", QStringLiteral("Классификаторы"), KlMenu);
    KlMenu->addAction(QStringLiteral("Загрязняющие вещества"), this, [] {
        TKlZvForm book(nullptr);
        book.exec();
    });
    ToolBar1->addAction(ReturnAct);
    layout->addWidget(ToolBar1);

    CaptionLabel = new QLabel(GetModuleCaption(), this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    layout->addWidget(CaptionLabel);
    auto* header = new QGridLayout;
    NizLabel = new QLabel(QStringLiteral("Источник выброса"), this);
    NizText = new QLabel(this);
    NizText->setObjectName(QStringLiteral("NizText"));
    IstLabel = new QLabel(QStringLiteral("Источник выделения"), this);
    IstText = new QLabel(this);
    IstText->setObjectName(QStringLiteral("IstText"));
    header->addWidget(NizLabel, 0, 0);
    header->addWidget(NizText, 0, 1);
    header->addWidget(IstLabel, 1, 0);
    header->addWidget(IstText, 1, 1);
    header->setColumnStretch(1, 1);
    layout->addLayout(header);

    // Stretch 1 gives the spare height to the derived window's panels, while the header and tool
    // bars keep theirs.
    Content = new QVBoxLayout;
    layout->addLayout(Content, 1);

    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    RastetAct = newAction(this, "RastetAct", QStringLiteral("Расчет"));
    ZvAct = newAction(this, "ZvAct", QStringLiteral("Выбросы ЗВ"));
    PrintAct = newAction(this, "PrintAct", QStringLiteral("Результаты расчета"), QStringLiteral("Печать отчета"));
    TransferAct = newAction(this, "TransferAct", QStringLiteral("Перенос"), QStringLiteral("Перенос данных"));
    MetodAct = newAction(this, "MetodAct", QStringLiteral("Методика"), QStringLiteral("Методика расчета"));
    // The order of this list is the order of the buttons.
    for (QAction* action : {RastetAct, ZvAct, PrintAct, TransferAct, MetodAct})
        ToolBar2->addAction(action);
    layout->addWidget(ToolBar2);
    DelAct = newAction(this, "DelAct", QStringLiteral("Удалить запись"));

    // helpName is captured by value because the action outlives the constructor's parameter.
    connect(HelpAct, &QAction::triggered, this, [helpName] { ShowHelp(helpName); });
    connect(ReturnAct, &QAction::triggered, this, ShowingErrors(this, [this] { ReturnActExecute(); }));
    connect(RastetAct, &QAction::triggered, this, ShowingErrors(this, [this] { Calculate(); }));
    connect(ZvAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowTotals(); }));
    // Called without the ShowingErrors wrapper, unlike the calculation and the transfer, so an
    // implementation of PrintReport has to deal with its own exceptions.
    connect(PrintAct, &QAction::triggered, this, [this] { PrintReport(); });
    connect(TransferAct, &QAction::triggered, this, ShowingErrors(this, [this] { TransferTotals(); }));
    connect(MetodAct, &QAction::triggered, this, [this] {
        TZadezTextForm text(this, MethodCode);
        text.exec();
    });

    setWindowTitle(GetModuleCaption());
    const QVariantMap key{{QStringLiteral("KODP"), CurKODP},
                          {QStringLiteral("NIZ"), SourceNumber},
                          {QStringLiteral("NUM"), CalculationNumber},
                          {QStringLiteral("KOD"), MethodCode}};
    for (TkvIBDataSet* list : {&LIST1, &LIST2})
        OpenWithParams(list, key);
    // Source number and name with three spaces between: number 12 and name "Shop" show as "12
    // Shop".
    NizText->setText(LIST2.FieldByName(QStringLiteral("NIZ"))->AsString() + QStringLiteral("   ") +
                     LIST2.FieldByName(QStringLiteral("NAME"))->AsString());
    IstText->setText(LIST1.FieldByName(QStringLiteral("NAME"))->AsString());
    // Must follow the opening of LIST1, from whose current row CalculationId reads.
    Totals.CalculationId = CalculationId();
    UpdateActions();
}

TOlderMethodForm::~TOlderMethodForm() = default;

std::int64_t TOlderMethodForm::CalculationId() const
{
    return LIST1.FieldByName(QStringLiteral("ID"))->AsLargeInt();
}

// Carries the calculation's ID in place of the method code used to find LIST1. It needs LIST1
// open, and CurKODP is read anew at each call.
QVariantMap TOlderMethodForm::KeyParams() const
{
    return {{QStringLiteral("KODP"), CurKODP},
            {QStringLiteral("NIZ"), SourceNumber},
            {QStringLiteral("NUM"), CalculationNumber},
            {QStringLiteral("ID"), QVariant::fromValue(CalculationId())}};
}

void TOlderMethodForm::ReturnActExecute()
{
    // A row without its key column is not kept: a newly inserted one is cancelled, as it was never
    // stored, while a stored one under edit is deleted. A row with the key is posted; if that
    // throws, close is not reached and the window stays open with the row.
    if (InputRows && IsEditing(InputRows)) {
        if (InputRows->FieldByName(InputKey)->IsNull())
            InputRows->State() == dsInsert ? InputRows->Cancel() : InputRows->Delete();
        else
            InputRows->Post();
    }
    close();
}

void TOlderMethodForm::OpenTotals()
{
    Totals.Open(KeyParams());
}

void TOlderMethodForm::TransferTotals()
{
    // Re-opened even when already active, so the totals sent are those now in the tables.
    // ShowTotals, in contrast, opens them only when they are closed.
    OpenTotals();
    Totals.PEC_IT.First();
    Totals.Send();
}

void TOlderMethodForm::ShowTotals()
{
    if (!Totals.PEC_IT.Active())
        OpenTotals();
    // The QPointer turns null if the view is destroyed, so the next call makes a new one. The view
    // is shown without blocking this window and reads the same PEC_IT data set as the transfer.
    if (!zvView_) {
        zvView_ = new TZVView(this, &Totals.PEC_IT);
        zvView_->SetColumnName({QStringLiteral("KDZV"), QStringLiteral("NAMEZV"), QStringLiteral("MOS"),
                                QStringLiteral("MOG")});
    }
    zvView_->show();
}

void TOlderMethodForm::ShowInputWarning(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("     Внимание !"), text, QMessageBox::Ok, this);
    box.exec();
}

void TOlderMethodForm::DeleteRow(TDataSet* dataSet)
{
    // A null, closed or empty data set is accepted and leaves without a question. Of the three
    // answers only Yes deletes; No and Cancel act alike.
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return;
    const auto answer = QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить запись?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        dataSet->Delete();
}

// ResultCallback and ReadOnlyMode are not members of the window and may change while it is open,
// so the states are worked out again on showing and on activation.
void TOlderMethodForm::UpdateActions()
{
    TransferAct->setEnabled(ResultCallback != nullptr);
    DelAct->setEnabled(!ReadOnlyMode);
}

void TOlderMethodForm::showEvent(QShowEvent* event)
{
    UpdateActions();
    QDialog::showEvent(event);
}

bool TOlderMethodForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        UpdateActions();
    return QDialog::event(event);
}

void AddReferenceItem(TOlderMethodForm* window, const QString& caption, std::function<void()> open)
{
    // The window is the connection's context object, so the connection ends with it. open runs
    // without the ShowingErrors wrapper.
    QObject::connect(window->SprMenu->addAction(caption), &QAction::triggered, window, std::move(open));
}

}   // namespace methodbook
