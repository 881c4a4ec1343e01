#pragma once
// The lists of the land plots the window chooses from and the reports print by code: the land
// category and the kind of right, both coded from 1.

#include <QList>
#include <QPair>
#include <QString>

namespace landuse {

const QList<QPair<int, QString>>& LandCategories();
const QList<QPair<int, QString>>& LandRightKinds();

}   // namespace landuse
