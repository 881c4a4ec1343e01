// Precompiled for every GUI target.
#include "core.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
