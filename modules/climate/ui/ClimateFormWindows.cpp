#include "modules/climate/ui/ClimateFormWindows.h"

#include "modules/climate/ui/MainForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBDateEdit.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace climate {

namespace {

template <class Edit>
Edit* BoundFieldEditor(QWidget* parent, TDataSource* source, const char* field)
{
    auto* edit = new Edit(parent);
    edit->setObjectName(QString::fromLatin1(field));
    edit->SetDataSource(source);
    edit->SetDataField(QString::fromLatin1(field));
    return edit;
}

}   // namespace

TKVDBEdit* TClimateFormWnd::FieldEdit(QWidget* parent, const char* field)
{
    return BoundFieldEditor<TKVDBEdit>(parent, Source.get(), field);
}

TDBDateEdit* TClimateFormWnd::DateEdit(QWidget* parent, const char* field)
{
    return BoundFieldEditor<TDBDateEdit>(parent, Source.get(), field);
}

void TClimateFormWnd::DeleteRow()
{
    if (!Ask(DeleteQuestion()))
        return;
    Data->Delete();
}

// ---- fogs ----

TMistWnd::TMistWnd(QWidget* owner, const QString&)
    : TClimateFormWnd(owner, QStringLiteral("Туманы. Продолжительность за год и по сезонам, час. (дней)"))
{
    setObjectName(QStringLiteral("MistWnd"));
    Table = QStringLiteral("CLIMATE_MIST");
    FillKind = 4;
    FillPhrase = QStringLiteral("Заполнить продолжительность туманов за год и по сезонам по данным климатического мониторинга за ");
    Template = QStringLiteral("Климат_315.dbr");
    DeleteAct->setToolTip(QStringLiteral("Удалить результаты наблюдений за текущий год?"));
    DeleteAct->setShortcut(QKeySequence());
    FillAct->setToolTip(QStringLiteral("Заполнить по данным климатического мониторинга"));
    Build({DeleteAct, FillAct, PeriodAct, PrintAct}, DeleteAct);
    auto* grid = new QGridLayout(FormPanel);
    const char* seasons[] = {"Зима", "Весна", "Лето", "Осень", "Год"};
    for (int i = 0; i < 5; ++i) {
        auto* box = new QGroupBox(QString::fromUtf8(seasons[i]), FormPanel);
        auto* row = new QHBoxLayout(box);
        const QByteArray hours = "H" + QByteArray::number(i + 1), days = "D" + QByteArray::number(i + 1);
        row->addWidget(FieldEdit(box, hours.constData()));
        row->addWidget(new QLabel(QStringLiteral("час."), box));
        row->addWidget(FieldEdit(box, days.constData()));
        row->addWidget(new QLabel(QStringLiteral("дней:"), box));
        if (i < 4)
            grid->addWidget(box, i / 2, i % 2);
        else
            grid->addWidget(box, 2, 0, 1, 2);   // the year, twice as wide below the seasons
    }
    grid->setRowStretch(3, 1);
    ReadRows();
}

QString TMistWnd::DeleteQuestion() const
{
    return QStringLiteral("Удалить результаты наблюдений за ") + QString::number(TableYear()) + QStringLiteral("г.?");
}

QString TMistWnd::CaptionLine() const
{
    return QStringLiteral("Туманы. Продолжительность за год и по сезонам, час. (дней), за ") + QString::number(TableYear()) +
           QStringLiteral(" г.");
}

// ---- snow cover ----

TSnowWnd::TSnowWnd(QWidget* owner, const QString&)
    : TClimateFormWnd(owner, QStringLiteral("Образование и разрушение снежного покрова"))
{
    setObjectName(QStringLiteral("SnowWnd"));
    Table = QStringLiteral("CLIMATE_AVERSNOW");
    YearZero = true;
    Template = QStringLiteral("Климат_321.dbr");
    DeleteAct->setToolTip(QStringLiteral("Удалить"));
    DeleteAct->setShortcut(QKeySequence());
    Build({DeleteAct, PeriodAct, PrintAct}, DeleteAct);
    PeriodAct->setVisible(false);
    PeriodAct->setEnabled(false);
    auto* grid = new QGridLayout(FormPanel);
    grid->addWidget(new QLabel(QStringLiteral("Даты"), FormPanel), 0, 1, 1, 3, Qt::AlignCenter);
    const char* heads[] = {"средняя", "ранняя", "поздняя"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(heads[c]), FormPanel), 1, c + 1, Qt::AlignCenter);
    const struct { const char* label; const char* prefix; } rows[] = {
        {"Дата появления\nснежного покрова:", "BDATE"},
        {"Дата образования устойчивого\nснежного покрова:", "STDATE"},
        {"Дата разрушения устойчивого\nснежного покрова:", "EDATE"},
        {"Число дней со\nснежным покровом:", "CNT"},
        {"Средняя дата схода\nснежного покрова:", "NDATE"},
    };
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(new QLabel(QString::fromUtf8(rows[r].label), FormPanel), r + 2, 0);
        for (int c = 0; c < 3; ++c) {
            const QByteArray field = QByteArray(rows[r].prefix) + QByteArray::number(c + 1);
            grid->addWidget(qstrcmp(rows[r].prefix, "CNT") == 0 ? static_cast<QWidget*>(FieldEdit(FormPanel, field.constData()))
                                                                : DateEdit(FormPanel, field.constData()),
                            r + 2, c + 1);
        }
    }
    grid->setRowStretch(7, 1);
    ReadRows();
}

QString TSnowWnd::DeleteQuestion() const
{
    return QStringLiteral("Удалить результаты наблюдений?");
}

QString TSnowWnd::CaptionLine() const
{
    return windowTitle();
}

// ---- aeroclimatic and complex characteristics ----

TAerialClimaticWnd::TAerialClimaticWnd(QWidget* owner, const QString& variant)
    : TClimateFormWnd(owner,
                      variant == QLatin1String("1") ? QStringLiteral("Аэроклиматические характеристики")
                                                    : QStringLiteral("Комплексные характеристики"),
                      variant)
{
    const bool aerial = variant == QLatin1String("1");
    setObjectName(QStringLiteral("AerialClimaticWnd"));
    Table = QStringLiteral("CLIMATE_AERIALCLIMATIC");
    Mode = aerial ? 1 : 2;
    Template = aerial ? QStringLiteral("Климат_341.dbr") : QStringLiteral("Климат_351.dbr");
    DeleteAct->setToolTip(QStringLiteral("Очистить аэроклиматические характеристики за текущий год"));
    DeleteAct->setShortcut(QKeySequence());
    Build({DeleteAct, PeriodAct, PrintAct}, DeleteAct);
    auto* grid = new QGridLayout(FormPanel);
    grid->addWidget(new QLabel(QStringLiteral("Наименование показателя:"), FormPanel), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Единица измерения:"), FormPanel), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Величина показателя:"), FormPanel), 0, 2);
    const auto heading = [&](const QString& text, int row) { grid->addWidget(new QLabel(text, FormPanel), row, 0, 1, 3); };
    const auto valueRow = [&](const QString& label, const QString& unit, const char* field, int row) {
        grid->addWidget(new QLabel(label, FormPanel), row, 0);
        auto* unitBox = new QLineEdit(unit, FormPanel);
        unitBox->setReadOnly(true);
        unitBox->setStyleSheet(QStringLiteral("background: palette(button)"));
        grid->addWidget(unitBox, row, 1);
        grid->addWidget(FieldEdit(FormPanel, field), row, 2);
    };
    if (aerial) {
        heading(QStringLiteral("Приземные и приподнятые\nтемпературные инверсии:"), 1);
        valueRow(QStringLiteral("- повторяемость:"), QStringLiteral("%"), "V1", 2);
        valueRow(QStringLiteral("- продолжительность:"), QStringLiteral("час"), "V2", 3);
        valueRow(QStringLiteral("- высота нижней границы\n  инверсионного слоя:"), QStringLiteral("км"), "V3", 4);
        valueRow(QStringLiteral("- мощность инверсионного слоя:"), QStringLiteral("км"), "V4", 5);
        valueRow(QStringLiteral("- количество инверсионных дней в году"), QStringLiteral("дней"), "V5", 6);
        valueRow(QStringLiteral("- совпадение инверсионных явлений и\n  штилей, преимущественный сезон"), QStringLiteral("%"),
                 "V6", 7);
        grid->addWidget(new QLabel(QStringLiteral("- наблюдение приземных и приподнятых\n  температурных инверсий:"), FormPanel),
                        8, 0);
        grid->addWidget(FieldEdit(FormPanel, "EI"), 8, 1);
        grid->addWidget(FieldEdit(FormPanel, "V7"), 8, 2);
    } else {
        heading(QStringLiteral("1 Синоптические ситуации, обуславливающие\nформирование повышенных уровней\nзагрязнения атмосферы"),
                1);
        heading(QStringLiteral("1.1 Застойные ситуации"), 2);
        valueRow(QStringLiteral("- слабые ветры в сочетании с температурной\nинверсией повторяемости ситуации"),
                 QStringLiteral("%"), "V2", 3);
        valueRow(QStringLiteral("- скорость ветра 0-1 м/с и приземная\nинверсия с нижней границей 0,01-0,05 км"),
                 QStringLiteral("%"), "V3", 4);
        valueRow(QStringLiteral("1.2 Ситуации, благоприятные для образования\nфотохимического смога\n- повторяемость сочетаний "
                                "застойных ситуаций\n(скорость ветра 0-1 м/с и приземная инверсия)\nпри высокой "
                                "интенсивности прямой и\nсуммарной радиации в теплое время года"),
                 QStringLiteral("%"), "V4", 5);
    }
    grid->setRowStretch(9, 1);
    ReadRows();
}

QString TAerialClimaticWnd::DeleteQuestion() const
{
    return QStringLiteral("Удалить результаты наблюдений за ") + QString::number(TableYear()) + QStringLiteral("г.?");
}

QString TAerialClimaticWnd::CaptionLine() const
{
    return (Mode == 1 ? QStringLiteral("Аэроклиматические характеристики за ") : QStringLiteral("Комплексные характеристики за ")) +
           QString::number(TableYear()) + QStringLiteral(" г.");
}

void RegisterClimateFormWindows()
{
    RegisterSectionWindow(160, [](QWidget* owner, const QString& variant) { return new TMistWnd(owner, variant); });
    RegisterSectionWindow(210, [](QWidget* owner, const QString& variant) { return new TSnowWnd(owner, variant); });
    RegisterSectionWindow(400, [](QWidget* owner, const QString& variant) { return new TAerialClimaticWnd(owner, variant); });
    RegisterSectionWindow(500, [](QWidget* owner, const QString& variant) { return new TAerialClimaticWnd(owner, variant); });
}

}   // namespace climate
