/*
 * Makes the printed documents of the registration window and fills the two menus that start them.
 * The extract and the lists follow one path: StartReport makes the report form, the rows are
 * gathered into a memory table of text fields, and ShowTableReport loads the template, shows it
 * and releases the form. The 545 certificate drives the report engine itself with a query
 * callback, while the ISKI notice goes through the Java report. The enterprise and region come
 * from the shared state IR, and the extract changes that state for a time and puts it back. The
 * table and template helpers here also serve the prints of the register window.
 */
#include "modules/impact/ui/RegistrationPrints.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/RegistrationPrintTexts.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactregM.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/Gradusnik.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/nav/RFormObj.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QMessageBox>
#include <QScopeGuard>

namespace impactreg {

namespace {

constexpr int MaximizedWindow = 2;


// The engine is bound and the template is there (else it is told); a report form is made.
bool StartReport(const QString& path)
{
    // Without the engine this returns silently; only a missing template is reported to the user.
    if (!ReportLibraryHandle)
        return false;
    if (!QFileInfo::exists(path)) {
        TellMissingTemplate(path);
        return false;
    }
    // Zero means that no form was made. After a true result the caller owes a release, which
    // ShowTableReport performs.
    return NewReportForm() != 0;
}


// Registers the table as data set 1, loads the template and shows the report; a failure releases
// the report form.
void ShowTableReport(TkvMemoryData& table, const QString& path, const QStringList& variables,
                     const std::function<void()>& afterLoad = {})
{
    // The order matters: the variables and the data set are in place before the template is
    // loaded, and the table is rewound because appending leaves it on its last row.
    try {
        AddReportVariables(variables);
        table.First();
        AddReportDataSet(&table, 1, false);
        LoadReportTemplateFile(path, -1);
        // The hook runs between loading and showing, so it can adjust the loaded template before
        // the window opens.
        if (afterLoad)
            afterLoad();
        OpenReportWindow(true, MaximizedWindow);
        ReleaseReportForm(true);
    } catch (...) {
        // The form is released before the message is shown. The exception ends here, so callers
        // carry on as after a successful print.
        ReleaseReportForm(true);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка печати"), ExceptionMessage(std::current_exception()),
                        QMessageBox::Ok);
        box.exec();
    }
}

// Gives the trimmed text of a field in the window's current row, or an empty string when the data
// set is closed or has no rows. Callers can therefore read it without checking first.
QString CurrentText(TFImpactregM& window, const char* field)
{
    TDataSet* data = window.DS;
    return data->Active() && !data->IsEmpty() ? data->FieldByName(QString::fromLatin1(field))->AsString().trimmed()
                                              : QString();
}

}   // namespace

// The name must include its extension, since both .dbr and .jdbr templates are found in this
// folder.
QString TemplatePath(const QString& name)
{
    return IR.ModuleFolder + QStringLiteral("/шаблоны/") + name;
}

void TellMissingTemplate(const QString& path)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение"),
                    QStringLiteral("Отсутствует файл шаблона: ") + path, QMessageBox::Ok);
    box.exec();
}

// A data set of Count text fields P1, P2, ...; Wide: the numbers of the fields of 1000 characters.
void DefinePrintTable(TkvMemoryData& table, int count, const QList<int>& wide, int narrowSize, int wideSize)
{
    // Field numbers start at 1 in the names and in the wide list, while AppendRows counts from 0:
    // element 0 of a row goes into P1.
    for (int i = 1; i <= count; ++i)
        table.FieldDefs().Add(QStringLiteral("P%1").arg(i), ftString, wide.contains(i) ? wideSize : narrowSize);
    table.Open();
}

void AppendRows(TkvMemoryData& table, const QList<QStringList>& rows)
{
    for (const QStringList& row : rows) {
        table.Append();
        // Empty texts are skipped, leaving their fields unset. A row may be shorter than the
        // table, but must not have a non-empty text beyond its last field.
        for (int i = 0; i < row.size(); ++i)
            if (!row[i].isEmpty())
                table.Fields()[i]->SetAsString(row[i]);
        table.Post();
    }
}

// Prints the extract for a taxpayer number (INN). A window not yet in INN mode is switched to it
// for the print and switched back on leaving. Without an INN it warns the user and stops.
void PrintRegisterExtract(TFImpactregM& window)
{
    QString inn = window.Inn();
    if (!window.InnMode()) {
        // The enterprise is taken from the window's own form while its data set is open, and from
        // the shared state otherwise.
        const QString enterprise = window.RF && window.RF->DataSet() && window.RF->DataSet()->Active()
                                       ? window.RF->Factory
                                       : IR.Factory;
        inn = DM->GetSQL(QStringLiteral("select inn from b0002 where kod=:kod"), {enterprise}).trimmed();
    }
    if (inn.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, ModuleCaption, QStringLiteral("Не задан ИНН!"), QMessageBox::Ok);
        box.exec();
        return;
    }
    const QString path = TemplatePath(QStringLiteral("Выписка_единого_реестра.dbr"));
    if (!StartReport(path))
        return;
    // The mode is noted before SetInnMode is called, because the guard below must know how the
    // window was found. The region and enterprise are saved before the base is reopened for the
    // same reason.
    const bool switched = !window.InnMode();
    const QString region = IR.Region;
    const QString factory = IR.Factory;
    if (switched) {
        window.SetInnMode(inn);
        window.RFOpenBase();
    }
    // Runs on every exit from here on, exceptions included. The region and enterprise go back
    // first, so that the base is reopened with the old values.
    const auto restore = qScopeGuard([&] {
        if (!switched)
            return;
        IR.Region = region;
        IR.Factory = factory;
        window.SetInnMode(QString());
        window.RFOpenBase();
    });

    QString nkom = DM->GetSQL(QStringLiteral("select first 1 nkom from komdata where reg=:reg"), {IR.Region});
    // The second query asks whether the region has a committee at all, not whether its name is
    // filled in. Only a region with none falls back to its first two characters: "4512" would
    // search for codes starting with "45".
    if (DM->GetSQL(QStringLiteral("select first 1 id from komdata where reg=:reg"), {IR.Region}).isEmpty())
        nkom = DM->GetSQL(QStringLiteral("select first 1 nkom from komdata where reg starting with :subject"),
                          {IR.Region.left(2)});
    const QString current = CurrentText(window, "KODP");
    // The columns are used by position below: 0 name, 1 address, 2 and 3 the activity codes, 4 the
    // INN. Changing the select means changing those indexes.
    const QList<QVariantList> card = DM->SelectRows(
        QStringLiteral("select b.pnaz,(select address from addresses where nucode=b.kod and id=2),b.okoh1,b.okveds,b.inn "
                       "from b0002 b where b.kod=:kod"),
        {current});
    QStringList variables{QStringLiteral("Кем_=") + nkom};
    if (!card.isEmpty()) {
        const QString okveds = card[0][3].toString().trimmed();
        // The second set of activity codes is joined with a semicolon only when it is not blank,
        // so "A" and "B" give "A;B" and "A" alone stays "A".
        variables << QStringLiteral("Кому_=") + card[0][0].toString() << QStringLiteral("Адрес_=") + card[0][1].toString()
                  << QStringLiteral("ОКВЭДЫ_=") + card[0][2].toString()
                         + (okveds.isEmpty() ? QString() : QLatin1Char(';') + okveds);
        variables << InnVariables(card[0][4].toString());
    }
    variables << QStringLiteral("Дата_выд=") + IssueDateText(QDate::currentDate());
    // The first four characters of the OKATO code are used, with four question marks in their
    // place when it is blank.
    QString prefix = DM->GetSQL(QStringLiteral("select okato from klreg where kod=:kod"), {IR.RegionPrefix}).left(4);
    if (prefix.trimmed().isEmpty())
        prefix = QStringLiteral("????");

    TkvMemoryData table;
    QList<int> wide;
    // The exclusions leave 1 to 5, 18 and 28 as the wide fields. The other 32 of the 39 hold a
    // single character.
    for (int i = 1; i <= 39; ++i)
        if (!(i >= 6 && i <= 17) && !(i >= 19 && i <= 27) && !(i >= 29))
            wide << i;
    DefinePrintTable(table, 39, wide, 1);
    // Visits every row of the window's data set, which by now is the one opened for the INN.
    // Objects whose Regn is zero add no rows.
    for (window.DS->First(); !window.DS->Eof(); window.DS->Next()) {
        const TPrintObject object = ReadExtractObject(*DM, CurrentText(window, "KODP"), CurrentText(window, "REG"));
        if (object.Regn != 0)
            AppendRows(table, ExtractRows(*DM, object, prefix, IR.Region));
    }
    ShowTableReport(table, path, variables);
}

// Prints one of the list kinds from a shared 25-field table. The kind decides the template, the
// objects read, the row contents and the column widths. Besides the period and enterprise, the
// objects can be limited to the codes in within.
void PrintRegisterList(TFImpactregM& window, TListKind kind, bool currentEnterprise, const QStringList& within)
{
    const QString name = kind == ListRegister867 ? QStringLiteral("Единый_реестр_867.dbr")
                         : kind == ListSources   ? QStringLiteral("Ер_список.dbr")
                                                 : QStringLiteral("Список_ОНВ.dbr");
    const QString path = TemplatePath(name);
    if (!StartReport(path))
        return;
    QStringList variables{QStringLiteral("Регион=")
                          + DM->GetSQL(QStringLiteral("select nreg from klreg where kod=:kod"), {IR.Region})};
    // The ISKI list carries no period line; the other kinds state the window's two dates in the
    // short date format.
    if (kind != ListIski)
        variables << QStringLiteral("Период=зарегистрированных за период с %1 по %2")
                         .arg(FormatDateTime(FormatSettings().ShortDateFormat, DateFromQt(window.ReportBegin)),
                              FormatDateTime(FormatSettings().ShortDateFormat, DateFromQt(window.ReportEnd)));
    TkvMemoryData table;
    DefinePrintTable(table, 25, {2, 3, 7, 15, 16, 17, 20}, 50);

    TFGradusnik progress(&window);
    progress.setWindowTitle(QStringLiteral("Ждите!.. Идет формирование документа"));
    progress.Label1->setText(QStringLiteral("Выборка объектов из базы..."));
    // Cancel appears only once the selection is done, because the flag is tested in the row loop.
    // Events are processed so that the window is drawn before the query starts.
    progress.CancelButton->hide();
    progress.show();
    QApplication::processEvents();
    QList<TPrintObject> objects = ReadListObjects(*DM, kind, currentEnterprise, IR.Factory, IR.Region,
                                                  window.ReportBegin, window.ReportEnd);
    // An empty list of codes means no restriction. Filtering comes before the progress range is
    // set, so the bar counts only the objects that remain.
    if (!within.isEmpty())
        objects.removeIf([&within](const TPrintObject& object) { return !within.contains(object.Kodp); });
    progress.CancelButton->show();
    progress.ProgressBar->setRange(0, static_cast<int>(objects.size()));
    progress.ProgressBar->setValue(0);
    int number = 0;
    for (const TPrintObject& object : objects) {
        // The number advances only when an object yields rows. If the second of three objects
        // yields none, the first and third are numbered 1 and 2, without a gap.
        const QList<QStringList> rows = RegisterListRows(*DM, object, kind, number + 1, IR.Region);
        if (!rows.isEmpty())
            ++number;
        AppendRows(table, rows);
        progress.Step(QStringLiteral("Построение отчета..."));
        // Cancelling stops the gathering, and the rows collected so far are still shown.
        if (progress.Cancelled())
            break;
    }
    progress.close();
    ShowTableReport(table, path, variables, [kind] {
        // The width functions are pointers that may be unbound; the template then keeps its own
        // widths.
        if (!Repcore.TemplSetWidth || !Repcore.TemplGetWidth)
            return;
        // Columns are hidden by setting their width to zero, and columns 2, 3 and 7 are widened
        // instead. The payers' list loses three columns and gains 3 × 75 = 225, the ISKI list
        // loses four and gains 3 × 104 = 312. Other kinds are left alone.
        const QList<int> hidden = kind == ListPayers ? QList<int>{10, 11, 14}
                                  : kind == ListIski ? QList<int>{10, 11, 12, 13}
                                                     : QList<int>{};
        const int widen = kind == ListPayers ? 75 : 104;
        if (hidden.isEmpty())
            return;
        for (int column : hidden)
            Repcore.TemplSetWidth(column, 0);
        for (int column : {2, 3, 7})
            Repcore.TemplSetWidth(column, Repcore.TemplGetWidth(column) + widen);
    });
}

// Asks for the period, starting from the window's dates, and stores the answer there because
// PrintRegisterList reads it from the window. Cancelling changes nothing and prints nothing.
void PrintRegisterListOfPeriod(TFImpactregM& window, TListKind kind)
{
    TDateTime begin = DateFromQt(window.ReportBegin);
    TDateTime end = DateFromQt(window.ReportEnd);
    if (SelectPeriodWithPresets(begin, end) != QDialog::Accepted)
        return;
    window.ReportBegin = DateToQt(begin);
    window.ReportEnd = DateToQt(end);
    PrintRegisterList(window, kind, false);
}

// Prints the certificate of the current row. The same SREGN field gives the object number in both
// cases, but by a different rule for mobile and stationary objects.
void PrintCertificate545(TFImpactregM& window, bool mobile)
{
    const QString sregn = CurrentText(window, "SREGN");
    const TCertificateNumber number = mobile ? MobileCertificateNumber(sregn) : StationaryCertificateNumber(sregn);
    const QString path = TemplatePath(QStringLiteral("S545.dbr"));
    // Unlike StartReport, which gives up when the engine is not bound, this print tries to load it
    // first.
    if (!ReportLibraryHandle)
        LoadReportLibrary(IR.ModuleFolder + QLatin1Char('/'));
    try {
        // A missing template and a form that was not made are both thrown, so they share the
        // clean-up in the catch block.
        if (!QFileInfo::exists(path) || NewReportForm() == 0)
            throw std::runtime_error("template");
        // The callback is set before the template is loaded and cleared on both ways out, so that
        // a later report does not run with it.
        ReportQueryCallback = OpenReportQuery;
        const QStringList variables{QStringLiteral("REGINN=") + CurrentText(window, "SREGNINN"),
                                    QStringLiteral("REGOBJ=") + number.Number,
                                    QStringLiteral("dareg=") + CurrentText(window, "DATEI")};
        // The variables are passed by address, so the list has to stay in scope until the report
        // has been shown.
        SetReportVariables(&variables);
        LoadReportTemplateFile(path, -1);
        OpenReportWindow(true, MaximizedWindow);
        ReleaseReportForm(true);
        ReportQueryCallback = nullptr;
        ReportSaveCallback = nullptr;
    } catch (...) {
        // Any failure in the block above ends here and is shown to the user as the
        // missing-template message.
        ReleaseReportForm(true);
        ReportQueryCallback = nullptr;
        ReportSaveCallback = nullptr;
        TellMissingTemplate(path);
    }
}

// Prints the notice for the current row's ISKI code, and silently does nothing when the row has
// none. Details that are not found stay at their defaults, and the notice is still printed.
void PrintIskiNotice(TFImpactregM& window, bool onForm)
{
    const QString iski = CurrentText(window, "ISKI");
    if (iski.isEmpty())
        return;
    TIskiNotice notice;
    // The department is looked up by the first two characters of the region, while its head is
    // looked up by the full region code.
    const QList<QVariantList> department =
        DM->SelectRows(QStringLiteral("select first 1 nupr,nkom from komdata where reg=:reg"), {IR.Region.left(2)});
    if (!department.isEmpty()) {
        notice.Nupr = department[0][0].toString().trimmed();
        notice.Nkom = department[0][1].toString().trimmed();
    }
    notice.Head = DM->GetSQL(QStringLiteral("select first 1 fio from komdatad where reg=:reg and kod=1"), {IR.Region})
                      .trimmed();
    const QList<QVariantList> enterprise = DM->SelectRows(
        QStringLiteral("select inn,pnaz,(select address from addresses where nucode=b.kod and id=0) from b0002 b where "
                       "b.kod=:kod"),
        {IR.Factory});
    if (!enterprise.isEmpty()) {
        // An INN of 12 characters belongs to a person and puts the name into Fio; any other
        // length, such as the 10 of an organisation, puts it into NameU.
        const bool person = enterprise[0][0].toString().trimmed().size() == 12;
        (person ? notice.Fio : notice.NameU) = enterprise[0][1].toString();
        notice.AdrU = enterprise[0][2].toString();
    }
    // The enterprise details above come from IR.Factory, while the territory and its address come
    // from the current row's KODP. The two codes may differ.
    const QString current = CurrentText(window, "KODP");
    notice.Inn = CurrentText(window, "INN");
    notice.NameT = DM->GetSQL(QStringLiteral("select territory from b0002 where kod=:kod"), {current});
    notice.AdrT = DM->GetSQL(QStringLiteral("select address from addresses where nucode=:kod and id=2"), {current});
    notice.Iski = iski;
    notice.Date = QDate::currentDate();
    PrintJavaTemplate(TemplatePath(onForm ? QStringLiteral("U863b.jdbr") : QStringLiteral("U863.jdbr")),
                      IskiNoticeParameters(notice), false);
}

// Fills both menus in one pass. They share the certificates, the extract and the notice, but
// differ in some captions and in the lists they offer.
void FillPrintMenus(TFImpactregM* window, QMenu* navigatorMenu, QMenu* buttonMenu)
{
    for (QMenu* menu : {navigatorMenu, buttonMenu}) {
        const bool button = menu == buttonMenu;
        QMenu* certificate = menu->addMenu(button ? QStringLiteral("Свидетельство о постановке на учет плательщика по "
                                                                   "приказу № 545")
                                                  : QStringLiteral("Свидетельство о постановке на учет плательщика"));
        certificate->addAction(QStringLiteral("Стационарный объект"), window, [window] { PrintCertificate545(*window, false); });
        certificate->addAction(QStringLiteral("Передвижной объект"), window, [window] { PrintCertificate545(*window, true); });
        menu->addAction(button ? QStringLiteral("Выписка из реестра по приказу №867") : QStringLiteral("Выписка из реестра"),
                        window, [window] { PrintRegisterExtract(*window); });
        // The button menu prints its lists for the current enterprise without asking for dates.
        // The navigator menu asks for a period first, and only it has the list of objects.
        if (button) {
            menu->addAction(QStringLiteral("Копия записи реестра по приказу №867"), window,
                            [window] { PrintRegisterList(*window, ListRegister867, true); });
            menu->addAction(QStringLiteral("Список источников негативного воздействия"), window,
                            [window] { PrintRegisterList(*window, ListSources, true); });
        } else {
            menu->addAction(QStringLiteral("Список объектов негативного воздействия"), window,
                            [window] { PrintRegisterListOfPeriod(*window, ListObjects); });
            menu->addAction(QStringLiteral("Реестр - 867"), window,
                            [window] { PrintRegisterListOfPeriod(*window, ListRegister867); });
            menu->addAction(QStringLiteral("Список источников негативного воздействия"), window,
                            [window] { PrintRegisterListOfPeriod(*window, ListSources); });
        }
        QMenu* notice = menu->addMenu(QStringLiteral("Уведомление о присвоении ИСКИ (Приказ № 863)"));
        notice->addAction(QStringLiteral("без бланка"), window, [window] { PrintIskiNotice(*window, false); });
        notice->addAction(QStringLiteral("на бланке"), window, [window] { PrintIskiNotice(*window, true); });
    }
}

}   // namespace impactreg
