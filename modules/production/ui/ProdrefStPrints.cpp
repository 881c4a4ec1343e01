// The "Печать" menu of the structure window: the chart of the selected node and the tables of the
// production reference for the same enterprise, each printed by its window made for the call.

#include "modules/production/ui/ProdrefSt.h"

#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefI.h"
#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefPr.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefStR.h"

#include "platform/ui/MessageBoxes.h"

#include <QMenu>
#include <QPlainTextEdit>

namespace prodref {

namespace {

// Makes the window, opens it for the module's enterprise, runs the print and frees it.
template <typename Window>
void PrintThrough(void (Window::*print)())
{
    // Lives on the stack, so it is destroyed when the print returns and also when it throws.
    // Window is deduced from the member pointer, so a type used here needs a default constructor
    // and a void method of its own that takes no arguments.
    Window window;
    window.OpenForFactory();
    (window.*print)();
}

}   // namespace

// The loop adds the entries in table order, so a new print needs one more row here and a member
// function to match. Captions are narrow strings and are read as UTF-8 when the action is made.
void TFProdrefSt::BuildPrintMenu()
{
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    const std::pair<const char*, void (TFProdrefSt::*)()> items[] = {
        {"Структура объекта", &TFProdrefSt::N23Click},
        {"Таблица 4.2 по ГОСТ Р 17.0.0.06 - 2000", &TFProdrefSt::N4217000620001Click},
        {"Таблица 4.2 (измененная форма)", &TFProdrefSt::N421Click},
        {"Характеристика производств (т.4.1 по ГОСТ Р17.0.0.06-2000)", &TFProdrefSt::N4117000620001Click},
        {"Характеристика производств (т.6.1 Табеля учетной информации для оценки техногенного воздействия)",
         &TFProdrefSt::N611Click},
        {"Сведения о выпускаемой продукции", &TFProdrefSt::N17Click},
        {"Применяемость сырья  и  материалов в технологических  процессах и производствах", &TFProdrefSt::N10Click},
        {"Данные о количестве опасных материалов, которые обращаются на предприятии", &TFProdrefSt::N11Click},
        {"Данные о распределении опасных веществ по предприятию", &TFProdrefSt::N13Click},
        {"Сведения об использовании опасных веществ в производстве", &TFProdrefSt::N12Click},
        {"Краткая характеристика оборудования", &TFProdrefSt::N14Click},
        {"Перечень оборудования, в котором обращается опасное вещество", &TFProdrefSt::N15Click},
        {"Данные о распределении опасных веществ по оборудованию", &TFProdrefSt::N16Click},
    };
    for (const auto& item : items) {
        // A copy, because the items array is gone by the time an entry is clicked; the lambda then
        // keeps the member pointer by value.
        const auto handler = item.second;
        connect(PrintMenu->addAction(QString::fromUtf8(item.first)), &QAction::triggered, this,
                ShowingErrors(this, [this, handler] { (this->*handler)(); }));
    }
    SetPrintMenu(PrintMenu);
}

void TFProdrefSt::N23Click()
{
    // For an index outside the tree or an equipment node nothing opens: ShowStructureChart tests
    // both itself, so no check is needed here.
    ShowStructureChart(Tree, SelectedIndex(), Memo1->toPlainText(), this);
}

void TFProdrefSt::N4217000620001Click()
{
    // The flag selects the form of table 4.2: true under the GOST caption, false in N421Click for
    // the changed form.
    PrintTable42(MS.Factory, true);
}

void TFProdrefSt::N421Click()
{
    PrintTable42(MS.Factory, false);
}

void TFProdrefSt::N4117000620001Click()
{
    PrintThrough(&TFProdrefPr::ToolButton1Click);
}

void TFProdrefSt::N611Click()
{
    PrintThrough(&TFProdrefPr::N611Click);
}

void TFProdrefSt::N17Click()
{
    PrintThrough(&TFProdrefP::ToolButton9Click);
}

void TFProdrefSt::N10Click()
{
    // This print and the next three go through TFProdrefSr; each call builds a new window object
    // instead of reusing one that may already be open.
    PrintThrough(&TFProdrefSr::ToolButton9Click);
}

void TFProdrefSt::N11Click()
{
    PrintThrough(&TFProdrefSr::N3Click);
}

void TFProdrefSt::N13Click()
{
    PrintThrough(&TFProdrefSr::N2Click);
}

void TFProdrefSt::N12Click()
{
    PrintThrough(&TFProdrefSr::N4Click);
}

void TFProdrefSt::N14Click()
{
    PrintThrough(&TFProdrefO::ToolButton13Click);
}

void TFProdrefSt::N15Click()
{
    PrintThrough(&TFProdrefO::N2Click);
}

void TFProdrefSt::N16Click()
{
    PrintThrough(&TFProdrefO::N3Click);
}

}   // namespace prodref
