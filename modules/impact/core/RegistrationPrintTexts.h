#pragma once
// The texts the registration prints and the permit list compose from the register's values: the
// date of issue, the INN's characters, the head's name with initials, the object numbers of the
// payer's certificate, the ISKI notice's parameters and the default end of a permit.

#include <QDate>
#include <QString>
#include <QStringList>

namespace impactreg {

// "\"5\" марта 2024 г.": the day in straight double quotes, the month in the genitive, the year.
QString IssueDateText(const QDate& date);
// "ИНН1=7", "ИНН2=7", ... : one variable per character of the trimmed INN.
QStringList InnVariables(const QString& inn);
// "Иванов И.П." for "Иванов Иван Петрович", "Иванов И." for two words, one word as it is.
QString NameWithInitials(const QString& fullName);
// The first word in the instrumental form: "м" before the first blank.
QString InstrumentalFirstWord(const QString& text);

// The object number of the payer's certificate and its flag, from the object's 867 number (sregn).
struct TCertificateNumber
{
    QString Number;   // empty when the part is not of its kind
    QString Flag;
};
// The stationary part: what stands before "(" when its fifth character is "1"; flag "1".
TCertificateNumber StationaryCertificateNumber(const QString& sregn);
// The mobile part: inside the parentheses (flag "1"), else the whole number (flag "0"), when its
// fifth character is "0"; the flag then stands after the first four characters.
TCertificateNumber MobileCertificateNumber(const QString& sregn);

// The ISKI notice's values, in the order of its parameter text.
struct TIskiNotice
{
    QString Nupr, Nkom, Fio, Inn, NameU, NameT, AdrU, AdrT, Iski, Head;
    QDate Date;
};
// "nupr=…~nkom=…~nkom1=…~fio=…~inn=…~nameu=…~namet=…~adru=…~adrt=…~s1=…~s2=…~s3=…~nach=…~d=…~m=…~g=…".
QString IskiNoticeParameters(const TIskiNotice& notice);

// A new permit issued on the date ends the day before that day and month in the year after Year;
// one issued on 29 February ends on 28 February when that year has no 29 February.
QDate PermitEndDate(const QDate& issued, int year);

}   // namespace impactreg
