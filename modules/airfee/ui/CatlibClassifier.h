#pragma once
// A pick from a classifier of the classifier library, loaded for the one call and freed after it.

#include <QString>

namespace emissionfee {

// The chosen code, empty when nothing was chosen; without the library (or its picker) a box says
// "Ошибка при вызове классификатора".
QString ShowCatlibClassifier(const QString& classifier, const QString& current, bool flagA, bool flagB,
                             const QString& text);

}   // namespace emissionfee
