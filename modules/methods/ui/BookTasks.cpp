/*
 * Connects host task numbers with reference books through the menu items that open them.
 * ShowBookTask turns a number into an item name and triggers the item; a book opened through
 * RunBook is recorded in shownBook and leaves its result in shownResult. RaiseShownBook and
 * CloseShownBook act on that record while the modal loop is running.
 */
#include "modules/methods/ui/BookTasks.h"

#include "modules/methods/ui/KlSprDM.h"
#include "modules/methods/ui/ReferenceMenus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <array>

namespace methodbook {

namespace {

// The position is the key: entry i belongs to task 101 + i, so task 112 reads index 11,
// SprTehRez7Item. An entry inserted in the middle shifts the tasks after it.
constexpr std::array<const char*, LastBookTask - FirstBookTask + 1> BookItems = {
    "HarTopItem", "HarToplItem", "TypeToplItem", "HarGazItem", "GorItem", "TrubPToplItem",          // 101
    "FizHimItem", "SostSludgeItem", "SostSludgePrItem", "SostBenzItem", "TehRez5Item",              // 107
    "SprTehRez7Item", "SprTehRez9Item", "SvarUdVItem", "KoncNPRIntem", "KoncNPRvbrItem",            // 112
    "KoncUdVbrItem", "SprRezNB13Item", "OborandVubrItem", "OtKleevMatItem", "SmolZarubItem",        // 117
    "Der5Item", "Der6Item", "PuleUlOborItem", "Der7Item", "SprTipSZraItem", "SprGroupDizItem",      // 122
    "ProdrefTehnDizItem", "SprLK1Item", "SprLK2Item", "MexanItem1", "TBOItem", "TBOToplItem",       // 128
    "SprGalvItem11", "SprGalvItem12", "SprGalvItem13", "SeparItem1", "AvtoSprItem1",                // 134
    "AvtoSprItem2", "BattarSprItem1", "MednSprItem", "ModelDizSprItem", "ToTrSpr1Item",             // 139
    "ToTrSpr2Item", "ToTrSpr3Item", "ToTrSpr21Item", "ToTrSpr22Item", "ToTrSpr24Item",              // 144
    "ToTrSpr25Item", "ToTrSpr27Item", "ToTrSpr28Item", "ToTrSpr210Item", "ToTrSpr211Item",          // 149
    "ToTrSpr213Item", "ToTrSpr214Item", "ToTrSpr216Item", "ToTrSpr217Item", "DorMItem4",            // 154
    "ToksItem2", "ToksItem4", "ToksItem6", "ToksItem8", "ToksItem10", "ToksItem12",                 // 159
    "AbzNormItem", "AbzObItem", "AbzVlItem", "AbzMUItem", "AbzDrobItem", "TrEmkItem1",              // 165
    "FiltrK1Item", "FiltrKoncItem", "WaterObKoncItem", "SmokeUst", "SmokeEkvItem", "VakuumItem1"};  // 171

// A QPointer turns null by itself when the dialog is destroyed.
QPointer<QDialog> shownBook;
int shownResult = QDialog::Rejected;

}   // namespace

QString BookTaskItem(int task)
{
    if (task < FirstBookTask || task > LastBookTask)
        return {};
    return QString::fromLatin1(BookItems[static_cast<size_t>(task - FirstBookTask)]);
}

void RunBook(std::unique_ptr<QDialog> book)
{
    // A book may be opened from another book: the outer one is remembered and becomes the shown
    // book again once the inner one closes.
    const QPointer<QDialog> outer = shownBook;
    shownBook = book.get();
    book->raise();
    book->activateWindow();
    shownResult = book->exec();
    shownBook = outer;
}

bool ShowBookTask(int task)
{
    auto* menus = dynamic_cast<TKlSprDM*>(KlSprDM());
    QAction* item = menus ? menus->Item(BookTaskItem(task)) : nullptr;
    if (!item)
        return false;
    // Reset first, because an item that does not go through RunBook would otherwise report the
    // result of an earlier book.
    shownResult = QDialog::Rejected;
    item->trigger();
    return shownResult == QDialog::Accepted;
}

void RaiseShownBook()
{
    if (!shownBook)
        return;
    shownBook->raise();
    shownBook->activateWindow();
}

void CloseShownBook()
{
    if (!shownBook)
        return;
    // The windows under the book get their close events before the book does. The events are
    // posted, so they are handled after this function returns.
    for (QWidget* child : shownBook->findChildren<QWidget*>())
        if (child->isWindow())
            QCoreApplication::postEvent(child, new QCloseEvent);
    RaiseShownBook();
    QCoreApplication::postEvent(shownBook, new QCloseEvent);
}

}   // namespace methodbook
