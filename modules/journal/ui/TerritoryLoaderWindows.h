#pragma once
// The loaders of the territory classifiers and of the commodity nomenclature from text files, on
// the loader frame: OKATO (task 6004), OKTMO (6015) and TN VED (6023).

#include "modules/journal/core/TerritoryLoaders.h"
#include "modules/journal/ui/ClassifierLoaderWnd.h"

class QCheckBox;
class QComboBox;

namespace tattler {

// "Загрузка ОКАТО": codes KLOKATO lacks are inserted with their parts, held ones get KOD1 and R3
// rewritten.
class TLoadOKATOWnd : public TClassifierLoaderWnd
{
    Q_OBJECT

public:
    TLoadOKATOWnd();

    // "Показать только отличия": only the codes KLOKATO lacks.
    QCheckBox* DifferencesBox;

protected:
    void ReadFile(const QString& fileName) override;
    void WriteRows() override;
};

// "Загрузка ОКТМО": every load appends its codes as a new generation.
class TOKTMOLoaderWnd : public TClassifierLoaderWnd
{
    Q_OBJECT

public:
    TOKTMOLoaderWnd();

protected:
    void ReadFile(const QString& fileName) override;
    void WriteRows() override;
};

// "Загрузка ТН ВЭД": one of the four files, by "Раздел:"; entries KLTNVED lacks are inserted.
class TTNVEDLoaderWnd : public TClassifierLoaderWnd
{
    Q_OBJECT

public:
    explicit TTNVEDLoaderWnd(TTnvedKind kind);

    QComboBox* KindBox;

protected:
    void ReadFile(const QString& fileName) override;
    void WriteRows() override;
};

void ShowLoadOkatoWindow(QPointer<QWidget>& wait);
void ShowOktmoLoaderWindow(QPointer<QWidget>& wait);
void ShowTnvedLoaderWindow(QPointer<QWidget>& wait, TTnvedKind kind);

}   // namespace tattler
