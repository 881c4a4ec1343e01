#pragma once
// The entries of the calculation windows without a map, reachable by name from the register. Each
// takes (wait window, method code, accident id, copy-from id) and answers the window's result.

#include <QPointer>
#include <QString>
#include <QWidget>

namespace heldra {

QString ShowQIOutflowLiquidsWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);
QString ShowOutflowLiquidsWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);
QString ShowOutflowCompGasWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);
QString ShowOutflowLiqGasWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);
QString ShowP500R01Window(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);
QString ShowGOST31610_1Window(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);
QString ShowGOST31610_2Window(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

void RegisterReleaseWindowEntries();

}   // namespace heldra
