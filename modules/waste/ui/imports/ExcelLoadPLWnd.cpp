#include "modules/waste/ui/imports/ExcelLoadPLWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/imports/ActionButton.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/TextRoutines.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace waste {

namespace {

// A field of the form: its caption and the column that holds its value in the database (an address
// by its kind, the head of the enterprise in SPRDOLJ).
struct TFieldSpec
{
    int Tag;
    const char* Caption;
    const char* Table;
    const char* Column;
    int AddressKind = -1;
};

const TFieldSpec FieldSpecs[] = {
    {1, "Краткое наименование:", "B0002", "SNAZ"},       {2, "Полное наименование:", "B0002", "PNAZ"},
    {3, "ИНН:", "B0002", "INN"},                          {4, "КПП:", "B0002", "KPP"},
    {5, "ОКПО:", "B0002", "OKPO"},                        {6, "ОГРН:", "B0002", "REGR"},
    {7, "ОКВЭД:", "B0002", "OKOH1"},                      {8, "ОКФС:", "B0002", "KFS"},
    {9, "ОКОПФ:", "B0002", "KOPF"},                       {10, "ОКОГУ:", "B0002", "COOG"},
    {11, "Юридический адрес:", "ADDRESSES", "ADDRESS", 0}, {12, "ОКАТО:", "ADDRESSES", "OKATO", 0},
    {13, "Почтовый адрес:", "ADDRESSES", "ADDRESS", 1},   {14, "ОКАТО:", "ADDRESSES", "OKATO", 1},
    {15, "Фактический адрес:", "ADDRESSES", "ADDRESS", 2}, {16, "ОКАТО:", "ADDRESSES", "OKATO", 2},
    {17, "Расчетный счет:", "B0002", "RSCH"},             {18, "БИК", "B0002", "BIK"},
    {19, "Кор. счет:", "B0002", "KOR"},                   {20, "в банке:", "B0002", "NAB"},
    {21, "Для ИП: документ:", "B0002", "DOCNAME"},        {22, "серия:", "B0002", "DOCSER"},
    {23, "номер:", "B0002", "DOCNUM"},                    {24, "выдан:", "B0002", "DOCVUD"},
    {25, "Дата:", "B0002", "DATEINN"},                    {26, "бланк, серия:", "B0002", "SSV"},
    {27, "номер:", "B0002", "NNSV"},
    {28, "- вредных воздействий на атмосферный воздух: и их источников:", "B0002", "NUMAIR"},
    {29, "- использования вод (ГУИВ):", "B0002", "GUIV"}, {30, "- объектов размещения отходов:", "B0002", "NUMLIM"},
    {33, "должность:", "SPRDOLJ", "NDOLJ"},               {34, "Ф.И.О.:", "SPRDOLJ", "FIO"},
    {35, "Телефон:", "SPRDOLJ", "PHONE"},                 {36, "факс:", "SPRDOLJ", "FAX"},
    {37, "e-mail:", "SPRDOLJ", "EMAIL"},
};

const TFieldSpec* SpecOf(int tag)
{
    for (const TFieldSpec& spec : FieldSpecs)
        if (spec.Tag == tag)
            return &spec;
    return nullptr;
}

void Warn(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace

TExcelLoadPLWnd::TExcelLoadPLWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("ExcelLoadPLWnd"));
    setWindowTitle(QStringLiteral("Загрузка предложений по лимитам из Excel"));
    WasteDB = new TkvMemoryData;
    const auto text = [this](const char* name, int size) { WasteDB->AddField<TStringField>(QString::fromLatin1(name))->Size = size; };
    text("KTV", 13);
    text("NKTV", 250);
    text("KTV786", 13);
    text("NKTV786", 200);
    WasteDB->AddField<TIntegerField>(QStringLiteral("KL_OP"));
    WasteDB->AddField<TFloatField>(QStringLiteral("YEAR_OBR"));
    WasteDB->Open();
    source_ = new TDataSource(WasteDB);
    buildWindow();
    WasteDB->AfterScroll = [this](TDataSet*) { showWasteNames(); };
}

TExcelLoadPLWnd::~TExcelLoadPLWnd()
{
    WasteDB->AfterScroll = nullptr;
    WasteGrid->SetDataSource(nullptr);
    delete source_;
    delete WasteDB;
}

QWidget* TExcelLoadPLWnd::fieldsPage(const std::vector<int>& tags, const std::map<int, QString>& groups)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const int tag : tags) {
        if (const auto group = groups.find(tag); group != groups.end())
            grid->addWidget(new QLabel(QStringLiteral("<b>") + group->second + QStringLiteral("</b>"), page), row++, 0, 1, 4);
        grid->addWidget(new QLabel(QString::fromUtf8(SpecOf(tag)->Caption), page), row, 0);
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("Edit%1").arg(tag));
        Edits.insert(tag, edit);
        grid->addWidget(edit, row, 1);
        auto* held = new QLineEdit(page);
        held->setReadOnly(true);
        Held.insert(tag, held);
        grid->addWidget(held, row, 2);
        auto* accept = new QCheckBox(QStringLiteral("Принять"), page);
        Accept.insert(tag, accept);
        grid->addWidget(accept, row, 3);
        // Enter moves on to the next field
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        ++row;
    }
    grid->setRowStretch(row, 1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    return scroll;
}

void TExcelLoadPLWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    OpenFileAct = action(QStringLiteral("..."), "OpenFileAct", QKeySequence(), [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл для загрузки предложений по лимиту"),
                                                          FileEdit->text(), QStringLiteral("Книга Microsoft Office Excel (*.xls *.xlsx)"));
        if (file.isEmpty())
            return;
        FileEdit->setText(file);
        OpenExelFile();
    });
    OpenFileAct->setToolTip(QStringLiteral("Выбор файла"));
    OpenExelFileAct = action(QStringLiteral("Загрузить файл"), "OpenExelFileAct", QKeySequence(), [this] { OpenExelFile(); });
    OpenExelFileAct->setToolTip(QStringLiteral("Загрузить файл"));
    SelectKODAct = action(QStringLiteral("..."), "SelectKODAct", QKeySequence(), [this] {
        Candidates->popup(mapToGlobal(KodEdit->geometry().bottomRight()));
    });
    SelectKODAct->setToolTip(QStringLiteral("Выбор природопользователя"));
    MarkAllAct = action(QStringLiteral("Пометить все"), "MarkAllAct", QKeySequence(), [this] { MarkAll(true); });
    UnMarkAct = action(QStringLiteral("Снять метки"), "UnMarkAct", QKeySequence(), [this] { MarkAll(false); });
    UploadInfoAct = action(QStringLiteral("Загрузить"), "UploadInfoAct", QKeySequence(), [this] { UploadInfo(); });
    ClearAct = action(QStringLiteral("Очистить"), "ClearAct", QKeySequence(), [this] { ClearUpload(); });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1),
                     [] { ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm024.htm")); });
    CancelAct = action(QStringLiteral("Отмена"), "CancelAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] {
        Result = false;
        close();
    });
    Candidates = new QMenu(this);

    auto* column = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Файл:"), this));
    FileEdit = new QLineEdit(this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    fileRow->addWidget(FileEdit, 1);
    fileRow->addWidget(ActionButton(this, OpenFileAct));
    fileRow->addWidget(ActionButton(this, OpenExelFileAct));
    column->addLayout(fileRow);
    auto* kodRow = new QHBoxLayout;
    kodRow->addWidget(new QLabel(QStringLiteral("Код:"), this));
    KodEdit = new QLineEdit(this);
    KodEdit->setReadOnly(true);
    kodRow->addWidget(KodEdit);
    kodRow->addWidget(ActionButton(this, SelectKODAct));
    KodLabel = new QLabel(this);
    KodLabel->setObjectName(QStringLiteral("KodLabel"));
    kodRow->addWidget(KodLabel, 1);
    column->addLayout(kodRow);

    Pages = new QTabWidget(this);
    std::vector<int> first, second;
    for (int tag = 1; tag <= 24; ++tag)
        first.push_back(tag);
    for (int tag : {25, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37})
        second.push_back(tag);
    Pages->addTab(fieldsPage(first), QStringLiteral("Общие сведения о природопользователе"));
    Pages->addTab(fieldsPage(second, {{25, QStringLiteral("Свидетельство о государственной регистрации:")},
                                      {28, QStringLiteral("Номера государственного учета:")},
                                      {33, QStringLiteral("Руководитель:")}}),
                  QStringLiteral("Сведения о регистрации"));
    auto* project = new QWidget;
    auto* projectColumn = new QVBoxLayout(project);
    auto* years = new QGridLayout;
    int row = 0;
    for (const auto& [tag, caption] : {std::pair{31, "Год разработки ПНООЛР:"}, std::pair{32, "Год окончания проекта:"}}) {
        years->addWidget(new QLabel(QString::fromUtf8(caption), project), row, 0);
        auto* edit = new QLineEdit(project);
        edit->setObjectName(QStringLiteral("Edit%1").arg(tag));
        Edits.insert(tag, edit);
        years->addWidget(edit, row++, 1);
    }
    projectColumn->addLayout(years);
    WasteGrid = new TKVGrid(project);
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код РККО", "Код РККО", 100},
                               {"NKTV", "Наименование по РККО", "Наименование по РККО", 250},
                               {"KTV786", "Код по ФККО", "Код по ФККО", 100},
                               {"NKTV786", "Наименование по ФККО", "Наименование по ФККО", 250},
                               {"KL_OP", "Кл. оп.", "Класс опасности", 50},
                               {"YEAR_OBR", "Год. норматив обр., т", "Годовой норматив образования, т.", 100}});
    WasteGrid->SetDataSource(source_);
    projectColumn->addWidget(WasteGrid, 1);
    auto* names = new QFormLayout;
    int at = 0;
    for (const char* caption : {"Наименование по РККО:", "Наименование по ФККО:"}) {
        WasteNames[at] = new QLabel(project);
        WasteNames[at]->setObjectName(QStringLiteral("WasteName%1").arg(at));
        WasteNames[at]->setWordWrap(true);
        names->addRow(QString::fromUtf8(caption), WasteNames[at++]);
    }
    projectColumn->addLayout(names);
    Pages->addTab(project, QStringLiteral("Сведения о ПНООЛР"));
    connect(Pages, &QTabWidget::currentChanged, this, [this] { fitWasteColumns(); });
    ErrorsPage = new QWidget;
    auto* errors = new QVBoxLayout(ErrorsPage);
    ErrorList = new QPlainTextEdit(ErrorsPage);
    ErrorList->setReadOnly(true);
    errors->addWidget(ErrorList);
    column->addWidget(Pages, 1);

    Progress = new QProgressBar(this);
    Progress->hide();
    column->addWidget(Progress);
    auto* buttons = new QHBoxLayout;
    for (QAction* item : {MarkAllAct, UnMarkAct})
        buttons->addWidget(ActionButton(this, item));
    buttons->addStretch();
    for (QAction* item : {UploadInfoAct, ClearAct, HelpAct, CancelAct})
        buttons->addWidget(ActionButton(this, item));
    column->addLayout(buttons);
    ClearAct->setEnabled(false);
    SelectKODAct->setVisible(false);
    resize(900, 640);
}

void TExcelLoadPLWnd::MarkAll(bool checked)
{
    for (QCheckBox* box : Accept)
        box->setChecked(checked);
}

void TExcelLoadPLWnd::OpenExelFile()
{
    const QString fileName = FileEdit->text().trimmed();
    if (!QFileInfo::exists(fileName)) {
        Warn(this, QStringLiteral("Предупреждение..."), QStringLiteral("Указанный файл отсутствует или не может быть открыт"));
        return;
    }
    for (QLineEdit* edit : Edits)
        edit->clear();
    WasteDB->EmptyTable();
    rules_ = ProposalRules();
    // a step for each field filled, then one for each waste as long as the bar has room
    Progress->setRange(0, int(Edits.size()) + 43);
    Progress->setValue(0);
    if (!rules_.empty()) {
        Progress->show();
        Progress->repaint();
    }
    int result = ProposalBadFormat;
    try {
        TWorkbook book;
        book.Open(fileName);
        result = ReadProposal(book, rules_, proposal_);
    } catch (const std::exception&) {
        result = ProposalBadFormat;
    }
    if (result != ProposalRead) {
        Progress->hide();
        Warn(this, QStringLiteral("Предупреждение..."), ProposalReadMessage(result));
        return;
    }
    for (auto field = proposal_.Fields.constBegin(); field != proposal_.Fields.constEnd(); ++field)
        if (QLineEdit* edit = Edits.value(field.key())) {
            edit->setText(field.value());
            stepProgress();
        }
    for (const TProposalWaste& waste : proposal_.Wastes) {
        stepProgress();
        WasteDB->Append();
        WasteDB->FieldByName(QStringLiteral("KTV"))->SetAsString(waste.Ktv);
        WasteDB->FieldByName(QStringLiteral("NKTV"))->SetAsString(waste.Nktv);
        WasteDB->FieldByName(QStringLiteral("KTV786"))->SetAsString(waste.Ktv786);
        WasteDB->FieldByName(QStringLiteral("NKTV786"))->SetAsString(waste.Nktv786);
        WasteDB->FieldByName(QStringLiteral("KL_OP"))->SetAsString(waste.KlOp);
        WasteDB->FieldByName(QStringLiteral("YEAR_OBR"))->SetAsFloat(waste.YearObr);
        WasteDB->Post();
    }
    WasteDB->First();
    showWasteNames();
    fitWasteColumns();
    OpenCode.clear();
    KodEdit->clear();
    if (proposal_.FileCode.isEmpty() || !OpenB0002(proposal_.FileCode))
        findCandidates();
    checkLoaded();
}

void TExcelLoadPLWnd::stepProgress()
{
    if (Progress->value() >= Progress->maximum())
        return;
    Progress->setValue(Progress->value() + 1);
    Progress->repaint();
}

void TExcelLoadPLWnd::showWasteNames()
{
    const bool any = WasteDB->Active() && !WasteDB->IsEmpty();
    WasteNames[0]->setText(any ? WasteDB->FieldByName(QStringLiteral("NKTV"))->AsString() : QString());
    WasteNames[1]->setText(any ? WasteDB->FieldByName(QStringLiteral("NKTV786"))->AsString() : QString());
}

// The two name columns share what the codes, the class and the standard leave.
void TExcelLoadPLWnd::fitWasteColumns()
{
    FitGridColumns(WasteGrid, {0, 1, 0, 1, 0, 0});
}

void TExcelLoadPLWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitWasteColumns();
}

void TExcelLoadPLWnd::findCandidates()
{
    Candidates->clear();
    for (const QString& candidate : ProposalCandidates(Edits.value(3)->text()))
        connect(Candidates->addAction(candidate), &QAction::triggered, this, [this, candidate] { ChooseCandidate(candidate); });
    const bool any = !Candidates->actions().isEmpty();
    KodLabel->setText(any ? QStringLiteral("<= Выберите код предприятия") : QStringLiteral("Предприятие в базе отсутствует"));
    KodLabel->setStyleSheet(any ? QStringLiteral("color: red") : QString());
    SelectKODAct->setEnabled(any);
    SelectKODAct->setVisible(any);
}

void TExcelLoadPLWnd::ChooseCandidate(const QString& text)
{
    KodLabel->setStyleSheet(QString());
    OpenB0002(ExtractDigits(ExtractDelimitedItem(text, QStringLiteral(" "), 1)));
    checkLoaded();
}

bool TExcelLoadPLWnd::OpenB0002(const QString& code)
{
    if (code.isEmpty() || DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = ?"), {code}).isEmpty())
        return false;
    OpenCode = code;
    KodEdit->setText(code);
    for (const TFieldSpec& spec : FieldSpecs) {
        const QString table = QString::fromLatin1(spec.Table);
        const QString column = QString::fromLatin1(spec.Column);
        QString value;
        if (table == QLatin1String("B0002"))
            value = DM->GetSqlValue(QStringLiteral("select ") + column + QStringLiteral(" from B0002 where KOD = ?"), {code});
        else if (table == QLatin1String("ADDRESSES"))
            value = DM->GetSqlValue(QStringLiteral("select ") + column + QStringLiteral(" from ADDRESSES where NUCODE = ? and ID = ?"),
                                    {code, spec.AddressKind});
        else
            value = DM->GetSqlValue(QStringLiteral("select ") + column + QStringLiteral(" from SPRDOLJ where KODD = 1 and KODP = ?"), {code});
        Held.value(spec.Tag)->setText(value);
    }
    SelectKODAct->setEnabled(false);
    SelectKODAct->setVisible(false);
    UploadAllowed = checkKlotx();
    return true;
}

bool TExcelLoadPLWnd::checkKlotx()
{
    UploadInfoAct->setEnabled(false);
    UploadInfoAct->setVisible(false);
    if (!OpenCode.isEmpty() &&
        DM->GetSqlValue(QStringLiteral("select count(*) from KLOTX where KODP = ?"), QVariantList{OpenCode}).toInt() > 0) {
        Warn(this, QStringLiteral("Сообщение..."),
             QStringLiteral("Справочник отходов по выбранному природопользователю уже содержит информацию об отходах.\n"
                            "Загрузка предложений по лимитам вызовет \"задвоение\" отходов в справочнике."));
        return false;
    }
    return true;
}

void TExcelLoadPLWnd::checkLoaded()
{
    UploadInfoAct->setEnabled(UploadAllowed);
    UploadInfoAct->setVisible(UploadAllowed);
}

void TExcelLoadPLWnd::UploadInfo()
{
    if (OpenCode.isEmpty() && !Candidates->actions().isEmpty()) {
        Warn(this, QStringLiteral("Предупреждение..."),
             QStringLiteral("Необходимо выбрать предприятие к которому относятся загружаемые данные"));
        KodLabel->setStyleSheet(QStringLiteral("color: red"));
        return;
    }
    for (auto edit = Edits.constBegin(); edit != Edits.constEnd(); ++edit)
        proposal_.Fields.insert(edit.key(), edit.value()->text());
    upload_ = std::make_unique<TProposalUpload>(proposal_, rules_, OpenCode, WS.Region);
    for (auto box = Accept.constBegin(); box != Accept.constEnd(); ++box)
        if (box.value()->isChecked())
            upload_->Accepted.insert(box.key());
    Progress->setRange(0, 4);
    Progress->show();
    const auto hide = qScopeGuard([this] { Progress->hide(); });
    std::vector<TProposalWaste> wastes = proposal_.Wastes;
    const bool done = upload_->Run(wastes);
    Result = upload_->Written;
    if (done) {
        accept();
        return;
    }
    ErrorList->setPlainText(upload_->Errors.join(QLatin1Char('\n')));
    ClearAct->setEnabled(true);
    if (Pages->indexOf(ErrorsPage) < 0)
        Pages->addTab(ErrorsPage, QStringLiteral("Ошибки загрузки"));
    Pages->setCurrentWidget(ErrorsPage);
    UploadInfoAct->setEnabled(false);
}

void TExcelLoadPLWnd::ClearUpload()
{
    if (upload_)
        upload_->Clear();
    ClearAct->setEnabled(false);
    ErrorList->clear();
    UploadInfoAct->setEnabled(true);
}

bool ShowExcelLimitLoader()
{
    static bool open = false;
    if (open)
        return false;
    open = true;
    const auto closed = qScopeGuard([] { open = false; });
    TExcelLoadPLWnd window;
    FreeMessageWindow();
    window.exec();
    return window.Result;
}

void RegisterExcelLimitLoaderWindows()
{
    RegisterOpener(QStringLiteral("ShowExcelLimitLoader"), [](const QVariantList&) {
        return ShowExcelLimitLoader() ? QStringLiteral("1") : QString();
    });
}

}   // namespace waste
