#pragma once
// The unified register of objects of negative impact (order 553): the 16-character number
// KT-KP-PN-PO of an object's EREN16 row, its registration, removal from the register and the
// actualisation of its data.

#include <QDate>
#include <QString>
#include <optional>

namespace impactreg {

class TDM;

// The kinds of object by area, in the order of the dialog's list and of their letters "ТПЛ".
inline const QString AreaKindLetters = QStringLiteral("ТПЛ");

// The authority part: four characters as they are; two (the general codes 01, 02) followed by the
// subject's code.
QString AuthorityPart(const QString& authority, const QString& subject);
// KT "-" KP "-" PN "-" PO.
QString ComposeNumber553(const QString& kt, const QString& kp, const QString& pn, const QString& po);
// Empty for a well-formed number; else "Неправильная длина кода!" or "Неправильная структура кода!".
QString CheckNumber553(const QString& number);
// The largest order number of KT and KP plus 1, six digits ("000001" for the first).
QString NextOrderNumber553(TDM& dm, const QString& kt, const QString& kp);

// The memo as stored (apostrophes as grave accents) and as shown again.
inline QString StoredMemo(QString text)
{
    return text.replace(QLatin1Char('\''), QLatin1Char('`'));
}
inline QString ShownMemo(QString text)
{
    return text.replace(QLatin1Char('`'), QLatin1Char('\''));
}

// One object's entry.
struct TEntry553
{
    QString Kt, Kp, Pn, Po;
    QDate Dater, Datez;
    QString Negi;   // four "0"/"1" flags
    QString Dops;   // as shown (apostrophes)
};

// The object's entry; none without an EREN16 row.
std::optional<TEntry553> ReadEntry553(TDM& dm, const QString& kodp);
// Another object holding the number's KT, KP and PN; empty when none does.
QString OtherHolder553(TDM& dm, const TEntry553& entry, const QString& kodp);
// Inserts or updates the object's row with the number composed of the parts; commits retaining.
void WriteEntry553(TDM& dm, const QString& kodp, const TEntry553& entry);

// The removal's details; Reason "ликвидацией" or "консервацией".
struct TRemoval553
{
    QString Nzay;
    QDate Dzay;
    QString Nakt;
    QDate Dakt;
    QString Reason;
};
std::optional<TRemoval553> ReadRemoval553(TDM& dm, const QString& kodp);

enum class ERemovalAction { Remove, UndoRemoval, CancelRegistration };
// "Снятие с учета", "Отмена снятия" or "Отмена регистрации", each with its journal row; commits retaining.
void ApplyRemoval553(TDM& dm, const QString& kodp, ERemovalAction action, const TRemoval553& removal);

struct TActualisation553
{
    QString Naktu;
    QDate Daktu;
    QString Aktu;
};
std::optional<TActualisation553> ReadActualisation553(TDM& dm, const QString& kodp);
// Stores it (each line of the list followed by CR LF) with its journal row; commits retaining.
void Actualise553(TDM& dm, const QString& kodp, const TActualisation553& actualisation);

}   // namespace impactreg
