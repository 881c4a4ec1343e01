#include "modules/journal/ui/KladrWindows.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"
#include "modules/journal/core/TattlerState.h"
#include "modules/journal/ui/ClassifierLoaderWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"
#include "platform/ui/MessageBoxes.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tattler {

namespace {

const QString ProcessingDataText = QStringLiteral("Подождите, идет обработка данных...");

}   // namespace

// The upper grid's rows, read on demand: the column titles, a cell's text and a row's colour.
class TKladrRowsModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    std::function<int()> Rows = [] { return 0; };
    QStringList Titles;
    std::function<QString(int row, int column)> Cell;
    std::function<QColor(int row)> Colour;

    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Rows(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(Titles.size()); }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
            return Titles.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole && Cell)
            return Cell(index.row(), index.column());
        if (role == Qt::ForegroundRole && Colour) {
            const QColor colour = Colour(index.row());
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        return {};
    }
};

// ---- the common frame ----

TKladrWndBase::TKladrWndBase(const QString& fileFilter, const QString& defaultFile, const QString& loadCaption,
                             const QString& loadHint)
    : TVestraForm(nullptr), fileFilter_(fileFilter)
{
    setWindowTitle(QStringLiteral("Субъекты РФ"));
    resize(900, 640);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Импорт классификатора \"Субъекты РФ\""), this));

    regionRow_ = new QHBoxLayout;
    regionRow_->addWidget(new QLabel(QStringLiteral("Субъект РФ:"), this));
    RegionBox = new QComboBox(this);
    RegionBox->setObjectName(QStringLiteral("RegionBox"));
    regionRow_->addWidget(RegionBox, 1);
    ClearRegionButton = new QToolButton(this);
    ClearRegionButton->setObjectName(QStringLiteral("ClearRegionButton"));
    ClearRegionButton->setText(QStringLiteral("X"));
    regionRow_->addWidget(ClearRegionButton);
    column->addLayout(regionRow_);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Файл:"), this));
    FileEdit = new QLineEdit(defaultFile, this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    fileRow->addWidget(FileEdit, 1);
    SelectButton = new QPushButton(QStringLiteral("..."), this);
    SelectButton->setObjectName(QStringLiteral("SelectButton"));
    SelectButton->setToolTip(QStringLiteral("Выбор файла"));
    fileRow->addWidget(SelectButton);
    column->addLayout(fileRow);

    optionsRow_ = new QHBoxLayout;
    const auto counter = [&](const char* name, const QString& label) {
        optionsRow_->addWidget(new QLabel(label, this));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setMaximumWidth(80);
        optionsRow_->addWidget(edit);
        return edit;
    };
    TotalEdit = counter("TotalEdit", QStringLiteral("Всего записей:"));
    DifferencesEdit = counter("DifferencesEdit", QStringLiteral("Найдено отличий:"));
    optionsRow_->addWidget(new QLabel(QStringLiteral("Ограничить:"), this));
    LimitBox = new QComboBox(this);
    LimitBox->setObjectName(QStringLiteral("LimitBox"));
    LimitBox->addItems({QStringLiteral("нет"), QStringLiteral("Облась"), QStringLiteral("Район"), QStringLiteral("Город")});
    optionsRow_->addWidget(LimitBox);
    OnlyDifferencesBox = new QCheckBox(QStringLiteral("Показать только отличия"), this);
    OnlyDifferencesBox->setObjectName(QStringLiteral("OnlyDifferencesBox"));
    optionsRow_->addWidget(OnlyDifferencesBox);
    optionsRow_->addStretch();
    column->addLayout(optionsRow_);

    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Легенда:  строка - есть в существующем классификаторе"), this));
    auto* red = new QLabel(QStringLiteral("строка - отсутствует в существующем классификаторе"), this);
    red->setStyleSheet(QStringLiteral("color: red"));
    legend->addWidget(red);
    legend->addStretch();
    column->addLayout(legend);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* upper = new QWidget(splitter);
    auto* upperColumn = new QVBoxLayout(upper);
    upperColumn->setContentsMargins(0, 0, 0, 0);
    upperColumn->addWidget(new QLabel(QStringLiteral("Загружаемый классификатор:"), upper));
    UpperGrid = new QTableView(upper);
    UpperGrid->setObjectName(QStringLiteral("UpperGrid"));
    UpperGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UpperGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    UpperGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new TKladrRowsModel(this);
    UpperGrid->setModel(model_);
    upperColumn->addWidget(UpperGrid);
    auto* lower = new QWidget(splitter);
    auto* lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(0, 0, 0, 0);
    lowerColumn->addWidget(new QLabel(QStringLiteral("Существующий классификатор:"), lower));
    Klreg = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Klreg->CanEdit = Klreg->CanInsert = Klreg->CanDelete = false;
    KlregSource = std::make_unique<TDataSource>(Klreg.get());
    LowerGrid = new TKVGrid(lower);
    LowerGrid->setObjectName(QStringLiteral("LowerGrid"));
    LowerGrid->ReadOnly = true;
    AddGridColumns(LowerGrid, {{"NAME", "Наименование", "Наименование", 300},
                               {"KOD", "Код", "Код", 100},
                               {"POSTCODE", "Индекс", "Почтовый индекс", 70}});
    LowerGrid->SetDataSource(KlregSource.get());
    lowerColumn->addWidget(LowerGrid);
    column->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& text, const QString& hint = QString()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        buttons->addWidget(b);
        return b;
    };
    TickButton = button("TickButton", QStringLiteral("Отметить"));
    TickAllButton = button("TickAllButton", QStringLiteral("Отметить все"));
    UntickButton = button("UntickButton", QStringLiteral("Снять отметку"));
    UntickAllButton = button("UntickAllButton", QStringLiteral("Снять все отметки"));
    FindButton = button("FindButton", QStringLiteral("Поиск"));
    FindButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    buttons->addStretch();
    LoadButton = button("LoadButton", loadCaption, loadHint);
    OpenFileButton = button("OpenFileButton", QStringLiteral("Открыть файл"));
    CloseButton = button("CloseButton", QStringLiteral("Выход"));
    column->addLayout(buttons);

    connect(SelectButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                const QString name =
                    QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл"), FileEdit->text(), fileFilter_);
                if (name.isEmpty())
                    return;
                FileEdit->setText(name);
                if (QFileInfo::exists(name))
                    OpenFile();
            }));
    connect(OpenFileButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { OpenFile(); }));
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
    connect(FindButton, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString text = QInputDialog::getText(this, QStringLiteral("Поиск..."), QString(), QLineEdit::Normal, {}, &ok);
        if (ok && !text.isEmpty())
            FindText(text);
    });
    const auto refilter = ShowingErrors(this, [this] { Refilter(); });
    connect(RegionBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] { RegionChanged(); }));
    connect(LimitBox, &QComboBox::currentIndexChanged, this, refilter);
    connect(OnlyDifferencesBox, &QCheckBox::toggled, this, refilter);
    connect(ClearRegionButton, &QToolButton::clicked, this, [this] { RegionBox->setCurrentIndex(-1); });
    connect(UpperGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!busy_ && current.isValid())
                    ShowingErrors(this, [this, row = current.row()] { CurrentRowChanged(row); })();
            });
}

TKladrWndBase::~TKladrWndBase()
{
    LowerGrid->SetDataSource(nullptr);
}

QString TKladrWndBase::ChosenRegion() const
{
    const QString code = RegionBox->currentText().section(QLatin1Char(' '), 0, 0);
    return code == QLatin1String("00") ? QString() : code;
}

void TKladrWndBase::SelectRegion(const QString& code)
{
    for (int i = 0; i < RegionBox->count(); ++i)
        if (RegionBox->itemText(i).section(QLatin1Char(' '), 0, 0) == code) {
            RegionBox->setCurrentIndex(i);
            return;
        }
}

void TKladrWndBase::FindText(const QString& text)
{
    const int column = qMax(0, UpperGrid->currentIndex().column());
    const int rows = model_->rowCount();
    for (int step = 1; step <= rows; ++step) {
        const int row = (qMax(UpperGrid->currentIndex().row(), -1) + step) % rows;
        if (model_->Cell(row, column).contains(text, Qt::CaseInsensitive)) {
            UpperGrid->setCurrentIndex(model_->index(row, column));
            return;
        }
    }
}

void TKladrWndBase::ShowOwnRows(const QString& code, const QString& name, const QString& sourceCode)
{
    Klreg->Close();
    if (KlregHolds(*DM, code)) {
        Klreg->SelectSQL().SetText(QStringLiteral("select * from KLREG where KOD = :KOD"));
        Klreg->Params().ParamByName(QStringLiteral("KOD")).SetValue(code);
    } else {
        Klreg->SelectSQL().SetText(
            QStringLiteral("select * from KLREG where NAME starting with :NAME and KOD starting with :KOD order by KOD"));
        Klreg->Params().ParamByName(QStringLiteral("NAME")).SetValue(name.trimmed().section(QLatin1Char(' '), 0, 0));
        Klreg->Params().ParamByName(QStringLiteral("KOD")).SetValue(sourceCode.left(2));
    }
    DM->MainTR.EnsureStarted();
    Klreg->Open();
}

void TKladrWndBase::FillRegions(bool wholeCountry)
{
    const QSignalBlocker quiet(RegionBox);
    RegionBox->clear();
    if (wholeCountry)
        RegionBox->addItem(QStringLiteral("00 Российская федерация"));
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select KOD, NAME from KLREG where TIP = 2 order by KOD")))
        RegionBox->addItem(row.value(0).toString() + QLatin1Char(' ') + row.value(1).toString());
    if (CurRegion.size() == 2)
        SelectRegion(CurRegion);
}

void TKladrWndBase::SetRows(int total, int differences)
{
    TotalEdit->setText(QString::number(total));
    DifferencesEdit->setText(QString::number(differences));
}

// ---- the KLADR DBF ----

TImpKLADRWnd::TImpKLADRWnd()
    : TKladrWndBase(QStringLiteral("dbf-файлы (*.dbf)"), QStringLiteral("kladr.dbf"), QStringLiteral("Загрузить"),
                    QStringLiteral("Загрузить недостающие")),
      Source(*DM)
{
    setObjectName(QStringLiteral("ImpKLADRWnd"));
    CodeEdit = new QLineEdit(this);
    CodeEdit->setObjectName(QStringLiteral("CodeEdit"));
    CodeEdit->setMaximumWidth(120);
    regionRow_->insertWidget(2, CodeEdit);
    optionsRow_->insertWidget(0, new QLabel(QStringLiteral("Кодировка:"), this));
    CodePageBox = new QComboBox(this);
    CodePageBox->setObjectName(QStringLiteral("CodePageBox"));
    CodePageBox->addItems({QStringLiteral("Windows"), QStringLiteral("DOS")});
    CodePageBox->setEnabled(false);
    optionsRow_->insertWidget(1, CodePageBox);

    model_->Rows = [this] { return int(Source.Visible().size()); };
    model_->Cell = [this](int row, int column) {
        TDbfTable& table = Source.Table();
        table.Go(Source.Visible().at(row));
        return table.AsString(table.Fields().at(column).name);
    };
    model_->Colour = [this](int row) -> QColor {
        if (!Source.HasCode())
            return {};
        const int recNo = Source.Visible().at(row);
        TDbfTable& table = Source.Table();
        table.Go(recNo);
        const QString status =
            table.FieldIndex(TKladrSource::StatusField) >= 0 ? table.AsString(TKladrSource::StatusField).trimmed() : QString();
        if (status == QString::number(TKladrSource::Ticked))
            return Qt::darkGreen;
        if (status.isEmpty() || !Source.Missing(recNo))
            return {};
        return Qt::red;
    };

    FillRegions(true);
    Source.CodePrefix = ChosenRegion();
    CodeEdit->setText(Source.CodePrefix);
    connect(CodePageBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] { reopen(); }));
    connect(CodeEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] {
                if (CodeEdit->text().trimmed().isEmpty())
                    return;
                Source.CodePrefix = CodeEdit->text().trimmed();
                Refilter();
            }));
    connect(TickButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { Tick(true); }));
    connect(UntickButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { Tick(false); }));
    connect(TickAllButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { TickAll(true); }));
    connect(UntickAllButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { TickAll(false); }));
    connect(LoadButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { LoadMissing(); }));
}

void TImpKLADRWnd::OpenFile()
{
    if (!QFileInfo::exists(FileEdit->text())) {
        ShowFileNotFound(this);
        return;
    }
    reopen();
}

void TImpKLADRWnd::reopen()
{
    const QString name = FileEdit->text();
    if (!QFileInfo::exists(name))
        return;
    const int slot = ShowWaitWindow(LoadingDataText);
    try {
        Source.Open(name, CodePageBox->currentIndex() == 1 ? TDbfCodePage::Cp866 : TDbfCodePage::Windows1251);
    } catch (const Exception& error) {
        FreeWaitWindow(slot);
        model_->Reset();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                        QStringLiteral("Файл не открыт: ") + error.Message, QMessageBox::Ok, this);
        box.exec();
        return;
    }
    FreeWaitWindow(slot);
    QStringList titles;
    for (const TDbfFieldDef& field : Source.Table().Fields())
        titles.append(field.name);
    model_->Titles = titles;
    CodePageBox->setEnabled(true);
    Refilter();
}

void TImpKLADRWnd::Refilter()
{
    if (!Source.Active())
        return;
    Source.Limit = TRegionLimit(qMax(0, LimitBox->currentIndex()));
    Source.OnlyDifferences = OnlyDifferencesBox->isChecked();
    busy_ = true;
    int differences = 0;
    WithWaitWindow(ProcessingDataText, [&] {
        Source.Refilter();
        differences = Source.CountDifferences();
    });
    busy_ = false;
    model_->Reset();
    SetRows(int(Source.Visible().size()), differences);
    if (model_->rowCount() > 0)
        UpperGrid->setCurrentIndex(model_->index(0, 0));
}

void TImpKLADRWnd::RegionChanged()
{
    Source.CodePrefix = ChosenRegion();
    CodeEdit->setText(Source.CodePrefix);
    Refilter();
}

void TImpKLADRWnd::CurrentRowChanged(int row)
{
    if (!Source.HasCode() || row >= Source.Visible().size())
        return;
    const int recNo = Source.Visible().at(row);
    TDbfTable& table = Source.Table();
    table.Go(recNo);
    const QString name = table.AsString(QStringLiteral("NAME"));
    const QString code = table.AsString(QStringLiteral("CODE"));
    ShowOwnRows(Source.RegionCode(recNo), name, code);
}

void TImpKLADRWnd::Tick(bool ticked)
{
    const int row = UpperGrid->currentIndex().row();
    if (!Source.Active() || row < 0 || row >= Source.Visible().size())
        return;
    Source.SetTick(Source.Visible().at(row), ticked);
    model_->Reset();
    UpperGrid->setCurrentIndex(model_->index(row, 0));
}

void TImpKLADRWnd::TickAll(bool ticked)
{
    if (!Source.Active())
        return;
    Source.SetAllTicks(ticked);
    model_->Reset();
}

void TImpKLADRWnd::LoadMissing()
{
    if (!Source.Active())
        return;
    busy_ = true;
    try {
        Source.LoadTicked();
    } catch (...) {
        busy_ = false;
        throw;
    }
    busy_ = false;
    model_->Reset();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Информация..."), QStringLiteral("Загрузка завершена"),
                    QMessageBox::Ok, this);
    box.exec();
}

// ---- another database's KLREG ----

TxmlKLADRWnd::TxmlKLADRWnd()
    : TKladrWndBase(QStringLiteral("gdb-файлы (*.gdb *.fdb)"), QStringLiteral("kladr.xml"), QStringLiteral("Выгрузить"),
                    QStringLiteral("Выгрузить список кодов"))
{
    setObjectName(QStringLiteral("xmlKLADRWnd"));
    for (QPushButton* idle : {TickButton, TickAllButton, UntickButton, UntickAllButton})
        idle->setEnabled(false);
    model_->Titles = {QStringLiteral("Наименование"), QStringLiteral("Код"), QStringLiteral("Тип"),
                      QStringLiteral("Уровень"), QStringLiteral("Индекс"), QStringLiteral("OKATO")};
    model_->Rows = [this] { return int(Rows.size()); };
    model_->Cell = [this](int row, int column) { return Rows.at(row).value(column).toString(); };
    model_->Colour = [this](int row) -> QColor {
        return KlregHolds(*DM, SignificantCodePrefix(Rows.at(row).value(1).toString())) ? QColor() : QColor(Qt::red);
    };
    FillRegions(false);
    connect(LoadButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { WriteList(); }));
}

void TxmlKLADRWnd::OpenFile()
{
    if (!QFileInfo::exists(FileEdit->text())) {
        ShowFileNotFound(this);
        return;
    }
    WithWaitWindow(LoadingDataText, [this] {
        try {
            Other.reset();
            Other = std::make_unique<TOtherDatabase>(FileEdit->text(), DBUser, DBPassword);
            Refilter();
        } catch (const Exception&) {
            // a file that does not open as a database of the suite leaves the grids as they are
            Other.reset();
        }
    });
}

void TxmlKLADRWnd::Refilter()
{
    if (!Other)
        return;
    busy_ = true;
    int differences = 0;
    Rows = ReadOtherKlreg(*Other, ChosenRegion(), TRegionLimit(qMax(0, LimitBox->currentIndex())));
    WithWaitWindow(ProcessingDataText, [&] {
        for (const QVariantList& row : Rows)
            differences += KlregHolds(*DM, SignificantCodePrefix(row.value(1).toString())) ? 0 : 1;
    });
    busy_ = false;
    model_->Reset();
    SetRows(int(Rows.size()), differences);
    if (!Rows.empty())
        UpperGrid->setCurrentIndex(model_->index(0, 0));
}

void TxmlKLADRWnd::CurrentRowChanged(int row)
{
    if (row >= int(Rows.size()))
        return;
    const QString kod = Rows.at(row).value(1).toString();
    ShowOwnRows(SignificantCodePrefix(kod), Rows.at(row).value(0).toString(), kod);
}

int TxmlKLADRWnd::WriteList(const QString& listPath)
{
    if (!Other)
        return 0;
    busy_ = true;
    TStringList lines;
    for (const QVariantList& row : Rows) {
        const QString line = KlregDifferenceLine(*DM, row.value(1).toString(), row.value(0).toString());
        if (!line.isEmpty())
            lines.Add(line);
    }
    busy_ = false;
    const QString path = listPath.isEmpty() ? DifferenceListPath(Tattler.AppType) : listPath;
    if (!lines.SaveToFile(path))
        throw Exception(QStringLiteral("Не удается создать файл ") + path);
    return lines.Count();
}

void ShowImpKladrWindow(QPointer<QWidget>& wait)
{
    TImpKLADRWnd window;
    RunLoaderWindow(window, wait);
}

void ShowXmlKladrWindow(QPointer<QWidget>& wait)
{
    TxmlKLADRWnd window;
    RunLoaderWindow(window, wait);
}

}   // namespace tattler
