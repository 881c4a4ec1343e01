#include "modules/waste/ui/copy/ProjectCopyWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/DBEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

TProjectCopyWnd* CopyWnd = nullptr;

struct TCopySection
{
    int Code;
    const char* Caption;
};

const TCopySection CopySections[] = {
    {100, "Титульный лист"},
    {200, "Сведения об исполнителе проекта"},
    {650, "Cтруктурные подразделения и производственные показатели"},
    {700, "Сбор,переработка,обезвреживание,захоронение отходов"},
    {800, "Характеристика технологии производства и технологического оборудования"},
    {900, "Расчет нормативов и количества образования отходов производства и потребления"},
    {1100, "Материально-сырьевой баланс. Движение сырья, материалов"},
    {1200, "Материальный баланс технологических процессов"},
    {1600, "Схема операционного движения отходов"},
    {1700, "Характеристика мест хранения (накопления) отходов"},
    {2600, "Сведения о мероприятиях, направленных на снижение влияния отходов на состояние окружающей среды"},
};

// By sections the head sections go last: the data sections read the project as it was.
const int SectionOrder[] = {700, 800, 900, 1100, 1200, 1600, 1700, 2600, 200, 100, 650};

QString Question(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, QStringLiteral("Вопрос..."), text,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes
               ? QStringLiteral("yes")
               : QString();
}

}   // namespace

TProjectCopyWnd::TProjectCopyWnd(const QString& targetProjectId) : TVestraForm(nullptr), TargetProjectId(targetProjectId)
{
    CopyWnd = this;
    setObjectName(QStringLiteral("ProjectCopyWnd"));
    setWindowTitle(QStringLiteral("Копировать данные"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto action = [this](const QString& caption, const char* name, auto slot) {
        return AddWindowAction(this, caption, name, QKeySequence(), slot);
    };
    CopyAllAct = action(QStringLiteral("ПНООЛР целиком"), "CopyAllAct", [this] { CopyProject(true); });
    CopySectionsAct = action(QStringLiteral("ПНООЛР по разделам"), "CopySectionsAct", [this] { CopyProject(false); });
    DelAct = action(QStringLiteral("Удалить"), "DelAct", [this] { DeleteProject(); });
    DelAct->setToolTip(QStringLiteral("Удалить ПНООЛР"));
    InfoAct = action(QStringLiteral("Информация"), "InfoAct", [this] {
        if (LIM_TIT->IsEmpty())
            return;
        unsigned char result[ShortStringSize] = {};
        Siblings.BasicShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                             ToWin1251(WS.DbPath).constData(), "", 1, 1,
                             ToWin1251(QStringLiteral("kod=") + SqlTextLiteral(LIM_TIT->FieldByName(QStringLiteral("KODP"))->AsString()))
                                 .constData());
    });
    InfoAct->setToolTip(QStringLiteral("Информация о природопользователе"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct",
                     [] { ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("um32.htm")); });
    HelpAct->setShortcut(Qt::Key_F1);
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", [this] { close(); });

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    QMenu* fileMenu = AddMenuButton(this, bar, QStringLiteral("Файл"));
    fileMenu->addAction(DelAct);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    QMenu* copyMenu = AddMenuButton(this, bar, QStringLiteral("Копировать"));
    copyMenu->addAction(CopyAllAct);
    copyMenu->addAction(CopySectionsAct);
    bar->addAction(InfoAct);
    bar->addAction(FindAct);
    bar->addAction(HelpAct);
    bar->addAction(CloseAct);
    column->addWidget(bar);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    column->addWidget(PageControl, 1);
    auto* listPage = new QWidget(PageControl);
    auto* listColumn = new QVBoxLayout(listPage);
    KVGrid = new TKVGrid(listPage);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    listColumn->addWidget(KVGrid, 1);
    PageControl->addTab(listPage, QStringLiteral("Список ПНООЛР"));
    auto* sectionsPage = new QWidget(PageControl);
    auto* sectionsColumn = new QVBoxLayout(sectionsPage);
    SectionsLabel = new QLabel(sectionsPage);
    SectionsLabel->setObjectName(QStringLiteral("SectionsLabel"));
    SectionsLabel->setWordWrap(true);
    sectionsColumn->addWidget(SectionsLabel);
    for (const TCopySection& section : CopySections) {
        auto* box = new QCheckBox(QString::fromUtf8(section.Caption), sectionsPage);
        box->setObjectName(QStringLiteral("Section%1").arg(section.Code));
        box->setEnabled(section.Code != 1600 && section.Code != 2600);
        const int code = section.Code;
        connect(box, &QCheckBox::clicked, this, [this, code] { sectionClicked(code); });
        SectionBoxes.insert(section.Code, box);
        sectionsColumn->addWidget(box);
    }
    sectionsColumn->addStretch(1);
    PageControl->addTab(sectionsPage, QStringLiteral("Разделы ПНООЛР"));
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        InfoAct->setEnabled(page == 0);
        FindAct->setEnabled(page == 0);
        if (page == 1)
            SectionsLabel->setText(QStringLiteral("Копировать ПНООЛР ") + rowText());
    });

    LIM_TIT = CreateWasteDataSet(this);
    LIM_TIT->Name = QStringLiteral("LIM_TIT");
    LIM_TIT->CanEdit = LIM_TIT->CanInsert = false;
    DataSource = new TDataSource(LIM_TIT);
    AddGridColumns(KVGrid, {
        {"INN", "ИНН", "ИНН", 90},          {"KPP", "КПП", "КПП", 80},
        {"OKPO", "ОКПО", "ОКПО", 80},       {"PNAZ", "Наименование", "Наименование природопользователя", 200},
        {"YEAR_", "Разработан", "Год разработки", 70}, {"GOD_END", "Окончание", "Год окончания", 70},
        {"NOTE", "Примечание", "Примечание", 150},
    });
    KVGrid->SetDataSource(DataSource);
    auto* below = new QFormLayout;
    auto* note = new TDBEdit(listPage);
    note->SetDataSource(DataSource);
    note->SetDataField(QStringLiteral("NOTE"));
    below->addRow(QStringLiteral("Примечание:"), note);
    auto* name = new TDBEdit(listPage);
    name->SetDataSource(DataSource);
    name->SetDataField(QStringLiteral("PNAZ"));
    name->setReadOnly(true);
    below->addRow(QStringLiteral("Наименование природопользователя:"), name);
    listColumn->addLayout(below);
    resize(900, 600);
}

TProjectCopyWnd::~TProjectCopyWnd()
{
    KVGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete DataSource;
    if (CopyWnd == this)
        CopyWnd = nullptr;
}

void TProjectCopyWnd::OpenList()
{
    const QString root = DM->GetRootFactory(WS.Kodp);
    const QString all = DM->GetSqlValue(QStringLiteral("select VAL from CONST where ID = 50339"));
    const bool groupOnly = all.isEmpty() || all == QLatin1String("0");
    LIM_TIT->CloseAndClearSql();
    LIM_TIT->SelectSQL().SetText(
        QStringLiteral("select L.ID, L.INN, L.OKPO, L.PNAZ, L.YEAR_, L.GOD_END, L.NOTE, L.KODP, B.KPP from LIM_TIT L "
                       "left join B0002 B on B.KOD = L.KODP where L.ID <> :pID and L.ID_LIMIT is null")
        + (groupOnly ? QStringLiteral(" and L.KODP in (select KODP from SPISOKALLPRNAME(:pROOT))") : QString()));
    LIM_TIT->Params().ParamByName(QStringLiteral("pID")).SetAsString(TargetProjectId);
    if (groupOnly)
        LIM_TIT->Params().ParamByName(QStringLiteral("pROOT")).SetAsString(root);
    LIM_TIT->Open();
    LIM_TIT->FetchAll();
}

QString TProjectCopyWnd::rowText() const
{
    if (!LIM_TIT->Active() || LIM_TIT->IsEmpty())
        return {};
    const auto field = [this](const char* name) { return LIM_TIT->FieldByName(QString::fromLatin1(name))->AsString(); };
    return field("PNAZ") + QStringLiteral(", разработан: ") + field("YEAR_") + QStringLiteral(", действует до: ")
           + field("GOD_END") + QLatin1Char(' ') + field("NOTE");
}

void TProjectCopyWnd::sectionClicked(int code)
{
    QCheckBox* b700 = SectionBoxes[700];
    QCheckBox* b800 = SectionBoxes[800];
    QCheckBox* b900 = SectionBoxes[900];
    const auto setDependants = [this](bool enabled) {
        for (int dependant : {1600, 2600}) {
            if (!enabled)
                SectionBoxes[dependant]->setChecked(false);
            SectionBoxes[dependant]->setEnabled(enabled);
        }
    };
    if (code == 700)
        setDependants(b700->isChecked() || b800->isChecked());
    else if (code == 800) {
        if (!b800->isChecked())
            b900->setChecked(false);
        setDependants(b800->isChecked());
    } else if (code == 900 && b900->isChecked()) {
        b800->setChecked(true);
        setDependants(true);
    }
}

QList<int> TProjectCopyWnd::SectionsToCopy(bool whole) const
{
    QList<int> sections;
    if (whole) {
        for (const TCopySection& section : CopySections)
            sections.append(section.Code);
        return sections;
    }
    for (int code : SectionOrder)
        if (SectionBoxes[code]->isChecked())
            sections.append(code);
    return sections;
}

void TProjectCopyWnd::CopyProject(bool whole)
{
    if (!LIM_TIT->Active() || LIM_TIT->IsEmpty())
        return;
    const QString wastes = DM->GetSqlValue(QStringLiteral("select count(*) from KLOTX where KODP = ?"), QVariantList{WS.Kodp});
    QString text = (whole ? QStringLiteral("Копировать ПНООЛР ") : QStringLiteral("Копировать выбранные разделы ПНООЛР "))
                   + rowText();
    if (!wastes.isEmpty() && wastes != QLatin1String("0"))
        text += QStringLiteral("\r\nВнимание! В процессе копирования будут изменены исходные данные об отходах, при "
                               "этом текущая информация об отходах будет удалена.");
    if (Question(this, text).isEmpty())
        return;
    const QString source = LIM_TIT->FieldByName(QStringLiteral("ID"))->AsString();
    ShowMessageWindow(QStringLiteral("Подождите, копирование данных..."));
    try {
        for (int section : SectionsToCopy(whole))
            DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_COPYPROJECT(?, ?, ?)"), {source, TargetProjectId, section});
        FreeMessageWindow();
        QMessageBox::information(this, QStringLiteral("Сообщение"), QStringLiteral("Данные успешно скопироавны"));
        DM->WriteJournalRecord(QStringLiteral("Скопирован ПНООЛР ID=") + source, QStringLiteral("5033"),
                               QStringLiteral("LIM_TIT"), TargetProjectId, 4);
    } catch (...) {
        FreeMessageWindow();
        QMessageBox::information(this, QStringLiteral("Сообщение"), QStringLiteral("В процессе копирования произошла ошибка"));
        return;
    }
    close();
}

void TProjectCopyWnd::DeleteProject()
{
    if (!LIM_TIT->Active() || LIM_TIT->IsEmpty())
        return;
    const auto field = [this](const char* name) { return LIM_TIT->FieldByName(QString::fromLatin1(name))->AsString(); };
    const QString text = QStringLiteral("Удалить ПНООЛР ") + field("PNAZ") + QStringLiteral(", разработан: ")
                         + field("YEAR_") + QStringLiteral(", действует до: ") + field("GOD_END")
                         + QStringLiteral("?\r\nВнимание, данная операция необратима!");
    if (!Question(this, text).isEmpty())
        DM->ExecSql(QStringLiteral("delete from LIM_TIT where ID = ?"), QVariantList{field("ID")});
    LIM_TIT->ReQuery();
}

int ShowProjectCopyWnd(const QString& targetProjectId)
{
    auto* window = CopyWnd ? CopyWnd : new TProjectCopyWnd(targetProjectId);
    window->OpenList();
    window->PageControl->setCurrentIndex(0);
    FreeMessageWindow();
    window->ShowModal();
    delete window;
    return 0;
}

}   // namespace waste
