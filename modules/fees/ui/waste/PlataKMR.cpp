/*
 * Builds the dialog that gathers up to two coefficients into one text field of the caller's row.
 * The constructor lays out the choices for the year; SetPlacementKind must then bind the row
 * before a choice or the clear button is used, since both reach it through source_. A ticked
 * choice puts the row into edit state and adds the number taken from its own caption to the field.
 * Saving posts the row, while cancelling or closing the window ends in done, which drops the
 * pending edit.
 */
#include "modules/fees/ui/waste/PlataKMR.h"

#include "modules/fees/core/FeeState.h"

#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"

#include <QCheckBox>

#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// Compared with the year given to the constructor: 2015 still takes the older list of eight
// captions, 2016 already takes the newer list of six.
constexpr int FirstYearOfNewChoices = 2016;

// Each caption must begin with its number followed by '-', because CoefficientOfCaption cuts the
// stored coefficient out of this text. Eight entries are needed, as the constructor's loop reads
// indexes 0 to 7.
const char* const ChoicesTo2015[] = {
    "0   - коэффициент, применяемый при размещении в соответствии с установленными требованиями отходов, подлежащих "
    "временному накоплению и фактически использованных (утилизированных) в течение 3 лет с момента размещения в "
    "собственном производстве в соответствии с техническим регламентом или переданных для использования в течение "
    "этого срока.",
    "0.3 - коэффициент,учитывающий размещение отходов на специализированных полигонах и промышленных площадках, "
    "оборудованных в соответствии с установленными требованиями и расположенных в пределах пром. зоны источника "
    "негативного воздействия",
    "1  - коэффициент, учитывающий размещение отходов на объектах, расположенных за пределами промышленной зоны "
    "источника негативного воздействия  или не является специализированным полигоном (промышленной площадкой), "
    "оборудованным в соответствии с установленными требованиями ",
    "2  - коэффициент, учитывающий размещение отходов на особоохраняемых территориях, в том числе "
    "лечебно-оздоровительных местностях и курортах, а так же для районов Крайнего Севера и приравненных к ним "
    "местностей, Байкальской природной территории и зон экологического бедствия",
    "3  - коэффициент, учитывающий размещение отходов в границах менее 3-х км от населенных пунктов, водоемов, "
    "рекреационных зон и водоохранных территорий",
    "5    - коэффициент,учитывающий размещение отходов в границах городов, населенных пунктов,водоемов, "
    "рекреационных зон и водоохранных территорий ",
    "5    - коэффициент,учитывающий размещение отходов на несанкционированных свалках",
    "5    - коэффициент,учитывающий размещение отходов на санкционинированных объектах, на которых не соблюдаются "
    "требования экологической безопасности",
};
// Only the first six choices read this list, so the limit of 6 in the constructor's loop has to
// change together with the number of entries. The part before '-' reaches the field unchanged
// apart from trimmed spaces, so its decimal point is stored as written.
const char* const ChoicesFrom2016[] = {
    "0   - при размещении отходов V класса опасности добывающей промышленности посредством закладки искусственно "
    "созданных полостей в горных породах при рекультивации земель и почвенного покрова (в соответствии с разделом "
    "проектной документации \"Перечень мероприятий по охране окружающей среды\" и (или) техническим проектом "
    "разработки месторождения полезных ископаемых)",
    "0.3 -  при размещении отходов производства и потребления, которые образовались в собственном производстве,  в "
    "пределах установленных лимитов на их размещение на объектах размещения отходов, принадлежащих юридическому  лицу "
    "или индивидуальному предпринимателю на праве собственности либо ином законном основании и оборудованных  в "
    "соответствии с установленными требованиями",
    "0.5 - при размещении отходов IV, V классов опасности, которые образовались при утилизации ранее размещенных "
    "отходов перерабатывающей и добывающей промышленности",
    "0.67 - при размещении отходов III класса опасности, которые образовались в процессе обезвреживания отходов II "
    "класса опасности",
    "0.49 - при размещении отходов IV класса опасности, которые образовались в процессе обезвреживания отходов III "
    "класса опасности",
    "0.33 - при размещении отходов IV класса опасности, которые образовались в процессе обезвреживания отходов II "
    "класса опасности",
};

// Per place kind: the factor text, the no-fee flag and its box's caption.
struct TKindFields
{
    // Name of the row's text field that collects the coefficients; SetPlacementKind copies it to
    // field_.
    const char* Factors;
    // Null where the kind has no such flag; then NoFeeBox is hidden and no field is looked up for
    // it.
    const char* NoFee;
    const char* NoFeeCaption;
};
// Indexed by the place kind, so the order of the entries is fixed and their number must match the
// clamp in SetPlacementKind. Kind 2, for example, works on KMR_CP and NOLIM_SHR.
const TKindFields KindFields[] = {
    {"KMR", "NOLIM_CHR", "Не взимать плату за ТКО"},
    {"KMRV_MP", nullptr, nullptr},
    {"KMR_CP", "NOLIM_SHR", "Не взимать плату за ТКО"},
    {"KMRV_CP", "NOLIM_CP", "Не взимать плату за хранение отходов"},
    {"KMRV", "NOLIM", "Не взимать плату за хранение отходов"},
};

void OpenHelpTopic(const QString& topic)
{
    // The folder and the relative path are joined without a separator, so ModuleFolder has to end
    // with one.
    OpenHelpFile(FS.ModuleFolder + QStringLiteral("help/waste_payment.chm"), topic);
}

}   // namespace

// Creates the controls without touching data: source_ is still null here, and FactorsEdit is made
// only in SetPlacementKind, when its field is known. The year settles the captions and the number
// of visible choices.
TFPlataKMR::TFPlataKMR(QWidget* owner, int year) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("FPlataKMR"));
    setWindowTitle(QStringLiteral("Кст - стимулирующий коэффициент к ставке платы за размещение отходов"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Кст  - стимулирующий коэффициент к ставке платы за размещение отходов "
                                              "j-го класса опасности, принимаемый в соответствии с пунктом 6 статьи "
                                              "16.3 Федерального закона \"Об охране окружающей среды\";"),
                               this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    const bool before2016 = year < FirstYearOfNewChoices;
    // Eight boxes are made in either case, so Choices keeps one size. From 2016 on the boxes with
    // index 6 and 7 get no caption and are hidden.
    for (int i = 0; i < 8; ++i) {
        auto* choice = new QCheckBox(this);
        choice->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        if (before2016)
            choice->setText(QString::fromUtf8(ChoicesTo2015[i]));
        else if (i < 6)
            choice->setText(QString::fromUtf8(ChoicesFrom2016[i]));
        else
            choice->hide();
        choice->setStyleSheet(QStringLiteral("QCheckBox { max-width: 900px; }"));
        // The clicked signal is not emitted by setChecked, so the code can untick a box without
        // running choiceClicked again.
        connect(choice, &QCheckBox::clicked, this, [this, choice] { choiceClicked(choice); });
        layout->addWidget(choice);
        Choices << choice;
    }
    layout->addWidget(new QLabel(QStringLiteral("Коэффициенты применяемые к нормативу платы:"), this));
    factorsRow_ = new QHBoxLayout;
    layout->addLayout(factorsRow_);
    ClearButton = new QToolButton(this);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    ClearButton->setText(QStringLiteral("X"));
    ClearButton->setToolTip(QStringLiteral("Очистить КМР"));
    connect(ClearButton, &QToolButton::clicked, this, [this] { clearFactors(); });
    Keep03Box = new QCheckBox(QStringLiteral("Не применять коэффициент 0,3 для размещения отходов сверх установленного "
                                             "лимита"),
                              this);
    Keep03Box->setEnabled(false);
    Keep03Box->hide();
    NoFeeBox = new QCheckBox(QStringLiteral("Не взимать плату за хранение отходов"), this);
    NoFeeBox->setObjectName(QStringLiteral("NoFeeBox"));
    ContractBox = new QCheckBox(QStringLiteral("Имеется договор о конечном размещении отхода"), this);
    ContractBox->setObjectName(QStringLiteral("ContractBox"));
    for (QWidget* box : {static_cast<QWidget*>(Keep03Box), static_cast<QWidget*>(NoFeeBox), static_cast<QWidget*>(ContractBox)})
        layout->addWidget(box);
    auto* buttons = new QHBoxLayout;
    auto* documents = new QPushButton(QStringLiteral("Нормативн. док."), this);
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* help = new QPushButton(QStringLiteral("Помощь"), this);
    buttons->addWidget(documents);
    buttons->addStretch(1);
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(documents, &QPushButton::clicked, this, [] { OpenHelpTopic(QStringLiteral("7fz.htm#B02")); });
    connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(QStringLiteral("p12.htm")); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The row is posted before accept because done posts nothing itself. A row that is not being
    // edited is left alone, and the window just closes as accepted.
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        TDataSet* row = source_ ? source_->DataSet() : nullptr;
        if (row && (row->State() == dsEdit || row->State() == dsInsert)) {
            // The contract flag belongs to kind 0 alone. For other kinds the box is hidden and
            // unticked, so writing it would reset HAVED to 0.
            if (kind_ == 0)
                row->FieldByName(QStringLiteral("HAVED"))->SetAsInteger(ContractBox->isChecked() ? 1 : 0);
            row->Post();
        }
        accept();
    });
    // The stretch and the button go in now; SetPlacementKind later inserts the bound edit at index
    // 0, in front of both.
    factorsRow_->addStretch(1);
    factorsRow_->addWidget(ClearButton);
}

// Meant for one call per window, before it is shown: each call creates another FactorsEdit and
// inserts it into the row of factors. The source's dataset must already stand on the row, since
// the flags are read from it at once.
void TFPlataKMR::SetPlacementKind(TDataSource* source, int kind)
{
    source_ = source;
    // A kind outside the table moves to its nearest end, so -1 becomes 0 and 7 becomes 4, and the
    // index stays within KindFields.
    kind_ = std::clamp(kind, 0, 4);
    const TKindFields& fields = KindFields[kind_];
    field_ = QLatin1String(fields.Factors);
    Keep03Box->setChecked(true);
    FactorsEdit = BoundEdit(this, source, field_, true, 200);
    FactorsEdit->setObjectName(QStringLiteral("FactorsEdit"));
    FactorsEdit->setMaxLength(50);
    factorsRow_->insertWidget(0, FactorsEdit);
    TDataSet* set = source->DataSet();
    NoFeeBox->setVisible(fields.NoFee != nullptr);
    if (fields.NoFee) {
        NoFeeBox->setText(QString::fromUtf8(fields.NoFeeCaption));
        NoFeeBox->setChecked(set->FieldByName(QLatin1String(fields.NoFee))->AsInteger() == 1);
    }
    ContractBox->setVisible(kind_ == 0);
    // The kind is tested first, so HAVED is looked up for kind 0 only and the other kinds start
    // unticked.
    ContractBox->setChecked(kind_ == 0 && set->FieldByName(QStringLiteral("HAVED"))->AsInteger() == 1);
}

QString TFPlataKMR::Factors() const
{
    // Reads the row's field rather than the edit; before SetPlacementKind there is no row and the
    // text is empty.
    return source_ ? source_->DataSet()->FieldByName(field_)->AsString() : QString();
}

QString TFPlataKMR::CoefficientOfCaption(const QString& caption)
{
    // Only the first '-' counts, so hyphens later in the caption do no harm: a caption starting
    // "0.67 - при" gives "0.67", and one starting "0   - " gives "0".
    return caption.section(QLatin1Char('-'), 0, 0).trimmed();
}

// Turns a tick into text in the bound field. Starting from an empty field, ticking 0.5 stores
// "0.5", ticking 0.67 then stores "0.5*0.67", and a third tick is refused because the text already
// holds a '*'.
void TFPlataKMR::choiceClicked(QCheckBox* choice)
{
    TDataSet* row = source_->DataSet();
    // A field can be set only while its row is being edited or inserted; a row the caller already
    // has in such a state stays in it.
    if (row->State() != dsEdit && row->State() != dsInsert)
        row->Edit();
    // Unticking takes nothing out of the text; clearFactors removes coefficients, and it removes
    // them all together.
    if (!choice->isChecked())
        return;
    TField* field = row->FieldByName(field_);
    const QString text = field->AsString();
    const QString coefficient = CoefficientOfCaption(choice->text());
    if (text.isEmpty()) {
        field->SetAsString(coefficient);
    } else if (!text.contains(QLatin1Char('*'))) {
        field->SetAsString(text + QLatin1Char('*') + coefficient);
    } else {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Сообщение"),
                        QStringLiteral("Можно ввести не более 2 коэффициентов мест размещения.\nСначала очистите старые "
                                       "коэффициенты и повторите ввод."),
                        QMessageBox::Ok, this);
        box.exec();
        // The refused box is unticked again, so that the ticks do not show a coefficient the field
        // lacks.
        choice->setChecked(false);
    }
}

void TFPlataKMR::clearFactors()
{
    TDataSet* row = source_->DataSet();
    if (row->State() != dsEdit && row->State() != dsInsert)
        row->Edit();
    // With the field cleared, the next tick finds an empty text and starts again with a first
    // coefficient.
    row->FieldByName(field_)->Clear();
    for (QCheckBox* choice : Choices)
        choice->setChecked(false);
}

void TFPlataKMR::done(int result)
{
    // Leaving without saving cancels the whole pending edit of the caller's row, not just the
    // factor text. source_ is null when the window was never bound.
    if (result != QDialog::Accepted && source_) {
        TDataSet* row = source_->DataSet();
        if (row->State() == dsEdit || row->State() == dsInsert)
            row->Cancel();
    }
    // The data source is the caller's and is not tied to this window, so the edit is detached from
    // it before the dialog ends.
    if (FactorsEdit)
        FactorsEdit->SetDataSource(nullptr);
    TVestraForm::done(result);
}

}   // namespace feecalc
