/*
 * Gives the document tests a fixed input and fixed surroundings, so that the bytes they produce
 * can be compared with stored golden files. FixtureApplication builds the input from rows keyed by
 * column name, and TFixtureContext::Make supplies the lookups, clock, identifiers and dialogs as
 * callbacks. The two halves are matched: codes in the input are the ones the callbacks know, with
 * a few left unknown on purpose to reach the other branch. Changing a value on one side can
 * therefore change which branch a test takes as well as the text it produces.
 */
#pragma once
// A small application for the XML documents: an applicant whose names need escaping, an object
// with two points, a product, a technology, a measure, means of both kinds, two emission sources
// (one without a type), an outlet with a pollutant the authority knows and one it does not, a
// disposal object with a waste, one permit of each kind; and the answers of the reference tables,
// the clock and the identifiers, with the messages noted.

#include "modules/impact/core/ApplicationDocumentInput.h"

#include "platform/testing/GoldenDocument.h"

using namespace impactreg;

// Builds a row from name and value pairs, set in the order written. Names must be Latin-1; values
// are passed as QVariant, so an empty QString(), a null QVariant() and a column left out are three
// separate cases that the rows below use deliberately.
inline TDocRow Row(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    TDocRow row;
    for (const auto& [name, value] : values)
        row.Set(QString::fromLatin1(name), value);
    return row;
}

// Returns a new input by value on each call, so a test may alter its copy without touching another
// test's.
inline TApplicationInput FixtureApplication()
{
    TApplicationInput in;
    // The object's code is the applicant's 0000001 followed by 001, and both codes return as KOD
    // in their rows below; change them together.
    in.ObjectCode = QStringLiteral("0000001001");
    in.ApplicantCode = QStringLiteral("0000001");
    in.Region = QStringLiteral("50");
    // PNAZ holds quotes, an ampersand and angle brackets, SNAZ the same without the brackets.
    // OKVEDS has stray blanks: split at the comma it gives " 01.1" and " 02.2 ", so the codes come
    // out clean only after trimming. KOR is empty rather than null.
    in.Applicant = Row({{"KOD", QStringLiteral("0000001")},
                        {"PNAZ", QStringLiteral("АО \"Север & <Юг>\"")},
                        {"SNAZ", QStringLiteral("АО \"Север & Юг\"")},
                        {"INN", QStringLiteral("5000000001")},
                        {"KPP", QStringLiteral("500001001")},
                        {"REGR", QStringLiteral("1025000000001")},
                        {"OKPO", QStringLiteral("00000001")},
                        {"KOPF", QStringLiteral("12267")},
                        {"ORGF", QStringLiteral("Непубличные акционерные общества")},
                        {"NNSV", QStringLiteral("50 №000001")},
                        {"DATEREGINN", QDate(2002, 8, 14)},
                        {"DATEINN", QDate(2019, 3, 7)},
                        {"RSCH", QStringLiteral("40702810000000000001")},
                        {"NAB", QStringLiteral("ПАО Банк")},
                        {"BIK", QStringLiteral("044525000")},
                        {"KOR", QString()},
                        {"OK29", QStringLiteral("20.15")},
                        {"OKVEDS", QStringLiteral(" 01.1, 02.2 ")}});
    // Only the two codes vary; the address text is the same for each use. The codes arrive as
    // pointers, so they go through fromLatin1, since QStringLiteral takes literals only.
    const auto address = [](const char* oktmo, const char* okato) {
        return Row({{"ADDRESS", QStringLiteral("140090, Московская область, г. Дзержинский, ул. Заводская, д. 1")},
                    {"POSTCODE", QStringLiteral("140090")},
                    {"REGION", QStringLiteral("Московская область")},
                    {"CITY", QStringLiteral("г. Дзержинский")},
                    {"STREET", QStringLiteral("ул. Заводская")},
                    {"HOUSE", QStringLiteral("1")},
                    {"OKTMO", QString::fromLatin1(oktmo)},
                    {"OKATO", QString::fromLatin1(okato)}});
    };
    in.LegalAddress = address("46709000", "46409000000");
    in.ActualAddress = address("46709000", "46409000000");
    in.Head = Row({{"FIO", QStringLiteral("Иванов Иван Иванович")},
                   {"NDOLJ", QStringLiteral("Генеральный директор")},
                   {"PHONE", QStringLiteral("+7 495 000-00-01")},
                   {"DOK", QString()}});
    // INN, REGR and OK29 repeat the applicant's values, but DATEINN is null and OKVEDS empty where
    // the applicant has both, so a value taken from the wrong row can show.
    in.Object = Row({{"KOD", QStringLiteral("0000001001")},
                     {"SNAZ", QStringLiteral("Цех аммиака")},
                     {"PNAZ", QStringLiteral("Цех производства аммиака")},
                     {"TERRITORY", QStringLiteral("Площадка цеха аммиака")},
                     {"INN", QStringLiteral("5000000001")},
                     {"REGR", QStringLiteral("1025000000001")},
                     {"DATEREGINN", QDate(2002, 8, 14)},
                     {"DATEINN", QVariant()},
                     {"DATEVE", QDate(1998, 6, 1)},
                     {"KODRPN", QStringLiteral("050")},
                     {"OK29", QStringLiteral("20.15")},
                     {"OKVEDS", QString()}});
    in.Register = Row({{"ISKI", QStringLiteral("Б")}});
    // Has no separate region, city, street or house, only the whole text, and its OKTMO 46759000
    // differs from the applicant's 46709000, which keeps the two addresses distinguishable.
    in.ObjectAddress = Row({{"ADDRESS", QStringLiteral("142400, Московская область, г. Ногинск, ул. Заводская, д. 5")},
                            {"POSTCODE", QStringLiteral("142400")},
                            {"OKTMO", QStringLiteral("46759000")},
                            {"OKATO", QStringLiteral("46439000000")}});
    // PODPIS is the one id the Official callback answers; with another the signatory is not found.
    // PRICI packs two reasons into one text, parted by a semicolon, and OBOR is null beside the
    // filled EKOL and MONIT.
    in.Application = Row({{"PODPIS", QStringLiteral("905001")},
                          {"KBAS", QStringLiteral("08")},
                          {"EKOL", QStringLiteral("Программа ПЭК")},
                          {"OBOR", QVariant()},
                          {"MONIT", QStringLiteral("Ежеквартальный контроль")},
                          {"KT", QStringLiteral("00")},
                          {"REGN", QStringLiteral("46-0150-001234-П")},
                          {"PRICI", QStringLiteral("Изменение места нахождения; Изменение категории")},
                          {"NVIDMON", QStringLiteral("Мониторинг атмосферного воздуха")}});
    in.Expertise = Row({{"EXP_NMB_CONCL", QStringLiteral("выбросов")},
                        {"EXP_DATA_CONCL", QDate(2023, 6, 20)},
                        {"ORGAN_GEE", QStringLiteral("Департамент Росприроднадзора")}});
    // The year is a number, while the date in P17 is text in day.month.year form, unlike the QDate
    // values of the expertise above.
    in.Programme = Row({{"YEAR_", 2025}, {"P18", QStringLiteral("Программа ПЭК цеха")}, {"P17", QStringLiteral("15.01.2025")},
                        {"P15", QStringLiteral("Петров П.П., директор")}});
    in.Measures = {Row({{"P12", QStringLiteral("Снижение выбросов")},
                        {"P2", QStringLiteral("Замена катализатора")},
                        {"P14", QStringLiteral("01.03.2026")},
                        {"P3", QStringLiteral("30.11.2026")},
                        {"P4", QStringLiteral("2400000,50")}})};
    // KEI is the number 168 here, while the Unit and MeasureUnitName callbacks compare with the
    // text "168"; it matches once the QVariant is turned into a string.
    in.Products = {Row({{"KOD34", QStringLiteral("20.15.10.110")},
                        {"NAME34", QStringLiteral("Аммиак жидкий")},
                        {"KEI", 168},
                        {"NKEI", QStringLiteral("т")},
                        {"VIP", 412000.5},
                        {"PRMOSH", 450000.0}})};
    in.Technologies = {Row({{"P4", QStringLiteral("Синтез аммиака")},
                            {"P5", QStringLiteral("01.01.1998")},
                            {"P7", QStringLiteral("31.12.2030")},
                            {"P6", QStringLiteral("соответствует")}})};
    // The word in P2 must stay the one HasMeans accepts together with 52; the measuring tool below
    // has the word that goes with 53.
    in.Neutralisers = {Row({{"P2", QStringLiteral("воздух")},
                            {"P3", QStringLiteral("Скруббер")},
                            {"P4", QStringLiteral("Тонна")},
                            {"P5", QStringLiteral("95,5")},
                            {"P6", QStringLiteral("168")},
                            {"P7", QStringLiteral("12,5")},
                            {"P8", QStringLiteral("СК-2")}})};
    in.MeasureTools = {Row({{"P2", QStringLiteral("водоотведение")},
                            {"P3", QStringLiteral("Расходомер")},
                            {"P4", QStringLiteral("2019")},
                            {"P6", QStringLiteral("РМ-5")}})};
    // The three permit kinds name like things differently: the number is NUMREG, NRAS or LIMN, the
    // start DATEBEGIN, DATEB or LIMD1. This one runs from 20 December 2025 to the end of 2030, so
    // the fixture's clock of 7 March 2026 falls inside it.
    in.AirPermits = {Row({{"ID", QStringLiteral("906301")},
                          {"NDOC_TYPE", QStringLiteral("Разрешение на выброс")},
                          {"NORGAN", QStringLiteral("050")},
                          {"NUMREG", QStringLiteral("50-0263/Р")},
                          {"DATEV", QDate(2025, 12, 10)},
                          {"DATEBEGIN", QDate(2025, 12, 20)},
                          {"DATEEND", QDate(2030, 12, 31)},
                          {"ORGAN", QStringLiteral("Департамент Росприроднадзора")}})};
    // DATEE is null: a permit without an end date. Its IDR is a number, where the other two kinds
    // have a text ID.
    in.WaterPermits = {Row({{"IDR", 1},
                            {"DOC_TYPE_NAME", QStringLiteral("Разрешение на сброс")},
                            {"ORGID", QStringLiteral("050")},
                            {"NRAS", QStringLiteral("50-09.01.01.001")},
                            {"DATEO", QDate(2025, 2, 1)},
                            {"DATEB", QDate(2025, 2, 15)},
                            {"DATEE", QVariant()},
                            {"NAMEORG", QStringLiteral("Московско-Окское БВУ")}})};
    // ORGAN is null although the code in NORGAN is present, so the authority's name is missing
    // while its code is known.
    in.WasteDocuments = {Row({{"ID", QStringLiteral("906351")},
                              {"DOC_NAME", QStringLiteral("Документ об утверждении лимитов")},
                              {"NORGAN", QStringLiteral("050")},
                              {"LIMN", QStringLiteral("50-263/Л")},
                              {"LIMD3", QDate(2025, 11, 25)},
                              {"LIMD1", QDate(2025, 12, 1)},
                              {"LIMD2", QDate(2029, 11, 30)},
                              {"ORGAN", QVariant()}})};
    TDocSource stack;
    // TIZ 1 gets the first type name from EmissionObjectTypeName. DI is filled while DL and SH are
    // null, and P3 to P5 are filled while P6 is null; the second source has P3 to P6 the other way
    // round.
    stack.Row = Row({{"NIZ", 1}, {"NKIZ", QStringLiteral("Труба колонны синтеза")}, {"TIZ", 1}, {"VS", 45.0}, {"DL", QVariant()},
                     {"SH", QVariant()}, {"DI", 1.2}, {"TE", 120.0}, {"SK", 8.5}, {"OB", 9.6}, {"GN1", 55.8542}, {"GN2", 38.4431},
                     {"TECHPROC", QStringLiteral("Синтез под давлением")}, {"P3", QStringLiteral("Синтез под давлением")},
                     {"P4", QStringLiteral("95")}, {"P5", QStringLiteral("1250,5")}, {"P6", QVariant()}});
    // The only pollutant of all the sources, so its MOG of 11.8 is also the total that
    // GroupEmissionSum answers; keep the two equal.
    stack.Pollutants = {Row({{"KDZV", QStringLiteral("303")}, {"NZV", QStringLiteral("Аммиак")}, {"MOS", 0.42}, {"MOG", 11.8},
                             {"KOP", QStringLiteral("4")}})};
    TDocSource flare;
    // TIZ 0 has no type name: the callback looks up index -1 and gets an empty string. GN1 and GN2
    // are 0.0, not null, and Pollutants stays empty.
    flare.Row = Row({{"NIZ", 6001}, {"NKIZ", QStringLiteral("Неорганизованный выброс")}, {"TIZ", 0}, {"VS", 2.0}, {"DI", QVariant()},
                     {"TE", QVariant()}, {"SK", QVariant()}, {"OB", QVariant()}, {"GN1", 0.0}, {"GN2", 0.0},
                     {"TECHPROC", QVariant()}, {"P3", QVariant()}, {"P4", QVariant()}, {"P5", QVariant()},
                     {"P6", QStringLiteral("1")}});
    in.Sources = {stack, flare};
    TDocOutlet outlet;
    // The coordinates are texts with a decimal point, whereas the sources hold numbers and the
    // object's points texts with a comma, so all three forms pass through the documents' code.
    outlet.Row = Row({{"NUM", 1}, {"NAIM", QStringLiteral("р. Клязьма")}, {"OKATO", QStringLiteral("46409000000")},
                      {"PLACE", QStringLiteral("2 км ниже водозабора")}, {"LIM", 365000.0}, {"SLIM", 0.0},
                      {"DSSHIRG", QStringLiteral("55.858333")}, {"DDOLG", QStringLiteral("38.451389")}});
    // P6 is 31 February, a day that does not exist: it looks like a date, but QDate makes no valid
    // date of it. P3 is empty.
    outlet.Section55 = Row({{"P1", QStringLiteral("09.01.01")}, {"P2", QStringLiteral("Сброс сточных вод")},
                            {"P3", QString()}, {"P4", QStringLiteral("Решение")}, {"P5", QStringLiteral("12")},
                            {"P6", QStringLiteral("31.02.2024")}});
    // WaterPollutant turns 30 into code 0203 and has no answer for 99, so the second row takes the
    // path without a reference entry; its KOP is empty too.
    outlet.Pollutants = {Row({{"KZW", QStringLiteral("30")}, {"KZW_NAME", QStringLiteral("Аммоний-ион")}, {"TG", 1.4235},
                              {"KOP", QStringLiteral("4")}}),
                         Row({{"KZW", QStringLiteral("99")}, {"KZW_NAME", QStringLiteral("Прочее")}, {"TG", 0.5},
                              {"KOP", QString()}})};
    outlet.Operation = QStringLiteral("1 - действующий");
    // Differs from the application's own Fishery below only in the capital letter, so a
    // case-sensitive comparison treats the two as different texts.
    outlet.Fishery = QStringLiteral("1 - Первая категория");
    outlet.WaterBody = 1;
    outlet.PopulatedArea = true;
    in.Outlets = {outlet};
    TDocFacility sludge;
    // The ID starts with an asterisk and cannot be read as a number; it has to stay text.
    sludge.Row = Row({{"ID", QStringLiteral("*77")}, {"PNAME", QStringLiteral("Шламонакопитель")}, {"GRORO", QStringLiteral("50-00012-З-00592-250914")},
                      {"BNP", QStringLiteral("г. Ногинск")}, {"OKATON", QStringLiteral("46409000000")}, {"SHIR", 55.8601},
                      {"DOLG", 38.4502}, {"KOS", 1}});
    // KTV786 has eleven digits, and 31211201394 is beyond a 32-bit integer, so it is kept as text.
    // TG is text with six decimals here but a number in the outlet's pollutants.
    sludge.Wastes = {Row({{"KTV786", QStringLiteral("31211201394")}, {"NAME786", QStringLiteral("Шлам очистки")}, {"KL_OP", 4},
                          {"TG", QStringLiteral("120.000000")}})};
    sludge.IndustrialZone = true;
    in.Facilities = {sludge};
    // The first point lies exactly at the first source: 55,854200 and 38,443100 are its 55.8542
    // and 38.4431, written with a comma.
    in.Points = {Row({{"NUM", 1}, {"DSHIRG", QStringLiteral("55,854200")}, {"DDOLGG", QStringLiteral("38,443100")}}),
                 Row({{"NUM", 2}, {"DSHIRG", QStringLiteral("55,855100")}, {"DDOLGG", QStringLiteral("38,444700")}})};
    in.Kind = 0;
    in.ReceiveWay = 1;
    in.Category = 0;
    in.OrgScale = 3;
    in.Operation = QStringLiteral("1 - действующий");
    in.OperationIndex = 0;
    in.Fishery = QStringLiteral("1 - первая категория");
    in.TerritoryType = 2;
    in.Supervision = 0;
    in.Sea = 0;
    // Both ids must match the ones the criterion callbacks know. Each callback answers with a
    // different ID, 1003 with 101003 and 3002 with 103002, so the id asked for and the id found
    // cannot be confused in the output.
    in.CategoryCriterion = 1003;
    in.SupervisionCriterion = 3002;
    in.Manufacturer = true;
    in.InSettlement = true;
    return in;
}

// The reference answers, the clock at 7 March 2026 9:05:01 and numbered identifiers; the messages
// shown go to Messages and every question is answered with Answer.
struct TFixtureContext
{
    QStringList Messages;
    // Read when a question is asked, not when Make runs, so a test can change it between
    // questions.
    bool Answer = true;
    // Not reset by Make: a second context from the same fixture goes on counting.
    int Ids = 0;

    // NewId, Inform and Confirm capture this, so the fixture must outlive the context and not be
    // moved away from it; a copy of the fixture would not receive the messages. The other
    // callbacks hold no state.
    TDocumentContext Make()
    {
        TDocumentContext c;
        c.FederalDistrict = [](const QString& oktmo) {
            // Known only for the region as a whole: to get from the address's 46709000 to this
            // row, the caller has to keep the first two digits and fill up with zeros, 46000000.
            return oktmo == QLatin1String("46000000")
                       ? std::optional<TDocRow>(Row({{"NAME", QStringLiteral("Центральный федеральный округ")},
                                                     {"SHORT_NAME", QStringLiteral("ЦФО")}}))
                       : std::nullopt;
        };
        c.EmissionObjectTypeName = [](int id) {
            // Ids count from 1 and the list from 0. value() returns an empty string outside the
            // list, so 0 and 4 are harmless where an index operator would not be.
            return QStringList{QStringLiteral("Точечный"), QStringLiteral("Линейный"), QStringLiteral("Площадной")}.value(id - 1);
        };
        c.MeasureUnitName = [](const QString& okei) {
            return okei == QLatin1String("168") ? QStringLiteral("Тонна (метрическая)") : QString();
        };
        c.CategoryCriterion = [](int pid) {
            return pid == 1003 ? std::optional<TDocRow>(Row({{"ID", 101003}, {"NAME", QStringLiteral("Производство аммиака")},
                                                             {"TITLE", QStringLiteral("Критерии I категории")},
                                                             {"TAG", QStringLiteral("1.2.3")}}))
                               : std::nullopt;
        };
        c.SupervisionCriterion = [](int pid) {
            return pid == 3002 ? std::optional<TDocRow>(Row({{"ID", 103002}, {"NAME", QStringLiteral("Объекты I категории")},
                                                             {"TITLE", QStringLiteral("Критерии надзора")}, {"TAG", QStringLiteral("1")}}))
                               : std::nullopt;
        };
        // Answers for whatever code it is given and puts the code into the name, so 20.15 yields a
        // name ending in 20.15 and an untrimmed code would show.
        c.OkvedName = [](const QString& code) { return QStringLiteral("Вид деятельности ") + code; };
        c.Unit = [](const QString& kei) {
            return kei == QLatin1String("168")
                       ? std::optional<TDocRow>(Row({{"ALFNAT", QStringLiteral("Т")}, {"PNAME", QStringLiteral("Тонна (метрическая)")}}))
                       : std::nullopt;
        };
        c.WaterPollutant = [](const QString& kzw) {
            return kzw == QLatin1String("30")
                       ? std::optional<TDocRow>(Row({{"CODE", QStringLiteral("0203")}, {"NAME", QStringLiteral("Аммоний-ион")}}))
                       : std::nullopt;
        };
        // The same short address for every code. It lacks the street that the input's LegalAddress
        // has, so the output can tell which of the two was used.
        c.LegalAddress = [](const QString&) {
            return std::optional<TDocRow>(Row({{"POSTCODE", QStringLiteral("140090")}, {"ADDRESS", QStringLiteral("г. Дзержинский")},
                                               {"OKTMO", QStringLiteral("46709000")}}));
        };
        c.Official = [](const QString& id) {
            return id == QLatin1String("905001")
                       ? std::optional<TDocRow>(Row({{"FIO", QStringLiteral("Петров Пётр")}, {"NDOLJ", QStringLiteral("Главный инженер")},
                                                     {"PHONE", QString()}, {"EMAIL", QStringLiteral("petrov@demo.ru")}}))
                       : std::nullopt;
        };
        // Answers for every code with someone other than the input's Head, and without a phone, so
        // the two sources stay distinguishable.
        c.Head = [](const QString&) {
            return std::optional<TDocRow>(Row({{"FIO", QStringLiteral("Сидоров Сидор Сидорович")}, {"NDOLJ", QStringLiteral("Начальник цеха")}}));
        };
        c.HasAttribute = [](const QString&, int) { return false; };
        // The number and the word must fit together: 52 with the water word or 53 with the air
        // word is false, as is any other number.
        c.HasMeans = [](int nt, const QString& word) {
            return (nt == 52 && word == QStringLiteral("воздух")) || (nt == 53 && word == QStringLiteral("водоотведение"));
        };
        c.GroupEmissionSum = [] { return std::optional<double>(11.8); };
        c.CategoryCriterionName = [](const QString&) { return std::optional<QString>(QStringLiteral("NSI_CRITERIA_NVOS")); };
        // The counter rises before it is added, so the first id is 9000001 and the next 9000002.
        // Ids follow the order of the requests; code that asks in another order changes the golden
        // documents.
        c.NewId = [this] { return QString::number(9000000 + ++Ids); };
        // Day, month, hour, minute and second are all single digits, so a format that omits the
        // leading zeros gives a visibly different text.
        c.Now = [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)); };
        c.Inform = [this](const QString& text) { Messages.append(text); };
        // Questions go into the same list as the notices, in the order they come and without a
        // mark, so a test checks both by position or text.
        c.Confirm = [this](const QString& text) {
            Messages.append(text);
            return Answer;
        };
        return c;
    }
};

// Keeps the golden directory in one place, so a test gives only the document's bytes and name. The
// bytes are handed over undecoded.
inline void ExpectGoldenDocument(const QByteArray& bytes, const char* name)
{
    ExpectGolden(bytes, QStringLiteral("modules/impact/tests/golden"), name);
}
