#include "modules/waste/ui/form2tp/FederalExportWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/FederalExport.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/form2tp/F2tpForm.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/files/FileNames.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

namespace {

const QString ErrorCaption = QStringLiteral("Ошибка...");

void Refuse(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, ErrorCaption, text);
}

}   // namespace

TExportWnd::TExportWnd(QObject* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("ExportWnd"));
    setWindowTitle(QStringLiteral("Представление первичных данных по форме № 2-тп (отходы) на федеральный уровень"));
    spisok = CreateWasteDataSet(this);
    spisok->Name = QStringLiteral("spisok");
    ListSource = new TDataSource(spisok);
    ChooseFolder = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку в которую поместить файлы"));
    };
    buildWindow();
    spisok->AfterScroll = [this](TDataSet*) {
        showErrors();
        updateStatus();
    };
    FederalExportWindowOpen = true;
}

TExportWnd::~TExportWnd()
{
    FederalExportWindowOpen = false;
    // The status bar follows the focus and reads the list: it goes before the list does.
    delete StatusBar;
    spisok->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    delete ListSource;
}

void TExportWnd::closeEvent(QCloseEvent* event)
{
    FederalExportWindowOpen = false;
    TVestraForm::closeEvent(event);
}

void TExportWnd::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (QApplication::focusWidget() != Grid &&
        (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        focusNextPrevChild(key != Qt::Key_Up);
        event->accept();
        return;
    }
    TVestraForm::keyPressEvent(event);
}

void TExportWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1),
                     [] { ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("rm017.htm")); });
    CheckAct = action(QStringLiteral("Отметить"), "CheckAct", QKeySequence(), [this] { CheckActExecute(); });
    CheckAct->setToolTip(QStringLiteral("Отметить все"));
    ControlAct = action(QStringLiteral("Контроль"), "ControlAct", QKeySequence(), [this] { ControlActExecute(); });
    ControlAct->setToolTip(QStringLiteral("Контроль правильности заполнения формы 2-тп (отходы)"));
    Show2tpAct = action(QStringLiteral("2-тп (отходы)"), "Show2tpAct", QKeySequence(), [this] {
        const QString row = currentCode();
        if (row.isEmpty())
            return;
        const QString remembered = WS.Kodp;
        WS.Kodp = row;
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        RunOpener(QStringLiteral("ShowF2tpForm"), {0});
        WS.Kodp = remembered;
    });
    Show2tpAct->setToolTip(QStringLiteral("Открыть форму 2-тп (отходы) по выбранному природопользоавтелю"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (Grid->hasFocus())
            Grid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    ExportAct = action(QStringLiteral("Выгрузка"), "ExportAct", QKeySequence(), [this] { ExportActExecute(); });
    ExportAct->setToolTip(QStringLiteral("Выгрузка данных для представления на федеральный уровень в соотв. приказом №39 "
                                         "от 31.01.2007 г."));
    ExportAct->setEnabled(false);
    SelOKATOAct = action(QStringLiteral("..."), "SelOKATOAct", QKeySequence(), [this] {
        const QString code = PickClassifierCode(QStringLiteral("klokato"), 1, 1, QString(), OkatoText());
        if (!code.isEmpty())
            OkatoEdit->setText(code);
    });
    SelOKATOAct->setToolTip(QStringLiteral("Выбор кода ОКАТО"));
    InfoAct = action(QStringLiteral("Информация"), "InfoAct", QKeySequence(), [this] {
        unsigned char result[ShortStringSize] = {};
        Siblings.BasicShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                             ToWin1251(WS.DbPath).constData(), "", 1, 1,
                             ToWin1251(QStringLiteral("kod=") + SqlTextLiteral(currentCode())).constData());
    });
    InfoAct->setToolTip(QStringLiteral("Общие сведения о природопользователе"));
    SumINNAct = action(QStringLiteral("Группировать по ИНН"), "SumINNAct", QKeySequence(), [this] { openBase(QStringLiteral("SNAZ")); });
    SumINNAct->setCheckable(true);
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        QWidget* button = nullptr;
        for (QObject* widget : PrintAct->associatedObjects())
            if (auto* tool = qobject_cast<QToolButton*>(widget))
                button = tool;
        PrintMenu->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
    });
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    for (const auto& [tag, caption] : {std::pair{0, "Список природопользователей предоставивших отчеты 2-тп(отходы)"},
                                       std::pair{1, "Сводная информация по 2-тп(отходы)"}})
        PrintMenu->addAction(QString::fromUtf8(caption), this, ShowingErrors(this, [this, tag = tag] { PrintClick(tag); }));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* fileBar = new QToolBar(this);
    fileBar->setObjectName(QStringLiteral("FileToolBar"));
    QMenu* file = AddMenuButton(this, fileBar, QStringLiteral("Файл"));
    for (QAction* item : {ControlAct, FindAct, ExportAct, SumINNAct})
        file->addAction(item);
    file->addSeparator();
    file->addAction(CloseAct);
    fileBar->addAction(HelpAct);
    fileBar->addAction(CloseAct);
    column->addWidget(fileBar);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {CheckAct, ControlAct, Show2tpAct, InfoAct, FindAct, ExportAct, PrintAct})
        toolBar->addAction(tool);
    column->addWidget(toolBar);

    auto* upper = new QWidget(this);
    auto* row = new QHBoxLayout(upper);
    row->addWidget(new QLabel(QStringLiteral("г. ОКАТО субъекта РФ:"), upper));
    OkatoEdit = new QLineEdit(upper);
    OkatoEdit->setObjectName(QStringLiteral("OkatoEdit"));
    OkatoEdit->setInputMask(QStringLiteral("99999999999;0"));   // blank positions show as "0"
    OkatoEdit->setFixedWidth(110);
    row->addWidget(OkatoEdit);
    auto* pick = new QToolButton(upper);
    pick->setDefaultAction(SelOKATOAct);
    pick->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(pick);
    row->addWidget(new QLabel(QStringLiteral("Данные за "), upper));
    YearEdit = new QLineEdit(upper);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setFixedWidth(50);
    YearEdit->setText(QStringLiteral("2000"));
    connect(YearEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] { YearChanged(); }));
    row->addWidget(YearEdit);
    row->addWidget(new QLabel(QStringLiteral("Дата\r\nвыгрузки:"), upper));
    ExportDate = new QDateEdit(QDate::currentDate(), upper);
    ExportDate->setObjectName(QStringLiteral("ExportDate"));
    ExportDate->setCalendarPopup(true);
    ExportDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    ExportDate->setToolTip(QStringLiteral("Выберите дату"));
    row->addWidget(ExportDate);
    CaptionPanel = new QLabel(upper);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    row->addWidget(CaptionPanel, 1);
    column->addWidget(upper);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    Grid = AddTickedEnterpriseGrid(splitter, ListSource, {TickList, InvalidList, [this] { return currentCode(); }, true});
    AddGridColumns(Grid, {{"REG_NMB", "Рег. №", "Регистрационный № отчета", 120}});
    Grid->OnDblClick = [this](QObject*) { ToggleTick(); };
    Grid->OnTitleClick = [this](TColumn* title) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == title)
                SortByColumn(i);
    };
    ErrorsMemo = AddErrorsPane(splitter, Grid);
    column->addWidget(splitter, 1);

    StatusBar = AddListStatusBar(this, column, StatusPanels, QStringLiteral("  Всего предприятий:"), [this] { updateStatus(); });
}

QString TExportWnd::currentCode() const
{
    return CurrentText(spisok, "KODP");
}

QString TExportWnd::OkatoText() const
{
    // what the field shows: text() would drop every "0", the mask's blank character
    return OkatoEdit->displayText();
}

void TExportWnd::updateStatus()
{
    const QWidget* focus = QApplication::focusWidget();
    StatusPanels[1]->setText(focus && focus != Grid ? focus->toolTip() : Grid->toolTip());
    StatusPanels[3]->setText(spisok->Active() ? QString::number(spisok->RecordCount()) : QString());
}

void TExportWnd::showErrors()
{
    ErrorsMemo->setPlainText(CheckResults.value(currentCode()));
}

QString TExportWnd::GetLocalName() const
{
    const QString region = WS.Region;
    QString name = QStringLiteral("Российская федерация");
    if (!region.isEmpty() && region != QLatin1String("0"))
        name = DM->GetSqlValue(QStringLiteral("select NAME from FULLNAMEREG(?)"), QVariantList{region}).trimmed();
    return name + QStringLiteral(", данные за ") + YearEdit->text() + QStringLiteral(" год");
}

void TExportWnd::openBase(const QString& orderField)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    const TNamedSql select = FederalListSelect(WS.Year, WS.Region, SumINNAct->isChecked(), orderField, SortState < 0);
    spisok->Close();
    spisok->SelectSQL().SetText(select.Sql);
    spisok->ModifySQL().SetText(QStringLiteral("update B0002 set OKOH = :OKOH, OKOH1 = :OKOH1 where KOD = :KODP"));
    spisok->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    for (const auto& [name, value] : select.Params)
        spisok->Params().ParamByName(name).SetValue(value);
    spisok->Open();
    spisok->FetchAll();
    FreeMessageWindow();
    CaptionPanel->setText(GetLocalName());
    showErrors();
    updateStatus();
}

bool TExportWnd::Test2TP()
{
    const QString kodp = currentCode();
    const QString errors = F2tpFederalCheckOf(kodp, WS.Year, WS.Region);
    CheckResults.insert(kodp, errors);
    return errors.trimmed().isEmpty();
}

void TExportWnd::ControlActExecute()
{
    if (!spisok->Active())
        return;
    InvalidList.clear();
    CheckResults.clear();
    const QString remembered = currentCode();
    for (spisok->First(); !spisok->Eof(); spisok->Next()) {
        if (!Test2TP()) {
            const QString code = currentCode();
            if (!InvalidList.contains(code))
                InvalidList.append(code);
            TickList.removeAll(code);
        }
    }
    spisok->Locate(QStringLiteral("KODP"), remembered, {});
    CheckActExecute();
    ExportAllowed = true;
    ExportAct->setEnabled(true);
    showErrors();
}

void TExportWnd::CheckActExecute()
{
    if (!spisok->Active())
        return;
    const QString remembered = currentCode();
    TickList.clear();
    if (checkTag_ == 0)
        for (spisok->First(); !spisok->Eof(); spisok->Next())
            if (!InvalidList.contains(currentCode()))
                TickList.append(currentCode());
    spisok->Locate(QStringLiteral("KODP"), remembered, {});
    checkTag_ = checkTag_ == 0 ? 1 : 0;
    CheckAct->setText(checkTag_ == 1 ? QStringLiteral("Исключить") : QStringLiteral("Отметить"));
    Grid->viewport()->update();
}

void TExportWnd::ToggleTick()
{
    const QString code = currentCode();
    if (code.isEmpty() || InvalidList.contains(code))
        return;
    if (!TickList.removeAll(code))
        TickList.append(code);
    Grid->viewport()->update();
}

void TExportWnd::SortByColumn(int column)
{
    if (column == 0 || column == 6)
        return;
    SortState = SortState == column + 1 ? -(column + 1) : column + 1;
    openBase(Grid->Columns()[column]->FieldName());
}

void TExportWnd::YearChanged()
{
    if (!YearEdit->isModified())
        return;
    bool isYear = false;
    const int year = YearEdit->text().trimmed().toInt(&isYear);
    if (!isYear) {
        Refuse(this, QStringLiteral("Неверный год"));
        YearEdit->setFocus();
        return;
    }
    WS.Year = year;
    YearEdit->setModified(false);
    openBase(QStringLiteral("SNAZ"));
}

void TExportWnd::ExportActExecute()
{
    TFederalExport e;
    e.Okato = OkatoText();
    e.YearText = YearEdit->text();
    e.Year = WS.Year;
    e.Region = WS.Region;
    e.ExportDate = ExportDate->date();
    e.TemplateFolder = WS.ModuleFolder;
    if (const QString refusal = FederalExportRefusal(e); !refusal.isEmpty()) {
        Refuse(this, refusal);
        return;
    }
    e.Folder = ChooseFolder();
    if (e.Folder.isEmpty())
        return;
    const QString remembered = currentCode();
    for (spisok->First(); !spisok->Eof(); spisok->Next())
        if (TickList.contains(currentCode()))
            e.Codes.append(currentCode());
    spisok->Locate(QStringLiteral("KODP"), remembered, {});
    ShowMessageWindow(QStringLiteral("Подождите, идет выгрузка данных..."));
    QString failure;
    try {
        failure = ExportFederalDbf(e);
    } catch (...) {
        FreeMessageWindow();
        throw;
    }
    FreeMessageWindow();
    if (!failure.isEmpty())
        Refuse(this, failure);
}

// ---- printing ----

void TExportWnd::PrintClick(int tag)
{
    const QString name = tag == 0 ? QStringLiteral("waste_2tplist.dbr") : QStringLiteral("2tp_summlist.dbr");
    const QString path = WS.ModuleFolder + QStringLiteral("шаблоны/") + name;
    if (!FileExists(path)) {
        QMessageBox::critical(this, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    // the report's OKATO is the field's, not the nature user's
    const QString okato = WS.Okato;
    auto restored = qScopeGuard([okato] { WS.Okato = okato; });
    WS.Okato = OkatoText();
    const QString year = YearEdit->text();
    ShowEngineReport(name, [this, year] {
        AddReportVariables({QStringLiteral("_ОтчетныйГод=") + year});
        spisok->First();
        AddReportDataSet(spisok, 0, false);
    });
}

// ---- opener ----

void RegisterFederalExportWindows()
{
    RegisterOpener(QStringLiteral("ShowFederalExportWnd"), [](const QVariantList&) {
        TExportWnd window(nullptr);
        window.CaptionPanel->setText(window.GetLocalName());
        window.YearEdit->setText(QString::number(WS.Year));
        window.OkatoEdit->setText(DM->GetSqlValue(QStringLiteral("select OKATO from KLREG where KOD = ?"), QVariantList{WS.Region}));
        window.SumINNAct->setChecked(true);
        window.openBase(QStringLiteral("SNAZ"));
        window.setWindowState(Qt::WindowMaximized);
        FreeMessageWindow();
        window.SetToTop();
        window.ShowModal();
        return QString();
    });
}

}   // namespace waste
