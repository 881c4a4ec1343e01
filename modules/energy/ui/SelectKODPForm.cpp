/*
 * Walks the user through loading an energy passport file into the database: choose the file, match
 * or create the enterprise, then the building, then the passport, then load the parameters.
 * Entering the enterprise page parses the file into Document, and the later pages read from it, so
 * they depend on that page having been entered first. A list page puts the file's values in
 * read-only fields above a grid of database rows and colours the fields by how they agree with the
 * current row. The Chosen... members carry the result from page to page: they enable the forward
 * button, feed the next page's query and finally tell the load where to write.
 */
#include "modules/energy/ui/SelectKODPForm.h"

#include "modules/energy/core/passport/PassportLoader.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace powerdoc {

namespace {

// The values are positions in Pages, so the order here must match the addWidget calls in the
// constructor and the ready array in UpdateButtons. The per-list arrays start at 0 and have no
// slot for the file page: ObjectPage is 2, and its grid and fields are Grids[1] and Fields[1].
enum Page { FilePage, EnterprisePage, ObjectPage, PassportPage, LoadPage };

const QString EnterpriseSelect = QStringLiteral("select * from B0002 where INN = :INN");
// The address blocks of parameter 2 of each building, beside its row.
const QString ObjectSelect = [] {
    // A name's place in the array decides which block it reads: the fourth, KCITY, becomes the
    // subselect with BLKNUM = 4. Reordering or inserting a name would silently shift the address
    // parts. A block without a row gives null, so a building with an incomplete address still
    // appears in the list.
    QString columns;
    const char* names[] = {"KREGION", "REGION", "PINDEX", "KCITY", "CITY", "KSTREET", "STREET", "BUILDING", "OFFICE"};
    for (int block = 1; block <= 9; ++block)
        columns += QStringLiteral(", (select VAL from OBJ_PAR p where p.ID = o.ID and p.PARID = 2 and p.TYP = 1 and "
                                  "p.VARIANT = 0 and p.BLKNUM = %1) %2")
                       .arg(block)
                       .arg(QLatin1String(names[block - 1]));
    return QStringLiteral("select o.*") + columns + QStringLiteral(" from OBJSTR o where o.KODP = :KODP and o.TYP = 1");
}();
// The date, number and organisation of each passport, parameters of the building by its variant.
const QString PassportSelect = [] {
    QString columns;
    // The aliases are the names the grid columns and colourFields look up, so a rename has to be
    // made in all three places. Unlike the address, these values are read at the passport's own
    // variant, which lets passports of one building differ.
    const std::pair<int, const char*> parameters[] = {{992, "PASPDATE"}, {995, "REGN"}, {996, "ORG"}};
    for (const auto& [parameter, name] : parameters)
        columns += QStringLiteral(", (select VAL from OBJ_PAR p where p.ID = e.BUILDID and p.PARID = %1 and p.TYP = 1 and "
                                  "p.VARIANT = e.VARIANT and p.BLKNUM = 0) %2")
                       .arg(parameter)
                       .arg(QLatin1String(name));
    // Variant 0 is left out of the list; it is the variant from which ObjectSelect reads the
    // address.
    return QStringLiteral("select e.*") + columns +
           QStringLiteral(" from EN_PASP_BUILD e where e.KODP = :KODP and e.BUILDID = :BUILDID and e.VARIANT <> 0");
}();

// Gives an empty string for a closed or empty data set and for a column it lacks, so fields can be
// compared and choices read without checking the list's state first.
QString FieldOf(TkvIBDataSet* dataSet, const char* name)
{
    if (!dataSet->Active() || dataSet->IsEmpty())
        return {};
    TField* field = dataSet->FindField(QLatin1String(name));
    return field ? field->AsString() : QString();
}

void Paint(QWidget* field, TAgreement agreement)
{
    // Green for agreement, red for a difference, yellow for whatever else TAgreement can say.
    const char* colour = agreement == TAgreement::Agrees ? "#00ff00" : agreement == TAgreement::Differs ? "#ff0000" : "#ffff00";
    field->setStyleSheet(QStringLiteral("background-color: %1").arg(QLatin1String(colour)));
}

// A step of the wizard: a document or database error is shown and stops the step, the wizard stays.
void Guarded(QWidget* window, const std::function<void()>& step)
{
    // The steps run inside Qt slots, and an exception must not travel out of a slot into the event
    // loop, so everything is caught here. What the step changed before it failed stays changed.
    try {
        step();
    } catch (...) {
        ShowCurrentException(window);
    }
}

// The bridge may answer with a null pointer, which becomes an empty string, the same as no
// enterprise.
QString FromBridge(const char* answer)
{
    return answer ? FromWin1251(answer) : QString();
}

// A card the bridge lacks: the user is told, and no enterprise comes back.
QString MissingBridgeFunction(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
    return QString();
}

}   // namespace

TNatureUserCards& NatureUserCards()
{
    // One pair of functions lives for the whole program and is handed out by non-const reference,
    // so a caller can replace either of them. The initialisers are positional: the one taking the
    // card text comes first, the one taking a region second.
    static TNatureUserCards cards{
        [](const QString& text) {
            BindJavaBridge();
            if (!JavaBridge.editNu)
                return MissingBridgeFunction(QStringLiteral("Функция создания предприятия не найдена"));
            // The converted text is a temporary that lives until the end of the whole expression,
            // so the pointer stays valid during the call and while the answer is being converted.
            return FromBridge(JavaBridge.editNu(ToWin1251(text).constData()));
        },
        [](const QString& region) {
            BindJavaBridge();
            if (!JavaBridge.showNu)
                return MissingBridgeFunction(QStringLiteral("Функция выбора предприятия не найдена"));
            return FromBridge(JavaBridge.showNu("0", ToWin1251(region).constData(), 0, 1));
        }};
    return cards;
}

TSelectKODPForm::TSelectKODPForm(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("SelectKODPForm"));
    setWindowTitle(QStringLiteral("Выбор предприятия (подразделения)"));
    QVBoxLayout* layout = CreateDocPanel();
    content_ = DocPanel;
    Pages = new QStackedWidget(DocPanel);
    Pages->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(Pages, 1);

    // The data sets have to exist before the pages are built, because buildListPage ties a data
    // source to the one list() returns.
    PrList = CreateDataSet();
    PrList->Name = QStringLiteral("PrList");
    PrList->SelectSQL().SetText(EnterpriseSelect);
    ObjList = CreateDataSet();
    ObjList->Name = QStringLiteral("ObjList");
    ObjList->SelectSQL().SetText(ObjectSelect);
    EPasp = CreateDataSet();
    EPasp->Name = QStringLiteral("EPasp");
    EPasp->SelectSQL().SetText(PassportSelect);

    // Pages are added in the order of the Page enum; the first argument of buildListPage is the
    // page number less one. The order of the captions fixes the field numbers that the prepare
    // methods and colourFields use.
    Pages->addWidget(buildFilePage());
    Pages->addWidget(buildListPage(0, QStringLiteral("Данные о предприятии из загружаемого файла"),
                                   {QStringLiteral("Наименование"), QStringLiteral("Наименование голов-\nной организации"),
                                    QStringLiteral("ИНН"), QStringLiteral("ОГРН"), QStringLiteral("ОКВЭД"), QStringLiteral("КПП")},
                                   QStringLiteral("Предприятия с указанным ИНН существующие в базе "),
                                   QStringLiteral("Создать новое"), QStringLiteral("Выбрать предприятие")));
    Pages->addWidget(buildListPage(1, QStringLiteral("Данные об объекте из загружаемого файла"),
                                   {QStringLiteral("Наименование"), QStringLiteral("Регион"), QStringLiteral("Населенный пункт"),
                                    QString(), QStringLiteral("Улица"), QString(), QStringLiteral("Дом"),
                                    QStringLiteral("Почтовый  индекс")},
                                   QStringLiteral("Данные об объектах находящихся в базе"), QStringLiteral("Создать новый"),
                                   QStringLiteral("Выбрать из списка")));
    Pages->addWidget(buildListPage(2, QStringLiteral("Данные об энергетическом паспорте из загружаемого файла"),
                                   {QStringLiteral("Дата разработки\nпаспорта"), QStringLiteral("Регистрационный №"),
                                    QStringLiteral("Организация прово\nдившая обследование")},
                                   QStringLiteral("Список энергетических паспортов находящихся в базе"),
                                   QStringLiteral("Создать новый"), QStringLiteral("Выбрать из списка")));
    Pages->addWidget(buildLoadPage());

    const struct
    {
        int Grid;
        const char* Field;
        const char* Title;
        int Width;   // 0: a share of what the others leave
    } columns[] = {{0, "KOD", "Код", 70},        {0, "INN", "ИНН", 100},         {0, "SNAZ", "Наименование предприятия", 0},
                   {1, "NAME", "Наименование", 0}, {1, "REGION", "Регион", 120}, {1, "PINDEX", "Индекс", 60},
                   {1, "CITY", "Населенный пункт", 110}, {1, "STREET", "Улица", 120}, {1, "BUILDING", "Дом", 40},
                   {1, "OFFICE", "", 40},          {2, "PASPDATE", "Дата", 80},   {2, "REGN", "Регистрационный №", 0},
                   {2, "ORG", "Организация", 0}};
    for (const auto& column : columns) {
        // The weights are pushed in the order the columns are added, so they stay parallel to the
        // grid's columns. The enterprise list ends up with 0, 0, 1: the code and INN keep their 70
        // and 100, and the name takes what is left.
        AddGridColumn(Grids[column.Grid], QLatin1String(column.Field), QString::fromUtf8(column.Title))->SetWidth(column.Width);
        columnWeights_[column.Grid].push_back(column.Width == 0 ? 1 : 0);
    }

    // The chosen row in bold; on the passport list every row of the chosen variant.
    const auto bold = [this](int index) {
        return [this, index](QObject*, TField* field, QFont& font, QColor&, QColor&, bool) {
            TDataSet* dataSet = field->DataSet();
            const QString key = index == 2 ? QString::number(ChosenVariant) : index == 1 ? ChosenObject : ChosenEnterprise;
            const char* column = index == 2 ? "VARIANT" : index == 1 ? "ID" : "KOD";
            // An empty key means nothing has been chosen yet, and no row turns bold. The passport
            // key is a number and so never empty, but a variant of 0 matches no row, since
            // PassportSelect excludes it.
            if (!key.isEmpty() && dataSet->FieldByName(QLatin1String(column))->AsString() == key)
                font.setBold(true);
        };
    };
    for (int i = 0; i < 3; ++i) {
        Grids[i]->OnGetCellParams = bold(i);
        // Moving through a list recolours the fields above it, so the colours describe the row
        // under the cursor and not the chosen one.
        list(i + 1)->AfterScroll = [this, i](TDataSet*) { colourFields(i + 1); };
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BackButton = new QPushButton(QStringLiteral("<< Назад"), DocPanel);
    BackButton->setObjectName(QStringLiteral("BackButton"));
    NextButton = new QPushButton(QStringLiteral("Вперед >>"), DocPanel);
    NextButton->setObjectName(QStringLiteral("NextButton"));
    buttons->addWidget(BackButton);
    buttons->addWidget(NextButton);
    layout->addLayout(buttons);
    // Going back is guarded too, because showing a page again runs its preparation, which may read
    // the file or the database.
    connect(BackButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { GoBack(); }); });
    connect(NextButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { GoForward(); }); });

    // Nothing here listens for edits of the file name, so the buttons are polled: after a path is
    // typed, the forward button comes alive within about half a second.
    timer_ = new QTimer(this);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, [this] { UpdateButtons(); });
    timer_->start();
    resize(720, 520);
    UpdateButtons();
}

TSelectKODPForm::~TSelectKODPForm()
{
    // Deleting a child widget also removes it from its parent, so the base destructor does not
    // meet it again. The data sources were created without an owner and are freed here.
    delete content_.data();   // the grids go before their data sources
    for (TDataSource* source : sources_)
        delete source;
}

QWidget* TSelectKODPForm::buildFilePage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Файл"), page), 0, 0);
    FileEdit = new QLineEdit(page);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    grid->addWidget(FileEdit, 0, 1);
    auto* browse = new QToolButton(page);
    browse->setObjectName(QStringLiteral("FileButton"));
    browse->setText(QStringLiteral("..."));
    grid->addWidget(browse, 0, 2);
    grid->setRowStretch(1, 1);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString(), FileEdit->text(),
                                                          QStringLiteral("Файл выгрузки энергопаспорта (*.xml)"));
        // A cancelled dialog returns an empty name, and the path already entered is kept.
        if (!file.isEmpty())
            FileEdit->setText(file);
    });
    return page;
}

// Builds one list page and fills the slot index of Fields, Grids, sources_ and both button arrays.
// The index runs from 0 to 2, while list() and the field helpers take the page number, hence the
// index + 1 passed on from here.
QWidget* TSelectKODPForm::buildListPage(int index, const QString& title, const QStringList& captions, const QString& listTitle,
                                        const QString& createCaption, const QString& chooseCaption)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(title, page);
    heading->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(heading);
    auto* grid = new QGridLayout;
    // A caption-less field shares the row of the one before it (a code beside its name).
    int row = -1, column = 1;
    // The first caption must not be empty, because row starts at -1 and only a caption moves it
    // on. On the building page caption 2 opens row 2 with the place code in column 1; caption 3 is
    // empty, so the place name lands in column 2 of the same row. Empty captions still use up a
    // field number.
    for (int i = 0; i < captions.size(); ++i) {
        if (!captions[i].isEmpty()) {
            ++row;
            column = 1;
            grid->addWidget(new QLabel(captions[i], page), row, 0);
        }
        QWidget* field = nullptr;
        // The enterprise name gets a multi-line box, so code reaching the fields has to cope with
        // two widget classes, as setFieldText and fieldText do.
        if (index == 0 && i == 0) {
            auto* memo = new QPlainTextEdit(page);
            memo->setReadOnly(true);
            memo->setMaximumHeight(60);
            field = memo;
        } else {
            auto* edit = new QLineEdit(page);
            edit->setReadOnly(true);
            field = edit;
        }
        field->setObjectName(QStringLiteral("Field%1_%2").arg(index + 1).arg(i));
        grid->addWidget(field, row, column++);
        Fields[index] << field;
    }
    layout->addLayout(grid);
    layout->addWidget(new QLabel(listTitle, page));
    Grids[index] = new TKVGrid(page);
    Grids[index]->setObjectName(QStringLiteral("Grid%1").arg(index + 1));
    Grids[index]->ReadOnly = true;
    sources_[index] = new TDataSource(list(index + 1));
    Grids[index]->SetDataSource(sources_[index]);
    layout->addWidget(Grids[index], 1);
    auto* buttons = new QHBoxLayout;
    CreateButtons[index] = new QPushButton(createCaption, page);
    CreateButtons[index]->setObjectName(QStringLiteral("CreateButton%1").arg(index + 1));
    ChooseButtons[index] = new QPushButton(chooseCaption, page);
    ChooseButtons[index]->setObjectName(QStringLiteral("ChooseButton%1").arg(index + 1));
    buttons->addWidget(CreateButtons[index]);
    buttons->addWidget(ChooseButtons[index]);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(CreateButtons[index], &QPushButton::clicked, this, [this] { Guarded(this, [this] { CreateNew(); }); });
    connect(ChooseButtons[index], &QPushButton::clicked, this, [this] { ChooseCurrent(); });
    if (index == 0) {
        auto* menu = new QMenu(CreateButtons[0]);
        menu->addAction(QStringLiteral("Выбрать головное предприятие из списка"), this,
                        [this] { Guarded(this, [this] { ChooseHeadEnterprise(); }); });
        menu->addAction(QStringLiteral("Создать головное предприятие"), this,
                        [this] { Guarded(this, [this] { CreateHeadEnterprise(); }); });
        CreateEnterpriseItem = menu->addAction(QStringLiteral("Создать предприятие"), this,
                                               [this] { Guarded(this, [this] { CreateEnterprise(); }); });
        // The menu is kept as a property and not set with setMenu, which would open it on every
        // click. This way the click reaches CreateNew, which decides whether the menu is needed.
        // It is stored as QObject* and must be read back as that type.
        CreateButtons[0]->setProperty("menu", QVariant::fromValue(static_cast<QObject*>(menu)));
    }
    return page;
}

QWidget* TSelectKODPForm::buildLoadPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Загрузка данных"), page));
    Progress = new QProgressBar(page);
    Progress->setObjectName(QStringLiteral("ProgressBar1"));
    layout->addWidget(Progress);
    layout->addStretch(1);
    return page;
}

// Returns null for the file and load pages, which have no list, so the result may be used only for
// pages 1 to 3.
TkvIBDataSet* TSelectKODPForm::list(int page) const
{
    return page == EnterprisePage ? PrList : page == ObjectPage ? ObjList : page == PassportPage ? EPasp : nullptr;
}

void TSelectKODPForm::setFieldText(int page, int field, const QString& text)
{
    // The page must be one of the three list pages, since it indexes Fields directly. A field
    // number out of range yields a null widget, both casts fail and nothing happens.
    QWidget* widget = Fields[page - 1].value(field);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
}

QString TSelectKODPForm::fieldText(int page, int field) const
{
    QWidget* widget = Fields[page - 1].value(field);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit ? edit->text() : QString();
}

void TSelectKODPForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitColumns();
}

// The enterprise's name takes the rest of its list, the building's name the rest of its, and the
// passport's number and organisation half each.
void TSelectKODPForm::fitColumns()
{
    for (int i = 0; i < 3; ++i)
        FitGridColumns(Grids[i], columnWeights_[i]);
}

void TSelectKODPForm::showPage(int page)
{
    // The index changes first because UpdateButtons and SchemaSync both work from the current
    // page. The buttons are set before SchemaSync, so they already suit the new page if its
    // preparation throws; when it succeeds, SchemaSync sets them once more.
    Pages->setCurrentIndex(page);
    fitColumns();
    NextButton->setText(page == LoadPage ? QStringLiteral("Загрузка") : QStringLiteral("Вперед >>"));
    UpdateButtons();
    // The page has changed even when its preparation fails: the error goes to the caller.
    SchemaSync();
}

void TSelectKODPForm::GoBack()
{
    // Stepping back prepares the earlier page afresh but keeps the choices made, and the chosen
    // row is looked up again in the reopened list.
    if (Pages->currentIndex() > FilePage)
        showPage(Pages->currentIndex() - 1);
}

void TSelectKODPForm::GoForward()
{
    // On the last page the button loads instead of turning the page. When load() throws, accept()
    // is not reached and the window stays open with the error shown.
    if (Pages->currentIndex() == LoadPage) {
        load();
        accept();
        return;
    }
    showPage(Pages->currentIndex() + 1);
}

void TSelectKODPForm::SchemaSync()
{
    // Prepares just the page in view. The file and load pages have nothing to fetch.
    switch (Pages->currentIndex()) {
    case EnterprisePage: prepareEnterprisePage(); break;
    case ObjectPage: prepareObjectPage(); break;
    case PassportPage: preparePassportPage(); break;
    default: break;
    }
    UpdateButtons();
}

void TSelectKODPForm::prepareEnterprisePage()
{
    // The file is read again each time this page is entered, so a path changed on the first page
    // takes effect here, and the pages after it see the new Document.
    Document = LoadEnergyPassport(FileEdit->text());
    const TXMLNode company = FirstDepartment(Document).Child(QStringLiteral("CompanyInformation"));
    // Same order as the captions given to buildListPage. Element 2, the INN, is also the key of
    // the enterprise query below.
    const QString texts[] = {company.Text(QStringLiteral("FullName")), company.Text(QStringLiteral("ParentCompany")),
                             company.Text(QStringLiteral("Inn")),      company.Text(QStringLiteral("Ogrn")),
                             company.Text(QStringLiteral("OKVED")),    company.Text(QStringLiteral("Kpp"))};
    for (int i = 0; i < int(std::size(texts)); ++i)
        setFieldText(EnterprisePage, i, texts[i]);
    PrList->Close();
    PrList->Params().ParamByName(QStringLiteral("INN")).SetAsString(texts[2]);
    PrList->Open();
    PrList->FetchAll();
    // Reopening loses the cursor's place, so an earlier choice is made current again before the
    // fields are coloured against it.
    if (!ChosenEnterprise.isEmpty())
        PrList->Locate(QStringLiteral("KOD"), ChosenEnterprise, {});
    colourFields(EnterprisePage);
}

void TSelectKODPForm::prepareObjectPage()
{
    const TXMLNode object = FirstObject(Document);
    const TXMLNode address = object.Child(QStringLiteral("Address"));
    // Follows the captions of the building page, including the two empty ones: elements 2 and 3
    // are the code and name of the place, 4 and 5 those of the street.
    const QString texts[] = {object.Text(QStringLiteral("ObjectName")),
                             address.Text(QStringLiteral("Region")),
                             PlaceCode(address, "City"),
                             address.Child(QStringLiteral("City")).Content(),
                             PlaceCode(address, "Street"),
                             address.Child(QStringLiteral("Street")).Content(),
                             address.Text(QStringLiteral("Building")),
                             address.Text(QStringLiteral("PostCode"))};
    for (int i = 0; i < int(std::size(texts)); ++i)
        setFieldText(ObjectPage, i, texts[i]);
    ObjList->Close();
    // The list is limited to the enterprise chosen on the page before, so that choice must be
    // settled before this page is prepared.
    ObjList->Params().ParamByName(QStringLiteral("KODP")).SetAsString(ChosenEnterprise);
    ObjList->Open();
    if (!ChosenObject.isEmpty())
        ObjList->Locate(QStringLiteral("ID"), ChosenObject, {});
    colourFields(ObjectPage);
}

void TSelectKODPForm::preparePassportPage()
{
    const TXMLNode title = Document.Child(QStringLiteral("EnergyPassportTitle"));
    setFieldText(PassportPage, 0, title.Date(QStringLiteral("DocumentDate")));
    setFieldText(PassportPage, 1, title.Text(QStringLiteral("RegistrationNumber")));
    setFieldText(PassportPage, 2, title.Text(QStringLiteral("EnergyAuditorCompany")));
    EPasp->Close();
    // Both keys come from the earlier pages: passports are listed for the chosen building of the
    // chosen enterprise.
    EPasp->Params().ParamByName(QStringLiteral("KODP")).SetAsString(ChosenEnterprise);
    EPasp->Params().ParamByName(QStringLiteral("BUILDID")).SetAsString(ChosenObject);
    EPasp->Open();
    if (!ChosenPassport.isEmpty())
        EPasp->Locate(QStringLiteral("ID"), ChosenPassport, {});
    colourFields(PassportPage);
}

void TSelectKODPForm::colourFields(int page)
{
    TkvIBDataSet* rows = list(page);
    const auto db = [rows](const char* column) { return FieldOf(rows, column); };
    if (page == EnterprisePage) {
        const QString name = NormalisedText(fieldText(page, 0));
        // The name agrees when it equals either PNAZ or SNAZ after both sides are normalised. A
        // name missing from the file counts as a difference, so the field turns red and not
        // yellow.
        const bool sameName = !name.isEmpty() && (name == NormalisedText(db("PNAZ")) || name == NormalisedText(db("SNAZ")));
        Paint(Fields[0][0], sameName ? TAgreement::Agrees : TAgreement::Differs);
        // The field numbers are positions in the page's captions. Field 1, the head organisation,
        // is not compared, and field 2, the INN, needs no colour because the query selected the
        // rows by it.
        const std::pair<int, const char*> upper[] = {{3, "REGR"}, {4, "OKOH1"}, {5, "KPP"}};
        for (const auto& [field, column] : upper)
            Paint(Fields[0][field], UpperAgreement(fieldText(page, field), db(column)));
    } else if (page == ObjectPage) {
        // Place and street are compared by their codes, fields 2 and 4; the names beside them,
        // fields 3 and 5, stay uncoloured.
        const std::pair<int, const char*> normalised[] = {{0, "NAME"},     {1, "REGION"},   {2, "KCITY"},
                                                          {4, "KSTREET"},  {6, "BUILDING"}, {7, "PINDEX"}};
        for (const auto& [field, column] : normalised)
            Paint(Fields[1][field], NormalisedAgreement(fieldText(page, field), db(column)));
    } else if (page == PassportPage) {
        const std::pair<int, const char*> normalised[] = {{0, "PASPDATE"}, {1, "REGN"}, {2, "ORG"}};
        for (const auto& [field, column] : normalised)
            Paint(Fields[2][field], NormalisedAgreement(fieldText(page, field), db(column)));
    }
}

void TSelectKODPForm::UpdateButtons()
{
    const int page = Pages->currentIndex();
    BackButton->setEnabled(page > FilePage);
    // Indexed by the Page value, so the entries must keep the enum's order. On ObjectPage, index
    // 2, the forward button needs a ChosenObject. The pages must already be added when this runs,
    // because an empty stack reports index -1.
    const bool ready[] = {!FileEdit->text().trimmed().isEmpty(), !ChosenEnterprise.isEmpty(), !ChosenObject.isEmpty(),
                          !ChosenPassport.isEmpty(), true};
    NextButton->setEnabled(ready[page]);
    for (int i = 0; i < 3; ++i) {
        TkvIBDataSet* rows = list(i + 1);
        ChooseButtons[i]->setEnabled(rows->Active() && !rows->IsEmpty());
    }
    // The menu is opened only for a file that names a parent company, so the enterprise itself can
    // be created from it only once a head has been picked or created.
    if (CreateEnterpriseItem)
        CreateEnterpriseItem->setEnabled(!ChosenHead.isEmpty());
}

void TSelectKODPForm::ChooseCurrent()
{
    const int page = Pages->currentIndex();
    if (page == EnterprisePage)
        ChosenEnterprise = FieldOf(PrList, "KOD");
    else if (page == ObjectPage)
        ChosenObject = FieldOf(ObjList, "ID");
    else if (page == PassportPage) {
        // The passport is remembered by its ID, which finds its row again, and by its variant,
        // under which load() writes the parameters and by which the grid marks rows in bold.
        ChosenPassport = FieldOf(EPasp, "ID");
        ChosenVariant = FieldOf(EPasp, "VARIANT").toInt();
    }
    // The bold font is decided while cells are painted, so the grid must be repainted for the mark
    // to move to the new row.
    if (page >= EnterprisePage && page <= PassportPage)
        Grids[page - 1]->viewport()->update();
    UpdateButtons();
}

void TSelectKODPForm::CreateNew()
{
    switch (Pages->currentIndex()) {
    case EnterprisePage: {
        const TXMLNode company = FirstDepartment(Document).Child(QStringLiteral("CompanyInformation"));
        // Without a parent company in the file there is no head to settle, and the enterprise card
        // opens at once. Otherwise the menu lets the user settle the head first.
        if (company.Text(QStringLiteral("ParentCompany")).isEmpty()) {
            CreateEnterprise();
            return;
        }
        // Brings the menu's items up to date before it appears, without waiting for the timer.
        UpdateButtons();
        auto* menu = qobject_cast<QMenu*>(CreateButtons[0]->property("menu").value<QObject*>());
        menu->popup(CreateButtons[0]->mapToGlobal(QPoint(0, CreateButtons[0]->height())));
        break;
    }
    case ObjectPage: createObject(); break;
    case PassportPage: createPassport(); break;
    default: break;
    }
}

void TSelectKODPForm::ChooseHeadEnterprise()
{
    const TXMLNode company = FirstDepartment(Document).Child(QStringLiteral("CompanyInformation"));
    // The first two characters of the city code of the real address go to the list as its region:
    // a code of 77000 would pass 77. An empty answer leaves an earlier head in place.
    const QString code = NatureUserCards().Choose(PlaceCode(company.Child(QStringLiteral("RealAddress")), "City").left(2));
    if (!code.isEmpty())
        ChosenHead = code;
    UpdateButtons();
}

void TSelectKODPForm::CreateHeadEnterprise()
{
    const TXMLNode company = FirstDepartment(Document).Child(QStringLiteral("CompanyInformation"));
    ChosenHead = NatureUserCards().Edit(
        QStringList{QStringLiteral("name=") + company.Text(QStringLiteral("ParentCompany")),
                    QStringLiteral("regionCode=") + PlaceCode(company.Child(QStringLiteral("RealAddress")), "City")}
            .join(QStringLiteral("\r\n")));
    UpdateButtons();
}

void TSelectKODPForm::CreateEnterprise()
{
    const TXMLNode company = FirstDepartment(Document).Child(QStringLiteral("CompanyInformation"));
    // A head chosen earlier counts only if the current file names a parent company; after
    // switching to a file without one, ChosenHead is ignored.
    const QString head = company.Text(QStringLiteral("ParentCompany")).isEmpty() ? QString() : ChosenHead;
    const QString code = NatureUserCards().Edit(EnterpriseCardLines(company, head).join(QStringLiteral("\r\n")));
    // No code means no enterprise was created, so the choice, the details and the list are left
    // alone.
    if (code.isEmpty())
        return;
    ChosenEnterprise = code;
    WriteEnterpriseDetails(company, code, head);
    // The open list was read before the new row existed, so it is queried again and the cursor put
    // on the new code. The INN condition of the query still applies.
    PrList->ReQuery();
    PrList->Locate(QStringLiteral("KOD"), code, {});
    UpdateButtons();
}

void TSelectKODPForm::createObject()
{
    ChosenObject = CreateBuilding(ChosenEnterprise, FirstObject(Document));
    // The new building becomes the choice straight away; the list is read again so that the cursor
    // can stand on it and the fields are compared with what was stored.
    ObjList->ReQuery();
    ObjList->Locate(QStringLiteral("ID"), ChosenObject, {});
    UpdateButtons();
}

void TSelectKODPForm::createPassport()
{
    ChosenPassport = CreatePassport(ChosenEnterprise, ChosenObject, Document.Child(QStringLiteral("EnergyPassportTitle")),
                                    ChosenVariant);
    EPasp->ReQuery();
    EPasp->Locate(QStringLiteral("ID"), ChosenPassport, {});
    UpdateButtons();
}

void TSelectKODPForm::load()
{
    const TXMLNode object = FirstObject(Document);
    // The bar counts from 0 to one less than the number of parameters: 40 of them give 0 to 39.
    // The max keeps the upper end at 0 when there are none, where the subtraction would give -1.
    Progress->setRange(0, std::max(0, object.Child(QStringLiteral("Parameters")).Count() - 1));
    Progress->setValue(0);
    LoadPassportParameters(ChosenObject, ChosenVariant, object, [this](int done, int) {
        Progress->setValue(done);
        // Lets the bar repaint during the load. User input is held back until later, so a second
        // click on the load button cannot start another load inside this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Загрузка завершена"), QMessageBox::Ok, this);
    box.exec();
}

void ShowPassportLoader(QWidget* owner)
{
    // The window lives on the stack for the length of the modal call. Nothing is returned to the
    // caller: the outcome of the wizard is what it wrote to the database.
    TSelectKODPForm window(owner);
    window.ShowModal();
}

}   // namespace powerdoc
