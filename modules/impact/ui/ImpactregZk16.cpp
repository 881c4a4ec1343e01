/*
 * Builds the entry form for one new emission source and turns what was typed into a map of
 * columns. ShowNewEmissionSourceDialog drives it: it creates the form, proposes a number, shows it
 * modally and, once it is accepted, opens the pollutant classifier, returning to the same form
 * while nothing is picked. NumberEdit and Number are the two halves of the numeric fields, one
 * limiting what can be typed and the other reading it back for SourceValues. The caller reads
 * SourceValues after the function has returned, so the form has to outlive the call, which is why
 * it is kept in the caller's unique_ptr.
 */
#include "modules/impact/ui/ImpactregZk16.h"

#include "modules/impact/core/ApplicationImpactRows.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ObjectCoordinates.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactregKoor.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/RegisterSites.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

// The validator belongs to the edit and goes with it. It takes numbers in the C locale with up to
// five decimals; in the coordinate fields the last of these, 0.00001 degree of latitude, is about
// a metre on the ground. No range is set, so a negative number passes too.
QLineEdit* NumberEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    auto* validator = new QDoubleValidator(edit);
    validator->setDecimals(5);
    validator->setLocale(QLocale::c());
    edit->setValidator(validator);
    return edit;
}

double Number(const QLineEdit* edit)
{
    return edit->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

}   // namespace

TFImpactregZk16::TFImpactregZk16(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("FImpactregZk16"));
    setWindowTitle(QStringLiteral("Ввод нового источника выбросов"));
    setFixedSize(617, 446);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The order of these items is data: SourceValues stores the position counted from 1, so the
    // first item is written as 1 and the last as 10. Inserting or moving an item would change the
    // type stored for those after it.
    ComboBox1->addItems({QStringLiteral("точечный"), QStringLiteral("линейный"), QStringLiteral("неорганизов."),
                         QStringLiteral("площадной"), QStringLiteral("неорганизов.->"), QStringLiteral("точечный->"),
                         QStringLiteral("площадной->"), QStringLiteral("автомагистраль"), QStringLiteral("факел"),
                         QStringLiteral("факел_зонт")});
    ComboBox1->setCurrentIndex(0);
    top->addRow(QStringLiteral("№ источника"), Edit1);
    top->addRow(QStringLiteral("Наименование"), Edit2);
    top->addRow(QStringLiteral("Тип источника"), ComboBox1);
    layout->addLayout(top);

    auto* groups = new QHBoxLayout;
    auto* geometry = new QGroupBox(QStringLiteral("Геометрические характеристики"), this);
    auto* geometryForm = new QFormLayout(geometry);
    JvFloatEdit21 = NumberEdit(geometry, "JvFloatEdit21");
    JvFloatEdit22 = NumberEdit(geometry, "JvFloatEdit22");
    JvFloatEdit23 = NumberEdit(geometry, "JvFloatEdit23");
    JvFloatEdit24 = NumberEdit(geometry, "JvFloatEdit24");
    geometryForm->addRow(QStringLiteral("Высота,м"), JvFloatEdit21);
    geometryForm->addRow(QStringLiteral("Длина,м"), JvFloatEdit22);
    geometryForm->addRow(QStringLiteral("Ширина,м"), JvFloatEdit23);
    geometryForm->addRow(QStringLiteral("Диаметр,м"), JvFloatEdit24);
    groups->addWidget(geometry);
    auto* mixture = new QGroupBox(QStringLiteral("Характеристики газовоздушной смеси"), this);
    auto* mixtureForm = new QFormLayout(mixture);
    JvFloatEdit25 = NumberEdit(mixture, "JvFloatEdit25");
    JvFloatEdit26 = NumberEdit(mixture, "JvFloatEdit26");
    JvFloatEdit27 = NumberEdit(mixture, "JvFloatEdit27");
    mixtureForm->addRow(QStringLiteral("Температура,°С"), JvFloatEdit25);
    mixtureForm->addRow(QStringLiteral("Скорость,м/с"), JvFloatEdit26);
    mixtureForm->addRow(QStringLiteral("Объем ГВС,м3/с"), JvFloatEdit27);
    groups->addWidget(mixture);
    layout->addLayout(groups);

    auto* place = new QGroupBox(QStringLiteral("Географические координаты источника, °"), this);
    auto* placeForm = new QFormLayout(place);
    JvFloatEdit28 = NumberEdit(place, "JvFloatEdit28");
    JvFloatEdit29 = NumberEdit(place, "JvFloatEdit29");
    JvFloatEdit210 = NumberEdit(place, "JvFloatEdit210");
    JvFloatEdit211 = NumberEdit(place, "JvFloatEdit211");
    MapMenu = new QMenu(this);
    const QString keys[] = {YandexMapKey, GoogleMapKey, CadastralMapKey};
    const char* const maps[] = {"Карты Yandex", "Карты Google", "Кадастровая карта"};
    for (int i = 0; i < 3; ++i)
        connect(MapMenu->addAction(QString::fromUtf8(maps[i])), &QAction::triggered, this, [this, key = keys[i]] {
            // The address is looked up on the click, not when the form is built, and a missing one
            // is reported with the name of its setting. The key is captured by value because the
            // keys array is gone once the constructor ends.
            const QString host = ReadRegisterSiteHost(IR.IniFileName, key);
            if (host.isEmpty())
                QMessageBox::information(this, ModuleCaption,
                                         QStringLiteral("Адрес карты не задан в настройках ([REGISTERS] %1).").arg(key));
            else
                OpenWebAddress(host);
        });
    // Lays one latitude and longitude pair out as a row. The labels and fields belong to the group
    // box, and the returned layout is taken over by the form's addRow.
    const auto pair = [&](QLineEdit* north, QLineEdit* east, QToolButton* map) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("с.ш."), place));
        row->addWidget(north);
        row->addWidget(new QLabel(QStringLiteral("в.д."), place));
        row->addWidget(east);
        row->addWidget(map);
        return row;
    };
    auto* startMap = new QToolButton(place);
    startMap->setText(QStringLiteral("..."));
    startMap->setMenu(MapMenu);
    startMap->setPopupMode(QToolButton::InstantPopup);
    auto* endMap = new QToolButton(place);
    endMap->setText(QStringLiteral("..."));
    placeForm->addRow(QStringLiteral("центра точеч.(площ.) источника или начала линейного источника"),
                      pair(JvFloatEdit28, JvFloatEdit29, startMap));
    placeForm->addRow(QStringLiteral("конца линейного источника"), pair(JvFloatEdit210, JvFloatEdit211, endMap));
    layout->addWidget(place);

    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton(QStringLiteral("Добавить загрязняющие вещества I-II класса опасности"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(QStringLiteral("Отменить"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    // Accepting just closes the form; the classifier named on the button is opened afterwards by
    // ShowNewEmissionSourceDialog.
    connect(OkButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

QVariantMap TFImpactregZk16::SourceValues() const
{
    QVariantMap values{{QStringLiteral("NIZ"), Edit1->text().trimmed()},
                       {QStringLiteral("NKIZ"), Edit2->text()},
                       {QStringLiteral("TIZ"), ComboBox1->currentIndex() + 1}};
    // The coordinates are decimal degrees: the degree columns of a source keep them.
    const std::pair<const char*, const QLineEdit*> numbers[] = {
        {"VS", JvFloatEdit21},  {"DL", JvFloatEdit22},  {"SH", JvFloatEdit23},  {"DI", JvFloatEdit24},
        {"TE", JvFloatEdit25},  {"SK", JvFloatEdit26},  {"OB", JvFloatEdit27},  {"GN1", JvFloatEdit28},
        {"GN2", JvFloatEdit29}, {"GK1", JvFloatEdit210}, {"GK2", JvFloatEdit211}};
    for (const auto& [column, edit] : numbers)
        if (const double value = Number(edit); value != 0)
            values.insert(QString::fromLatin1(column), value);
    return values;
}

QStringList ShowNewEmissionSourceDialog(std::unique_ptr<TFImpactregZk16>& dialog)
{
    dialog = std::make_unique<TFImpactregZk16>();
    dialog->Edit1->setText(QString::number(NextSourceNumber(*DM, IR.Factory, IR.Region)));
    // The same form object is shown again after an empty choice, so what the user typed is still
    // there. On cancel the result is an empty list but the pointer still holds a form; the caller
    // has to judge by the list, not by the pointer.
    while (dialog->ShowModal() == QDialog::Accepted) {
        const QStringList pollutants = SelectManyFromClassifier(QStringLiteral("klzav"), QStringLiteral("kop between 1 and 2"),
                                                                QString(), false, true, true);
        if (!pollutants.isEmpty())
            return pollutants;
        QMessageBox::warning(dialog.get(), ModuleCaption,
                             QStringLiteral("Необходимо выбрать хотя бы одно загрязняющее вещество I-II класса опасности!"));
    }
    return {};
}

}   // namespace impactreg
