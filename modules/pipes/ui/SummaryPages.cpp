/*
 * Builds two forms of captioned read-only edits, one bound to the pipeline's data source and one
 * to the section's, and adapts the second to the available width. Column and caption pairs drive
 * both forms, so a new field is one more pair. The section page also hands out the panel and
 * scroll box into which its caller puts the profile. The later width adjustment finds the fields
 * again by object name, so the page must have been built here first.
 */
#include "modules/pipes/ui/SummaryPages.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pipes {

namespace {

// The object name is the column plus "Edit", for example FREGN gives FREGNEdit, so a renamed
// column also renames its widget. The button background role marks the edit as not open to input.
TKVDBEdit* readOnlyEdit(QWidget* parent, TDataSource* source, const char* column)
{
    auto* edit = new TKVDBEdit(parent);
    edit->setObjectName(QString::fromLatin1(column) + QStringLiteral("Edit"));
    edit->SetDataField(QString::fromLatin1(column));
    edit->SetDataSource(source);
    edit->setReadOnly(true);
    edit->setBackgroundRole(QPalette::Button);
    return edit;
}

using TCaptioned = std::pair<const char*, const char*>;   // column, caption

// Rows appear in the order of the list. Captions are Cyrillic and go through fromUtf8, while the
// column names are plain ASCII and pass as Latin-1.
void addRows(QFormLayout* form, QWidget* parent, TDataSource* source, std::initializer_list<TCaptioned> rows)
{
    for (const auto& [column, caption] : rows)
        form->addRow(QString::fromUtf8(caption), readOnlyEdit(parent, source, column));
}

}   // namespace

QWidget* BuildPipelinePage(QWidget* parent, TDataSource* pipeline)
{
    auto* page = new QGroupBox(QStringLiteral("Общие сведения об объекте"), parent);
    page->setObjectName(QStringLiteral("PipelinePage"));
    auto* form = new QFormLayout(page);
    addRows(form, page, pipeline,
            {{"FREGN", "Регистрационный номер трубопровода:"},
             {"FREGDATE", "Дата регистрации:"},
             {"FDATE", "Дата ввода в эксплуатацию:"},
             {"SKODP", "Владелец:"}});
    return page;
}

// Both out pointers are written without a check, so the caller must pass valid ones. The widgets
// they receive belong to the page and die with it.
QWidget* BuildSectionPage(QWidget* parent, TDataSource* section, QWidget** profilePanel, QScrollArea** profileBox)
{
    auto* page = new QGroupBox(QStringLiteral("Характеристика объекта /участка трубопровода/"), parent);
    page->setObjectName(QStringLiteral("SectionPage"));
    auto* row = new QHBoxLayout(page);
    auto* fields = new QWidget(page);
    fields->setObjectName(QStringLiteral("SectionFields"));
    auto* form = new QFormLayout(fields);
    addRows(form, fields, section,
            {{"FSECTNMB", "Номер отрезка (участка):"},
             {"FBEGIN", "Начало отрезка:"},
             {"FEND", "Окончание отрезка:"},
             {"FLENGTH", "Протяженность участка, м.:"},
             {"FTHGROUND", "Толщина слоя грунта над верхней образующей, м:"},
             {"FTHCOVER", "Толщина слоя грунта эквивалентная толщине доп. механического защитного перекрытия, м:"},
             {"HT", "Глубина залегания участка, м.:"},
             {"FRR", "Рабочий ресурс:"},
             {"FSE", "Срок эксплуатации, лет:"},
             {"FMARKSTEEL", "Марка стали:"},
             {"GL_FTHICKNESS", "Толщина стенки, мм:"},
             {"FCOVERTYPE", "Тип изолирующего покрытия:"},
             {"FDIAMETER", "Диаметр, мм:"},
             {"GL_FOPRESSURE", "Рабочее давление, МПа:"},
             {"GL_FDIAMETER", "Внутренний диаметр, мм:"},
             {"VPR", "Vпр - максимальный объем прокачки , м3/час"}});
    // This caption is a formula with a subscript, which the plain text of addRows can't show, so
    // its row is added by hand.
    auto* slope = new TMathLabel(fields);
    slope->setObjectName(QStringLiteral("FGYLabel"));
    slope->setText(QStringLiteral("i_o \\ - \\ гидравлический \\ уклон:"));
    form->addRow(slope, readOnlyEdit(fields, section, "FGY"));
    auto* heights = new QGroupBox(QStringLiteral("Геодезические отметки"), fields);
    auto* heightForm = new QFormLayout(heights);
    addRows(heightForm, heights, section, {{"Z1", "начала участка, м:"}, {"Z2", "конца участка, м:"}});
    form->addRow(heights);
    row->addWidget(fields);

    auto* image = new QGroupBox(QStringLiteral("Профиль трассы и место аварии"), page);
    image->setObjectName(QStringLiteral("ImagePanel"));
    auto* imageColumn = new QVBoxLayout(image);
    auto* box = new QScrollArea(image);
    box->setObjectName(QStringLiteral("ProfileBox"));
    imageColumn->addWidget(box);
    // The stretch of 1 gives the spare width to the profile panel; the fields keep the width they
    // need.
    row->addWidget(image, 1);
    *profilePanel = image;
    *profileBox = box;
    return page;
}

// A page without a child named SectionFields, or one whose layout is not a form, is left
// unchanged. Width 680 wraps the rows, 681 does not.
void ArrangeSectionPage(QWidget* page, int width)
{
    auto* fields = page->findChild<QWidget*>(QStringLiteral("SectionFields"));
    if (auto* form = fields ? qobject_cast<QFormLayout*>(fields->layout()) : nullptr)
        form->setRowWrapPolicy(width < 681 ? QFormLayout::WrapAllRows : QFormLayout::DontWrapRows);
}

}   // namespace pipes
