/*
 * Three windows load classifiers from xls workbooks through the staging dataset of the loader
 * frame. ReadFile lets LoadWorkbook open the file and, in the function it passes along, turns the
 * sheet into entries and the entries into staging rows. WriteRows walks the staging from its first
 * row, collects a list and gives it to the matching core function in one call, together with the
 * progress callback. The waste window can also build a regional catalogue from the staged rows or
 * print them. The commodity window keeps its classifier from construction on, while the recoding
 * window asks its box for the direction each time.
 */
#include "modules/journal/ui/WorkbookLoaderWindows.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/WasteCatalogueLoading.h"
#include "modules/journal/ui/LoaderFooter.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace tattler {

namespace {

const QString XlsFilter = QStringLiteral("xls-файлы (*.xls)");

// Used for writing and for both ways of building the regional catalogue, so all three work on the
// rows staged at that moment. The walk moves the cursor of the dataset and leaves it at the end;
// an empty staging gives an empty list.
QList<TCatalogueEntry> CatalogueStaging(TDataSet& staging)
{
    QList<TCatalogueEntry> entries;
    // Entries are filled by position with the code first, although the staging declares NAME
    // before KTV.
    for (staging.First(); !staging.Eof(); staging.Next())
        entries.append({StagingText(staging, "KTV"), StagingText(staging, "NAME")});
    return entries;
}

}   // namespace

// ---- FKKO ----

TLoadFKKOWnd::TLoadFKKOWnd()
    : TClassifierLoaderWnd(QStringLiteral("Загрузка ФККО"), QStringLiteral("Импорт классификатора \"ФККО\""), XlsFilter,
                           {{"NAME", 300}, {"KTV", 13}})
{
    setObjectName(QStringLiteral("LoadFKKOWnd"));
    SetGridColumns(KVGrid, {{"KTV", "Код", "Код", 110}, {"NAME", "Наименование", "Наименование", 300}});
    OnlyMissingBox = new QCheckBox(QStringLiteral("Только отсутствующие в базе"), this);
    OnlyMissingBox->setObjectName(QStringLiteral("OnlyMissingBox"));
    // Ticked before the user touches it, so a plain read passes true to ReadWasteCatalogue.
    OnlyMissingBox->setChecked(true);
    Options->addWidget(OnlyMissingBox);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Начать РККО с №:"), this));
    StartEdit = new QLineEdit(this);
    StartEdit->setObjectName(QStringLiteral("StartEdit"));
    row->addWidget(StartEdit);
    HeadingEdit = new QLineEdit(QStringLiteral("NKTVName"), this);
    HeadingEdit->setObjectName(QStringLiteral("HeadingEdit"));
    row->addWidget(HeadingEdit, 1);
    DoRKKOButton = AddNamedButton(this, row, "DoRKKOButton", QStringLiteral("Сформировать РККО"));
    LikeFKKOButton = AddNamedButton(this, row, "LikeFKKOButton", QStringLiteral("ФККО -> РККО"));
    PrintButton = AddNamedButton(this, row, "PrintButton", QStringLiteral("Печать"));
    PrintButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    Options->addLayout(row);
    connect(DoRKKOButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DoRKKOAct(); }));
    connect(LikeFKKOButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { LikeFKKOAct(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { PrintAct(); }));
}

void TLoadFKKOWnd::ReadFile(const QString& fileName)
{
    LoadWorkbook(fileName, TWorkbookErrorLine::Message, [&](const TWorkbook& book) {
        // Declared outside the try block so that the handler can still reach it. If reading fails
        // after 40 entries were collected, those 40 are staged before the error travels on.
        QList<TCatalogueEntry> entries;
        // The rows read before an error stay staged.
        const auto stage = [&] {
            for (const TCatalogueEntry& entry : entries) {
                Staging->Append();
                SetStagingValue(*Staging, "KTV", entry.Ktv);
                SetStagingValue(*Staging, "NAME", entry.Name);
                Staging->Post();
            }
            Staging->First();
        };
        try {
            ReadWasteCatalogue(*DM, book, OnlyMissingBox->isChecked(), entries, Progress());
        } catch (...) {
            stage();
            // Passes the same exception on to LoadWorkbook. It also keeps control from reaching
            // the second stage() call, which would append the same rows again.
            throw;
        }
        stage();
    });
}

void TLoadFKKOWnd::WriteRows()
{
    LoadWasteCatalogue(*DM, CatalogueStaging(*Staging), Progress());
    ProgressBar->setValue(0);
}

void TLoadFKKOWnd::DoRKKOAct()
{
    // The trimmed number is put back into the field, so the user sees exactly what is used. The
    // heading goes on as typed, and an empty number is passed on without a check here.
    StartEdit->setText(StartEdit->text().trimmed());
    BuildNumberedRegionalCatalogue(*DM, CatalogueStaging(*Staging), StartEdit->text(), HeadingEdit->text());
}

void TLoadFKKOWnd::LikeFKKOAct()
{
    // Takes nothing from the number and heading fields; the staged codes and names are the whole
    // input.
    BuildRegionalCatalogueFromCodes(*DM, CatalogueStaging(*Staging));
}

void TLoadFKKOWnd::PrintAct()
{
    // The path is joined without a separator, so ProgramPath has to end with one.
    const QString templateName = ProgramPath + QStringLiteral("шаблоны/fkko.jdbr");
    if (!QFileInfo::exists(templateName)) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + templateName,
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    try {
        // Writing or building a catalogue leaves the cursor at the end, so it is moved back to the
        // first row before the report gets the dataset.
        Staging->First();
        // The report receives a plain pointer under the name DS1; the window remains the owner of
        // the dataset.
        AddJavaReportDataSet(QStringLiteral("DS1"), Staging.get());
        PrintJavaTemplate(templateName, QStringLiteral("\n"), true);
    } catch (const std::exception&) {
        // The text must be fetched inside the handler, because std::current_exception returns null
        // once it has ended. A printing error stops here, and the click handler finishes normally.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), ExceptionMessage(std::current_exception()),
                        QMessageBox::Ok, this);
        box.exec();
    }
}

// ---- commodity classifiers ----

namespace {

// Both pointers refer to string literals, so a returned copy stays valid for the whole run. The
// text is UTF-8 and has to be converted with fromUtf8.
struct TCommodityLook
{
    const char* Caption;
    const char* Header;
};

// Takes the classifier as a parameter because the constructor needs the texts for its base class,
// before the Classifier member is initialised.
TCommodityLook LookOf(TCommodityClassifier classifier)
{
    switch (classifier) {
    case TCommodityClassifier::Okpd2: return {"Загрузка ОКПД 2", "Импорт классификатора \"ОКПД 2\""};
    case TCommodityClassifier::Tnved: return {"Загрузка ТН ВЭД", "Импорт классификатора \"ТН ВЭД\""};
    case TCommodityClassifier::GoodsList:
        return {"Перечень товаров", "Перечень товаров, упаковки товаров, подлежащих утилизации"};
    case TCommodityClassifier::CollectionRates:
        return {"Загрузка ставок сбора",
                "Импорт классификатора \"Ставки сбора по каждой группе товаров, группе упаковки товаров...\""};
    case TCommodityClassifier::Ok0132014: return {"Загрузка ОК 013-2014 ", "Импорт классификатора \"ОК 013-2014\""};
    }
    // Reached only for a value outside the enumerators. As the switch has no default, compilers
    // can warn when an enumerator is added without a case.
    return {"", ""};
}

}   // namespace

TLoadOKDP2Wnd::TLoadOKDP2Wnd(TCommodityClassifier classifier)
    : TClassifierLoaderWnd(QString::fromUtf8(LookOf(classifier).Caption), QString::fromUtf8(LookOf(classifier).Header),
                           XlsFilter,
                           {{"NAME", 1000},
                            {"KOD", 15},
                            {"NOTE", 2000},
                            {"kod_tnved", 15},
                            {"category", 0, 'I'},
                            {"group_id", 0, 'I'},
                            {"PAYMENT", 0, 'I'},
                            {"KOD_EI", 0, 'I'}}),
      Classifier(classifier)
{
    setObjectName(QStringLiteral("LoadOKDP2Wnd"));
    SetGridColumns(KVGrid, {{"KOD", "Код", "Код", 100}, {"NAME", "Наименование", "Наименование", 300}});
    // The staging has the fields of all classifiers at once; only the grid differs. The heading
    // "Комментарий" stands over NOTE, KOD_EI or PAYMENT depending on the classifier, so look at
    // the field name and not at the heading.
    switch (classifier) {
    case TCommodityClassifier::Okpd2:
    case TCommodityClassifier::Ok0132014: AddGridColumns(KVGrid, {{"NOTE", "Комментарий", "Комментарий", 80}}); break;
    case TCommodityClassifier::Tnved: AddGridColumns(KVGrid, {{"KOD_EI", "Комментарий", "Комментарий", 55}}); break;
    case TCommodityClassifier::CollectionRates:
        AddGridColumns(KVGrid, {{"PAYMENT", "Комментарий", "Комментарий", 80}});
        break;
    case TCommodityClassifier::GoodsList:
        AddGridColumns(KVGrid, {{"kod_tnved", "код ТН ВЭД", "код ТН ВЭД", 70},
                                {"category", "Кат.", "Кат.", 40},
                                {"group_id", "Группа", "Группа", 40}});
        break;
    }
}

void TLoadOKDP2Wnd::ReadFile(const QString& fileName)
{
    LoadWorkbook(fileName, TWorkbookErrorLine::ExcelConnection, [&](const TWorkbook& book) {
        QList<TCommodityEntry> entries;
        // If this throws, the loop below is not reached and nothing is staged, unlike in the waste
        // window, which keeps the rows read so far.
        ReadCommodities(book, Classifier, entries, Progress());
        for (const TCommodityEntry& e : entries) {
            Staging->Append();
            SetStagingValue(*Staging, "KOD", e.Kod);
            SetStagingValue(*Staging, "NAME", e.Name);
            SetStagingValue(*Staging, "NOTE", e.Note);
            SetStagingValue(*Staging, "kod_tnved", e.KodTnved);
            SetStagingValue(*Staging, "category", e.Category);
            SetStagingValue(*Staging, "group_id", e.GroupId);
            SetStagingValue(*Staging, "PAYMENT", e.Payment);
            SetStagingValue(*Staging, "KOD_EI", e.KodEi);
            Staging->Post();
        }
        Staging->First();
    });
}

void TLoadOKDP2Wnd::WriteRows()
{
    QList<TCommodityEntry> entries;
    for (Staging->First(); !Staging->Eof(); Staging->Next()) {
        TCommodityEntry e;
        e.Kod = StagingText(*Staging, "KOD");
        e.Name = StagingText(*Staging, "NAME");
        e.Note = StagingText(*Staging, "NOTE");
        e.KodTnved = StagingText(*Staging, "kod_tnved");
        e.Category = Staging->FieldByName(QStringLiteral("category"))->AsInteger();
        e.GroupId = Staging->FieldByName(QStringLiteral("group_id"))->AsInteger();
        e.Payment = Staging->FieldByName(QStringLiteral("PAYMENT"))->AsInteger();
        // A missing unit is kept apart from zero: a staged 0 is copied as 0, while a null field
        // leaves KodEi as the new entry had it.
        if (TField* unit = Staging->FieldByName(QStringLiteral("KOD_EI")); !unit->IsNull())
            e.KodEi = unit->AsInteger();
        entries.append(e);
    }
    // The classifier is the one the window was created for, so rows are read and written under the
    // same one.
    LoadCommodities(*DM, Classifier, entries, Progress());
    ProgressBar->setValue(0);
}

// ---- recoding ----

TLoadConvWnd::TLoadConvWnd()
    : TClassifierLoaderWnd(QStringLiteral("Загрузка перекодировки ТН ВЭД и ОКДП 2"),
                           QStringLiteral("Загрузка перекодировки ТН ВЭД и ОКДП 2"), XlsFilter,
                           {{"NAME", 1000}, {"KOD1", 300}, {"KOD2", 300}})
{
    setObjectName(QStringLiteral("LoadConvWnd"));
    SetGridColumns(KVGrid, {{"KOD1", "Код 1", "Код 1", 110},
                            {"NAME", "Наименование", "Наименование", 300},
                            {"KOD2", "Код 2", "Код 2", 110}});
    DirectionBox = new QComboBox(this);
    DirectionBox->setObjectName(QStringLiteral("DirectionBox"));
    // The order of the items matters, because Direction compares the index with 1.
    DirectionBox->addItems({QStringLiteral("ТН ВЭД -> ОКПД 2"), QStringLiteral("ОКПД 2 -> ТН ВЭД")});
    Options->addWidget(DirectionBox);
}

TRecodingDirection TLoadConvWnd::Direction() const
{
    // Only index 1 means OKPD 2 to TN VED. Index 0, and also -1 for no selection, gives TN VED to
    // OKPD 2.
    return DirectionBox->currentIndex() == 1 ? TRecodingDirection::Okpd2ToTnved : TRecodingDirection::TnvedToOkpd2;
}

void TLoadConvWnd::ReadFile(const QString& fileName)
{
    LoadWorkbook(fileName, TWorkbookErrorLine::ExcelConnection, [&](const TWorkbook& book) {
        QList<TRecodingEntry> entries;
        // The direction is passed only to the reader; the staged rows do not record it.
        ReadRecoding(book, Direction(), entries, Progress());
        for (const TRecodingEntry& e : entries) {
            Staging->Append();
            SetStagingValue(*Staging, "KOD1", e.Kod1);
            SetStagingValue(*Staging, "NAME", e.Name);
            SetStagingValue(*Staging, "KOD2", e.Kod2);
            Staging->Post();
        }
        Staging->First();
    });
}

void TLoadConvWnd::WriteRows()
{
    QList<TRecodingEntry> entries;
    // Filled by position: first code, name, second code. All three are strings, so the compiler
    // would not notice a wrong order.
    for (Staging->First(); !Staging->Eof(); Staging->Next())
        entries.append({StagingText(*Staging, "KOD1"), StagingText(*Staging, "NAME"), StagingText(*Staging, "KOD2")});
    // The direction is read from the box again, not remembered from ReadFile, so the box must
    // still show the direction the staged rows were read with.
    LoadRecoding(*DM, Direction(), entries, Progress());
    ProgressBar->setValue(0);
}

void ShowFkkoLoaderWindow(QPointer<QWidget>& wait)
{
    TLoadFKKOWnd window;
    RunLoaderWindow(window, wait);
}

void ShowCommodityLoaderWindow(QPointer<QWidget>& wait, TCommodityClassifier classifier)
{
    // The classifier is fixed here for the life of the window; another one needs a new window.
    TLoadOKDP2Wnd window(classifier);
    RunLoaderWindow(window, wait);
}

void ShowRecodingLoaderWindow(QPointer<QWidget>& wait)
{
    TLoadConvWnd window;
    RunLoaderWindow(window, wait);
}

}   // namespace tattler
