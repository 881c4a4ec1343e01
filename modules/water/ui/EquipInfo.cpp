/*
 * Edits one equipment record in a modal dialog with a page for measuring devices and one for
 * technological equipment. SetInit must load the record before the dialog is run. Edits are
 * written to the database as they are made, not gathered for the OK button, and finish commits
 * them when the dialog closes. Where a change affects derived data, the record is read again into
 * equipment_ and the fields are refilled from it. Refilling fires the same signals as typing, so
 * loading_ blocks storing meanwhile.
 */
#include "modules/water/ui/EquipInfo.h"

#include "shared/data/MDM.h"
#include "shared/forms/PeriodPoverokUnit.h"
#include "shared/forms/PovDateUnit.h"

#include "platform/text/Format.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// A zero date stands for "not set" and gives empty text instead of the calendar's zero day.
QString DateText(TDateTime date)
{
    return date == 0 ? QString() : DateToStr(date);
}

// A combo box whose list is filled when the user enters it.
class TValueBox : public QComboBox
{
public:
    // Called before the base class handles focus or opens the popup, so the list is filled by the
    // time it is seen. One visit may call it more than once, so it has to be repeatable.
    std::function<void()> OnEnter;
    using QComboBox::QComboBox;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        if (OnEnter)
            OnEnter();
        QComboBox::focusInEvent(event);
    }
    void showPopup() override
    {
        if (OnEnter)
            OnEnter();
        QComboBox::showPopup();
    }
};

}   // namespace

// Builds both pages whatever the equipment's type, because showEquipment fills the fields of both.
// The page index plus one is the type number: 0 stands for type 1, 1 for type 2.
TEquipInfo::TEquipInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EquipInfo"));
    setWindowTitle(QStringLiteral("Информация об оборудовании"));
    resize(610, 341);
    auto* layout = new QVBoxLayout(this);

    TypePanel = new QWidget(this);
    auto* typeRow = new QHBoxLayout(TypePanel);
    typeRow->addWidget(new QLabel(QStringLiteral("Тип оборудования"), TypePanel));
    TypeBox = new QComboBox(TypePanel);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->addItems({QStringLiteral("Измерительное"), QStringLiteral("Технологическое")});
    typeRow->addWidget(TypeBox, 1);
    layout->addWidget(TypePanel);

    Pages = new QStackedWidget(this);
    layout->addWidget(Pages, 1);
    for (int page = 0; page < 2; ++page) {
        // The sheet has no parent yet; Pages takes ownership when it is added at the end of the
        // loop.
        auto* sheet = new QWidget;
        sheet->setObjectName(page == 0 ? QStringLiteral("MeasuringPage") : QStringLiteral("PumpPage"));
        auto* form = new QFormLayout;
        // The same code builds both boxes; comparing the address tells which member is being
        // filled, and so which column the box reads and stores.
        for (QComboBox** box : {&VidBox[page], &MarkaBox[page]}) {
            const bool vid = box == &VidBox[page];
            auto* valueBox = new TValueBox(sheet);
            valueBox->setObjectName(QStringLiteral("%1Box%2").arg(vid ? "Vid" : "Marka").arg(page + 1));
            valueBox->setEditable(true);
            const QString column = vid ? QStringLiteral("VID") : QStringLiteral("MARKA");
            // equipment_.Kodp is read when the user enters the box, not when the lambda is made,
            // since the record is loaded after construction.
            valueBox->OnEnter = [this, valueBox, column, page] {
                const QString text = valueBox->currentText();
                // clear and addItems change the current text. Without the blocker these changes
                // would reach storeText and overwrite the stored value; the saved text is put back
                // before signals resume.
                const QSignalBlocker blocker(valueBox);
                valueBox->clear();
                valueBox->addItems(EquipmentValues(equipment_.Kodp, column, page + 1));
                valueBox->setCurrentText(text);
            };
            // Fires on each change of the text, so VID and MARKA are stored while the user types.
            // Both pages write the same two columns.
            connect(valueBox, &QComboBox::currentTextChanged, this,
                    [this, column](const QString& text) { storeText(column, text); });
            *box = valueBox;
            form->addRow(vid ? QStringLiteral("Вид оборудования") : QStringLiteral("Марка"), valueBox);
        }
        auto* sheetLayout = new QHBoxLayout(sheet);
        auto* left = new QVBoxLayout;
        left->addLayout(form);
        sheetLayout->addLayout(left, 1);
        if (page == 0) {
            KlasstEdit = new QLineEdit(sheet);
            KlasstEdit->setObjectName(QStringLiteral("KlasstEdit"));
            form->addRow(QStringLiteral("Класс точности"), KlasstEdit);
            CheckKlass = new QCheckBox(QStringLiteral("Соответствие требуемо-\nму классу точности"), sheet);
            CheckKlass->setObjectName(QStringLiteral("CheckKlass"));
            form->addRow(CheckKlass);
            auto* periodRow = new QHBoxLayout;
            PeriodLabel = new QLabel(sheet);
            PeriodLabel->setObjectName(QStringLiteral("PeriodLabel"));
            PeriodLabel->setFrameShape(QFrame::StyledPanel);
            PeriodButton = new QPushButton(QStringLiteral("..."), sheet);
            PeriodButton->setObjectName(QStringLiteral("PeriodButton"));
            periodRow->addWidget(PeriodLabel, 1);
            periodRow->addWidget(PeriodButton);
            form->addRow(QStringLiteral("Период поверки"), periodRow);
            NextDateLabel = new QLabel(sheet);
            NextDateLabel->setObjectName(QStringLiteral("NextDateLabel"));
            NextDateLabel->setFrameShape(QFrame::StyledPanel);
            form->addRow(QStringLiteral("Дата следующей поверки"), NextDateLabel);

            auto* dates = new QVBoxLayout;
            dates->addWidget(new QLabel(QStringLiteral("Даты поверок"), sheet));
            History = new QTableWidget(0, 2, sheet);
            History->setObjectName(QStringLiteral("History"));
            History->setHorizontalHeaderLabels({QStringLiteral("Плановая"), QStringLiteral("Фактическая")});
            History->setEditTriggers(QAbstractItemView::NoEditTriggers);
            History->setSelectionBehavior(QAbstractItemView::SelectRows);
            History->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);   // two equal columns
            History->verticalHeader()->hide();
            dates->addWidget(History, 1);
            auto* historyButtons = new QHBoxLayout;
            HistoryInsertButton = new QPushButton(QStringLiteral("Ввод"), sheet);
            HistoryInsertButton->setObjectName(QStringLiteral("HistoryInsertButton"));
            HistoryDeleteButton = new QPushButton(QStringLiteral("Удаление"), sheet);
            HistoryDeleteButton->setObjectName(QStringLiteral("HistoryDeleteButton"));
            historyButtons->addWidget(HistoryInsertButton);
            historyButtons->addWidget(HistoryDeleteButton);
            dates->addLayout(historyButtons);
            sheetLayout->addLayout(dates, 1);

            // Unlike the combo boxes, this field is stored when editing ends, on Enter or when the
            // focus leaves it.
            connect(KlasstEdit, &QLineEdit::editingFinished, this,
                    [this] { storeText(QStringLiteral("KLASST"), KlasstEdit->text()); });
            // toggled also fires when showEquipment sets the box, hence the test of loading_.
            connect(CheckKlass, &QCheckBox::toggled, this, [this](bool checked) {
                if (!loading_)
                    StoreEquipmentValue(equipment_.Id, QStringLiteral("CHECKKLASS"), checked ? 1 : 0);
            });
            connect(PeriodButton, &QPushButton::clicked, this, [this] { EditPeriod(); });
            connect(HistoryInsertButton, &QPushButton::clicked, this, [this] { InsertCalibration(); });
            connect(HistoryDeleteButton, &QPushButton::clicked, this, [this] { DeleteCalibration(); });
        } else {
            EffectEdit = new QLineEdit(sheet);
            EffectEdit->setObjectName(QStringLiteral("EffectEdit"));
            auto* validator = new QDoubleValidator(EffectEdit);
            validator->setLocale(QLocale::c());
            EffectEdit->setValidator(validator);
            form->addRow(QStringLiteral("Производительность, м3/ч"), EffectEdit);
            connect(EffectEdit, &QLineEdit::editingFinished, this, [this] {
                if (loading_)
                    return;
                const QString text = EffectEdit->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
                StoreEquipmentValue(equipment_.Id, QStringLiteral("EFFECT"),
                                    text.isEmpty() ? QVariant() : QVariant(text.toDouble()));
            });
        }
        left->addStretch(1);
        Pages->addWidget(sheet);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    buttons->addWidget(OkButton);
    layout->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // If OK is triggered while the focus stays in the field, editingFinished may not have come
        // yet. The text is stored here first, because accept leads to the commit.
        if (KlasstEdit->hasFocus())
            storeText(QStringLiteral("KLASST"), KlasstEdit->text());
        accept();
    });
    connect(TypeBox, &QComboBox::currentIndexChanged, this, [this](int index) { Pages->setCurrentIndex(index); });

    // Centres the dialog on the active window. With that window's centre at (800, 500) and a
    // dialog of 610 by 341, whose own centre is (304, 170), the corner goes to (496, 330). Without
    // an active window the position is left to the system.
    if (QWidget* main = QApplication::activeWindow())
        move(main->geometry().center() - rect().center());
}

// Loads the record first, since the steps after it read equipment_. A dialog serves one record:
// finished_ is not reset here, so a second record would not be committed on closing.
void TEquipInfo::SetInit(const QString& equipmentId)
{
    equipment_ = ReadEquipment(equipmentId);
    showEquipment();
    showHistory();
    // The type can be chosen only while the record has none; finish then stores the choice.
    TypePanel->setVisible(!equipment_.Typ);
    TypeBox->setCurrentIndex(equipment_.Typ == TechnologicalEquipment ? 1 : 0);
    // TypeBox signals only a change of index. The page is set directly as well, so that it is
    // right when the index stays the same.
    Pages->setCurrentIndex(TypeBox->currentIndex());
    fitHeight();
}

void TEquipInfo::fitHeight()
{
    const int typeHeight = TypePanel->isVisible() ? TypePanel->sizeHint().height() : 0;
    resize(width(), qMax(341 - (TypePanel->isVisible() ? 0 : TypePanel->sizeHint().height()),
                         typeHeight + Pages->sizeHint().height() + OkButton->sizeHint().height() + 24));
}

// Copies equipment_ into the fields of both pages. Text still missing from the database is lost
// here if the record was reread, so edits have to be stored before such a refill.
void TEquipInfo::showEquipment()
{
    loading_ = true;
    for (int page = 0; page < 2; ++page) {
        VidBox[page]->setCurrentText(equipment_.Vid);
        MarkaBox[page]->setCurrentText(equipment_.Marka);
    }
    KlasstEdit->setText(equipment_.Klasst);
    CheckKlass->setChecked(equipment_.MeetsAccuracyClass);
    PeriodLabel->setText(equipment_.PeriodText);
    NextDateLabel->setText(DateText(equipment_.NextDate));
    // A missing capacity leaves the field blank, while a stored 0 is shown as a number with five
    // decimals.
    EffectEdit->setText(equipment_.Effect ? FormatFloat(QStringLiteral("0.00000"), *equipment_.Effect) : QString());
    loading_ = false;
}

// Reads the calibrations again and keeps table rows and history_ in the same order, because
// DeleteCalibration finds the record by row number. Sorting the table by itself would break that
// link. Selecting the first row gives the delete button a target.
void TEquipInfo::showHistory()
{
    history_ = ReadCalibrations(equipment_.Id);
    History->setRowCount(int(history_.size()));
    for (int row = 0; row < int(history_.size()); ++row) {
        History->setItem(row, 0, new QTableWidgetItem(DateText(history_[row].Planned)));
        History->setItem(row, 1, new QTableWidgetItem(DateText(history_[row].Tested)));
    }
    if (!history_.empty())
        History->selectRow(0);
    HistoryDeleteButton->setEnabled(!history_.empty());
}

// Does nothing during a refill or without a loaded record. VID and MARKA are also kept in
// equipment_, so that the cached record agrees with what was stored.
void TEquipInfo::storeText(const QString& column, const QString& text)
{
    if (loading_ || equipment_.Id.isEmpty())
        return;
    StoreEquipmentValue(equipment_.Id, column, text);
    if (column == QLatin1String("VID"))
        equipment_.Vid = text;
    else if (column == QLatin1String("MARKA"))
        equipment_.Marka = text;
}

void TEquipInfo::EditPeriod()
{
    // The period dialog works on copies, so cancelling leaves equipment_ as it was.
    int count = equipment_.CalibrationCount;
    int kind = equipment_.CalibrationKind;
    if (!EditCalibrationPeriod(count, kind, 1))
        return;
    StoreEquipmentValue(equipment_.Id, QStringLiteral("NPOV"), count);
    StoreEquipmentValue(equipment_.Id, QStringLiteral("DPOV"), kind);
    // The period text and the next date come with the record, so it is read again instead of being
    // patched here.
    equipment_ = ReadEquipment(equipment_.Id);
    showEquipment();
}

// Offers the next calibration date for editing and adds a calibration with the result. Cancelling
// adds nothing.
void TEquipInfo::InsertCalibration()
{
    TDateTime date = equipment_.NextDate;
    if (!EditCalibrationDate(date))
        return;
    // Passes both the entered date and the one that was due. This has to precede the reread, which
    // may replace NextDate: with the 10th due and the 12th entered, the call gets the 12th and the
    // 10th.
    AddCalibration(equipment_.Id, date, equipment_.NextDate);
    equipment_ = ReadEquipment(equipment_.Id);   // the dates the database derives
    showEquipment();
    showHistory();
}

void TEquipInfo::DeleteCalibration()
{
    const int row = History->currentRow();
    // currentRow is -1 when no row is current.
    if (row < 0 || row >= int(history_.size()))
        return;
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Вы уверены в удалении записи о поверке прибора?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // arguments. The id is taken from history_ before showHistory replaces the list.
    hydrouse::DeleteCalibration(history_[row].Id);
    showHistory();
    // The next date is shown from the record, so it is reread once the calibration is gone.
    equipment_ = ReadEquipment(equipment_.Id);
    showEquipment();
}

// Completes the session once: stores a missing type and commits the writes made so far. The
// dialog's result is not consulted, so leaving with Escape commits just as OK does.
void TEquipInfo::finish()
{
    // Closing by the window button can come here twice, from closeEvent and from done, which
    // QDialog::closeEvent reaches through reject. The flag makes the second call do nothing.
    if (finished_ || equipment_.Id.isEmpty())
        return;
    finished_ = true;
    // Turns the box index into the type number, 0 into 1 and 1 into 2. A type already on the
    // record is left alone.
    if (!equipment_.Typ)
        StoreEquipmentValue(equipment_.Id, QStringLiteral("TYP"), TypeBox->currentIndex() + 1);
    mdm::DM->MainTR.CommitRetaining();
}

// accept and reject both end here, so finish runs before exec returns.
void TEquipInfo::done(int result)
{
    finish();
    QDialog::done(result);
}

void TEquipInfo::closeEvent(QCloseEvent* event)
{
    finish();
    QDialog::closeEvent(event);
}

// Returns after the dialog is closed and its changes are committed, so the caller can reread the
// equipment straight away.
void ShowEquipmentInfo(const QString& equipmentId)
{
    TEquipInfo dialog;
    dialog.SetInit(equipmentId);
    dialog.exec();
}

}   // namespace hydrouse
