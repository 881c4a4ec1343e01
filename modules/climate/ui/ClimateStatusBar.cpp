/*
 * Builds a strip of two fixed captions, each followed by an empty label that goes back to the
 * caller, which sets its text. The bar is the Qt parent of its contents, so the returned struct
 * holds plain pointers and owns nothing.
 */
#include "modules/climate/ui/ClimateStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace climate {

TColumnStatusBar NewColumnStatusBar(QWidget* parent)
{
    TColumnStatusBar status;
    status.Bar = new QWidget(parent);
    status.Bar->setObjectName(QStringLiteral("StatusBar"));
    auto* row = new QHBoxLayout(status.Bar);
    row->setContentsMargins(4, 2, 4, 2);
    auto* columnCaption = new QLabel(QStringLiteral("Наименование графы:"), status.Bar);
    columnCaption->setMinimumWidth(120);
    row->addWidget(columnCaption);
    status.Column = new QLabel(status.Bar);
    status.Column->setObjectName(QStringLiteral("StatusColumn"));
    // Stretch 1 hands the spare width to this label.
    row->addWidget(status.Column, 1);
    auto* countCaption = new QLabel(QStringLiteral("  Всего записей:"), status.Bar);
    countCaption->setMinimumWidth(100);
    row->addWidget(countCaption);
    status.Count = new QLabel(status.Bar);
    status.Count->setObjectName(QStringLiteral("StatusCount"));
    status.Count->setFixedWidth(40);
    status.Count->setAlignment(Qt::AlignCenter);
    row->addWidget(status.Count);
    return status;
}

}   // namespace climate
