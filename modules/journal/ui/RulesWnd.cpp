#include "modules/journal/ui/RulesWnd.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/ui/LoaderFooter.h"

#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tattler {

namespace {

struct TRuleField
{
    const char* Field;
    const char* Label;
};

struct TRulePage
{
    const char* Title;
    std::vector<TRuleField> Fields;
};

const std::vector<TRulePage>& RulePages()
{
    static const std::vector<TRulePage> pages = {
        {"Источники выделения",
         {{"WORKSHEET", "Лист:"}, {"ROW", "Первая строка:"}, {"COL01", "№ цеха:"}, {"COL02", "Наименование цеха:"},
          {"COL03", "№ источника выделения:"}, {"COL04", "Наименование источника выделения:"},
          {"COL05", "Время работы, ч/сут:"}, {"COL06", "Всего за год:"}, {"COL07", "Код ЗВ:"},
          {"COL08", "Наименование ЗВ:"}, {"COL09", "Количество ЗВ, г/с:"}, {"COL10", "Количество ЗВ, т/год:"},
          {"COL26", "№ источника выбросов:"}, {"COL27", "Концентрация:"}, {"COL29", "Количество:"}}},
        {"Источники выбросов",
         {{"CNT", "Лист:"}, {"COL", "Первая строка:"}, {"COL11", "№ источника:"},
          {"COL12", "Наименование источника выбросов:"}, {"COL13", "Тип источника:"}, {"COL14", "Высота источника"},
          {"COL15", "Диаметр источника:"}, {"COL16", "Длина устья источника:"}, {"COL17", "Ширина устья источника:"},
          {"COL18", "Координата источника X1:"}, {"COL19", "Координата источника X2:"},
          {"COL20", "Координата источника Y1:"}, {"COL21", "Координата источника Y2:"},
          {"COL22", "Ширина площадного источника:"}, {"COL23", "Скорость выхода ГВС:"},
          {"COL24", "Объем (расход) ГВС:"}, {"COL25", "Температура ГВС:"}, {"COL28", "Код ЗВ:"},
          {"COL30", "Географическая координата источника X1:"}, {"COL31", "Географическая координата источника Y1:"},
          {"COL32", "Географическая координата источника X2:"}, {"COL33", "Географическая координата источника Y2:"}}},
        {"График контроля",
         {{"WORKSHEET", "Лист:"}, {"COL", "Первая строка:"}, {"COL11", "№ источника:"},
          {"COL12", "Наименование источника выбросов:"}, {"COL01", "Периодичность проб:"}, {"COL02", "Код методики:"},
          {"COL03", "№ источника выделения:"}, {"COL04", "Наименование источника выделения:"}, {"COL07", "Код ЗВ:"},
          {"COL08", "Наименование ЗВ:"}}},
        {"Сведения о природопользователе",
         {{"WORKSHEET", "Лист:"}, {"COL01", "Наименование природопользователя:"}, {"COL02", "Адрес:"},
          {"COL03", "Контактный телефон:"}, {"COL04", "Дата гос. регистрации:"},
          {"COL05", "№ свидетельства о гос. регистрации"}, {"COL06", "Дата свидетельства ИНН:"}, {"COL07", "ИНН:"},
          {"COL08", "КПП:"}, {"COL09", "ОГРН:"}, {"COL10", "Дата получения ОГРН:"}, {"COL11", "ОКПО:"},
          {"COL12", "ФИО заявителя:"}, {"COL13", "Наименование ОНВ:"}}},
        {"План-график ПДВ",
         {{"WORKSHEET", "Лист:"}, {"COL", "Первая строка:"}, {"COL11", "№ источника:"},
          {"COL12", "Наименование источника выбросов:"}, {"COL01", "Периодичность проб:"},
          {"COL02", "Методика проведения контроля:"}, {"COL07", "Код ЗВ:"}, {"COL08", "Наименование ЗВ:"},
          {"COL24", "Объем ГВС м3/с:"}}},
    };
    return pages;
}

int RuleValue(const TLoadRules& rules, const QString& field)
{
    if (field == QLatin1String("MODE"))
        return rules.Mode;
    if (field == QLatin1String("WORKSHEET"))
        return rules.Worksheet;
    if (field == QLatin1String("ROW"))
        return rules.Row;
    if (field == QLatin1String("CNT"))
        return rules.Cnt;
    if (field == QLatin1String("COL"))
        return rules.Col;
    return rules.Column(field.mid(3).toInt());
}

}   // namespace

TRulesWnd::TRulesWnd(TFormatKind kind, const QString& currentId) : TVestraForm(nullptr), Kind(kind)
{
    setObjectName(QStringLiteral("RulesWnd"));
    setWindowTitle(QStringLiteral("Настройка формата загрузки"));
    resize(820, 560);
    auto* column = new QVBoxLayout(this);
    HeaderLabel = new QLabel(FormatKindHeader(kind), this);
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    HeaderLabel->setWordWrap(true);
    column->addWidget(HeaderLabel);
    auto* modeRow = new QHBoxLayout;
    auto* modeLabel = new QLabel(QStringLiteral("Тип:"), this);
    modeRow->addWidget(modeLabel);
    ModeBox = new QComboBox(this);
    ModeBox->setObjectName(QStringLiteral("ModeBox"));
    ModeBox->addItems({QStringLiteral("Источники выделения и источники выбросов в одном файле"),
                       QStringLiteral("Только источники выделения"), QStringLiteral("Только источники выбросов")});
    modeRow->addWidget(ModeBox, 1);
    column->addLayout(modeRow);
    modeLabel->setVisible(kind == TFormatKind::AirSources);
    ModeBox->setVisible(kind == TFormatKind::AirSources);

    auto* body = new QHBoxLayout;
    FormatGrid = new QTableWidget(0, 1, this);
    FormatGrid->setObjectName(QStringLiteral("FormatGrid"));
    FormatGrid->setHorizontalHeaderLabels({QStringLiteral("Наименование")});
    FormatGrid->horizontalHeader()->setStretchLastSection(true);
    FormatGrid->setToolTip(QStringLiteral("Наименование формата"));
    FormatGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    body->addWidget(FormatGrid, 1);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    for (const TRulePage& page : RulePages()) {
        auto* widget = new QWidget(Pages);
        auto* form = new QFormLayout(widget);
        QHash<QString, QSpinBox*> edits;
        for (const TRuleField& f : page.Fields) {
            auto* edit = new QSpinBox(widget);
            edit->setObjectName(QString::fromLatin1(f.Field));
            edit->setRange(0, 16384);
            edit->setToolTip(QString::fromUtf8(f.Label));
            form->addRow(QString::fromUtf8(f.Label), edit);
            edits.insert(QString::fromLatin1(f.Field), edit);
            const QString field = QString::fromLatin1(f.Field);
            connect(edit, &QSpinBox::valueChanged, this, ShowingErrors(this, [this, field, edit] {
                        if (!filling_ && CurrentFormat() >= 0)
                            SetRuleValue(*DM, CurrentFormat(), field, edit->value());
                    }));
        }
        edits_.append(edits);
        Pages->addTab(widget, QString::fromUtf8(page.Title));
    }
    body->addWidget(Pages, 2);
    column->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& text) { return AddNamedButton(this, buttons, name, text); };
    InsertButton = button("InsertButton", QStringLiteral("Ввод"));
    DeleteButton = button("DeleteButton", QStringLiteral("Удалить"));
    buttons->addStretch();
    ChooseButton = button("ChooseButton", QStringLiteral("Выбор"));
    BackButton = button("BackButton", QStringLiteral("Назад"));
    column->addLayout(buttons);

    connect(InsertButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { InsertFormat(); }));
    connect(DeleteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DeleteFormat(); }));
    connect(ChooseButton, &QPushButton::clicked, this, [this] {
        if (CurrentFormat() >= 0)
            ChosenId = QString::number(CurrentFormat());
        close();
    });
    connect(BackButton, &QPushButton::clicked, this, [this] { close(); });
    connect(FormatGrid, &QTableWidget::currentCellChanged, this, ShowingErrors(this, [this] { showRules(); }));
    connect(FormatGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        ShowingErrors(this, [this, item] {
            if (!filling_)
                RenameLoadFormat(*DM, item->data(Qt::UserRole).toInt(), item->text());
        })();
    });
    connect(ModeBox, &QComboBox::activated, this, [this](int index) {
        ShowingErrors(this, [this, index] {
            if (CurrentFormat() >= 0)
                SetRuleValue(*DM, CurrentFormat(), QStringLiteral("MODE"), index + 1);
            SetMode();
        })();
    });
    fillGrid(currentId.toInt());
}

QSpinBox* TRulesWnd::FieldEdit(int page, const QString& field) const
{
    return page >= 0 && page < edits_.size() ? edits_[page].value(field) : nullptr;
}

int TRulesWnd::CurrentFormat() const
{
    const QTableWidgetItem* item = FormatGrid->item(FormatGrid->currentRow(), 0);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TRulesWnd::fillGrid(int selectId)
{
    filling_ = true;
    const auto formats = ListLoadFormats(*DM, Kind);
    FormatGrid->setRowCount(int(formats.size()));
    int selected = formats.isEmpty() ? -1 : 0;
    for (int r = 0; r < formats.size(); ++r) {
        auto* item = new QTableWidgetItem(formats[r].second);
        item->setData(Qt::UserRole, formats[r].first);
        FormatGrid->setItem(r, 0, item);
        if (formats[r].first == selectId)
            selected = r;
    }
    filling_ = false;
    FormatGrid->setCurrentCell(selected, 0);
    showRules();
}

void TRulesWnd::showRules()
{
    if (filling_)
        return;
    filling_ = true;
    const std::optional<TLoadRules> rules = CurrentFormat() >= 0 ? ReadLoadRules(*DM, QString::number(CurrentFormat()))
                                                                  : std::nullopt;
    for (const auto& page : edits_)
        for (auto it = page.begin(); it != page.end(); ++it)
            it.value()->setValue(rules ? RuleValue(*rules, it.key()) : 0);
    ModeBox->setCurrentIndex(rules ? rules->Mode - 1 : -1);
    filling_ = false;
    SetMode();
}

void TRulesWnd::SetMode()
{
    const int mode = ModeBox->currentIndex() + 1;
    const auto show = [&](int page, bool visible) { Pages->setTabVisible(page, visible); };
    for (int page = 0; page < Pages->count(); ++page)
        show(page, false);
    switch (Kind) {
    case TFormatKind::AirSources:
        show(0, mode < 3);
        show(1, mode == 1 || mode == 3);
        Pages->setCurrentIndex(mode < 3 ? 0 : 1);
        break;
    case TFormatKind::AirSchedule: show(2, true); Pages->setCurrentIndex(2); break;
    case TFormatKind::Applications: show(3, true); Pages->setCurrentIndex(3); break;
    case TFormatKind::EmissionSchedule: show(4, true); Pages->setCurrentIndex(4); break;
    }
    Pages->tabBar()->setVisible(Kind == TFormatKind::AirSources && mode == 1);
}

void TRulesWnd::InsertFormat()
{
    fillGrid(CreateLoadFormat(*DM, Kind));
}

void TRulesWnd::DeleteFormat()
{
    if (CurrentFormat() < 0)
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Удалить ") + FormatGrid->item(FormatGrid->currentRow(), 0)->text(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    DeleteLoadFormat(*DM, CurrentFormat());
    fillGrid(-1);
}

QString ChooseLoadFormat(const QString& currentFormatId, TFormatKind kind)
{
    TRulesWnd window(kind, currentFormatId);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.activateWindow();
    window.ShowModal();
    return window.ChosenId;
}

}   // namespace tattler
