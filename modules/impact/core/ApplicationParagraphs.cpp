/*
 * Builds the text of an application for state registration of an object with negative
 * environmental impact, as a list of HTML-flavoured paragraphs plus a parameter string.
 * BuildApplicationDocument picks the sections by tag and runs them on one TBuilder, which reads
 * the data sets and appends to Paragraphs in printing order. The sections share the cursors of the
 * caller's data sets: they move them and do not put them back. Nested sets are walked inside the
 * loop over their master with no key passed, so they have to follow the master's current row. The
 * callbacks in the sources are optional and are tested before each call.
 */
#include "modules/impact/core/ApplicationParagraphs.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"

namespace impactreg {

namespace {

// Underlining marks the filled-in value against the fixed wording of the form. An empty value
// still yields an empty pair of tags, so callers that want a word or no paragraph at all must test
// for emptiness first.
QString U(const QString& value)
{
    return QStringLiteral("<u>") + value + QStringLiteral("</u>");
}

// Reads the row the cursor stands on, so the result changes with each Next() on the set.
QString T(TDataSet* data, const char* field)
{
    return data->FieldByName(QString::fromLatin1(field))->AsString();
}

// Used where a zero has to be told from a real amount, or where the value is scaled or printed
// with fixed decimals; elsewhere the field's own text is printed.
double F(TDataSet* data, const char* field)
{
    return data->FieldByName(QString::fromLatin1(field))->AsFloat();
}

// Tests the field itself and not its text; documents() uses it for the date fields, while most
// other optional fields are tested by empty text.
bool NullField(TDataSet* data, const char* field)
{
    return data->FieldByName(QString::fromLatin1(field))->IsNull();
}

// Fixed notation keeps very small masses out of exponent form. The last argument is the number of
// decimals: with 10 and 6, a latitude of 55.75 comes out with six decimals, as 55.750000.
QString Fixed(double value, int precision, int digits)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, precision, digits);
}

// "A" + ", " + "B" with the separator only when both are there.
QString Joined(const QString& first, const QString& second, const QString& separator = QStringLiteral(", "))
{
    // An empty second part returns the first as it is, so two empty parts give an empty string and
    // no stray separator.
    if (second.isEmpty())
        return first;
    return first.isEmpty() ? second : first + separator + second;
}

// Drops the first four characters of a list item and keeps the rest: "1 - abc" becomes "abc". An
// item of four characters or fewer gives an empty string, so the items passed here must keep a
// prefix of exactly that width.
QString ItemTail(const QString& item)
{
    return item.mid(4);
}

// Lets BuildApplicationDocument name, for each section, the tags under which it is printed.
bool In(int tag, std::initializer_list<int> tags)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Collects the paragraphs of one document. Each public method appends one section, so the order of
// the calls is the order in print; the private ones serve permits() and measures().
class TBuilder
{
public:
    explicit TBuilder(const TApplicationSources& s) : s_(s) {}

    void title();
    void object();
    void sources();
    void emissions();
    void outlets();
    void wastes();
    void permits();
    void measures();

    // Read by BuildApplicationDocument once all the wanted sections have run; the methods only
    // append to it.
    QStringList Paragraphs;

private:
    void add(const QString& text) { Paragraphs << text; }
    QString documents(TDataSet* data, const char* number, const char* issued, const char* organ, const char* from,
                      const char* to, bool marks);
    void neutralisation(TDataSet* data);
    void measurement(TDataSet* data);

    // A reference and not a copy, so the sources must outlive the builder. It is const, yet the
    // data sets behind its pointers are still moved by the loops.
    const TApplicationSources& s_;
};

// Writes the applicant's part from the current rows of DS1, DS2 and DS4 without moving any cursor,
// so the caller must have placed them on the right rows.
void TBuilder::title()
{
    TDataSet *ds1 = s_.DS1, *ds4 = s_.DS4;
    add(QStringLiteral("Заявитель ") + U(T(ds1, "PNAZ")));
    add(QStringLiteral("(наименование для юридического лица/фамилия, имя, отчество (при наличии) для индивидуального "
                       "предпринимателя)"));
    add(QStringLiteral("находящийся ") + U(T(s_.DS2, "ADDRESS")));
    const QString phone = T(ds4, "PHONE");
    add(QStringLiteral("(для юридического лица - адрес (место нахождения),  для  индивидуального  предпринимателя - место "
                       "жительства), контактный телефон ") +
        U(phone.isEmpty() ? QStringLiteral("отсутствует") : phone) + QStringLiteral(","));
    // The registration date is a fixed blank to be filled in by hand; only the number comes from
    // the data.
    add(QStringLiteral("дата  государственной  регистрации   юридического   лица/индивидуального предпринимателя "
                       "__________ N ") +
        U(T(ds1, "REGR")));
    add(QStringLiteral("идентификационный номер налогоплательщика, дата  постановки  на   учет в налоговом органе от ") +
        U(T(ds1, "DATEREGINN")) + QStringLiteral(" N ") + U(T(ds1, "INN")));
    add(QStringLiteral("код причины постановки на учет в налоговом органе ") + U(T(ds1, "KPP")));
    add(QStringLiteral("основной государственный регистрационный номер записи и дата ее внесения в  Единый  "
                       "государственный  реестр   юридических   лиц,   индивидуальных предпринимателей от ") +
        U(T(ds1, "DATEINN")) + QStringLiteral(" N ") + U(T(ds1, "NNSV")));
    add(QStringLiteral("код  в  соответствии  с  общероссийским  классификатором   предприятий и организаций ") +
        U(T(ds1, "OKPO")));
    // Name and post are separated by a comma only when both are known, so a missing post leaves
    // just the name.
    add(QStringLiteral("в лице ") + U(Joined(T(ds4, "FIO"), T(ds4, "NDOLJ"))));
    add(QStringLiteral("(фамилия, имя, отчество (при наличии), должность  руководителя  или  его полномочного "
                       "представителя)"));
    // Indexed by Kind: 0 asks to register the object, 1 to update its data, 2 to exclude it. The
    // order must stay the same as that of kinds in BuildApplicationDocument, or the request and
    // the document's title would disagree.
    const QString asks[] = {
        QStringLiteral("просит поставить на государственный учет объект, оказывающий  негативное воздействие на "
                       "окружающую среду (далее - объект)<br><br>"),
        QStringLiteral("просит актуализировать сведения об объекте, оказывающем  негативное воздействие на окружающую "
                       "среду (далее - объект) и состоящем на государственном учете<br><br>"),
        QStringLiteral("просит исключить сведения об объекте, оказывающем  негативное воздействие на окружающую среду "
                       "(далее - объект) и состоящем на государственном учете<br><br>")};
    // A Kind outside 0 to 2 prints no request, and the range test also keeps the index within the
    // array.
    if (s_.Kind >= 0 && s_.Kind < 3)
        add(asks[s_.Kind]);
}

// Writes section I. The object's own data come from the current rows of DS5 and DS6 and from ready
// values in the sources, while the products in DS10 and the technologies in DS11 are walked from
// their first row.
void TBuilder::object()
{
    TDataSet* ds5 = s_.DS5;
    add(QStringLiteral("<b>I. Сведения об объекте</b><br><br>"));
    add(QStringLiteral("1. Общие сведения об объекте: ") + U(T(ds5, "TERRITORY")));
    add(QStringLiteral("место нахождения объекта (адрес места нахождения, код территории в соответствии с "
                       "общероссийским классификатором территорий муниципальных образований, координаты угловых точек "
                       "объекта)<br> ") +
        U(T(s_.DS6, "ADDRESS") + QStringLiteral(", ОКТМО: ") + T(s_.DS6, "OKTMO")));
    // One paragraph for each corner point. The coordinates are already text here and are printed
    // as given, unlike those of the emission sources, which are formatted to six decimals.
    for (const TPrintedPoint& point : s_.Points)
        add(U(point.Num + QStringLiteral(") ") + point.Latitude + QStringLiteral("° с.ш.,") + point.Longitude +
              QStringLiteral("° в.д.")));
    add(QStringLiteral("дата ввода объекта в эксплуатацию ") + U(T(ds5, "DATEVE")) + QStringLiteral(";"));
    // An empty type must be caught before ItemTail, which would otherwise leave a blank where the
    // form expects a word.
    add(QStringLiteral("тип объекта (точечный, линейный, площадной) ") +
        U(s_.TerritoryType.isEmpty() ? QStringLiteral("неизвестен") : ItemTail(s_.TerritoryType)) + QStringLiteral(";"));
    add(QStringLiteral("виды экономической деятельности  основных и вспомогательных видов деятельности (с кодами "
                       "общероссийского классификатора видов экономической деятельности) ") +
        U(Joined(T(ds5, "OK29"), T(ds5, "OKVEDS"))));
    // All the products go into one underlined paragraph, each starting on a new line with a break
    // tag. With no products the paragraph is still printed, with an empty value.
    QString products;
    TDataSet* ds10 = s_.DS10;
    for (ds10->First(); !ds10->Eof(); ds10->Next()) {
        products += QStringLiteral("<br>");
        // Code, volume and capacity are optional, the name is not. Code 10.1, name "Хлеб", volume
        // 5 and unit "т" give "10.1 Хлеб" and, on the next line, "объем выпуска: 5 т".
        if (!T(ds10, "KOD34").isEmpty())
            products += T(ds10, "KOD34") + QStringLiteral(" ");
        products += T(ds10, "NAME34");
        if (!T(ds10, "VIP").isEmpty())
            products += QStringLiteral("<br> объем выпуска: ") + T(ds10, "VIP") + QStringLiteral(" ") + T(ds10, "NKEI");
        // Capacity shares the unit field NKEI with the volume, so both are printed in the same
        // unit.
        if (!T(ds10, "PRMOSH").isEmpty())
            products += QStringLiteral("<br>, мощность: ") + T(ds10, "PRMOSH") + QStringLiteral(" ") + T(ds10, "NKEI") +
                        QStringLiteral(";");
    }
    add(QStringLiteral("наименование, объем и проектная мощность производимой продукции, реализуемого товара, "
                       "оказываемой услуги (с кодами общероссийского классификатора единиц измерения, общероссийского "
                       "классификатора продукции, общероссийского классификатора услуг населению) ") +
        U(products));
    add(QStringLiteral("применение оборотного водоснабжения ") +
        U(s_.CirculatingWater ? QStringLiteral("Есть в наличии") : QStringLiteral("отсутствует")));
    add(QStringLiteral("2. Декларируемая категория объекта (I, II, III  и  IV   категории) и обоснование ее присвоения в "
                       "соответствии  с  критериями,  установленными Правительством Российской Федерации ") +
        U(s_.Category));
    add(QStringLiteral("вид хозяйственной и (или) иной деятельности на объекте<br> ") + U(s_.CategoryGrounds));
    add(QStringLiteral("3. Сведения о применяемых на объектах I категории технологиях  и  об их соответствии "
                       "наилучшим  доступным  технологиям  (отдельно  по  каждой применяемой технологии):"));
    // The heading above stands even when there are no technologies; the loop then adds nothing
    // under it.
    TDataSet* ds11 = s_.DS11;
    for (ds11->First(); !ds11->Eof(); ds11->Next()) {
        add(QStringLiteral("наименование технологии ") + U(T(ds11, "P4")) + QStringLiteral(";"));
        add(QStringLiteral("сроки применения ") + U(T(ds11, "P5")) + QStringLiteral(";"));
        add(QStringLiteral("соответствие наилучшим доступным технологиям ") + U(T(ds11, "P6")) + QStringLiteral(";"));
    }
    add(QStringLiteral("4. Уровень государственного экологического надзора ") +
        U(s_.Supervision.isEmpty() ? QStringLiteral("неизвестен") : ItemTail(s_.Supervision)) +
        QStringLiteral(".<br><br>"));
}

// Opens section II with its common title and lists the emission sources. The title is written here
// alone, so printing just the emissions, outlets or wastes part leaves it out.
void TBuilder::sources()
{
    add(QStringLiteral("<b>II. Сведения о воздействии объекта на окружающую среду</b><br><br>"));
    TDataSet* ds15 = s_.DS15;
    const QString heading = QStringLiteral("1. Сведения о стационарных источниках выбросов загрязняющих  веществ в "
                                           "атмосферный воздух");
    // With no sources the heading itself carries the answer in one paragraph, and the text about
    // separate sources is dropped.
    if (ds15->IsEmpty()) {
        add(heading + QStringLiteral(": ") + U(QStringLiteral("отсутствуют")));
        return;
    }
    add(heading + QStringLiteral(" (отдельно по каждому источнику в рамках объекта):"));
    for (ds15->First(); !ds15->Eof(); ds15->Next()) {
        // A TIZ that SourceTypeText does not know gives an empty underlined value, not an error.
        add(QStringLiteral("тип стационарного источника выбросов (организованный,  неорганизованный; точечный, "
                           "линейный, площадной) ") +
            U(SourceTypeText(ds15->FieldByName(QStringLiteral("TIZ"))->AsInteger())) + QStringLiteral(";"));
        add(QStringLiteral("порядковый  номер  источника  выбросов  и  индивидуальный  составной кодовый "
                           "идентификатор (если имеется) ") +
            U(T(ds15, "NIZ")) + QStringLiteral(";"));
        add(QStringLiteral("наименование технологических процессов,  применяемых   технологий, в результате которых "
                           "осуществляются выбросы ") +
            U(T(ds15, "TECHPROC")) + QStringLiteral(";"));
        add(QStringLiteral("географические координаты места нахождения источника выбросов ") +
            U(Fixed(F(ds15, "GN1"), 10, 6) + QStringLiteral("° с.ш., ") + Fixed(F(ds15, "GN2"), 10, 6) +
              QStringLiteral("° в.д.")) +
            QStringLiteral(";"));
        // Height is tested as text and diameter as a number, so a height of 0 is printed and a
        // diameter of 0 is not. The diameter is multiplied by 100 to turn metres into centimetres:
        // VS 12 and DI 0.5 give "высота источника 12 м;" and then "диаметр источника 50 см". The
        // semicolon is added only when a height precedes it.
        QString geometry;
        if (!T(ds15, "VS").isEmpty())
            geometry = QStringLiteral("<br>высота источника ") + T(ds15, "VS") + QStringLiteral(" м");
        if (F(ds15, "DI") != 0)
            geometry += (geometry.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("<br>диаметр источника ") +
                        FloatToStr(F(ds15, "DI") * 100) + QStringLiteral(" см");
        // A source with neither height nor diameter gets no geometry paragraph, while the gas
        // paragraph below is printed even with an empty value.
        if (!geometry.isEmpty())
            add(QStringLiteral("геометрические параметры источника выбросов (высота  источника  выбросов (м),  диаметр  "
                               "точечного  источника  или  длина  и  ширина   источника с прямоугольным устьем (см))<br> ") +
                U(geometry) + QStringLiteral(";"));
        // Temperature is tested as text because 0 °С is a real reading that must be printed; for
        // speed and flow a zero counts as not given and is left out. Whichever comes first is
        // written without the leading separator.
        QString gas;
        if (!T(ds15, "TE").isEmpty())
            gas = QStringLiteral("<br>температура ") + T(ds15, "TE") + QStringLiteral(" °С");
        if (F(ds15, "SK") != 0)
            gas += (gas.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("<br>скорость ") + T(ds15, "SK") +
                   QStringLiteral(" м/с");
        if (F(ds15, "OB") != 0)
            gas += (gas.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("<br>расход ГВС ") + T(ds15, "OB") +
                   QStringLiteral(" м3/с");
        add(QStringLiteral("термодинамические характеристики газовоздушной смеси (далее  -   ГВС), в составе  которой  "
                           "загрязняющие  вещества  выбрасываются   из   источника выбросов (температура, скорость "
                           "выхода ГВС  (м/с),  расход  (объем)  ГВС (м3/с))<br> ") +
            U(gas) + QStringLiteral(";"));
    }
}

// Walks the same DS15 as sources() from the start again, this time for what each source emits.
void TBuilder::emissions()
{
    TDataSet *ds15 = s_.DS15, *ds16 = s_.DS16;
    // Nothing is written when there are no sources, not even the heading: sources() has already
    // stated that they are absent.
    if (ds15->IsEmpty())
        return;
    add(QStringLiteral("2. Сведения о количестве и составе выбросов в атмосферный воздух  от стационарных источников  "
                       "выбросов  (отдельно  по  каждому  загрязняющему веществу от каждого источника):"));
    for (ds15->First(); !ds15->Eof(); ds15->Next()) {
        // Reset for every source, so that its number is printed once, just before the first thing
        // known about it. A source with no pollutants and with empty P4 and P5 leaves no trace in
        // this part.
        bool numbered = false;
        // Captures by reference, so it reads the number of the source DS15 stands on and updates
        // the flag of this pass of the loop.
        const auto number = [&] {
            if (!numbered)
                add(QStringLiteral("порядковый  номер  источника  выбросов ") + U(T(ds15, "NIZ")) + QStringLiteral(";"));
            numbered = true;
        };
        // DS16 is checked anew for every source, as its rows depend on the master row. An unopened
        // set counts as no pollutants.
        if (ds16->Active() && !ds16->IsEmpty()) {
            number();
            for (ds16->First(); !ds16->Eof(); ds16->Next()) {
                add(QStringLiteral("фактическая  масса  или  объем  выбросов  вредного   (загрязняющего) вещества (с  "
                                   "указанием  кода  и  наименования  вредного  (загрязняющего) вещества), т/год"));
                add(QStringLiteral("Код ") + U(T(ds16, "KDZV")) + QStringLiteral(";"));
                add(QStringLiteral("Наименование ") + U(T(ds16, "NZV")) + QStringLiteral(";"));
                // Eight decimals keep tiny yearly masses visible: 0.00000012 is printed in full
                // and not rounded to zero.
                add(QStringLiteral("фактическая  масса, т/год ") + U(Fixed(F(ds16, "MOG"), 15, 8)) + QStringLiteral(";"));
                add(QStringLiteral("мощность выброса вредного (загрязняющего) вещества, г/с ") +
                    U(Fixed(F(ds16, "MOS"), 15, 8)) + QStringLiteral(";"));
            }
        }
        // These two facts belong to the source itself and not to a pollutant, so they are printed
        // even when DS16 has no rows, and each calls number() in case it is the first.
        if (!T(ds15, "P4").isEmpty()) {
            number();
            add(QStringLiteral("доля сжигаемого попутного нефтяного газа, %/год ") + U(T(ds15, "P4")) + QStringLiteral(";"));
        }
        if (!T(ds15, "P5").isEmpty()) {
            number();
            add(QStringLiteral("фактическая масса выбросов углекислого газа, т/год ") + U(T(ds15, "P5")) +
                QStringLiteral(";"));
        }
    }
}

// Lists the outlets of DS18. For each one it draws on the water use row in DS18a, the pollutants
// in DS19 and the answers of the OutletControls callback.
void TBuilder::outlets()
{
    TDataSet *ds18 = s_.DS18, *ds18a = s_.DS18a, *ds19 = s_.DS19;
    const QString heading = QStringLiteral("3. Сведения о выпусках и сбросах сточных вод  (отдельно  по  каждому "
                                           "выпуску/сбросу в рамках объекта):");
    if (ds18->IsEmpty()) {
        add(heading + QStringLiteral(" ") + U(QStringLiteral("отсутствуют")));
        return;
    }
    add(heading);
    for (ds18->First(); !ds18->Eof(); ds18->Next()) {
        add(QStringLiteral("порядковый номер источника сброса ") + U(T(ds18, "NUM")) + QStringLiteral(";"));
        // The place leads the latitude and is joined to it by a comma: place "р. Ока", 54.6 and
        // 39.7 give "р. Ока, 54.6° с.ш., 39.7° в.д.". Without a place the text begins with the
        // latitude.
        add(QStringLiteral("географические  координаты  выпуска,  описание  расположения   (бассейн) ") +
            U(Joined(T(ds18, "PLACE"), T(ds18, "DSSHIRG")) + QStringLiteral("° с.ш., ") + T(ds18, "DDOLG") +
              QStringLiteral("° в.д.")) +
            QStringLiteral(";"));
        // Called inside the loop, once the cursor is on the outlet, because the callback takes no
        // argument that would tell it which outlet is meant. Without a callback a default-built
        // value is used.
        const TOutletControls controls = s_.OutletControls ? s_.OutletControls() : TOutletControls();
        QString water = controls.UsedInTowns ? QStringLiteral("<br>используется в черте населенных мест")
                                             : QStringLiteral("<br>не используется в черте населенных мест");
        // Evaluated for every outlet, since one may have a water use row and the next none.
        // Without a row p() returns an empty string, and all the optional lines that rely on it
        // drop out.
        const bool section = ds18a->Active() && !ds18a->IsEmpty();
        const auto p = [&](const char* field) { return section ? T(ds18a, field) : QString(); };
        if (!p("P2").isEmpty())
            water += QStringLiteral("<br>цель водопользования: ") + p("P2");
        if (!p("P3").isEmpty())
            water += QStringLiteral("<br>вид водопользования: ") + p("P3");
        // The number and date qualify the document named in P4, so they are printed only along
        // with it, as "P4 № P5 от P6" with either of the last two left out when empty.
        if (!p("P4").isEmpty()) {
            water += QStringLiteral("<br>") + p("P4");
            if (!p("P5").isEmpty())
                water += QStringLiteral(" № ") + p("P5");
            if (!p("P6").isEmpty())
                water += QStringLiteral(" от ") + p("P6");
        }
        // The item's four-character prefix is cut off before the fixed ending is added.
        if (!controls.Fishery.isEmpty())
            water += QStringLiteral("<br>") + ItemTail(controls.Fishery) + QStringLiteral(" рыбохозяйственного значения:");
        if (!controls.WaterBody.isEmpty())
            water += QStringLiteral("<br>водный объект ") + controls.WaterBody;
        add(QStringLiteral("характеристика водного объекта  (использование  в  черте  населенных пунктов водного объекта, "
                           "цели в вид водопользования,  осуществляемых  на водном объекте, реквизиты решения о  "
                           "предоставлении  водного   объекта в пользование, категория рыбохозяйственного значения)<br> ") +
            U(water) + QStringLiteral(";"));
        add(QStringLiteral("фактическая   масса   сбросов   загрязняющих   веществ (по   каждому загрязняющему веществу "
                           "в рамках выпуска/сброса с указанием  наименования загрязняющего вещества), т/год"));
        // A pollutant with no mass, or a mass of zero, is still listed, but by name alone and
        // without the unit.
        if (ds19->Active())
            for (ds19->First(); !ds19->Eof(); ds19->Next())
                add(U(T(ds19, "KZW_NAME") + (F(ds19, "TG") != 0 ? QStringLiteral(" ") + T(ds19, "TG") + QStringLiteral(" т/год")
                                                                 : QString())) +
                    QStringLiteral(";"));
        // Volumes within and above the norm are separate lines, each left out when zero. If both
        // are zero, the paragraph remains with an empty value.
        QString volume;
        if (F(ds18, "LIM") != 0)
            volume = QStringLiteral("<br>в пределах нормативов: ") + T(ds18, "LIM");
        if (F(ds18, "SLIM") != 0)
            volume += QStringLiteral("<br>с превышением  нормативов: ") + T(ds18, "SLIM");
        add(QStringLiteral("фактический объем сброшенных сточных вод (с превышением нормативов, в пределах нормативов), "
                           "куб. м /год ") +
            U(volume) + QStringLiteral(";"));
    }
}

// Lists the disposal objects of DS21, each with its wastes from DS22, which must follow the
// current object. With no objects the heading ends in the word for absent and nothing else is
// printed.
void TBuilder::wastes()
{
    TDataSet *ds21 = s_.DS21, *ds22 = s_.DS22;
    const QString heading = QStringLiteral("4. Сведения о размещении отходов производства и потребления (для каждого "
                                           "объекта размещения отходов):");
    if (ds21->IsEmpty()) {
        add(heading + QStringLiteral(" ") + U(QStringLiteral("отсутствуют")));
        return;
    }
    add(heading);
    for (ds21->First(); !ds21->Eof(); ds21->Next()) {
        add(QStringLiteral("наименование объекта размещения отходов ") + U(T(ds21, "PNAME")) + QStringLiteral(";"));
        add(QStringLiteral("сведения о фактической массе размещенных отходов производства и потребления по каждому виду "
                           "отхода с указанием его класса опасности и кода в соответствии с федеральным "
                           "классификационным каталогом отходов (ФККО)"));
        if (ds22->Active())
            for (ds22->First(); !ds22->Eof(); ds22->Next()) {
                add(QStringLiteral("код ФККО ") + U(T(ds22, "KTV786")) + QStringLiteral(";"));
                add(QStringLiteral("наименование ") + U(T(ds22, "NAME786")) + QStringLiteral(";"));
                add(QStringLiteral("класс опасности ") + U(T(ds22, "KL_OP")) + QStringLiteral(";"));
                // The mass is optional; code, name and hazard class are printed for every waste
                // even when they are empty.
                if (!T(ds22, "TG").isEmpty())
                    add(QStringLiteral("Масса, т/год ") + U(T(ds22, "TG")) + QStringLiteral(";"));
            }
        // Either coordinate may be missing. Latitude 55.1 and longitude 37.2 give "55.1° с.ш.,
        // 37.2° в.д.", longitude alone gives just its own part, and with neither the paragraph is
        // left out.
        QString place;
        if (!T(ds21, "SHIR").isEmpty())
            place = T(ds21, "SHIR") + QStringLiteral("° с.ш.");
        if (!T(ds21, "DOLG").isEmpty())
            place = Joined(place, T(ds21, "DOLG") + QStringLiteral("° в.д."));
        if (!place.isEmpty())
            add(QStringLiteral("географические координаты объекта размещения отходов ") + U(place) + QStringLiteral(";"));
        if (!T(ds21, "GRORO").isEmpty())
            add(QStringLiteral("номер объекта размещения отходов в государственном реестре  объектов размещения отходов "
                               "(ГРОРО) ") +
                U(T(ds21, "GRORO")));
    }
}

// Turns a set of permits into one string with a line for each document. The field names are passed
// in because the three sets name the same facts differently; marks tells whether the user's
// selection of rows applies.
QString TBuilder::documents(TDataSet* data, const char* number, const char* issued, const char* organ, const char* from,
                            const char* to, bool marks)
{
    // Only an empty set gives this word. When there are rows but the selection below skips all of
    // them, the result is an empty string.
    if (data->IsEmpty())
        return QStringLiteral("отсутствует");
    QStringList rows;
    for (data->First(); !data->Eof(); data->Next()) {
        // When no permit is marked, every row is printed; once any is, only the marked ones are.
        // PermitMarked is asked after the cursor has reached the row and has to answer for that
        // row. If marks are in force but the callback is not set, every row is skipped.
        if (marks && s_.AnyPermitMarked && !(s_.PermitMarked && s_.PermitMarked()))
            continue;
        // The number is always written; issue date, issuing body and both ends of the term are
        // added only when present. A row with number 15, a body and no dates reads "№ 15 выдан",
        // the body, and a semicolon.
        QString row = QStringLiteral("№ ") + T(data, number);
        if (!NullField(data, issued))
            row += QStringLiteral(" от ") + T(data, issued);
        if (!T(data, organ).isEmpty())
            row += QStringLiteral(" выдан ") + T(data, organ);
        if (!NullField(data, from))
            row += QStringLiteral(" с ") + T(data, from);
        if (!NullField(data, to))
            row += QStringLiteral(" по ") + T(data, to);
        rows << row + QStringLiteral(";");
    }
    return rows.join(QStringLiteral("<br>"));
}

// Writes section III: the expert review from the current row of DS8, then the air, water and waste
// permits through documents().
void TBuilder::permits()
{
    add(QStringLiteral("<br><br><b>III. Сведения о разрешительных документах (прохождении необходимых процедур) в "
                       "области охраны окружающей среды</b><br><br>"));
    add(QStringLiteral("1. Наличие заключения государственной экологической экспертизы и (или) заключения  "
                       "государственной  экспертизы документации при их проведении в предусмотренных законодательством "
                       "Российской Федерации об экологической экспертизе, законодательством о градостроительной "
                       "деятельности случаях (дата, номер заключения, орган выдавший)"));
    TDataSet* ds8 = s_.DS8;
    QString expertise = QStringLiteral("отсутствует");
    // The conclusion's number decides: without it the review is reported as absent, even if a date
    // or a body is filled in.
    if (!ds8->IsEmpty() && !T(ds8, "EXP_NMB_CONCL").isEmpty()) {
        expertise = QStringLiteral("№ ") + T(ds8, "EXP_NMB_CONCL");
        if (!T(ds8, "EXP_DATA_CONCL").isEmpty())
            expertise += QStringLiteral(" от ") + T(ds8, "EXP_DATA_CONCL");
        if (!T(ds8, "ORGAN_GEE").isEmpty())
            expertise += QStringLiteral(" выдан ") + T(ds8, "ORGAN_GEE");
    }
    add(U(expertise) + QStringLiteral("."));
    add(QStringLiteral("2. Сведения о разрешениях о воздействии на окружающую среду:"));
    // Only the air permits obey the user's marks; the water permits and waste limits below pass
    // false and are listed whole.
    add(QStringLiteral("разрешение на выбросы (реквизиты документов, орган выдавший, срок действия)<br>") +
        U(documents(s_.DS14, "NUMREG", "DATEV", "ORGAN", "DATEBEGIN", "DATEEND", true)) + QStringLiteral(";"));
    add(QStringLiteral("разрешение на сбросы (реквизиты документов, орган выдавший, срок действия)<br>") +
        U(documents(s_.DS17, "NRAS", "DATEO", "NAMEORG", "DATEB", "DATEE", false)));
    add(QStringLiteral("утвержденный лимит размещения отходов (реквизиты документов, орган выдавший, срок действия)<br>") +
        U(documents(s_.DS20, "LIMN", "LIMD3", "ORGAN", "LIMD1", "LIMD2", false)));
}

// Describes the cleaning or disposal means on the current row of DS12. Each line is left out when
// its field is empty, so a row may add no paragraph at all.
void TBuilder::neutralisation(TDataSet* data)
{
    if (!T(data, "P3").isEmpty())
        add(QStringLiteral("наименование <u> ") + T(data, "P3") + QStringLiteral(" </u>"));
    // P4 is the unit of the capacity here and is printed only behind it; a unit without a capacity
    // is dropped.
    if (!T(data, "P7").isEmpty())
        add(QStringLiteral("мощность <u> ") + T(data, "P7") +
            (T(data, "P4").isEmpty() ? QString() : QStringLiteral(" ") + T(data, "P4")) + QStringLiteral(" </u>"));
    if (!T(data, "P8").isEmpty())
        add(QStringLiteral("тип <u> ") + T(data, "P8") + QStringLiteral(" </u>"));
    if (!T(data, "P5").isEmpty())
        add(QStringLiteral("фактическая   эффективность <u> ") + T(data, "P5") + QStringLiteral(" </u>"));
}

// Describes the measuring device on the current row of DS13. The field names overlap with those in
// neutralisation() but mean other things: P4 is the year of installation here and the unit of
// capacity there, so the two methods cannot be swapped.
void TBuilder::measurement(TDataSet* data)
{
    if (!T(data, "P3").isEmpty())
        add(QStringLiteral("наименование <u> ") + T(data, "P3") + QStringLiteral(" </u>"));
    if (!T(data, "P6").isEmpty())
        add(QStringLiteral("тип <u> ") + T(data, "P6") + QStringLiteral(" </u>"));
    if (!T(data, "P4").isEmpty())
        add(QStringLiteral("год установки <u> ") + T(data, "P4") + QStringLiteral(" </u>"));
}

// Writes section IV: the control programme, the measures of DS9, then the technical means for air,
// water and waste, and last the monitoring. DS12 and DS13 serve every medium and are narrowed
// through FilterMeans before each group.
void TBuilder::measures()
{
    add(QStringLiteral("<br><br><b>IV. Сведения о принимаемых на объекте мерах по обеспечению охраны окружающей "
                       "среды:</b><br><br>"));
    const QString ekol = T(s_.DS7, "EKOL");
    add(QStringLiteral("1. Наличие на объекте программы производственного экологического контроля<br>") +
        U(ekol.isEmpty() ? QStringLiteral("отсутствует") : ekol));
    add(QStringLiteral("2. Сведения о мероприятиях по снижению  негативного  воздействия  на окружающую среду  "
                       "(наименование  программы/плана  мероприятий,  плановые сроки   реализации   мероприятий,   "
                       "капитальные   затраты,   направление мероприятий     (снижение     выбросов/сбросов/образования "
                       "    отходов))"));
    TDataSet* ds9 = s_.DS9;
    // There is no early return as in the other sections, because the means and the monitoring
    // still have to follow; the loop below simply finds no rows.
    if (ds9->IsEmpty())
        add(QStringLiteral("<u> отсутствуют </u>"));
    for (ds9->First(); !ds9->Eof(); ds9->Next()) {
        if (!T(ds9, "P2").isEmpty())
            add(QStringLiteral("наименование программы/плана мероприятия <u> ") + T(ds9, "P2") + QStringLiteral(" </u>"));
        // Start and end are joined by a space and not by the default comma, giving "с A по B".
        // With only one of them known its half stands alone, and with neither the paragraph is
        // left out.
        QString term;
        if (!T(ds9, "P14").isEmpty())
            term = QStringLiteral("с ") + T(ds9, "P14");
        if (!T(ds9, "P3").isEmpty())
            term = Joined(term, QStringLiteral("по ") + T(ds9, "P3"), QStringLiteral(" "));
        if (!term.isEmpty())
            add(QStringLiteral("плановые сроки реализации <u> ") + term + QStringLiteral(" </u>"));
        if (!T(ds9, "P4").isEmpty())
            add(QStringLiteral("капитальные затраты <u> ") + T(ds9, "P4") + QStringLiteral(" </u>"));
        if (!T(ds9, "P12").isEmpty())
            add(QStringLiteral("направление мероприятия <u> ") + T(ds9, "P12") + QStringLiteral(" </u>"));
    }
    // The callback is expected to narrow the means to one medium. When it is not set, DS12 and
    // DS13 are listed as they stand for every medium.
    const auto filter = [this](const QString& medium) {
        if (s_.FilterMeans)
            s_.FilterMeans(medium);
    };
    // Prints either the sentence for no rows, underlined as an answer, or a heading and the rows.
    // The last argument chooses the row format: true for neutralisation() on DS12, false for
    // measurement() on DS13.
    const auto list = [this](TDataSet* data, const QString& none, const QString& some, bool means) {
        if (data->IsEmpty()) {
            add(U(none));
            return;
        }
        add(some);
        for (data->First(); !data->Eof(); data->Next())
            means ? neutralisation(data) : measurement(data);
    };
    // Shared by the air and water groups, so a change of this wording shows in both.
    const QString noMeters = QStringLiteral("сведения об установках автоматических средств измерения и учета объема или "
                                            "массы выбросов загрязняющих веществ отсутствуют");
    add(QStringLiteral("3. Сведения о технических средствах по обезвреживанию выбросов загрязняющих веществ:"));
    // The filter must be set before list() looks at the sets, since both its test for emptiness
    // and its rows depend on the medium in force.
    filter(QStringLiteral("воздух"));
    list(s_.DS12, QStringLiteral("сведения об установках очистки газа отсутствуют"),
         QStringLiteral("сведения об установках очистки газа:"), true);
    list(s_.DS13, noMeters,
         QStringLiteral("сведения об установках автоматических средств измерения и учета объема или массы выбросов "
                        "загрязняющих веществ:"),
         false);
    filter(QStringLiteral("вода"));
    add(QStringLiteral("4. Сведения о технических средствах по обезвреживанию сбросов загрязняющих веществ:"));
    list(s_.DS12, QStringLiteral("сведения об очистных сооружениях отсутствуют"),
         QStringLiteral("сведения об очистных сооружениях:"), true);
    list(s_.DS13, noMeters,
         QStringLiteral("сведения об установках автоматических средств измерения и учета объема сбросов загрязняющих "
                        "веществ:"),
         false);
    // The waste group lists only DS12; no measuring devices are printed for this medium.
    filter(QStringLiteral("отходы"));
    add(QStringLiteral("5. Сведения о технических средствах и технологиях по обезвреживанию и безопасному размещению "
                       "отходов I - V класса опасности:"));
    list(s_.DS12,
         QStringLiteral("сведения о технических средствах и технологиях по  обезвреживанию и безопасному размещению "
                        "отходов отсутствуют"),
         QStringLiteral("сведения о технических средствах и технологиях по  обезвреживанию и безопасному размещению "
                        "отходов:"),
         true);
    // Ends the run of filters. Without this call the waste medium would be the last one passed to
    // the callback, and the sets would be left to the caller in that state.
    filter(QString());
    const QString monit = T(s_.DS7, "MONIT");
    add(QStringLiteral("информация о проведении мониторинга состояния и загрязнения окружающей среды на территории "
                       "объектов размещения отходов и в пределах их воздействия на окружающую среду <u> ") +
        (monit.isEmpty() ? QStringLiteral("отсутствует") : monit) + QStringLiteral(" </u>"));
}

}   // namespace

// Puts the numeric source type into the words of the form; sources() calls it for each row. Types
// 3 and 4 share one text, and any other number outside 1 to 4 gives an empty string.
QString SourceTypeText(int tiz)
{
    switch (tiz) {
    case 1: return QStringLiteral("организованный, точечный");
    case 2: return QStringLiteral("организованный, линейный");
    case 3:
    case 4: return QStringLiteral("неорганизованный, площадной");
    default: return QString();
    }
}

// Tells whether a row of technical means belongs to the medium asked for. The match is exact
// except for water, which also takes in the rows for water supply and water disposal. It works one
// way only: asking for "водоснабжение" does not return rows marked "вода".
bool MeansOfMedium(const QString& rowMedium, const QString& medium)
{
    if (rowMedium == medium)
        return true;
    return medium == QStringLiteral("вода") &&
           (rowMedium == QStringLiteral("водоснабжение") || rowMedium == QStringLiteral("водоотведение"));
}

// Entry point: builds the parameter string and the paragraphs for the whole application or for the
// part named by tag. A tag that no test below lists gives no paragraphs and only the "chto="
// parameter.
TApplicationDocument BuildApplicationDocument(const TApplicationSources& sources, int tag)
{
    // Completes the document's title and is indexed by Kind in the same order as asks in
    // TBuilder::title().
    static const QString kinds[] = {
        QStringLiteral("о постановке объекта, оказывающего негативное воздействие на окружающую среду, на "
                       "государственный учет"),
        QStringLiteral("об актуализации сведений об объекте, оказывающем негативное воздействие на окружающую среду и "
                       "состоящем на государственном учете"),
        QStringLiteral("об исключении сведений об объекте, оказывающем негативное воздействие на окружающую среду и "
                       "состоящем на государственном учете")};
    TApplicationDocument document;
    // A Kind outside 0 to 2 leaves "chto=" with nothing after it. For the whole application the
    // string ends up as "chto=", the title text, "~Z=*" and "~K=*", in that order.
    document.Parameters = QStringLiteral("chto=") + (sources.Kind >= 0 && sources.Kind < 3 ? kinds[sources.Kind] : QString());
    TBuilder builder(sources);
    // The Z parameter goes with the title part and the K parameter with the measures part, so a
    // document of the middle sections alone carries neither.
    if (In(tag, {WholeApplication, TitlePart})) {
        document.Parameters += QStringLiteral("~Z=*");
        builder.title();
    }
    if (In(tag, {WholeApplication, ObjectPart}))
        builder.object();
    // The impact part is made of four pieces, each with a tag of its own as well. The tests run
    // one after another without else, so a tag such as ImpactPart triggers all four, and their
    // order here fixes the order in print.
    if (In(tag, {WholeApplication, ImpactPart, SourcesPart}))
        builder.sources();
    if (In(tag, {WholeApplication, ImpactPart, EmissionsPart}))
        builder.emissions();
    if (In(tag, {WholeApplication, ImpactPart, OutletsPart}))
        builder.outlets();
    if (In(tag, {WholeApplication, ImpactPart, WastesPart}))
        builder.wastes();
    if (In(tag, {WholeApplication, PermitsPart}))
        builder.permits();
    if (In(tag, {WholeApplication, MeasuresPart})) {
        builder.measures();
        document.Parameters += QStringLiteral("~K=*");
    }
    // Taken over only after the last section has run, since the builder gathers everything in its
    // own list.
    document.Paragraphs = builder.Paragraphs;
    return document;
}

}   // namespace impactreg
