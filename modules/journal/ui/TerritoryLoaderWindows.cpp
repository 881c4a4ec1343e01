/*
 * Three windows load classifiers from text files in two stages, with the staging dataset between
 * them. Each constructor passes the frame its caption, file filter and staging fields, then adds
 * the grid columns and its own options. ReadFile turns the lines of the chosen file into entries
 * and appends one staging row per entry. WriteRows goes the other way: it rebuilds entries from
 * the rows and passes them one by one to the data module, so what reaches the database is what the
 * staging holds, not the file. The functions at the end create a window and run it.
 */
#include "modules/journal/ui/TerritoryLoaderWindows.h"

#include "modules/journal/core/DM.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"

#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>

namespace tattler {

namespace {

void SetText(TDataSet& row, const char* field, const QString& value)
{
    row.FieldByName(QString::fromLatin1(field))->SetAsString(value);
}

void SetDate(TDataSet& row, const char* field, const QDate& value)
{
    // An invalid date is not written at all, so the field stays unset. Date below relies on this:
    // it reads a null field back as an invalid QDate, and a missing date survives the trip through
    // the staging.
    if (value.isValid())
        row.FieldByName(QString::fromLatin1(field))->SetAsVariant(value);
}

QDate Date(TDataSet& row, const char* field)
{
    TField* value = row.FieldByName(QString::fromLatin1(field));
    return value->IsNull() ? QDate() : value->AsVariant().toDate();
}

QString LoadedLine(int number, int count)
{
    // The first arg fills %1 and the second %2, so number 3 and count 10 give "Загружена строка 3
    // из 10".
    return QStringLiteral("Загружена строка %1 из %2").arg(number).arg(count);
}

}   // namespace

// ---- OKATO ----

TLoadOKATOWnd::TLoadOKATOWnd()
    : TClassifierLoaderWnd(QStringLiteral("Загрузка ОКАТО"), QStringLiteral("Импорт классификатора \"ОКАТО\""),
                           QStringLiteral("csv-файлы (*.csv)"), {{"KOD", 11}, {"NAME", 150}})
{
    setObjectName(QStringLiteral("LoadOKATOWnd"));
    SetGridColumns(KVGrid, {{"KOD", "Код", "Код", 90}, {"NAME", "Наименование", "Наименование", 300}});
    DifferencesBox = new QCheckBox(QStringLiteral("Показать только отличия"), this);
    DifferencesBox->setObjectName(QStringLiteral("DifferencesBox"));
    Options->addWidget(DifferencesBox);
    // ReadFile and WriteRows of this window set no state text of their own.
    StateLabel->hide();
    // With the box ticked a row passes only when OkatoHeld does not find its code; with the box
    // clear the test stops at its first half and the data module is not asked.
    Staging->SetOnFilterRecord([this](TDataSet* row, bool& accept) {
        accept = !DifferencesBox->isChecked() || !OkatoHeld(*DM, StagingText(*row, "KOD"));
    });
    connect(DifferencesBox, &QCheckBox::toggled, this, ShowingErrors(this, [this] {
                // Filtering always ends up equal to the box. Ticking switches it off and then on,
                // so the rows are tested afresh; unticking leaves it off.
                Staging->SetFiltered(false);
                Staging->SetFiltered(DifferencesBox->isChecked());
            }));
}

void TLoadOKATOWnd::ReadFile(const QString& fileName)
{
    WithWaitWindow(LoadingDataText, [&] {
        // A line for which ReadOkatoLine returns no entry is skipped without a message, so the
        // staging can hold fewer rows than the file has lines.
        for (const QString& line : ReadWin1251Lines(fileName))
            if (const std::optional<TOkatoEntry> entry = ReadOkatoLine(line)) {
                Staging->Append();
                SetText(*Staging, "KOD", entry->Kod);
                SetText(*Staging, "NAME", entry->Name);
                Staging->Post();
            }
        Staging->First();
    });
}

void TLoadOKATOWnd::WriteRows()
{
    ProgressBar->setValue(1);
    // The entry is filled by position and both values are strings, so swapping code and name would
    // still compile.
    ForEachStagingRow(
        [](TDataSet& row, int, int) { WriteOkatoEntry(*DM, {StagingText(row, "KOD"), StagingText(row, "NAME")}); },
        QString());
}

// ---- OKTMO ----

TOKTMOLoaderWnd::TOKTMOLoaderWnd()
    : TClassifierLoaderWnd(QStringLiteral("Загрузка ОКТМО"), QStringLiteral("Импорт классификатора \"ОКТМО\""),
                           QStringLiteral("csv-файлы (*.csv)"),
                           {{"OKATO", 11},
                            {"NAME", 150},
                            {"OKTMO", 11},
                            {"FOKTMO", 11},
                            {"TER", 2},
                            {"KOD1", 3},
                            {"KOD2", 3},
                            {"KOD3", 3},
                            {"RAZDEL", 0, 'I'},
                            {"CENTRUM", 120},
                            {"DATE_IN", 0, 'D'},
                            {"DATE_UPD", 0, 'D'}})
{
    setObjectName(QStringLiteral("OKTMOLoaderWnd"));
    // Only these three columns are shown; the other staged fields, such as TER, RAZDEL and the
    // dates, are filled without being visible.
    SetGridColumns(KVGrid, {{"OKTMO", "ОКТМО", "ОКТМО", 100},
                            {"NAME", "Наименование", "Наименование", 300},
                            {"OKATO", "ОКАТО", "ОКАТО", 100}});
}

void TOKTMOLoaderWnd::ReadFile(const QString& fileName)
{
    const QStringList lines = ReadWin1251Lines(fileName);
    // The index of the last line: 5 lines give 4. An empty file gives 0 instead of -1, which keeps
    // the range of the bar valid.
    const int last = qMax(0, int(lines.size()) - 1);
    ProgressBar->setRange(0, last);
    // The parser gets the OKATO lookup and the progress display as callbacks. It returns the
    // complete list before the first row is appended, so an exception while parsing adds nothing
    // to the staging.
    const QList<TOktmoEntry> entries = ReadOktmoLines(
        lines, [](const QString& oktmo) { return OkatoOfOktmo(*DM, oktmo); },
        [&](int line) {
            ProcessMessages();
            SetState(QStringLiteral("Чтение строк %1 из %2").arg(line).arg(last));
            ProgressBar->setValue(line);
        });
    for (const TOktmoEntry& e : entries) {
        Staging->Append();
        SetText(*Staging, "OKTMO", e.Oktmo);
        // FOKTMO is staged with the same code as OKTMO; WriteRows takes the code from OKTMO.
        SetText(*Staging, "FOKTMO", e.Oktmo);
        SetText(*Staging, "OKATO", e.Okato);
        SetText(*Staging, "NAME", e.Name);
        SetText(*Staging, "TER", e.Ter);
        SetText(*Staging, "KOD1", e.Kod1);
        SetText(*Staging, "KOD2", e.Kod2);
        SetText(*Staging, "KOD3", e.Kod3);
        // RAZDEL is declared with type 'I', so it is set as an integer and not through SetText.
        Staging->FieldByName(QStringLiteral("RAZDEL"))->SetAsInteger(e.Razdel);
        SetText(*Staging, "CENTRUM", e.Centrum);
        SetDate(*Staging, "DATE_IN", e.DateIn);
        SetDate(*Staging, "DATE_UPD", e.DateUpd);
        Staging->Post();
    }
    Staging->First();
    ProgressBar->setValue(0);
    SetState(QStringLiteral("Чтение файла завершено"));
}

void TOKTMOLoaderWnd::WriteRows()
{
    ForEachStagingRow([this](TDataSet& row, int number, int count) {
        TOktmoEntry e;
        e.Oktmo = StagingText(row, "OKTMO");
        // A row without an OKTMO code is not written but still counts: if row 3 of 10 has none,
        // the state line nevertheless shows 3 of 10.
        if (!e.Oktmo.isEmpty()) {
            e.Okato = StagingText(row, "OKATO");
            e.Name = StagingText(row, "NAME");
            e.Centrum = StagingText(row, "CENTRUM");
            e.Ter = StagingText(row, "TER");
            e.Kod1 = StagingText(row, "KOD1");
            e.Kod2 = StagingText(row, "KOD2");
            e.Kod3 = StagingText(row, "KOD3");
            e.Razdel = row.FieldByName(QStringLiteral("RAZDEL"))->AsInteger();
            e.DateIn = Date(row, "DATE_IN");
            e.DateUpd = Date(row, "DATE_UPD");
            WriteOktmoEntry(*DM, e);
        }
        SetState(LoadedLine(number, count));
    });
}

// ---- TN VED ----

TTNVEDLoaderWnd::TTNVEDLoaderWnd(TTnvedKind kind)
    : TClassifierLoaderWnd(QStringLiteral("Загрузка ТН ВЭД"), QStringLiteral("Импорт классификатора \"ТН ВЭД\""),
                           QStringLiteral("txt-файлы (*.txt)"),
                           {{"NAME", 1000},
                            {"KOD", 15},
                            {"PRIM", 2000},
                            {"RAZDEL", 2},
                            {"CODE_LEVEL", 0, 'I'},
                            {"GRUPPA", 2},
                            {"TOV_POZ", 2},
                            {"SUB_POZ", 6}})
{
    setObjectName(QStringLiteral("TNVEDLoaderWnd"));
    // CODE_LEVEL is the one staged field without a column; it is still read back and written with
    // the row.
    SetGridColumns(KVGrid, {{"KOD", "Код", "Код", 90},
                            {"NAME", "Наименование", "Наименование", 250},
                            {"PRIM", "Комментарий", "Комментарий", 120},
                            {"RAZDEL", "Раздел", "Раздел", 50},
                            {"GRUPPA", "Группа", "Группа", 50},
                            {"TOV_POZ", "Тов. позиция", "Товарная позиция", 70},
                            {"SUB_POZ", "Подпозиция", "Подпозиция", 70}});
    auto* form = new QFormLayout;
    KindBox = new QComboBox(this);
    KindBox->setObjectName(QStringLiteral("KindBox"));
    KindBox->addItems({QStringLiteral("TNVED1.TXT"), QStringLiteral("TNVED2.TXT"), QStringLiteral("TNVED3.TXT"),
                       QStringLiteral("TNVED4.TXT")});
    // The items must stand in the order of the TTnvedKind values, because the kind is cast to an
    // index here and the index back to a kind in ReadFile. Index 2, for example, selects
    // TNVED3.TXT.
    KindBox->setCurrentIndex(int(kind));
    form->addRow(QStringLiteral("Раздел:"), KindBox);
    Options->addLayout(form);
}

void TTNVEDLoaderWnd::ReadFile(const QString& fileName)
{
    const QStringList lines = ReadWin1251Lines(fileName);
    const int count = qMax(0, int(lines.size()) - 1);
    ProgressBar->setRange(0, count);
    // The kind comes from the box at the moment of reading, so the constructor's argument is only
    // a preselection. The name of the chosen file plays no part here. The first callback supplies
    // the section for a group from the data module.
    const QList<TTnvedEntry> entries = ReadTnvedLines(
        TTnvedKind(KindBox->currentIndex()), lines, [](const QString& group) { return TnvedRazdelOf(*DM, group); },
        [&](int line) {
            ProcessMessages();
            SetState(QStringLiteral("Чтение строки %1 из %2").arg(line).arg(count));
            ProgressBar->setValue(line);
        });
    for (const TTnvedEntry& e : entries) {
        Staging->Append();
        SetText(*Staging, "KOD", e.Kod);
        SetText(*Staging, "NAME", e.Name);
        SetText(*Staging, "PRIM", e.Prim);
        SetText(*Staging, "RAZDEL", e.Razdel);
        Staging->FieldByName(QStringLiteral("CODE_LEVEL"))->SetAsInteger(e.CodeLevel);
        SetText(*Staging, "GRUPPA", e.Gruppa);
        SetText(*Staging, "TOV_POZ", e.TovPoz);
        SetText(*Staging, "SUB_POZ", e.SubPoz);
        Staging->Post();
    }
    Staging->First();
    ProgressBar->setValue(0);
}

void TTNVEDLoaderWnd::WriteRows()
{
    // Unlike the OKTMO window, this one hands over each row it is given, without testing the code
    // for emptiness.
    ForEachStagingRow([this](TDataSet& row, int number, int count) {
        TTnvedEntry e;
        e.Kod = StagingText(row, "KOD");
        e.Name = StagingText(row, "NAME");
        e.Prim = StagingText(row, "PRIM");
        e.Razdel = StagingText(row, "RAZDEL");
        e.CodeLevel = row.FieldByName(QStringLiteral("CODE_LEVEL"))->AsInteger();
        e.Gruppa = StagingText(row, "GRUPPA");
        e.TovPoz = StagingText(row, "TOV_POZ");
        e.SubPoz = StagingText(row, "SUB_POZ");
        WriteTnvedEntry(*DM, e);
        // Set after the write, so the number shown counts records already handed over.
        SetState(QStringLiteral("Загружена %1 запись из %2").arg(number).arg(count));
    });
}

void ShowLoadOkatoWindow(QPointer<QWidget>& wait)
{
    // The window is a local object: it and its staging exist only until RunLoaderWindow returns.
    TLoadOKATOWnd window;
    RunLoaderWindow(window, wait);
}

void ShowOktmoLoaderWindow(QPointer<QWidget>& wait)
{
    TOKTMOLoaderWnd window;
    RunLoaderWindow(window, wait);
}

void ShowTnvedLoaderWindow(QPointer<QWidget>& wait, TTnvedKind kind)
{
    TTNVEDLoaderWnd window(kind);
    RunLoaderWindow(window, wait);
}

}   // namespace tattler
