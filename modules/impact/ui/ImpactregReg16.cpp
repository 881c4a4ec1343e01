/*
 * Three dialogs register an object, take it off the register and update its details, all for the
 * enterprise IR.Factory in the database behind DM. Each constructor builds the widgets, reads the
 * stored record if there is one and connects the buttons, which write the record and close the
 * dialog. In the first dialog the 16-character number cannot be typed: it is composed from
 * location, authority, order number and kind letter, and registration then takes some parts from
 * that text and others from the fields. The last subject and authority are remembered in the ini
 * file for the next first registration.
 */
#include "modules/impact/ui/ImpactregReg16.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/UnifiedRegister.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "platform/files/IniFile.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

const QString IniSection = QStringLiteral("IMPACTREG");

// An invalid date becomes today's, so callers may pass a stored date without checking it.
QDateEdit* NamedDateEdit(QWidget* parent, const char* name, const QDate& date)
{
    auto* edit = new QDateEdit(date.isValid() ? date : QDate::currentDate(), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return edit;
}

QLineEdit* NamedEdit(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Push buttons in a QDialog are auto-default, so Enter in a field would click one of them.
// Switching this off leaves Enter to eventFilter in the registration dialog and keeps it from
// writing a record in the other two.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// The authority menu's items: the general codes, then the three autonomous okrugs' offices and
// authorities, whose captions the deployment's ini names.
struct TAuthority
{
    // Kept as the menu action's data and compared as text with stored codes. Its length matters
    // too: a four-character code marks an item whose caption the ini may replace.
    const char* Code;
    const char* Caption;
};
// The order is relied on: markAuthority takes the first two actions for 01 and 02, and the first
// is checked by default. Further items belong after these two.
const TAuthority Authorities[] = {
    {"01", "территориальный орган Росприроднадзора"},
    {"02", "орган исполнительной власти субъекта РФ"},
    {"1718", "территориальный орган Росприроднадзора по автономному округу (1718)"},
    {"2718", "орган исполнительной власти автономного округа (2718)"},
    {"1719", "территориальный орган Росприроднадзора по автономному округу (1719)"},
    {"2719", "орган исполнительной власти автономного округа (2719)"},
    {"1118", "территориальный орган Росприроднадзора по автономному округу (1118)"},
    {"2118", "орган исполнительной власти автономного округа (2118)"},
};

// Without a named ini file the default is returned at once, so the dialogs also work where none is
// configured.
QString IniValue(const QString& key, const QString& defaultValue)
{
    return IR.IniFileName.isEmpty() ? defaultValue : TIniFile(IR.IniFileName).ReadString(IniSection, key, defaultValue);
}

}   // namespace

// ---- TFImpactregReg16 ----

TFImpactregReg16::TFImpactregReg16(QWidget* parent) : QDialog(parent)
{
    // The order of the steps matters: widgets first, then the stored entry or the remembered
    // defaults, and the connections last. Connected earlier, setting KindBox would run
    // ComposeNumber while the order number is still empty.
    setObjectName(QStringLiteral("FImpactregReg16"));
    setWindowTitle(QStringLiteral("Регистрация объекта в реестре"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    NumberEdit = NamedEdit(this, "NumberEdit");
    // Read-only because the text comes from ComposeNumber and RegisterObject cuts parts out of it
    // by position.
    NumberEdit->setReadOnly(true);
    form->addRow(QStringLiteral("Регистрационный номер"), NumberEdit);
    auto* authority = new QHBoxLayout;
    AuthorityEdit = NamedEdit(this, "AuthorityEdit");
    // Two digits are required and two more optional, so both the general codes such as 01 and the
    // okrug codes such as 1718 fit.
    AuthorityEdit->setInputMask(QStringLiteral("9900"));
    authority->addWidget(AuthorityEdit);
    AuthorityButton = new QToolButton(this);
    AuthorityButton->setObjectName(QStringLiteral("AuthorityButton"));
    AuthorityButton->setText(QStringLiteral("..."));
    AuthorityButton->setPopupMode(QToolButton::InstantPopup);
    AuthorityMenu = new QMenu(AuthorityButton);
    auto* group = new QActionGroup(AuthorityMenu);
    // For a four-character code the caption is looked up in the ini, under ORGAN1718 for 1718,
    // with the table's caption as the default. The two general items keep the table's caption.
    for (const TAuthority& item : Authorities) {
        const QString code = QString::fromLatin1(item.Code);
        const QString caption = code.size() == 4 ? IniValue(QStringLiteral("ORGAN") + code, QString::fromUtf8(item.Caption))
                                                 : QString::fromUtf8(item.Caption);
        QAction* action = AuthorityMenu->addAction(caption);
        action->setCheckable(true);
        action->setData(code);
        // The action group is exclusive, so checking one authority clears the mark of the previous
        // one.
        group->addAction(action);
    }
    AuthorityMenu->actions().constFirst()->setChecked(true);
    AuthorityButton->setMenu(AuthorityMenu);
    authority->addWidget(AuthorityButton);
    form->addRow(QStringLiteral("Код органа, выдавшего свидетельство"), authority);
    KindBox = new QComboBox(this);
    KindBox->setObjectName(QStringLiteral("KindBox"));
    // The item's index is used as a position in AreaKindLetters, both when loading and when
    // composing the number, so items and letters must stay in the same order.
    KindBox->addItems({QStringLiteral("точечный"), QStringLiteral("площадной"), QStringLiteral("линейный.")});
    form->addRow(QStringLiteral("Вид объекта по площадной характеристике"), KindBox);
    RegDateEdit = NamedDateEdit(this, "RegDateEdit", QDate::currentDate());
    form->addRow(QStringLiteral("Дата регистрации"), RegDateEdit);
    AppDateEdit = NamedDateEdit(this, "AppDateEdit", QDate::currentDate());
    form->addRow(QStringLiteral("Дата заявки"), AppDateEdit);
    auto* order = new QHBoxLayout;
    OrderEdit = NamedEdit(this, "OrderEdit");
    OrderEdit->setInputMask(QStringLiteral("999999"));
    order->addWidget(OrderEdit);
    AutoButton = NamedButton(this, "AutoButton", QStringLiteral("Получить порядковый номер автоматически"));
    order->addWidget(AutoButton);
    form->addRow(QStringLiteral("Порядковый номер"), order);
    layout->addLayout(form);

    auto* impacts = new QGroupBox(QStringLiteral("Виды негативного воздействия"), this);
    auto* impactLayout = new QVBoxLayout(impacts);
    const char* const kinds[] = {"выбросы вредных веществ в атмосферный воздух", "сброс вредных веществ в окружающую среду",
                                 "хранение отходов производства", "захоронение отходов производства и потребления"};
    // Box i stands for character i of the entry's Negi string, read below and written in
    // RegisterObject. Reordering the captions would change the meaning of stored entries: "1010"
    // ticks emissions to air and waste storage.
    for (int i = 0; i < 4; ++i) {
        ImpactBoxes[i] = new QCheckBox(QString::fromUtf8(kinds[i]), impacts);
        ImpactBoxes[i]->setObjectName(QStringLiteral("ImpactBox%1").arg(i + 1));
        impactLayout->addWidget(ImpactBoxes[i]);
    }
    layout->addWidget(impacts);

    auto* location = new QGroupBox(QStringLiteral("Местонахождение объекта"), this);
    auto* locationLayout = new QVBoxLayout(location);
    auto* radios = new QHBoxLayout;
    // The three radio buttons exclude each other because they share one parent; no button group is
    // needed.
    TerritoryRadio = new QRadioButton(QStringLiteral("территория РФ"), location);
    SeaRadio = new QRadioButton(QStringLiteral("море"), location);
    ShelfRadio = new QRadioButton(QStringLiteral("шельф"), location);
    TerritoryRadio->setChecked(true);
    for (QRadioButton* radio : {TerritoryRadio, SeaRadio, ShelfRadio})
        radios->addWidget(radio);
    locationLayout->addLayout(radios);
    auto* subject = new QHBoxLayout;
    subject->addWidget(
        new QLabel(QStringLiteral("Код субъекта Российской Федерации, на территории которого находится объект"), location));
    SubjectEdit = NamedEdit(location, "SubjectEdit");
    SubjectEdit->setInputMask(QStringLiteral("99"));
    subject->addWidget(SubjectEdit);
    SubjectButton = NamedButton(location, "SubjectButton", QStringLiteral("..."));
    subject->addWidget(SubjectButton);
    SeaEdit = NamedEdit(location, "SeaEdit");
    // No digit mask as in SubjectEdit, because a sea or shelf code begins with a letter.
    SeaEdit->setMaxLength(2);
    subject->addWidget(SeaEdit);
    SeaButton = NamedButton(location, "SeaButton", QStringLiteral("..."));
    subject->addWidget(SeaButton);
    locationLayout->addLayout(subject);
    auto* more = new QGroupBox(QStringLiteral("Дополнительные сведения"), location);
    auto* moreLayout = new QVBoxLayout(more);
    DopsMemo = new QPlainTextEdit(more);
    DopsMemo->setObjectName(QStringLiteral("DopsMemo"));
    moreLayout->addWidget(DopsMemo);
    locationLayout->addWidget(more);
    layout->addWidget(location);
    CoordinatesGroup = new QGroupBox(QStringLiteral("Координаты ОНВ"), this);
    CoordinatesGroup->setObjectName(QStringLiteral("CoordinatesGroup"));
    new QVBoxLayout(CoordinatesGroup);
    layout->addWidget(CoordinatesGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    RegisterButton = NamedButton(this, "RegisterButton", QStringLiteral("Регистрация"));
    CancelButton = NamedButton(this, "CancelButton", QStringLiteral("Отмена"));
    buttons->addWidget(RegisterButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    // The object's entry, or the last subject and authority for a first registration.
    if (const std::optional<TEntry553> entry = ReadEntry553(*DM, IR.Factory)) {
        // The first character of the location code tells its kind: the Cyrillic М is the sea, Ш
        // the shelf, and anything else, an empty code included, the territory. chooseSea writes
        // the same letters.
        const QChar first = entry->Kt.isEmpty() ? QChar() : entry->Kt.at(0);
        (first == u'М' ? SeaRadio : first == u'Ш' ? ShelfRadio : TerritoryRadio)->setChecked(true);
        // Only a territory code is a subject code, so for the sea and the shelf SubjectEdit is
        // left empty. SeaEdit takes the code in either case.
        if (TerritoryRadio->isChecked())
            SubjectEdit->setText(entry->Kt);
        SeaEdit->setText(entry->Kt);
        // A letter not found in AreaKindLetters gives -1, which is raised to 0, so the first kind
        // is selected.
        KindBox->setCurrentIndex(std::max<qsizetype>(0, AreaKindLetters.indexOf(entry->Po.left(1))));
        markAuthority(entry->Kp);
        OrderEdit->setText(entry->Pn);
        DopsMemo->setPlainText(entry->Dops);
        // A stored entry may lack some parts; the number is shown only when it comes out at the
        // full 16 characters, else the field stays empty until it is composed again.
        const QString number = ComposeNumber553(entry->Kt, entry->Kp, entry->Pn, entry->Po);
        if (number.size() == 16)
            NumberEdit->setText(number);
        if (entry->Dater.isValid())
            RegDateEdit->setDate(entry->Dater);
        if (entry->Datez.isValid())
            AppDateEdit->setDate(entry->Datez);
        // A Negi shorter than four characters yields empty pieces, which leave the remaining boxes
        // unticked.
        for (int i = 0; i < 4; ++i)
            ImpactBoxes[i]->setChecked(entry->Negi.mid(i, 1) == QLatin1String("1"));
    } else {
        // A first registration starts from the values RegisterObject last saved in the ini, or
        // from zeros. The number stays empty until one of the composing actions below.
        const QString subjectCode = IniValue(QStringLiteral("REGREG"), QStringLiteral("00"));
        SubjectEdit->setText(subjectCode);
        SeaEdit->setText(subjectCode);
        markAuthority(IniValue(QStringLiteral("RPN"), QStringLiteral("0000")));
    }
    // Needed once here because setting a radio button from code does not emit clicked, which
    // drives showLocation later.
    showLocation();

    // These are the fields whose text goes into the number; eventFilter makes Enter in them
    // compose it.
    for (QLineEdit* edit : {AuthorityEdit, SeaEdit, SubjectEdit, OrderEdit})
        edit->installEventFilter(this);
    connect(AuthorityMenu, &QMenu::triggered, this, &TFImpactregReg16::chooseAuthority);
    connect(KindBox, &QComboBox::currentIndexChanged, this, &TFImpactregReg16::ComposeNumber);
    connect(AutoButton, &QPushButton::clicked, this, &TFImpactregReg16::TakeAutomaticNumber);
    // Going back to the territory also empties the number, so it has to be composed again from the
    // subject code before registration.
    connect(TerritoryRadio, &QRadioButton::clicked, this, [this] {
        showLocation();
        NumberEdit->clear();
    });
    for (QRadioButton* radio : {SeaRadio, ShelfRadio})
        connect(radio, &QRadioButton::clicked, this, &TFImpactregReg16::showLocation);
    connect(SubjectButton, &QPushButton::clicked, this, &TFImpactregReg16::chooseSubject);
    connect(SeaButton, &QPushButton::clicked, this, &TFImpactregReg16::chooseSea);
    connect(RegisterButton, &QPushButton::clicked, this, &TFImpactregReg16::RegisterObject);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Enter, on the main block or the keypad, composes the number from the current fields. Returning
// true consumes the key, so neither the field nor the dialog handles it further; all other events
// take the usual way.
bool TFImpactregReg16::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ComposeNumber();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The single place that decides which field holds the location, so that the composed number, the
// order number search and the saved entry agree.
QString TFImpactregReg16::locationPart() const
{
    return TerritoryRadio->isChecked() ? SubjectEdit->text().trimmed() : SeaEdit->text().trimmed();
}

// The subject code takes part in the authority code even when the object lies at sea or on the
// shelf, which is why SubjectEdit stays visible there.
QString TFImpactregReg16::authorityPart() const
{
    return AuthorityPart(AuthorityEdit->text(), SubjectEdit->text().trimmed());
}

// Typing in a field does not call this; Enter, a new kind, the pick buttons, the authority menu
// and the automatic number do. The kind letter is the one at the combo box's index in
// AreaKindLetters.
void TFImpactregReg16::ComposeNumber()
{
    NumberEdit->setText(ComposeNumber553(locationPart(), authorityPart(), OrderEdit->text().trimmed(),
                                         AreaKindLetters.mid(KindBox->currentIndex(), 1)));
}

// The next order number is sought for the location and authority now in the fields, so these must
// be filled in first. It has to be in OrderEdit before ComposeNumber, which reads it from there.
void TFImpactregReg16::TakeAutomaticNumber()
{
    OrderEdit->setText(NextOrderNumber553(*DM, locationPart(), authorityPart()));
    ComposeNumber();
}

// Puts a stored authority code into the field and marks its menu item. A code from the table is
// taken whole: 1718 shows 1718 and checks that item.
void TFImpactregReg16::markAuthority(const QString& code)
{
    const QString trimmed = code.trimmed();
    for (QAction* item : AuthorityMenu->actions())
        if (item->data().toString() == trimmed) {
            item->setChecked(true);
            AuthorityEdit->setText(trimmed);
            return;
        }
    // Any other code is cut to its first two characters: 0145 shows 01 and checks the first item.
    // If these are neither 01 nor 02, as with the default 0000, the field shows them and the menu
    // mark does not change.
    const QString general = trimmed.left(2);
    AuthorityEdit->setText(general);
    if (general == QLatin1String("01") || general == QLatin1String("02"))
        AuthorityMenu->actions()[general == QLatin1String("01") ? 0 : 1]->setChecked(true);
}

// The item's data holds the bare code, since its caption may come from the ini.
void TFImpactregReg16::chooseAuthority(QAction* item)
{
    item->setChecked(true);
    AuthorityEdit->setText(item->data().toString());
    ComposeNumber();
}

// Hides or shows only the sea field and its button; it changes no code and does not compose the
// number.
void TFImpactregReg16::showLocation()
{
    const bool water = !TerritoryRadio->isChecked();
    SeaEdit->setVisible(water);
    SeaButton->setVisible(water);
}

void TFImpactregReg16::chooseSubject()
{
    const std::optional<QString> chosen = SelectFromModule(QStringLiteral("limit.dll"), QStringLiteral("kloktmo"), QString(),
                                                           SubjectEdit->text(), false, false);
    // The first two characters of the chosen code are the subject. With no choice or a blank one
    // the field becomes 00 instead of keeping its earlier code, and the number is composed anew in
    // either case.
    const QString code = chosen ? chosen->trimmed().left(2) : QString();
    SubjectEdit->setText(code.isEmpty() ? QStringLiteral("00") : code);
    ComposeNumber();
}

void TFImpactregReg16::chooseSea()
{
    // A sea code has no use for an object on the territory, and its button is hidden then.
    if (TerritoryRadio->isChecked())
        return;
    const QString chosen = SelectFromClassifier(QStringLiteral("SPR02_SEA"), QStringLiteral("id=34"), SeaEdit->text(),
                                                false, false, true)
                               .trimmed();
    // The code is the letter of the location kind and the first character of the choice: choosing
    // 3 gives М3 for the sea and Ш3 for the shelf. An empty choice leaves the field as it was.
    if (!chosen.isEmpty())
        SeaEdit->setText((SeaRadio->isChecked() ? QStringLiteral("М") : QStringLiteral("Ш")) + chosen.left(1));
    ComposeNumber();
}

// Checks the number, asks about a number held by another object, writes the entry and then
// remembers the defaults. Leaving at either of the first two steps writes nothing and keeps the
// dialog open.
void TFImpactregReg16::RegisterObject()
{
    const QString number = NumberEdit->text();
    if (const QString fault = CheckNumber553(number); !fault.isEmpty())
        return TellWarning(this, fault);
    TEntry553 entry;
    // Appends one character per box in array order, the order in which the constructor reads them
    // back.
    for (QCheckBox* box : ImpactBoxes)
        entry.Negi += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    entry.Kp = authorityPart();
    entry.Kt = locationPart();
    // The order number and kind letter are cut from the checked number by position: of its 16
    // characters, counted from 0, places 8 to 13 hold the order number and place 15 the letter.
    // The authority and location come from the fields. A change of the number's layout must be
    // followed here.
    entry.Pn = number.mid(8, 6);
    entry.Po = number.mid(15, 1);
    entry.Dater = RegDateEdit->date();
    entry.Datez = AppDateEdit->date();
    entry.Dops = DopsMemo->toPlainText();
    // The same number for two objects is allowed, but only after the user confirms it; closing the
    // box counts as Cancel.
    if (const QString other = OtherHolder553(*DM, entry, IR.Factory); !other.isEmpty()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на дополнительную регистрацию"),
                        QStringLiteral("Данный регистрационный номер присвоен объекту ") + other
                            + QStringLiteral(" Зарегистрировать объект с тем же номером?"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setWindowModality(Qt::ApplicationModal);
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
        if (box.exec() != QMessageBox::Ok)
            return;
    }
    WriteEntry553(*DM, IR.Factory, entry);
    // Saved only after the entry is written, so a cancelled registration does not change the
    // defaults. The authority is saved as shown in its field, not as authorityPart makes it.
    if (!IR.IniFileName.isEmpty()) {
        TIniFile ini(IR.IniFileName);
        ini.WriteString(IniSection, QStringLiteral("REGREG"), SubjectEdit->text().trimmed());
        ini.WriteString(IniSection, QStringLiteral("RPN"), AuthorityEdit->text().trimmed());
    }
    accept();
}

// ---- TFImpactregUReg16 ----

TFImpactregUReg16::TFImpactregUReg16(QWidget* parent) : QDialog(parent)
{
    // Serves both removal and its undoing: the fields show the stored removal if there is one, and
    // three buttons apply different actions to the same set of values.
    setObjectName(QStringLiteral("FImpactregUReg16"));
    setWindowTitle(QStringLiteral("Снятие с учета объекта"));
    auto* layout = new QVBoxLayout(this);
    auto* reason = new QFormLayout;
    ReasonBox = new QComboBox(this);
    ReasonBox->setObjectName(QStringLiteral("ReasonBox"));
    ReasonBox->addItems({QStringLiteral("ликвидацией"), QStringLiteral("консервацией")});
    reason->addRow(QStringLiteral("В связи с"), ReasonBox);
    layout->addLayout(reason);
    auto* application = new QGroupBox(QStringLiteral("Реквизиты заявления на снятие с учета"), this);
    auto* applicationForm = new QFormLayout(application);
    AppNumberEdit = NamedEdit(application, "AppNumberEdit");
    // The application is dated yesterday by default and the act below today, unless a stored
    // removal has valid dates.
    AppDateEdit = NamedDateEdit(application, "AppDateEdit", QDate::currentDate().addDays(-1));
    applicationForm->addRow(QStringLiteral("Рег.№ "), AppNumberEdit);
    applicationForm->addRow(QStringLiteral("Дата"), AppDateEdit);
    layout->addWidget(application);
    ActGroup = new QGroupBox(this);
    ActGroup->setObjectName(QStringLiteral("ActGroup"));
    auto* actForm = new QFormLayout(ActGroup);
    ActNumberEdit = NamedEdit(ActGroup, "ActNumberEdit");
    ActDateEdit = NamedDateEdit(ActGroup, "ActDateEdit", QDate::currentDate());
    actForm->addRow(QStringLiteral("Рег.№ "), ActNumberEdit);
    actForm->addRow(QStringLiteral("Дата"), ActDateEdit);
    layout->addWidget(ActGroup);
    auto* buttons = new QHBoxLayout;
    RemoveButton = NamedButton(this, "RemoveButton", QStringLiteral("Снятие с учета"));
    UndoButton = NamedButton(this, "UndoButton", QStringLiteral("Отмена снятия"));
    CancelRegButton = NamedButton(this, "CancelRegButton", QStringLiteral("Отмена регистрации"));
    ExitButton = NamedButton(this, "ExitButton", QStringLiteral("Выход"));
    for (QPushButton* button : {RemoveButton, UndoButton, CancelRegButton, ExitButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    const auto showReason = [this] {
        ActGroup->setTitle(ReasonBox->currentIndex() == 0 ? QStringLiteral("Реквизиты акта на ликвидацию")
                                                           : QStringLiteral("Реквизиты акта на консервацию"));
    };
    const std::optional<TRemoval553> stored = ReadRemoval553(*DM, IR.Factory);
    // The stored reason is compared with the text of the first item, and the current item's text
    // is what gets saved. Rewording that item would make older removals load as the second one,
    // which is also the choice when nothing is stored.
    ReasonBox->setCurrentIndex(stored && stored->Reason == QStringLiteral("ликвидацией") ? 0 : 1);
    if (stored) {
        AppNumberEdit->setText(stored->Nzay);
        if (stored->Dzay.isValid())
            AppDateEdit->setDate(stored->Dzay);
        ActNumberEdit->setText(stored->Nakt);
        if (stored->Dakt.isValid())
            ActDateEdit->setDate(stored->Dakt);
    }
    // Called directly because the signal is connected only on the next line; without it the act
    // group would have no title until the reason changes.
    showReason();
    connect(ReasonBox, &QComboBox::currentIndexChanged, this, showReason);

    // Each button keeps its own copy of this lambda, since the local variable is gone once the
    // constructor returns.
    const auto apply = [this](ERemovalAction action) {
        // The values are matched by position: application number and date, act number and date,
        // then the reason. They are passed for undoing and for cancelling the registration too.
        ApplyRemoval553(*DM, IR.Factory, action,
                        {AppNumberEdit->text(), AppDateEdit->date(), ActNumberEdit->text(), ActDateEdit->date(),
                         ReasonBox->currentText()});
        accept();
    };
    connect(RemoveButton, &QPushButton::clicked, this, [apply] { apply(ERemovalAction::Remove); });
    connect(UndoButton, &QPushButton::clicked, this, [apply] { apply(ERemovalAction::UndoRemoval); });
    connect(CancelRegButton, &QPushButton::clicked, this, [apply] { apply(ERemovalAction::CancelRegistration); });
    connect(ExitButton, &QPushButton::clicked, this, &QDialog::reject);
}

// ---- TFImpactregAReg16 ----

TFImpactregAReg16::TFImpactregAReg16(QWidget* parent) : QDialog(parent)
{
    // Shows the last stored update, if there is one, and overwrites it with the fields on
    // confirmation; Cancel leaves the stored one untouched.
    setObjectName(QStringLiteral("FImpactregAReg16"));
    setWindowTitle(QStringLiteral("Актуализация сведений об объекте"));
    auto* layout = new QVBoxLayout(this);
    auto* application = new QGroupBox(QStringLiteral("Реквизиты заявления на актуализацию сведений"), this);
    auto* form = new QFormLayout(application);
    NumberEdit = NamedEdit(application, "NumberEdit");
    DateEdit = NamedDateEdit(application, "DateEdit", QDate::currentDate());
    form->addRow(QStringLiteral("Рег.№ "), NumberEdit);
    form->addRow(QStringLiteral("Дата"), DateEdit);
    layout->addWidget(application);
    layout->addWidget(new QLabel(QStringLiteral("Перечень актуализированных сведений"), this));
    ListMemo = new QPlainTextEdit(this);
    ListMemo->setObjectName(QStringLiteral("ListMemo"));
    layout->addWidget(ListMemo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ActualiseButton = NamedButton(this, "ActualiseButton", QStringLiteral("Актуализация"));
    CancelButton = NamedButton(this, "CancelButton", QStringLiteral("Отмена"));
    buttons->addWidget(ActualiseButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    if (const std::optional<TActualisation553> stored = ReadActualisation553(*DM, IR.Factory)) {
        NumberEdit->setText(stored->Naktu);
        if (stored->Daktu.isValid())
            DateEdit->setDate(stored->Daktu);
        // Carriage returns are dropped and one final line break is cut, so the memo does not end
        // in an empty line: "a\r\nb\r\n" is shown as a and b on two lines.
        ListMemo->setPlainText(QString(stored->Aktu).remove(QLatin1Char('\r')).chopped(stored->Aktu.endsWith(u'\n') ? 1 : 0));
    }
    connect(ActualiseButton, &QPushButton::clicked, this, [this] {
        // Matched by position: number, date, list. The memo's text has plain line feeds, whatever
        // breaks the stored list had.
        Actualise553(*DM, IR.Factory, {NumberEdit->text(), DateEdit->date(), ListMemo->toPlainText()});
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

}   // namespace impactreg
