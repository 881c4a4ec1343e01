#pragma once
// "Загрузка классификатора ГРОРО" (task 6016): the register of waste disposal objects read from a
// workbook into the objects (upper grid) and their links to the waste catalogue (lower grid), and
// written into KLGRORO and KLGRORO_WASTES as the kind of register change says.

#include "modules/journal/core/GroroLoading.h"
#include "modules/journal/ui/ClassifierLoaderWnd.h"

class QComboBox;

namespace tattler {

class TGROROLoaderWnd : public TClassifierLoaderWnd
{
    Q_OBJECT

public:
    TGROROLoaderWnd();
    ~TGROROLoaderWnd() override;

    QComboBox* KindBox;   // "Вид:": "Включение", "Исключение", "Изменение"
    QPushButton* RebuildButton;   // hidden: the links of the stored register rebuilt
    std::unique_ptr<TkvMemoryData> LinkStaging;
    std::unique_ptr<TDataSource> LinkSource;
    TKVGrid* LinkGrid;
    TGroroRegister Register;

    void RebuildLinks();

protected:
    void ReadFile(const QString& fileName) override;
    void WriteRows() override;

private:
    void showRegister();
};

void ShowGroroLoaderWindow(QPointer<QWidget>& wait);

}   // namespace tattler
