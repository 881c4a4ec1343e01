#include "modules/waste/ui/inventory/SetColorWnd.h"

#include "modules/waste/core/inventory/ColorSettings.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvMemoryData.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/ui/DBGridColumns.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace waste {

namespace {

const struct
{
    const char* Code;
    const char* Name;
} WasteKinds[] = {{"3", "Вторичные отходы"}, {"4", "Твердые бытовые отходы"}, {"2", "Прочие отходы"}};

}   // namespace

TSetColorWnd::TSetColorWnd(int mode, int division) : TVestraForm(nullptr), Mode(mode)
{
    setObjectName(QStringLiteral("SetColorWnd"));
    setWindowTitle(QStringLiteral("Настройка способа визуального разделения данных"));
    WorkTable = new TkvMemoryData;
    WorkTable->AddField<TStringField>(QStringLiteral("CODE"))->Size = 10;
    WorkTable->AddField<TStringField>(QStringLiteral("NAME"))->Size = 100;
    WorkTable->AddField<TStringField>(QStringLiteral("FColor"))->Size = 50;
    WorkTable->Open();
    DataSource = new TDataSource(WorkTable);

    auto* column = new QVBoxLayout(this);
    DivisionBox = new QComboBox(this);
    DivisionBox->setObjectName(QStringLiteral("DivisionBox"));
    if (mode == 1)
        DivisionBox->addItem(QStringLiteral("Принадлежность отходов"));
    DivisionBox->setCurrentIndex(division < 0 || division >= DivisionBox->count() ? 0 : division);
    connect(DivisionBox, &QComboBox::currentIndexChanged, this, [this] { FillTable(); });
    column->addWidget(DivisionBox);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {{"CODE", "Код", "", 40}, {"NAME", "Наименование", "", 200}});
    Grid->SetDataSource(DataSource);
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor& background, bool highlight) {
        if (highlight || WorkTable->IsEmpty())
            return;
        const QString value = WorkTable->FieldByName(QStringLiteral("FColor"))->AsString();
        if (FontColorOf(value).isValid())
            font = FontColorOf(value);
        if (BackgroundColorOf(value).isValid())
            background = BackgroundColorOf(value);
    };
    column->addWidget(Grid, 1);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& caption, const char* name, const QString& hint, auto slot) {
        auto* created = new QPushButton(caption, this);
        created->setObjectName(QString::fromLatin1(name));
        created->setToolTip(hint);
        connect(created, &QPushButton::clicked, this, slot);
        buttons->addWidget(created);
        return created;
    };
    button(QStringLiteral("Шрифт"), "FontButton", QStringLiteral("Выбрать цвет шрифта"), [this] {
        const QColor colour = QColorDialog::getColor(Qt::black, this);
        if (colour.isValid())
            SetFontColor(colour);
    });
    button(QStringLiteral("Фон"), "BackButton", QStringLiteral("Выбрать цвет фона"), [this] {
        const QColor colour = QColorDialog::getColor(Qt::white, this);
        if (colour.isValid())
            SetBackgroundColor(colour);
    });
    buttons->addStretch(1);
    button(QStringLiteral("Ок"), "OkButton", QStringLiteral("Применить"), [this] { Apply(); });
    button(QStringLiteral("Отмена"), "CancelButton", QStringLiteral("Не применять"), [this] { close(); });
    column->addLayout(buttons);
    FillTable();
}

TSetColorWnd::~TSetColorWnd()
{
    Grid->SetDataSource(nullptr);
    delete DataSource;
    delete WorkTable;
}

void TSetColorWnd::FillTable()
{
    WorkTable->EmptyTable();
    if (Mode != 1 || DivisionBox->currentIndex() != 0)
        return;
    const QStringList list = ColorList() ? *ColorList() : QStringList();
    for (const auto& kind : WasteKinds) {
        WorkTable->Append();
        WorkTable->FieldByName(QStringLiteral("CODE"))->SetAsString(QString::fromLatin1(kind.Code));
        WorkTable->FieldByName(QStringLiteral("NAME"))->SetAsString(QString::fromUtf8(kind.Name));
        WorkTable->FieldByName(QStringLiteral("FColor"))->SetAsString(ColorValue(list, QString::fromLatin1(kind.Code)));
        WorkTable->Post();
    }
    WorkTable->SortOnFields(QStringLiteral("CODE"));
    WorkTable->First();
}

void TSetColorWnd::SetFontColor(const QColor& colour)
{
    TField* value = WorkTable->FieldByName(QStringLiteral("FColor"));
    WorkTable->Edit();
    value->SetAsString(WithFontColor(value->AsString(), colour));
    WorkTable->Post();
}

void TSetColorWnd::SetBackgroundColor(const QColor& colour)
{
    TField* value = WorkTable->FieldByName(QStringLiteral("FColor"));
    WorkTable->Edit();
    value->SetAsString(WithBackgroundColor(value->AsString(), colour));
    WorkTable->Post();
}

void TSetColorWnd::Apply()
{
    if (QStringList* list = ColorList()) {
        list->clear();
        for (WorkTable->First(); !WorkTable->Eof(); WorkTable->Next())
            list->append(WorkTable->FieldByName(QStringLiteral("CODE"))->AsString() + QLatin1Char('=') +
                         WorkTable->FieldByName(QStringLiteral("FColor"))->AsString());
    }
    close();
}

int ShowColorSetup(int mode, int division)
{
    TSetColorWnd window(mode, division);
    window.ShowModal();
    return window.DivisionBox->currentIndex() + 1;
}

}   // namespace waste
