/*
 * Lists the subdivisions of one enterprise that have a form for the module's year, lets the user
 * check and pick them, and passes the picked codes to the summary window. The constructor builds
 * the toolbar, query, grid and error memo, then opens the query. Rows are identified by their KODP
 * code: Picked, Failed and errors_ hold codes, and the tick column is calculated from Picked, so
 * handlers refresh the dataset after changing it. Checking temporarily points the global CurKODP
 * at each row's code, because the entry window works on the module's enterprise. Codes in Failed
 * cannot be picked until another check clears them.
 */
#include "modules/air/ui/F2tpFormsWnd.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/DM2.h"
#include "modules/air/ui/F2tpForm.h"
#include "modules/air/ui/F2tpSvod.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleShow.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/data/Params.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

TF2tpFormsWnd::TF2tpFormsWnd(QObject* caller, const QString& parentCode) : TVestraForm(caller), ParentCode(parentCode)
{
    setObjectName(QStringLiteral("F2tpFormsWnd"));
    setWindowTitle(QStringLiteral("Список подразделений заполнивших форму 2-тп(воздух)"));
    QVBoxLayout* content = CreateDocPanel();
    auto* tools = new QToolBar(DocPanel);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto action = [&](const char* name, const QString& caption, const QString& hint) {
        auto* made = tools->addAction(caption);
        made->setObjectName(QString::fromLatin1(name));
        made->setToolTip(hint.isEmpty() ? caption : hint);
        return made;
    };
    CheckAct = action("CheckAct", QStringLiteral("Контроль"), QString());
    SelectOneAct = action("SelectOneAct", QStringLiteral("Отметить"), QString());
    SelectAllAct = action("SelectAllAct", QStringLiteral("Отметить все"), QString());
    SummAllAct = action("SummAllAct", QStringLiteral("Суммировать"), QStringLiteral("Суммировать выбранные"));
    ShowCommonInfoAct =
        action("ShowCommonInfoAct", QStringLiteral("Общ. свед."), QStringLiteral("Общие сведения о  природопользователе"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), QString());
    NormDocAct = action("NormDocAct", QStringLiteral("Нормативная документация"), QString());
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QString());
    content->addWidget(tools);
    HeadingLabel = new QLabel(DocPanel);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    // The two-string arg fills %1 and %2 in one pass, which leaves %3 for the year.
    HeadingLabel->setText(QStringLiteral("Подразделения %1, %2, имеющие отчеты 2-тп(воздух) за %3 г.")
                              .arg(PredprName, CurRegionName)
                              .arg(CurYear));
    content->addWidget(HeadingLabel);

    spisok = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    // Distinct, so that a code with several matching F2TPR1 rows is listed once. The left join
    // keeps a subdivision that has no B0002 record; its name and other codes are then empty.
    QStringList select{QStringLiteral("select distinct F2TPR1.KODP, B0002.OKPO, b0002.SNAZ,b0002.INN,b0002.okoh,b0002.OKOH1 "
                                      "from F2TPR1"),
                       QStringLiteral("left join B0002 on B0002.KOD=F2TPR1.KODP where F2TPR1.YEAR_=:YEAR_ and "
                                      "F2TPR1.CA=101 and F2TPR1.C7 > 0 ")};
    // With no region set the condition is left out and forms of every region are listed. Otherwise
    // "starting" matches by prefix, so a region of 12 also takes in rows with 1205.
    if (!CurRegion.isEmpty())
        select << QStringLiteral("and F2TPR1.REG starting :REG");
    select << QStringLiteral("and F2TPR1.KODP in (select KODP from spisokallprname(:KODP))") << QStringLiteral("order by SNAZ");
    spisok->SelectSQL().SetText(select.join(QLatin1Char('\n')));
    spisok->CanEdit = false;
    spisok->CanInsert = false;
    spisok->CanDelete = false;
    spisok->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    // The REG parameter exists only when the region condition was added above, hence FindParam
    // with a null test here, unlike the two parameters that are in the query every time.
    if (TParam* region = spisok->Params().FindParam(QStringLiteral("REG")))
        region->SetAsString(CurRegion);
    spisok->Params().ParamByName(QStringLiteral("KODP")).SetAsString(ParentCode);
    auto* check = spisok->AddField<TIntegerField>(QStringLiteral("CHECK"), fkCalculated);
    check->OnGetText = [](TField* sender, QString& text, bool) { text = sender->AsInteger() == 1 ? QStringLiteral("☑") : QStringLiteral("☐"); };
    spisok->AddField<TIntegerField>(QStringLiteral("VALID"), fkCalculated);
    // CHECK and VALID are not columns of the query: they are worked out per row from the two code
    // lists. A change to Picked or Failed therefore shows only once the rows are calculated again.
    spisok->OnCalcFields = [this](TDataSet* dataSet) {
        const QString code = dataSet->FieldByName(QStringLiteral("KODP"))->AsString();
        dataSet->FieldByName(QStringLiteral("CHECK"))->SetAsInteger(Picked.contains(code) ? 1 : 0);
        dataSet->FieldByName(QStringLiteral("VALID"))->SetAsInteger(Failed.contains(code) ? 2 : 0);
    };
    spisok->AfterScroll = [this](TDataSet*) { rowChanged(); };
    source_ = new TDataSource(spisok);

    KVGrid1 = new TKVGrid(DocPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->ReadOnly = true;
    const struct { const char* field; const char* title; int width; } columns[] = {
        {"CHECK", "", 24}, {"SNAZ", "Природопользователь", 260}, {"OKPO", "ОКПО", 90}, {"INN", "ИНН", 100},
        {"OKOH1", "ОКВЭД", 80}, {"OKOH", "ОКОНХ", 80}};
    for (const auto& column : columns) {
        TColumn* added = KVGrid1->Columns().Add(QString::fromLatin1(column.field));
        added->SetTitle(QString::fromUtf8(column.title));
        added->SetWidth(column.width);
    }
    KVGrid1->SetDataSource(source_);
    content->addWidget(KVGrid1, 1);
    content->addWidget(new QLabel(QStringLiteral("Ошибки:"), DocPanel));
    ErrorsMemo = new QPlainTextEdit(DocPanel);
    ErrorsMemo->setObjectName(QStringLiteral("ErrorsMemo"));
    ErrorsMemo->setReadOnly(true);
    ErrorsMemo->setFixedHeight(70);
    content->addWidget(ErrorsMemo);

    connect(CheckAct, &QAction::triggered, this, &TF2tpFormsWnd::CheckActExecute);
    connect(SelectOneAct, &QAction::triggered, this, &TF2tpFormsWnd::SelectOneActExecute);
    connect(SelectAllAct, &QAction::triggered, this, &TF2tpFormsWnd::SelectAllActExecute);
    connect(SummAllAct, &QAction::triggered, this, &TF2tpFormsWnd::SummAllActExecute);
    // The viewer shows the subdivision of the row, not the enterprise the list was opened for.
    connect(ShowCommonInfoAct, &QAction::triggered, this, [this] {
        CallModuleShow(QStringLiteral("basicinfo.dll"), QStringLiteral("0924;%1").arg(AppType), currentCode(), CurYear,
                       CurRegion);
        spisok->Refresh();
    });
    connect(FindAct, &QAction::triggered, this, [this] {
        // The search works on the grid's current column focus, so it opens only while the grid has
        // the focus; clicking a toolbar button does not take the focus away.
        if (KVGrid1->hasFocus())
            KVGrid1->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("p41.html")); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    // Opened last, because rowChanged and the calculated fields use the memo, the actions and the
    // lists set up before this point.
    spisok->Open();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TF2tpFormsWnd::~TF2tpFormsWnd()
{
    // The grid belongs to DocPanel and outlives this destructor body, so it is detached before its
    // source goes; the source in turn goes before the dataset it reads.
    KVGrid1->SetDataSource(nullptr);
    delete source_;
    delete spisok;
}

// Gives an empty string when the list is closed or has no rows, which callers treat as no current
// row.
QString TF2tpFormsWnd::currentCode() const
{
    return spisok->Active() && !spisok->IsEmpty() ? spisok->FieldByName(QStringLiteral("KODP"))->AsString() : QString();
}

void TF2tpFormsWnd::rowChanged()
{
    const QString code = currentCode();
    // A code without an entry gives empty text, so a form not yet checked and one that passed both
    // leave the memo blank.
    ErrorsMemo->setPlainText(errors_.value(code));
    SelectOneAct->setText(Picked.contains(code) ? QStringLiteral("Исключить") : QStringLiteral("Отметить"));
}

// Builds an entry window for the row without showing it and runs its Validate. That stops at the
// first failed check, so errors_ keeps one message per code, and an empty one means the form
// passed.
bool TF2tpFormsWnd::CheckSubdivisionForm()
{
    const QString code = currentCode();
    const QString own = CurKODP;
    // Puts the enterprise back on every way out, including an exception other than T2tpException,
    // which is not caught here.
    auto restore = qScopeGuard([own] { CurKODP = own; });
    CurKODP = code;
    QString message;
    {
        // Made after CurKODP is switched, since the window opens its sections for the module's
        // enterprise. The inner block destroys it before the guard restores the code.
        TF2tpForm window;
        try {
            window.Validate();
        } catch (const T2tpException& failed) {
            message = failed.Message;
        }
    }
    errors_[code] = message;
    return message.isEmpty();
}

void TF2tpFormsWnd::CheckActExecute()
{
    // Results of the previous run are dropped first, so a form corrected since then can be picked
    // again.
    Failed.clear();
    errors_.clear();
    spisok->DisableControls();
    for (spisok->First(); !spisok->Eof(); spisok->Next())
        if (!CheckSubdivisionForm()) {
            Failed << currentCode();
            Picked.removeAll(currentCode());
        }
    spisok->First();
    spisok->EnableControls();
    // Runs after Failed is complete, because the selection skips the codes in it.
    SelectAllActExecute();
}

void TF2tpFormsWnd::SelectOneActExecute()
{
    const QString code = currentCode();
    if (code.isEmpty() || Failed.contains(code))
        return;
    // removeAll returns how many entries it removed: with A picked, pressing on A gives 1 and A is
    // dropped, while pressing on B gives 0 and B is added.
    if (!Picked.removeAll(code))
        Picked << code;
    spisok->Refresh();
    rowChanged();
}

void TF2tpFormsWnd::SelectAllActExecute()
{
    // Remembers the row because the loop below leaves the cursor at the end.
    const TBookmark current = spisok->GetBookmark();
    Picked.clear();
    // The flag alone decides between picking and clearing; picking single rows does not change it.
    // With rows A, B and C and B failed, turning it on picks A and C, and the next press leaves
    // nothing picked.
    allPicked_ = !allPicked_;
    if (allPicked_) {
        spisok->DisableControls();
        for (spisok->First(); !spisok->Eof(); spisok->Next())
            if (!Failed.contains(currentCode()))
                Picked << currentCode();
        spisok->EnableControls();
    }
    SelectAllAct->setText(allPicked_ ? QStringLiteral("Исключить все") : QStringLiteral("Отметить все"));
    spisok->Refresh();
    if (!current.isEmpty())
        spisok->GotoBookmark(current);
    rowChanged();
}

void TF2tpFormsWnd::SummAllActExecute()
{
    if (Picked.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Сообщение..."),
                                 QStringLiteral("Необходимо отметить отчеты для суммации"));
        return;
    }
    // The codes are copied before the list closes, and the summary then works from that copy. It
    // runs modally inside this handler, so the list object still exists until the summary is
    // closed.
    const QStringList codes = Picked;
    close();
    TSum2tpForm sum(nullptr, codes);
    sum.exec();
}

void ShowF2tpFormsList()
{
    // The code is copied into ParentCode, so the switching of CurKODP during a check does not
    // change whose subdivisions are listed.
    TF2tpFormsWnd list(nullptr, CurKODP);
    list.exec();
}
