#include "shared/forms/SiblingStandBys.h"

#include <QMessageBox>

void ShowStandByError(unsigned char* result, const QString& text)
{
    if (result)
        result[0] = 0;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok);
    box.exec();
}

void StandByCatlibPicker(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                         std::uint8_t, const char*, const unsigned char*)
{
    ShowStandByError(result, QStringLiteral("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена"));
}

void StandByMethods(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                    std::uint8_t, const char*, const unsigned char*)
{
    ShowStandByError(result, QStringLiteral("Библиотека работы с матодиками расчетов отсутствует или повреждена"));
}
