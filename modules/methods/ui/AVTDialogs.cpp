/*
 * Builds small dialogs at run time from one shell: a vertical body that takes a grid, labels,
 * edits and a choice box, with a closing button kept below it. The factory functions pick the
 * texts and fields and hand back a heap-allocated dialog, which the caller shows with exec. Grids
 * and edits are bound to data sources passed in, so typed values land in the caller's datasets.
 * Posting those rows and recalculating from them is left to the caller once exec returns.
 */
#include "modules/methods/ui/AVTDialogs.h"

#include "shared/grids/KVGrid.h"

#include "platform/ui/DBEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace methodbook {

TAvtDialog::TAvtDialog(QWidget* owner, const QString& caption) : QDialog(owner)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // The body is put in before the button and takes the stretch, so whatever is added to it later
    // stays above the button.
    body_ = new QVBoxLayout;
    layout->addLayout(body_, 1);
    auto* back = new QPushButton(QStringLiteral("Назад"), this);
    back->setObjectName(QStringLiteral("BackButton"));
    // The car-park window ignores the result of exec and goes on the same way however the dialog
    // was closed, so accept carries no meaning of "save" here.
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(back, 0, Qt::AlignRight);
}

void TAvtDialog::AddMonthGrid(TDataSource* months, const QString& header,
                              const std::vector<std::pair<QString, QString>>& columns)
{
    // No edit exists yet in a month dialog, so AddLabel puts the header into the body, directly
    // above the grid.
    if (!header.isEmpty())
        AddLabel(header);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("MonthGrid"));
    Grid->SetDataSource(months);
    // The month name leads every grid, so the tables in MakeMonthDialog list just the value
    // columns.
    std::vector<std::pair<QString, QString>> all = {{QStringLiteral("NAME"), QStringLiteral("Месяц")}};
    all.insert(all.end(), columns.begin(), columns.end());
    for (const auto& [field, title] : all) {
        TColumn* column = Grid->Columns().Add();
        column->SetFieldName(field);
        column->SetTitle(title);
    }
    body_->addWidget(Grid, 1);
    resize(520, 380);
}

TDBEdit* TAvtDialog::AddEdit(TDataSource* source, const QString& label, const QString& field)
{
    // The edit grid is created on first use, which fixes its place in the body. Anything that
    // should stand above the edits, such as the choice box of MakeDriveDialog, has to be added
    // before the first AddEdit.
    if (!edits_) {
        edits_ = new QGridLayout;
        body_->addLayout(edits_);
    }
    const int line = edits_->rowCount();
    edits_->addWidget(new QLabel(label, this), line, 0);
    auto* edit = new TDBEdit(this);
    edit->setObjectName(field + QStringLiteral("Edit"));
    edit->SetDataSource(source);
    edit->SetDataField(field);
    edits_->addWidget(edit, line, 1);
    return edit;
}

void TAvtDialog::AddLabel(const QString& text)
{
    // Once edits exist, a label joins their grid across both columns to keep its place between
    // them; added to the body it would end up below them all.
    if (edits_)
        edits_->addWidget(new QLabel(text, this), edits_->rowCount(), 0, 1, 2);
    else
        body_->addWidget(new QLabel(text, this));
}

QComboBox* TAvtDialog::AddChoice(const QString& label, const QStringList& items)
{
    body_->addWidget(new QLabel(label, this));
    // The box is not bound to a data source. It is kept in a member so that the caller can read
    // the chosen index after exec and store it itself.
    TypeBox = new QComboBox(this);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->addItems(items);
    body_->addWidget(TypeBox);
    return TypeBox;
}

// Looks the class name up in the table below and returns null for a name that is not in it. The
// dialog is made without a parent, so the caller owns it and has to delete it.
TAvtDialog* MakeMonthDialog(const QString& className, TDataSource* months, const QString& caption)
{
    struct TSpec
    {
        const char* name;
        const char* caption;
        const char* header;
        std::vector<std::pair<const char*, const char*>> columns;
    };
    static const TSpec specs[] = {
        {"TAVT_VREF", "Количество дней работы автомобиля по месяцам", "", {{"VR", "Количество дней "}}},
        {"TAVT_SREDF", "Среднее количество автомобилей, выезжающих со стоянки в течение дня ", "",
         {{"SRED", "Количество автомобилей "}}},
        {"TAVT_SRED2F", "Среднее количество автомобилей, проезжающих по внутреннему проезду за день",
         "Среднее количество автомобилей",
         {{"SRED", "выезжающих с объекта за день"}, {"SRED2", "въезжающих на объект за день"}}},
        {"TAVT_MAXF", "Наибольшее количество автомобилей, выезжающих со стоянки за 1 час",
         "Наибольшее количество автомобилей",
         {{"MAXI", "выезжающих со стоянки за 1 час"}, {"MAX2", "въезжающих на стоянку за 1 час"}}},
        {"TAVT_MAX1F", "Наибольшее количество автомобилей, выезжающих со стоянки за 1 час", "",
         {{"MAXI", "Наибольшее количество автомобилей,выезжающих со стоянки за 1 час"}}},
        {"TAVT_MAX2F", "Наибольшее количество автомобилей, выезжающих с объекта за 1 час", "",
         {{"MAXI", "Наибольшее количество автомобилей, выезжающих с объекта за 1 час"}}},
    };
    for (const TSpec& spec : specs) {
        if (className != QLatin1String(spec.name))
            continue;
        auto* dialog = new TAvtDialog(nullptr, caption.isEmpty() ? QString::fromUtf8(spec.caption) : caption);
        dialog->setObjectName(className);
        std::vector<std::pair<QString, QString>> columns;
        // Titles are Cyrillic UTF-8 literals and need fromUtf8; field names are plain ASCII, for
        // which Latin-1 is enough.
        for (const auto& [field, title] : spec.columns)
            columns.emplace_back(QLatin1String(field), QString::fromUtf8(title));
        dialog->AddMonthGrid(months, QString::fromUtf8(spec.header), columns);
        return dialog;
    }
    return nullptr;
}

// The two edits write the nearest and farthest run into the calculation row: LP21 and LP22 when
// returning, LP11 and LP12 when leaving. The caller derives LP2 or LP1 from the pair afterwards.
TAvtDialog* MakeRunDialog(bool returning, TDataSource* calculation)
{
    auto* dialog = new TAvtDialog(nullptr, returning ? QStringLiteral("Пробег автомобиля по территории стоянки при въезде, км")
                                                     : QStringLiteral("Пробег автомобиля по территории стоянки при выезде, км"));
    dialog->setObjectName(returning ? QStringLiteral("TAVT_PROB2F") : QStringLiteral("TAVT_PROBF"));
    if (returning) {
        dialog->AddEdit(calculation, QStringLiteral("Пробег автомобиля от ближайшего к въезду места стоянки\nдо въезда на стоянку, км"),
                        QStringLiteral("LP21"));
        dialog->AddEdit(calculation,
                        QStringLiteral("Пробег автомобиля от наиболее удаленного от въезда места\nстоянки до въезда на стоянку, км"),
                        QStringLiteral("LP22"));
    } else {
        dialog->AddEdit(calculation, QStringLiteral("Пробег автомобиля от ближайшего к выезду места стоянки\nдо выезда со стоянки, км"),
                        QStringLiteral("LP11"));
        dialog->AddEdit(calculation,
                        QStringLiteral("Пробег автомобиля от наиболее удаленного от выезда\nместа стоянки до выезда со стоянки, км"),
                        QStringLiteral("LP12"));
    }
    return dialog;
}

// The number appears in the title alone, while type preselects the item by index: 0 is the warm
// drive, 1 the cold one. That index is what the caller stores in TIPVP, so reordering the items
// would change the meaning of stored rows.
TAvtDialog* MakeDriveDialog(QWidget* owner, TDataSource* object, int number, int type)
{
    auto* dialog = new TAvtDialog(owner, QStringLiteral("Описание внутреннего проезда объекта N ") + QString::number(number));
    dialog->setObjectName(QStringLiteral("TAVT_VNUTF"));
    dialog->AddChoice(QStringLiteral("Внутренний проезд объекта"), {QStringLiteral("теплый"), QStringLiteral("холодный")})
        ->setCurrentIndex(type);
    dialog->AddEdit(object, QStringLiteral("Протяженность внутреннего проезда, км"), QStringLiteral("LPVN"));
    dialog->AddLabel(QStringLiteral("Среднее количество автомобилей,проезжающих по внутреннему проезду за день:"));
    dialog->AddEdit(object, QStringLiteral("в теплый период"), QStringLiteral("SREDT"));
    dialog->AddEdit(object, QStringLiteral("в переходный период"), QStringLiteral("SREDP"));
    dialog->AddEdit(object, QStringLiteral("в холодный период"), QStringLiteral("SREDX"));
    dialog->AddEdit(object, QStringLiteral("Наибольшее количество автомобилей, \nпроезжающих по внутреннему проезду за 1 час  "),
                    QStringLiteral("MAX1"));
    return dialog;
}

}   // namespace methodbook
