/*
 * Maps the tag of a loading action to the question and file mask shown to the user, and to the
 * loader that reads the chosen file. There are two independent families, each a pair of functions:
 * ArrivalFileKind with LoadArrivalFile, and RevisionFileKind with LoadRevisionFile. A caller asks
 * for the kind first, where an unknown tag yields no value, and then loads each file with the same
 * tag. The switches of a pair must be kept in step: a tag added to just one of them has either no
 * question or no loader of its own.
 */
#include "modules/fees/core/payments/ArrivalFileKinds.h"

#include "modules/fees/core/payments/ClarificationNotices.h"
#include "modules/fees/core/payments/FixedWidthPayments.h"
#include "modules/fees/core/payments/RefundFiles.h"
#include "modules/fees/core/payments/StatementPayments.h"


namespace feecalc {

namespace {

// The question goes out as one string, so the line breaks have to be in it already.
QString Lines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// These strings are built during static initialisation, so ArrivalFileKind must not be called from
// the static initialisers of another source file.
const QString LoadQuestion = QStringLiteral("Загрузить данные?");
// The three masks cannot pick the same file, since the extensions begin with D, BD and UF:
// "12345678.D01" fits the first alone, "12345678.BD1" the second alone.
const QString SettlementMask = QStringLiteral("????????.D??");
const QString StatementMask = QStringLiteral("????????.BD?");
const QString NoticeMask = QStringLiteral("????????.UF?");
const QString SettlementExtension = QStringLiteral("файлы с расширением .Dхх, где хх-число.");
const QString StatementExtension = QStringLiteral("файлы с расширением .BDх, где х-число.");
const QString NoticeExtension = QStringLiteral("файлы с расширением .UFх, где х-число.");

// The result ends with a blank after "г.", and the caller puts it on a line of its own through
// Lines.
QString FormatOf(const char* date)
{
    return QStringLiteral("Формат: Прил. к Письму Федерального казначейства от ") + QString::fromUtf8(date) +
           QStringLiteral(" г. ");
}

}   // namespace

std::optional<TArrivalFileKind> ArrivalFileKind(int tag)
{
    const QString format2019 = QStringLiteral("Формат: Прил. к Письму Федерального казначейства от 19.12.2019 г., "
                                              "версия 31.0, дополнение № 2 от 19.05.2020 г. ");
    switch (tag) {
    case 0:
        return TArrivalFileKind{Lines({QStringLiteral("Формат: Прил. №2 к Приказу Минфина России и МНС России от  "
                                                      "16.10.2003г. № 94-Н/БГ-3-13/543, имя файла начинается с V и с "
                                                      "расширением .TXT"),
                                       LoadQuestion}),
                                QStringLiteral("V?????.TXT")};
    case 1:
        return TArrivalFileKind{Lines({QStringLiteral("Формат: Прил. №4 к Письму Федерального казначейства от "
                                                      "09.11.2005 г. № 42-10.1-15/1328),"),
                                       QStringLiteral("с учетом изменений от 01.10.2006,"), SettlementExtension,
                                       LoadQuestion}),
                                SettlementMask};
    case 2:
        return TArrivalFileKind{Lines({QStringLiteral("Формат: Прил. к Письму Федерального казначейства от "
                                                      "27.06.2007 г. № 10-05/842)"),
                                       SettlementExtension, LoadQuestion}),
                                SettlementMask};
    case 3:
        return TArrivalFileKind{
            Lines({QStringLiteral("Формат Федерального казначейства от 26.11.2007 г. "), SettlementExtension, LoadQuestion}),
            SettlementMask};
    case 4:
        return TArrivalFileKind{Lines({FormatOf("01.01.2009"), StatementExtension, LoadQuestion}), StatementMask};
    case 7:
        return TArrivalFileKind{Lines({FormatOf("01.01.2009"), NoticeExtension, LoadQuestion}), NoticeMask};
    case 44:
        return TArrivalFileKind{Lines({FormatOf("16.04.2010"), StatementExtension, LoadQuestion}), StatementMask};
    case 77:
        return TArrivalFileKind{Lines({FormatOf("16.04.2010"), NoticeExtension, LoadQuestion}), NoticeMask};
    case 45:
        return TArrivalFileKind{Lines({FormatOf("19.12.2013"), StatementExtension, LoadQuestion}), StatementMask};
    case 78:
        return TArrivalFileKind{Lines({FormatOf("19.12.2013"), NoticeExtension, LoadQuestion}), NoticeMask};
    case 46:
        return TArrivalFileKind{
            Lines({FormatOf("02.10.2017"), QStringLiteral("файлы с расширением .BDх, где х-ч исло."), LoadQuestion}),
            StatementMask};
    case 50:
        return TArrivalFileKind{Lines({format2019, StatementExtension, LoadQuestion}), StatementMask};
    case 51:
        return TArrivalFileKind{
            Lines({format2019, QStringLiteral("файлы с расширением .ZVх, где х-число."), LoadQuestion}),
            QStringLiteral("????????.ZV?")};
    default:
        return std::nullopt;
    }
}

// The text comes straight from the loader. An empty one is no sign of a known tag: tags 0 to 3
// return it after loading, and an unknown tag returns it without having touched the file or the
// load.
QString LoadArrivalFile(int tag, const QString& path, TTreasuryLoad& load)
{
    switch (tag) {
    case 0:
        LoadPayments(path, load);
        return {};
    // Three question texts, one loader: it is not told the tag, so nothing passed here lets it
    // distinguish 1, 2 and 3.
    case 1:
    case 2:
    case 3:
        LoadNewPayments(path, load);
        return {};
    case 4:
        return Load2009Payments(path, load);
    case 7:
        return Load2009Notes(path, load);
    // One loader serves both formats and receives the tag to tell them apart; the notices of tags
    // 77 and 78 are handled the same way below.
    case 44:
    case 45:
        return Load2010Payments(path, tag, load);
    case 46:
        return Load2017Payments(path, load);
    case 50:
        return Load2019Payments(path, load);
    case 51:
        return LoadRevPayments2019(path, load);
    case 77:
    case 78:
        return Load2010Notes(path, tag, load);
    default:
        return {};
    }
}

std::optional<TArrivalFileKind> RevisionFileKind(int tag)
{
    // These questions carry their own line break and already ask whether to load, so neither Lines
    // nor LoadQuestion is used.
    auto refunds = [](const char* extension) {
        return QStringLiteral("Загрузить информацию о возвратах платежей из\r\nвыписки из сводного реестра поступлений и "
                              "выбытий? Файлы с расширением .") +
               QString::fromUtf8(extension) + QStringLiteral(", где хх-число.");
    };
    // The extension is passed as UTF-8 because its "хх" is Cyrillic; read as Latin-1 it would come
    // out garbled.
    auto revisions = [](const char* extension) {
        return QStringLiteral("Загрузить информацию об уточнении платежей из\r\nведомости учета внебанковских "
                              "операций? Файлы с расширением .") +
               QString::fromUtf8(extension) + QStringLiteral(", где хх-число.");
    };
    const QString account = QStringLiteral("Загрузить информацию о возвратах платежей из\r\nвыписки из лицевого счета "
                                           "администратора доходов бюджета? Файлы с расширением .VTх, где х-число.");
    switch (tag) {
    case 0:
        return TArrivalFileKind{refunds("Rхх"), QStringLiteral("????????.R??")};
    case 1:
        return TArrivalFileKind{revisions("Vхх"), QStringLiteral("????????.V??")};
    case 2:
    case 4:
        return TArrivalFileKind{refunds("Xхх"), QStringLiteral("????????.X??")};
    case 3:
    case 5:
        return TArrivalFileKind{revisions("Aхх"), QStringLiteral("????????.A??")};
    // Four tags with the same question and mask, which part only in LoadRevisionFile: 6 goes to
    // the 2009 loader, 68 to the 2017 one, 66 and 67 to the 2010 one.
    case 6:
    case 66:
    case 67:
    case 68:
        return TArrivalFileKind{account, QStringLiteral("????????.VT?")};
    default:
        return std::nullopt;
    }
}

// Returns no result text, unlike LoadArrivalFile; whatever a loader reports has to come through
// the load object or an exception.
void LoadRevisionFile(int tag, const QString& path, TTreasuryLoad& load)
{
    switch (tag) {
    case 0:
    case 2:
    case 4:
        LoadRetPayments(path, load);
        break;
    // Odd tags up to 5 are revisions and even ones up to 4 are refunds; the extension differs
    // within each group, the loader does not.
    case 1:
    case 3:
    case 5:
        LoadRevPayments(path, load);
        break;
    case 6:
        LoadRevPayments2009(path, load);
        break;
    case 68:
        LoadRevPayments2017(path, load);
        break;
    // Tags 66 and 67 arrive here, having no case of their own. So does any unknown tag, which
    // makes a value from RevisionFileKind the precondition for calling this function.
    default:
        LoadRevPayments2010(path, load);
        break;
    }
}

}   // namespace feecalc
