/*
 * Fills a list of small business reports from a folder of workbooks or XML files and writes the
 * ticked ones to the database. The constructor creates the in-memory tables, hands their List to
 * the base loader window and wires one button per file format. A button leads through
 * LoadAllFromFolder to readFiles, which passes the files one by one to the reader; GetAll later
 * writes from the same tables. Opening a listed report goes through the shared WS state instead,
 * so the current row's keys are copied there first.
 */
#include "modules/waste/ui/loaders/LoaderSMPWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/loaders/SmpReaders.h"
#include "modules/waste/core/loaders/SmpWriter.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/form2tp/SMPForm.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>

namespace waste {

namespace {

// The mask lets directories through as well as files, so a caller that wants to open the entries
// must test isFile itself, as readFiles does. Names are matched and sorted without regard to case.
QFileInfoList MatchingEntries(const QString& folder, const QString& mask)
{
    QDir dir(folder);
    dir.setNameFilters({mask});
    dir.setFilter(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryInfoList();
}

}   // namespace

int CountFiles(const QString& folder, const QString& mask)
{
    return int(MatchingEntries(folder, mask).size());
}

// The tables are created here, ahead of the delegated constructor, because the base class needs
// the address of their List before any member of this class exists.
TLoaderSMPWnd::TLoaderSMPWnd(int mode)
    : TLoaderSMPWnd(mode, std::make_unique<TSmpTables>(&TReportLoaderWnd::AddCalculatedFields))
{
}

// Tables must be bound before tables_ takes the pointer over, and members are initialised in the
// order of their declaration in the header. Declaring tables_ above Tables would dereference an
// already emptied pointer.
TLoaderSMPWnd::TLoaderSMPWnd(int mode, std::unique_ptr<TSmpTables> tables)
    : TReportLoaderWnd(&tables->List,
                       {mode == 2 ? QStringLiteral("Загрузка отчетов субъектов малого и среднего предпринимательства из Excel")
                                  : QStringLiteral("Загрузка отчетов субъектов малого и среднего предпринимательства"),
                        QStringLiteral("OKATO"), QStringLiteral("ОКТМО:"), QStringLiteral("Отбор по ОКТМО"),
                        QStringLiteral("установить везде ОКТМО:"), QStringLiteral("INN")}),
      Mode(mode),
      Tables(*tables),
      tables_(std::move(tables))
{
    setObjectName(QStringLiteral("LoaderSMPWnd"));
    // Builds the handler for one format. The flag is captured by value because the handler runs
    // long after this call has returned; an empty folder name means nothing was chosen.
    const auto load = [this](bool xml) {
        return [this, xml] {
            const QString folder = ChooseFolder();
            raise();
            activateWindow();
            if (!folder.isEmpty())
                LoadAllFromFolder(folder, xml);
        };
    };
    LoadAct = AddWindowAction(this, QStringLiteral("Загрузить из Excel"), "LoadAct", QKeySequence(), load(false));
    LoadAct->setToolTip(QStringLiteral("Загрузить отчеты"));
    LoadFromXMLAct = AddWindowAction(this, QStringLiteral("Загрузить из XML"), "LoadFromXMLAct", QKeySequence(), load(true));
    buildWindow({LoadAct, LoadFromXMLAct},
                {{"CHECKED", "", "", 24},
                 {"INN", "ИНН", "ИНН", 100},
                 {"KODP", "Код", "Код природопользователя", 110},
                 {"SNAZ", "Наименование", "Наименование природопользователя", 300},
                 {"NREG", "Субъект РФ", "Субъект РФ", 180},
                 {"OKATO", "ОКАТО", "Код ОКАТО", 100},
                 {"YEAR_", "Год", "Год", 50},
                 {"FACTOB", "Образ. отх. т.", "Образование отхода за отчетный год, т", 90},
                 {"ENDOTX", "На конец года, т.", "Накоплено на конец отчетного периода, т", 90}});
    // Hides the last two columns of the list above, FACTOB and ENDOTX: with nine columns these are
    // indexes 7 and 8. A column appended after them would be hidden in place of FACTOB.
    for (int column = Grid->Columns().Count() - 2; column < Grid->Columns().Count(); ++column)
        Grid->Column(column)->SetVisible(false);
    // the code and the short name are corrected in the grid; the other columns through the pages
    Grid->ReadOnly = false;
    for (int column = 0; column < Grid->Columns().Count(); ++column) {
        // Columns are recognised by field name, so reordering them does not change which ones can
        // be edited.
        const QString field = Grid->Column(column)->FieldName();
        Grid->Column(column)->SetReadOnly(field != QLatin1String("KODP") && field != QLatin1String("SNAZ"));
    }
    YearRuleEdit->setText(QString::number(WS.Year));
}

TLoaderSMPWnd::~TLoaderSMPWnd()
{
    // tables_ is destroyed right after this body and before the base destructor runs, so the base
    // has to let go of the list here, while it still exists.
    detachList();
}

void TLoaderSMPWnd::LoadAllFromFolder(const QString& folder, bool xml)
{
    // The question about the old rows comes before the folder test, and a refusal ends the call
    // with no file read.
    if (!prepareForReading([this] { Tables.EmptyAll(); }) || !QFileInfo(folder).isDir())
        return;
    Tables.R1Table.SetFiltered(false);
    Tables.R2Table.SetFiltered(false);
    const QString mask = xml ? QStringLiteral("*.xml") : QStringLiteral("*.xls");
    Progress->setValue(0);
    Progress->setMaximum(CountFiles(folder, mask));
    // Bound controls stay still while rows are added. Each way out below must enable them again,
    // which the guard does for a normal return.
    List->DisableControls();
    auto restored = qScopeGuard([this] {
        List->EnableControls();
        finishReading();
    });
    try {
        readFiles(folder, xml);
    } catch (const std::exception&) {
        // The clean-up is done by hand here so that it comes before the error message; left to the
        // guard, it would wait until the message had been closed. Rows already read from earlier
        // files are not removed here.
        restored.dismiss();
        List->EnableControls();
        finishReading();
        ShowCurrentException(this);
    }
}

// An exception from a reader ends the loop, so the files after the failing one are not read;
// LoadAllFromFolder reports it.
void TLoaderSMPWnd::readFiles(const QString& folder, bool xml)
{
    QFileInfoList files;
    for (const QFileInfo& entry : MatchingEntries(folder, xml ? QStringLiteral("*.xml") : QStringLiteral("*.xls")))
        if (entry.isFile())
            files << entry;
    if (files.isEmpty()) {
        inform(QStringLiteral("В указанной папке нет файлов указанного вида"));
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        StateLabel->setText(QStringLiteral("Обрабатывается файл %1 из %2").arg(i + 1).arg(files.size()));
        Progress->setValue(i + 1);
        StateLabel->repaint();
        // Lets the window repaint between files but holds back clicks and keys, so a second load
        // cannot be started from inside this loop.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!files[i].exists())
            continue;
        if (xml)
            LoadSmpFromXml(Tables, files[i].absoluteFilePath());
        else
            LoadSmpFromWorkbook(Tables, files[i].absoluteFilePath());
    }
}

// Both No and Cancel leave the database untouched. The rules are taken once, before the writing
// starts, and apply to the whole run.
void TLoaderSMPWnd::GetAll()
{
    if (ask(QStringLiteral("Загрузить в базу данных все отмеченные отчеты в ссответствии с установленными правилами?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    const TLoadRules rules = Rules();
    int loaded = 0;
    StateLabel->setText(QStringLiteral("Загрузка отчетов в базу данных:"));
    // The bar is scaled to the whole list, ticked or not, since the writer reports progress by
    // row.
    Progress->setMaximum(List->RecordCount());
    Progress->setValue(1);
    try {
        waiting([&] { loaded = LoadTickedSmpReports(Tables, rules, [this](int row) { Progress->setValue(row); }); });
    } catch (const std::exception&) {
        Progress->setValue(0);
        ShowCurrentException(this);
        return;
    }
    Progress->setValue(0);
    StateLabel->setText(QStringLiteral("Загрузка отчетов в базу данных окончена. Загружено %1 отчетов").arg(loaded));
}

// ShowSMPForm receives no enterprise, so code, region and year travel through WS and must be set
// before the call. They stay set afterwards. A row without a code opens nothing.
void TLoaderSMPWnd::showReports()
{
    const QString kodp = FieldText(*List, "KODP");
    if (kodp.isEmpty())
        return;
    WS.Kodp = kodp;
    WS.Region = FieldText(*List, "REG");
    WS.Year = List->FieldByName(QStringLiteral("YEAR_"))->AsInteger();
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    ShowSMPForm(77);
}

// The wait message is removed only once the window has been built; exec then holds the caller
// until the window is closed.
void ShowLoaderSmpWnd(int mode)
{
    TLoaderSMPWnd window(mode);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.exec();
}

void RegisterLoaderSmpWindows()
{
    RegisterOpener(QStringLiteral("ShowLoaderSmpWnd"), [](const QVariantList& args) {
        // A missing argument reads as 0, which gives the general title rather than the Excel one
        // of mode 2.
        ShowLoaderSmpWnd(args.value(0).toInt());
        return QString();
    });
}

}   // namespace waste
