/*
 * Edits an enterprise's water passport and prints its sections. Two tabs of editors share one
 * dataset over WP_TIT, and a tree beside them lists the sections. RFOpenBase has to run before
 * anything can be typed: it saves the former row, loads or creates the new one and enables the
 * tabs. Printing posts that row, takes the position stored in the tree node and looks up a routine
 * in a table whose order must match PassportSections(). The section routines end in
 * PrintPassportSection, where a replaceable hook can take the place of the normal print.
 */
#include "modules/water/ui/WPrP.h"

#include "modules/water/core/PassportSections.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/WaterNavigator.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/debugUnit.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// Tree nodes keep their position in PassportSections() under this role; both the folder icons and
// the print find the section through it.
constexpr int SectionIndexRole = Qt::UserRole + 7;

// One editor of a page. Rows with the same Group must stand next to each other, because EditorPage
// starts a new box whenever the group text changes from one row to the next.
struct TTitleField
{
    const char* Field;
    const char* Caption;
    const char* Group;   // the group box the editor stands in, or none
};

// The first three rows have no group and so share a plain form above the two boxes.
const TTitleField TitleFields[] = {
    {"DATA_RAZ", "Дата разработки паспорта", nullptr},
    {"NDOG", "Договор №", nullptr},
    {"DATA_ZAK", "от", nullptr},
    {"PNAZ_ISP", "Организация", "Исполнитель паспорта"},
    {"ADR_ISP", "Адрес", "Исполнитель паспорта"},
    {"DOLGN_ISP", "Должность исполнителя", "Исполнитель паспорта"},
    {"FIOR_ISP", "Ф.И.О. исполнителя", "Исполнитель паспорта"},
    {"TEL_ISP", "Телефон исполнителя", "Исполнитель паспорта"},
    {"DOLGN_VK", "Должность исполнителя", "Согласование"},
    {"FIOR_VK", "Ф.И.О. исполнителя", "Согласование"},
};

// Four runs of equal group texts, hence four boxes on the page. A row moved out of its run would
// open a second box with the same title.
const TTitleField TechnicalFields[] = {
    {"PLREG", "План", "Режим работы предприятия, дней"},
    {"FREG", "Факт", "Режим работы предприятия, дней"},
    {"PL_TER", "Общая", "Площадь территории предприятия, га"},
    {"PL_ZAS", "Площадь застройки", "Площадь территории предприятия, га"},
    {"PL_UP", "Площадь усовершенствованных покрытий", "Площадь территории предприятия, га"},
    {"PLOS", "Площадки для открытого хранения сырья", "Наличие отдельных площадок и сооружений"},
    {"PLOM", "Площадки для открытой стоянки машин и механизмов", "Наличие отдельных площадок и сооружений"},
    {"SOSTAV", "Списочный состав парка ", "Наличие отдельных площадок и сооружений"},
    {"MOYKA", "Наличие мойки транспорта", "Наличие отдельных площадок и сооружений"},
    {"PR_ST", "Приемник сточных вод от мойки", "Наличие отдельных площадок и сооружений"},
    {"PR_LST", "Приемник ливневого стока открытой стоянки", "Наличие отдельных площадок и сооружений"},
    {"KOL_MX", "Мазутохранилище, количество, шт. ", "Наличие отдельных площадок и сооружений"},
    {"ISP_MAZ", "Использование мазута", "Наличие отдельных площадок и сооружений"},
    {"LOVLA", "Наличие нефтеловушки при мазутохранилище", "Наличие отдельных площадок и сооружений"},
    {"PR_SV", "Приемник сточных вод", "Наличие отдельных площадок и сооружений"},
    {"PR_LS", "Приемник ливневого стока площадки мазутохранилища", "Наличие отдельных площадок и сооружений"},
    {"SISV", "Система водопровода", "Система противопожарной безопасности"},
    {"IST_PV", "Источник противопожарного водоснабжения ", "Система противопожарной безопасности"},
    {"SIS_NP", "Система наружного пожаротушения", "Система противопожарной безопасности"},
    {"SIS_VP", "Система внутреннего пожаротушения", "Система противопожарной безопасности"},
};

// The editors of the fields in a page, grouped as the fields say.
template <std::size_t N>
QWidget* EditorPage(QWidget* parent, TDataSource* source, const TTitleField (&fields)[N])
{
    // Walks the fields once and keeps the current form open until the group changes, so the order
    // of the array is the order on the page.
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    QFormLayout* form = nullptr;
    const char* group = "";
    for (const TTitleField& field : fields) {
        // Groups are compared by content with null read as empty, so equal texts need not share an
        // address. In TitleFields the first row opens a form because there is none yet, NDOG and
        // DATA_ZAK stay in it, PNAZ_ISP opens the first box and DOLGN_VK the second.
        if (!form || (field.Group ? QByteArray(field.Group) : QByteArray()) != QByteArray(group ? group : "")) {
            group = field.Group;
            QWidget* box = page;
            if (group) {
                box = new QGroupBox(QString::fromUtf8(group), page);
                layout->addWidget(box);
            }
            form = new QFormLayout;
            // A box takes the form as its own layout; an ungrouped form is nested, since the page
            // already has a layout.
            if (group)
                static_cast<QGroupBox*>(box)->setLayout(form);
            else
                layout->addLayout(form);
        }
        const QString name = QString::fromLatin1(field.Field);
        QWidget* editor = nullptr;
        if (name.startsWith(QLatin1String("DATA_"))) {   // the passport's two dates
            auto* date = new TDBDateEdit(page);
            date->setObjectName(name + QStringLiteral("Edit"));
            date->SetDataSource(source);
            date->SetDataField(name);
            editor = date;
        } else {
            editor = BoundEdit(page, source, name, false);
        }
        form->addRow(QString::fromUtf8(field.Caption), editor);
    }
    layout->addStretch(1);
    return page;
}

// The QPointer becomes null by itself when the window is destroyed, so ShowWaterPassport needs no
// step that resets it.
QPointer<TFWPrP>& OpenPassport()
{
    static QPointer<TFWPrP> window;
    return window;
}

}   // namespace

// Builds the dataset, the section tree and the editor tabs without opening any data. The tabs stay
// disabled until RFOpenBase receives a non-empty enterprise code.
TFWPrP::TFWPrP(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("FWPrP"));
    setWindowTitle(QStringLiteral("Паспорт водного хозяйства"));
    Title = CreateDataSet();
    Title->SetTablename(QStringLiteral("WP_TIT"));
    Title->AutoGen = true;
    titleSource_ = new TDataSource(Title);

    QVBoxLayout* layout = CreateDocPanel();
    auto* split = new QSplitter(DocPanel);
    layout->addWidget(split, 1);
    Sections = new QTreeWidget(split);
    Sections->setObjectName(QStringLiteral("Sections"));
    Sections->setHeaderHidden(true);
    // The chain of groups above the next node. It lets the flat section list be turned into a tree
    // in one pass, as a parent always precedes its children.
    std::vector<QTreeWidgetItem*> parents;
    int index = 0;
    for (const TPassportSection& section : PassportSections()) {
        // Depth is the number of ancestors: 0 empties the chain and makes a top-level node, 2
        // keeps the two outer groups and hangs the node under the second. A section may be at most
        // one level deeper than the group before it, otherwise the chain would be padded with null
        // parents.
        parents.resize(std::size_t(section.Depth));
        auto* node = parents.empty() ? new QTreeWidgetItem(Sections) : new QTreeWidgetItem(parents.back());
        node->setText(0, section.Caption);
        node->setData(0, SectionIndexRole, index++);
        // An empty template name marks a group, which becomes a possible parent for the sections
        // after it.
        const bool group = section.Template.isEmpty();
        node->setIcon(0, style()->standardIcon(group ? QStyle::SP_DirClosedIcon : QStyle::SP_FileIcon));
        if (group)
            parents.push_back(node);
    }
    Sections->expandAll();
    const auto folderIcon = [this](QTreeWidgetItem* node, bool open) {
        node->setIcon(0, style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
    };
    // The tree was expanded before the itemExpanded handler is connected, so the open folder icons
    // are set here by hand.
    for (QTreeWidgetItemIterator it(Sections); *it; ++it)
        if (PassportSections()[std::size_t((*it)->data(0, SectionIndexRole).toInt())].Template.isEmpty())
            folderIcon(*it, true);
    connect(Sections, &QTreeWidget::itemExpanded, this, [folderIcon](QTreeWidgetItem* node) { folderIcon(node, true); });
    connect(Sections, &QTreeWidget::itemCollapsed, this, [folderIcon](QTreeWidgetItem* node) { folderIcon(node, false); });
    connect(Sections, &QTreeWidget::itemDoubleClicked, this, ShowingErrors(this, [this] { actPrintExecute(); }));

    PageControl1 = new QTabWidget(split);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(EditorPage(PageControl1, titleSource_, TitleFields), QStringLiteral("Титульные данные"));
    auto* scroll = new QScrollArea(PageControl1);
    scroll->setWidget(EditorPage(scroll, titleSource_, TechnicalFields));
    scroll->setWidgetResizable(true);
    PageControl1->addTab(scroll, QStringLiteral("Технические сведения"));
    PageControl1->setEnabled(false);
    setWindowState(Qt::WindowMaximized);
}

// Pending edits are saved on the way out. Exceptions stop here, because one leaving a destructor
// would end the program. The panel with the editors is deleted before the data source they are
// bound to.
TFWPrP::~TFWPrP()
{
    try {
        PostAndCommit(*Title);
        Title->Close();
    } catch (...) {
    }
    delete DocPanel.data();
    delete titleSource_;
}

// The former row is posted before the query gets its new parameters, so edits go to the enterprise
// they were typed for.
void TFWPrP::RFOpenBase(const QString& kodp, const QString& region)
{
    TraceLog(QStringLiteral("TFWPrP.RFOpenBase ") + kodp);
    if (Title->Active()) {
        PostAndCommit(*Title);
        Title->Close();
    }
    CurKODP = kodp;
    CurRegion = region;
    SetWorkContext(kodp, region, Year());
    PageControl1->setEnabled(!kodp.isEmpty());
    // With no enterprise the dataset stays closed, which actPrintExecute checks before it saves or
    // edits.
    if (kodp.isEmpty())
        return;
    Title->SelectSQL().SetText(QStringLiteral("select * from WP_TIT where KODP = :KODP and REG = :REG"));
    Title->Params().ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
    Title->Params().ParamByName(QStringLiteral("REG")).SetAsString(region);
    Title->Open();
    // On the first visit a row with the enterprise and region codes is posted and committed at
    // once, so it exists even if nothing is typed afterwards.
    if (Title->IsEmpty()) {
        Title->Append();
        Title->FieldByName(QStringLiteral("KODP"))->SetAsString(kodp);
        Title->FieldByName(QStringLiteral("REG"))->SetAsString(region);
        Title->Post();
        mdm::DM->MainTR.CommitRetaining();
    }
    Title->Edit();
}

void TFWPrP::actPrintExecute()
{
    if (Title->Active())
        PostAndCommit(*Title);
    const QTreeWidgetItem* node = Sections->currentItem();
    if (!node)
        return;
    if (const TSectionPrintRoutine print = PassportSectionRoutine(node->data(0, SectionIndexRole).toInt()))
        print();
    // Posting ended the edit state, so the row is put back into it for the editors once the print
    // returns.
    if (Title->Active())
        Title->Edit();
}

// The hook is a local static handed out by reference: assigning to the result replaces the print
// for the whole program.
TPassportSectionPrint& PassportSectionPrint()
{
    static TPassportSectionPrint print;
    return print;
}

void PrintPassportSection(const QString& templateName, const QString& variable)
{
    // The hook is looked up at each call, so a replacement takes effect from the next print on and
    // receives the same template name and variable.
    if (PassportSectionPrint())
        PassportSectionPrint()(templateName, variable);
    else
        PrintTemplate(templateName, nullptr, variable);
}

// Names its template directly instead of reading it from the section list. Entries 16 and 17 of
// the routine table call it with false and true.
void PrintPassportWastewaterBreakdown(bool conditionallyClean)
{
    PrintPassportSection(conditionallyClean ? QStringLiteral("Pvx_46.dbr") : QStringLiteral("Pvx_45.dbr"));
}

namespace {

// The section of the tree's node with its variable text.
void PrintSectionAt(std::size_t index)
{
    // The index counts the groups too, exactly as the numbers stored in the tree nodes do.
    const TPassportSection& section = PassportSections().at(index);
    PrintPassportSection(section.Template, section.Variable);
}

}   // namespace

// These numbers are positions in PassportSections(). Inserting a section shifts all that follow
// it, so the numbers and the table in PassportSectionRoutine have to change together. Positions 5,
// 7, 12, 18 and 21 are null in that table, and 0, 2 and 3 are served there by lambdas.
void PrintPassportContents() { PrintSectionAt(1); }
void PrintPassportSources() { PrintSectionAt(4); }
void PrintPassportWaterUse() { PrintSectionAt(6); }
void PrintPassportCirculationSystem() { PrintSectionAt(8); }
void PrintPassportCirculationEquipment() { PrintSectionAt(9); }
void PrintPassportRepeatedSupply() { PrintSectionAt(10); }
void PrintPassportWaterInProducts() { PrintSectionAt(11); }
void PrintPassportSewerage() { PrintSectionAt(13); }
void PrintPassportOutletDischarge() { PrintSectionAt(14); }
void PrintPassportWastewaterAnalyses() { PrintSectionAt(15); }
void PrintPassportProcessBaths() { PrintSectionAt(19); }
void PrintPassportRinsingBaths() { PrintSectionAt(20); }
void PrintPassportTreatmentPlants() { PrintSectionAt(22); }
void PrintPassportTreatmentComposition() { PrintSectionAt(23); }
void PrintPassportTreatmentEfficiency() { PrintSectionAt(24); }
void PrintPassportLiterature() { PrintSectionAt(25); }

// The position in the table is the node's index: 8 gives the circulation system and 7 gives null.
// An index outside 0 to 25 gives null as well, so callers need a single test.
TSectionPrintRoutine PassportSectionRoutine(int index)
{
    static const TSectionPrintRoutine routines[] = {
        [] { PrintSectionAt(0); },
        PrintPassportContents,
        [] { PrintSectionAt(2); },
        [] { PrintSectionAt(3); },
        PrintPassportSources,
        nullptr,
        PrintPassportWaterUse,
        nullptr,
        PrintPassportCirculationSystem,
        PrintPassportCirculationEquipment,
        PrintPassportRepeatedSupply,
        PrintPassportWaterInProducts,
        nullptr,
        PrintPassportSewerage,
        PrintPassportOutletDischarge,
        PrintPassportWastewaterAnalyses,
        [] { PrintPassportWastewaterBreakdown(false); },
        [] { PrintPassportWastewaterBreakdown(true); },
        nullptr,
        PrintPassportProcessBaths,
        PrintPassportRinsingBaths,
        nullptr,
        PrintPassportTreatmentPlants,
        PrintPassportTreatmentComposition,
        PrintPassportTreatmentEfficiency,
        PrintPassportLiterature,
    };
    return index >= 0 && index < int(std::size(routines)) ? routines[index] : nullptr;
}

void ShowWaterPassport(int year)
{
    // A second request while the window exists does nothing; the open window keeps its year.
    if (OpenPassport())
        return;
    auto* window = new TFWPrP;
    OpenPassport() = window;
    // The requested year must be set first, because OpenEnterprise leads to RFOpenBase, which sets
    // the context again with the form's own Year().
    window->SetWorkContext(CurKODP, CurRegion, year);
    window->OpenEnterprise(CurKODP, CurRegion);
    // If the window was already destroyed while docked, this pointer is null and the delete below
    // has no effect.
    QPointer<TFWPrP> docked = window;
    DockingNavigator(window).Execute();
    delete docked.data();
}

}   // namespace hydrouse
