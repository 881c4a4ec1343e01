/*
 * Reads a package of XML packets and writes its rows into the waste tables of one project. A
 * package is first read and checked against the enterprise, then the import runs numbered load
 * steps, each of which goes through one packet row by row. Four steps for the waste list run
 * whatever sections are chosen, and the rest run by section. The steps share the table
 * WASTE_RECODE, which leads from a package's ID to the row ID used in the database, so their order
 * matters. The whole import is one database unit: it is committed after the last step, and an
 * error in between undoes it.
 */
#include "modules/waste/core/imports/OldPackage.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/form2tp/F2tpFill.h"

#include "shared/data/DSToXML.h"

#include "platform/text/Exception.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace waste {

namespace {

// Reading reports this one text for whatever went wrong, so the cause itself does not reach the
// caller.
const QString BadPackage = QStringLiteral("Неверные данные для импорта");

// A packet's values as the steps write them.
class TRow
{
public:
    // Keeps a reference to the packet and reads its current row at each call, so one object made
    // before the first NextRow serves the whole loop. The packet must outlive it.
    explicit TRow(const TDataPacket& packet) : packet_(packet) {}

    QString Verbatim(const char* field) const { return packet_.GetFieldValue(QLatin1String(field)); }
    bool Has(const char* field) const { return !Verbatim(field).isEmpty(); }
    // An empty field becomes a null value, so the column is written as NULL and not as an empty
    // string. Verbatim is used where the empty string itself is to be written.
    QVariant Text(const char* field) const
    {
        const QString value = Verbatim(field);
        return value.isEmpty() ? QVariant() : QVariant(value);
    }
    // Takes a decimal comma as well as a point: "12,5" gives 12.5. An empty or blank field gives
    // null, while text such as "1,2,3" throws, and that ends the import.
    QVariant Number(const char* field) const
    {
        const QString value = Verbatim(field).trimmed();
        if (value.isEmpty())
            return {};
        bool ok = false;
        const double number = QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            throw Exception(QStringLiteral("Неверное число \"") + value + QStringLiteral("\" в поле ") + QLatin1String(field));
        return number;
    }
    // Stricter than Number: "3" is accepted, but "3.0" throws. An empty field gives null, which
    // singleWaste treats as a case of its own.
    QVariant Integer(const char* field) const
    {
        const QString value = Verbatim(field).trimmed();
        if (value.isEmpty())
            return {};
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (!ok)
            throw Exception(QStringLiteral("Неверное целое число \"") + value + QStringLiteral("\" в поле ") + QLatin1String(field));
        return number;
    }
    // 0 when the value is no integer.
    int IntegerOrZero(const char* field) const { return Verbatim(field).trimmed().toInt(); }
    // Both the form and the calendar are checked: "31.02.2020" throws just as "2020-02-01" does.
    // An empty field gives null.
    QVariant Date(const char* field) const
    {
        const QString value = Verbatim(field).trimmed();
        if (value.isEmpty())
            return {};
        const QDate date = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
        if (!date.isValid())
            throw Exception(QStringLiteral("Неверная дата \"") + value + QStringLiteral("\" в поле ") + QLatin1String(field));
        return date;
    }
    // SEL of a raw material: 1 for the mark "+".
    int Selected() const { return Verbatim("MARK") == QLatin1String("+") ? 1 : 0; }

private:
    const TDataPacket& packet_;
};

// Query results come back as strings, and both an empty one and "0" count as no row or no value.
// An ID of 0 therefore can't be told from a missing one.
bool Found(const QString& value)
{
    return !value.isEmpty() && value != QLatin1String("0");
}

struct TStepText
{
    const char* First;
    const char* Second;   // none: the step writes no line
};

// Indexed by step number minus one, so the order must follow the cases of runStep. The count goes
// between the two parts: 12 rows of step 1 give "Загружено 12 отходов". Step 13 has no second part
// and logs nothing.
const TStepText StepTexts[14] = {
    {"Загружено ", " отходов"},
    {"Загружены физико-химические свойства для ", " отходов"},
    {"Загружены ", " компонентов отходов"},
    {"Загружены ", " техпроцессов"},
    {"Загружены ", " отходов поступающих от сторонних организаций"},
    {"Загружены ", " договоров с поставщиками отходов"},
    {"Загружены ", " отходов образовавшихся на предприятии"},
    {"Загружены ", " техпроцессов"},
    {"Загружено ", " единиц оборудования"},
    {"Загружено ", " единиц сырья"},
    {"Загружено ", " техпроцессов"},
    {"Загружено ", " видов использования"},
    {"", nullptr},
    {"Загружено ", " объектов временного хранения (накопления) отходов"},
};

}   // namespace

// True when the constant is missing, empty or 0, so the restriction to the enterprise's own
// packages holds until the constant is set to some other value.
bool OnlyLocal()
{
    const QString count = DM->GetSqlValue(QStringLiteral("select count(*) from CONST where ID = 50339"));
    if (!Found(count))
        return true;
    const QString value = DM->GetSqlValue(QStringLiteral("select VAL from CONST where ID = 50339")).trimmed();
    return value.isEmpty() || value == QLatin1String("0");
}

// Without the restriction of OnlyLocal the package is accepted unseen. With it, an empty code or a
// missing packet refuses the package, and otherwise one row whose KOD or INN equals the code is
// enough.
bool AcceptedEnterprise(const QString& b0002Path, const QString& kodp)
{
    if (!OnlyLocal())
        return true;
    if (kodp.isEmpty() || !QFileInfo::exists(b0002Path))
        return false;
    TDataPacket packet(b0002Path);
    packet.Open();
    const QString own = kodp.trimmed();
    while (packet.NextRow()) {
        // Whole values only: KOD "1" is another enterprise than "0000001".
        if (packet.GetFieldValue(QStringLiteral("KOD")).trimmed() == own ||
            packet.GetFieldValue(QStringLiteral("INN")).trimmed() == own)
            return true;
    }
    return false;
}

// Sets EnterpriseMark to true when the package was not accepted for this enterprise, and leaves it
// true for a file that is neither .INF nor of a package kind. Code stays 0 when the file gives
// none.
void TOldPackage::Read(const QString& fileName, const QString& kodp)
{
    Code = 0;
    EnterpriseMark = true;
    try {
        // Must come first, since the extension tested below and the lines searched for "Code" are
        // taken from what it reads.
        source_.Read(fileName);
        if (source_.Extension == QLatin1String(".INF")) {
            EnterpriseMark = false;
        } else if (TPackageSource::IsPackageKind(source_.Extension)) {
            // Unpacking has to precede PacketPath, which looks for b0002.xml among the unpacked
            // files.
            source_.Unpack(fileName);
            EnterpriseMark = !AcceptedEnterprise(PacketPath(QStringLiteral("b0002.xml")), kodp);
        }
        const QString code = source_.Lines.Value(QStringLiteral("Code")).trimmed();
        if (!code.isEmpty()) {
            bool ok = false;
            Code = code.toInt(&ok);
            if (!ok)
                throw Exception(BadPackage);
        }
    } catch (const std::exception&) {
        // A failed read leaves no lines behind and the mark set, so the object doesn't look like
        // an accepted package to a caller that goes on using it.
        source_.Lines.Lines.Clear();
        EnterpriseMark = true;
        throw Exception(BadPackage);
    }
}

// Finds a packet by name without regard to case, so "KLOTX.XML" serves for "klotx.xml". An empty
// result means there is nothing to load, and the import then skips the step.
QString TOldPackage::PacketPath(const QString& name) const
{
    if (!TPackageSource::IsPackageKind(source_.Extension) || source_.PacketFolder.isEmpty())
        return {};
    const QDir folder(source_.PacketFolder);
    for (const QString& entry : folder.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    // A packet may be absent only from an .INF package; in another kind its absence makes the
    // whole package invalid.
    if (source_.Extension != QLatin1String(".INF"))
        throw Exception(BadPackage);
    return {};
}

// The step must be from 1 to 14, as it also indexes StepTexts.
void TOldLoadSteps::LoadData(int step, const QString& path)
{
    int count = 0;
    try {
        count = runStep(step, path);
    } catch (const std::exception& error) {
        // Puts the packet's file name before the message, so that a bad value reported by TRow
        // with its field can be traced to its file.
        throw Exception(QStringLiteral("Ошибка загрузки ") + QFileInfo(path).fileName() + QStringLiteral(": ") +
                        QString::fromUtf8(error.what()));
    }
    const TStepText& text = StepTexts[step - 1];
    if (text.Second)
        log_(QString::fromUtf8(text.First) + QString::number(count) + QString::fromUtf8(text.Second));
}

QString TOldLoadSteps::value(const QString& sql, const QVariantList& params) const
{
    return unit_.Value(sql, params);
}

void TOldLoadSteps::exec(const QString& sql, const QVariantList& params) const
{
    unit_.Exec(sql, params);
}

// Turns a package's ID into the ID that step 2 stored for this project, or step 11 for processes.
// An empty result means the ID was not mapped, and most callers then skip the row.
QString TOldLoadSteps::recodedWaste(const QString& id) const
{
    const QString recoded = value(QStringLiteral("select ID_RECODE from WASTE_RECODE where ID = ? and ID_PROJECT = ?"),
                                   {id, scope_.Project});
    return Found(recoded) ? recoded : QString();
}

// Gives an ID only when exactly one waste of the enterprise has this KTV and KL_OP. With none or
// with two the result is empty, so properties are not attached to a waste chosen by chance.
QString TOldLoadSteps::singleWaste(const QString& ktv, const QVariant& klOp) const
{
    // In SQL a comparison with NULL by "=" matches no row, so a missing KL_OP needs its own
    // condition, and then one parameter less.
    const QString where = klOp.isNull() ? QStringLiteral("KODP = ? and KTV = ? and KL_OP is null")
                                        : QStringLiteral("KODP = ? and KTV = ? and KL_OP = ?");
    QVariantList params{scope_.Kodp, ktv};
    if (!klOp.isNull())
        params << klOp;
    if (value(QStringLiteral("select count(*) from KLOTX where ") + where, params) != QLatin1String("1"))
        return {};
    const QString id = value(QStringLiteral("select ID from KLOTX where ") + where, params);
    return Found(id) ? id : QString();
}

// The row keeps the package's ID as its own, while ID_WASTE holds the mapped ID. If the ID already
// exists, only its waste is replaced; project, enterprise, region and kind stay as they were.
void TOldLoadSteps::writeLimitRecord(const QString& id, const QString& waste, int kind) const
{
    if (Found(value(QStringLiteral("select ID from LIMIT_PHSV where ID = ?"), {id})))
        exec(QStringLiteral("update LIMIT_PHSV set ID_WASTE = ? where ID = ?"), {waste, id});
    else
        exec(QStringLiteral("insert into LIMIT_PHSV (ID, ID_WASTE, ID_LIMIT, KODP, REG, YEAR_, WKIND) values (?, ?, ?, ?, ?, 0, ?)"),
             {id, waste, scope_.Project, scope_.Kodp, scope_.Reg, kind});
}

// Returns the number of rows written. Inside the switch, "continue" goes on to the packet's next
// row and so leaves a skipped row uncounted, while "break" leads to the common count at the end of
// the loop.
int TOldLoadSteps::runStep(int step, const QString& path)
{
    TDataPacket packet(path);
    packet.Open();
    const TRow r(packet);
    const QString& project = scope_.Project;
    const QString& kodp = scope_.Kodp;
    const QString& reg = scope_.Reg;
    int count = 0;
    while (packet.NextRow()) {
        const QString id = r.Verbatim("ID");
        const QString id1 = r.Verbatim("ID1");
        switch (step) {
        case 1:   // the enterprise's waste list
            if (!r.Has("KTV"))
                continue;
            // The old row of the same ID is removed first, so loading a package again replaces the
            // waste and does not add a second one.
            exec(QStringLiteral("delete from KLOTX where ID = ? and KODP = ?"), {id, kodp});
            exec(QStringLiteral("insert into KLOTX (ID, KTV, NAME, KTV786, KL_OP, KODP) values (?, ?, ?, ?, ?, ?)"),
                 {id, r.Verbatim("KTV"), r.Verbatim("NAME"), r.Text("KTV786"), r.Integer("KL_OP"), kodp});
            break;
        case 2: {   // physico-chemical properties; maps the package's wastes to the list
            if (!r.Has("KTV"))
                continue;
            const QString waste = singleWaste(r.Verbatim("KTV"), r.Integer("KL_OP"));
            if (waste.isEmpty())
                continue;
            if (!id.isEmpty()) {
                // The mapping is replaced, not added to, so recodedWaste finds one target for an
                // ID. Steps 3, 4, 5, 7 and 14 skip the rows of a waste that got no mapping here.
                exec(QStringLiteral("delete from WASTE_RECODE where ID = ?"), {id});
                exec(QStringLiteral("insert into WASTE_RECODE (ID, ID_RECODE, NAME, ID_PROJECT) values (?, ?, ?, ?)"),
                     {id, waste, r.Text("KTV"), project});
            }
            // The waste's ID stands last because both statements below take it there: the update
            // in its condition, the insert as ID1. A change in the order of the columns must be
            // made in both.
            const QVariantList values{r.Number("SRPH"), r.Number("RAST"), r.Verbatim("LET"), r.Text("KEI"),
                                      r.Text("KAS"),    r.Verbatim("NKSO"), r.Number("KF_PL"), waste};
            if (Found(value(QStringLiteral("select ID1 from B1001OT where ID1 = ?"), {waste})))
                exec(QStringLiteral("update B1001OT set SRPH = ?, RAST = ?, LET = ?, KEI = ?, KAS = ?, NKSO = ?, WP = ? where ID1 = ?"),
                     values);
            else
                exec(QStringLiteral("insert into B1001OT (SRPH, RAST, LET, KEI, KAS, NKSO, WP, ID1) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                     values);
            break;
        }
        // ID is the component's own, ID1 the waste it belongs to. Only ID1 is mapped, and an
        // existing component keeps its waste and gets a new name and share.
        case 3: {   // composition
            if (id.isEmpty() || id1.isEmpty())
                continue;
            const QString waste = recodedWaste(id1);
            if (waste.isEmpty())
                continue;
            if (Found(value(QStringLiteral("select ID from B1001KOM where ID = ?"), {id})))
                exec(QStringLiteral("update B1001KOM set NAME = ?, PROC = ? where ID = ?"), {r.Text("NAME"), r.Number("SOST"), id});
            else
                exec(QStringLiteral("insert into B1001KOM (ID, ID1, NAME, PROC) values (?, ?, ?, ?)"),
                     {id, waste, r.Text("NAME"), r.Number("SOST")});
            break;
        }
        case 4: {   // processes that form the waste
            if (id.isEmpty() || id1.isEmpty())
                continue;
            const QString waste = recodedWaste(id1);
            if (waste.isEmpty())
                continue;
            if (Found(value(QStringLiteral("select ID from ISXPR where ID = ?"), {id})))
                exec(QStringLiteral("update ISXPR set KTP = ? where ID = ?"), {r.Text("KTP"), id});
            else
                exec(QStringLiteral("insert into ISXPR (ID, ID1, KTP) values (?, ?, ?)"), {id, waste, r.Text("KTP")});
            break;
        }
        case 5: {   // wastes received from other organisations
            // The packet lim_phsv.xml serves steps 2, 5 and 7, and ISPOST divides its rows: 1 and
            // 5 are taken here, 0 and 3 by step 7, and other values by neither.
            const int from = r.IntegerOrZero("ISPOST");
            if (id.isEmpty() || (from != 1 && from != 5))
                continue;
            const QString waste = recodedWaste(id);
            if (waste.isEmpty())
                continue;
            writeLimitRecord(id, waste, 1);
            break;
        }
        case 6: {   // contracts with suppliers of waste
            if (id.isEmpty() || id1.isEmpty())
                continue;
            if (Found(value(QStringLiteral("select ID from INVDOG where ID = ? and KODP = ?"), {id, kodp}))) {
                exec(QStringLiteral("update INVDOG set NDOG = ?, DATEDOG = ?, NAIP = ?, ADR = ? where ID = ?"),
                     {r.Text("NDOG"), r.Date("DDOG"), r.Text("NAIM"), r.Text("ADRES"), id});
            } else {
                exec(QStringLiteral("delete from WASTE_RECODE where ID = ?"), {id});
                exec(QStringLiteral("insert into WASTE_RECODE (ID, ID_RECODE, ID_PROJECT) values (?, ?, ?)"), {id, id1, project});
                exec(QStringLiteral("insert into INVDOG (ID, KODP, NDOG, DATEDOG, NAIP, ADR, VID, KODPD) values (?, ?, ?, ?, ?, ?, 1, ?)"),
                     {id, kodp, r.Text("NDOG"), r.Date("DDOG"), r.Text("NAIM"), r.Text("ADRES"), r.Text("INN")});
            }
            // The link between waste and contract gets a new ID on each load, and the purposes
            // below refer to that ID through IDM.
            const QString supplier = unit_.NewId();
            // Without this a second load of the same contract would leave two links for one waste.
            exec(QStringLiteral("delete from WASTE_SUPPLIERS where IDM = ? and ID_LIMIT = ? and IDDOG = ?"), {id1, project, id});
            exec(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG, KDO) values (?, ?, ?, ?, ?)"),
                 {supplier, id1, project, id, r.Text("KDO")});
            if (r.Has("KCP"))
                exec(QStringLiteral("insert into WASTE_PURPOSES (IDM, KCP, KOLOTX, FACT) values (?, ?, ?, ?)"),
                     {supplier, r.Text("KCP"), r.Number("KOLOTX"), r.Number("KOLOTX")});
            break;
        }
        case 7: {   // wastes formed at the enterprise
            // An empty or unreadable ISPOST gives 0, so such a row counts as formed at the
            // enterprise.
            const int from = r.IntegerOrZero("ISPOST");
            if (id.isEmpty() || (from != 0 && from != 3))
                continue;
            const QString waste = recodedWaste(id);
            if (waste.isEmpty())
                continue;
            writeLimitRecord(id, waste, 2);
            ++count;
            // One row for each waste and project: when several packet rows map to the same waste,
            // the values of the first are kept. The transport row below follows the same rule.
            if (!Found(value(QStringLiteral("select ID from WASTE_ACCOMODATION where IDM = ? and ID_LIMIT = ?"), {waste, project})))
                exec(QStringLiteral("insert into WASTE_ACCOMODATION (IDM, PLACE, YEAR_, ID_LIMIT, KOR, FACT, FACTN, KAT) "
                                    "values (?, 1, 0, ?, ?, ?, ?, ?)"),
                     {waste, project, r.Text("KOR"), r.Number("NORMPRED"), r.Number("KOL"), r.Text("KAT")});
            if (!Found(value(QStringLiteral("select ID from WASTE_TRANSPORT where IDM = ? and ID_LIMIT = ?"), {waste, project})))
                exec(QStringLiteral("insert into WASTE_TRANSPORT (ID, IDM, ID_LIMIT, KODP, REG, KSP, PER_REAL, SPER_REAL) "
                                    "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {unit_.NewId(), waste, project, kodp, reg, r.Text("KSP"), r.Number("PER_REAL"), r.Text("SPER_REAL")});
            // The row was counted above, so this passes by the common count, which would count it
            // twice.
            continue;
        }
        // Reads the same packet as step 4, but writes the processes under the project. IDM takes
        // the package's ID1 unmapped, which is also the ID that writeLimitRecord gives its rows.
        case 8: {   // technological processes
            if (id.isEmpty() || id1.isEmpty())
                continue;
            if (Found(value(QStringLiteral("select ID from WASTE_TECHNO where ID = ?"), {id})))
                exec(QStringLiteral("update WASTE_TECHNO set NZ = ?, KP = ?, KTP = ?, KTO = ? where ID = ?"),
                     {r.Text("NZ"), r.Text("KP"), r.Text("KTP"), r.Text("KTO"), id});
            else
                exec(QStringLiteral("insert into WASTE_TECHNO (ID, IDM, ID_LIMIT, NZ, KP, KTP, KTO, KODP) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {id, id1, project, r.Text("NZ"), r.Text("KP"), r.Text("KTP"), r.Text("KTO"), kodp});
            // Purposes and attributes have no check for existing rows, so the old ones are removed
            // before the packet's are written.
            exec(QStringLiteral("delete from WASTE_PURPOSES where IDM = ?"), {id});
            if (r.Has("CODE")) {
                exec(QStringLiteral("insert into WASTE_PURPOSES (IDM, KCP) values (?, ?)"), {id, r.Text("CODE")});
                exec(QStringLiteral("insert into WASTE_PURPOPERATE (IDM, KCP, NAME, OTYPE) values (?, ?, ?, 2)"),
                     {id, r.Text("CODE"), r.Text("NAME")});
            }
            exec(QStringLiteral("delete from WASTE_ATTRIBUTE where IDM = ?"), {id});
            int attribute = 0;
            // The attribute's number is the place of its field in this list: "1" in PKAN writes
            // ATTRIB 3. The counter also moves on for fields that aren't set, so reordering the
            // list would change the stored numbers.
            for (const char* field : {"POSV", "PGOU", "PKAN", "PVT", "PPER"}) {
                ++attribute;
                if (r.Verbatim(field) == QLatin1String("1"))
                    exec(QStringLiteral("insert into WASTE_ATTRIBUTE (IDM, ATTRIB) values (?, ?)"), {id, attribute});
            }
            break;
        }
        case 9:   // equipment
            // Equipment is loaded only for a process already in WASTE_TECHNO, so step 8 has to run
            // before this one.
            if (id.isEmpty() || id1.isEmpty() || !Found(value(QStringLiteral("select ID from WASTE_TECHNO where ID = ?"), {id1})))
                continue;
            exec(QStringLiteral("delete from WASTE_EQUIPMENT where ID = ?"), {id});
            exec(QStringLiteral("insert into WASTE_EQUIPMENT (ID, IDM, KOB, IN_, MAR, NKOB) values (?, ?, ?, ?, ?, ?)"),
                 {id, id1, r.Text("KOB"), r.Number("IN_"), r.Text("MAR"), r.Text("NKOB")});
            break;
        // Written with MODE 0, while step 11 writes its materials to the same table with MODE 1.
        // The import clears the two kinds separately, so one section doesn't remove the other's
        // rows.
        case 10:   // raw materials
            if (id.isEmpty())
                continue;
            exec(QStringLiteral("delete from WASTE_RAWMATERIAL where ID = ?"), {id});
            exec(QStringLiteral("insert into WASTE_RAWMATERIAL (ID, KODP, YEAR_, REG, ID_LIMIT, KOBS, SEL, MODE, KEI, "
                                "N1, N2, N3, N4, N5, N6, N7, N8) values (?, ?, 0, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, kodp, reg, project, r.Text("KOD"), r.Selected(), r.Text("KEI"), r.Number("KOLPR"),
                  r.Number("KOLPER"), r.Number("ISPPR"), r.Number("ISPBR"), r.Number("ISPPOT"), r.Number("POSTATM"),
                  r.Number("POSTOTX"), r.Number("POSTKAN")});
            break;
        case 11: {   // material balance of processes
            if (id.isEmpty() || !r.Has("KOD"))
                continue;
            QVariantList wastes;
            // Each field names a waste by its KTV, and its ID is taken only if the enterprise has
            // exactly one such waste. Otherwise null is added, so the list always has five
            // entries, in the order of ID_WASTE1 to ID_WASTE5.
            for (const char* field : {"KTVVOD", "KTVVENT", "KTVKAN", "KTVVT", "KTVPER"}) {
                QString waste;
                if (r.Has(field)) {
                    const QVariantList params{kodp, r.Verbatim(field)};
                    if (value(QStringLiteral("select count(*) from KLOTX where KODP = ? and KTV = ?"), params) == QLatin1String("1"))
                        waste = value(QStringLiteral("select ID from KLOTX where KODP = ? and KTV = ?"), params);
                }
                wastes << (Found(waste) ? QVariant(waste) : QVariant());
            }
            // Rows with the same KOD share one material: the first creates it under its own ID,
            // and the later ones only add their process to it.
            QString material = value(QStringLiteral("select ID from WASTE_RAWMATERIAL where KODP = ? and REG = ? and YEAR_ = 0 "
                                                     "and ID_LIMIT = ? and MODE = 1 and KOBS = ?"),
                                      {kodp, reg, project, r.Text("KOD")});
            if (!Found(material)) {
                exec(QStringLiteral("insert into WASTE_RAWMATERIAL (ID, KODP, YEAR_, REG, ID_LIMIT, KOBS, SEL, MODE, KEI) "
                                    "values (?, ?, 0, ?, ?, ?, ?, 1, ?)"),
                     {id, kodp, reg, project, r.Text("KOD"), r.Selected(), r.Text("KEI")});
                material = id;
            }
            const QString process = unit_.NewId();
            exec(QStringLiteral("insert into WASTE_RAWTECHNO (ID, IDM, NZ, KP, KTP, KODP, ID_LIMIT, FACT, KEI) "
                                "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {process, material, r.Text("NZ"), r.Text("KP"), r.Text("KTP"), kodp, project, r.Number("KOLPR"), r.Text("KEI")});
            exec(QStringLiteral("delete from WASTE_RECODE where ID = ?"), {id});
            // Step 12 knows a process only by the package's ID, and this mapping leads it to the
            // new one.
            exec(QStringLiteral("insert into WASTE_RECODE (ID, ID_RECODE, ID_PROJECT) values (?, ?, ?)"), {id, process, project});
            exec(QStringLiteral("insert into WASTE_RAWMATWASTE (ID, KEI, NW1, NW2, NW3, NW4, NW5, ID_WASTE1, ID_WASTE2, "
                                "ID_WASTE3, ID_WASTE4, ID_WASTE5) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 QVariantList{process, r.Text("KEI"), r.Number("PERVOD"), r.Number("PERVENT"), r.Number("PERKAN"),
                              r.Number("PERVT"), r.Number("PERPER")}
                     + wastes);
            break;
        }
        case 12: {   // kinds of use
            if (id.isEmpty() || id1.isEmpty())
                continue;
            // The lookup gives a process here, not a waste, by the mapping of step 11. A row
            // without one is still written, with an empty IDM.
            const QString process = recodedWaste(id1);
            exec(QStringLiteral("insert into WASTE_RAWMATPROD (IDM, KOBM, N2, N3, N4) values (?, ?, ?, ?, ?)"),
                 {process.isEmpty() ? QVariant() : QVariant(process), r.Text("KOD"), r.Number("ISPPR"), r.Number("ISPBR"),
                  r.Number("ISPBEZ")});
            break;
        }
        case 13:   // temporary storage objects
            if (id.isEmpty() || id1.isEmpty())
                continue;
            exec(QStringLiteral("insert into WASTE_KLTEMPSTORE (ID, NOB, S1_OB, VK_OB, V1_OB, KTPOVX, KOVX, KODP) "
                                "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, r.Text("KOD"), r.Number("S1_OB"), r.Number("VK_OB"), r.Number("V1_OB"), r.Text("KTPOVX"), r.Text("KOVX"), kodp});
            break;
        // The object's ID goes into KL_ID as it stands, since step 13 stored the object under that
        // same ID. Only the waste is mapped.
        case 14: {   // wastes in temporary storage
            if (id.isEmpty() || id1.isEmpty())
                continue;
            const QString waste = recodedWaste(id1);
            if (waste.isEmpty())
                continue;
            exec(QStringLiteral("insert into WASTE_TEMPSTORE (IDM, VK_OB, V1_OB, KL_ID, KODP, REG, ID_LIMIT, KSX, KOL_HRAN, "
                                "S1_HRAN, V1_HRAN, VK_HRAN, S_HRAN, VALL_HRAN, VALLK_HRAN) "
                                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {waste, r.Number("VK_OB"), r.Number("V1_OB"), id, kodp, reg, project, r.Text("KSX"), r.Number("KOL_HRAN"),
                  r.Number("S1_HRAN"), r.Number("V1_HRAN"), r.Number("VK_HRAN"), r.Number("S_HRAN"), r.Number("VALL_HRAN"),
                  r.Number("VALLK_HRAN")});
            break;
        }
        default:
            throw Exception(QStringLiteral("Неизвестный шаг загрузки ") + QString::number(step));
        }
        ++count;
    }
    packet.Close();
    return count;
}

TOldImportResult ImportOldPackage(const TOldPackage& package, const TOldSections& sections, const TOldImportScope& scope,
                                  const TImportLog& log)
{
    const QString& project = scope.Project;
    TOldImportResult result;
    // The unit is created inside the try block, so it is already rolled back when the handler
    // below writes to the log that the data were undone.
    try {
        // Rolled back by its end unless committed below: a failed import leaves the project as it was.
        TReportUnit unit;
        TOldLoadSteps steps(unit, scope, log);
        const auto run = [&](int step, const char* packet) {
            const QString path = package.PacketPath(QLatin1String(packet));
            if (!path.isEmpty())
                steps.LoadData(step, path);
        };
        // Goes through the same unit as the steps, so the deletions are undone together with the
        // loaded rows.
        const auto exec = [&unit](const QString& sql, const QVariantList& params) { unit.Exec(sql, params); };
        exec(QStringLiteral("delete from WASTE_ACCOMODATION where ID_LIMIT = ?"), {project});
        exec(QStringLiteral("delete from WASTE_TEMPSTORE where ID_LIMIT = ?"), {project});

        log(QStringLiteral("=== Загрузка списка отходов, состава и физико-химических свойств ==="));
        // These four run in any case and in this order: step 2 finds wastes in the list of step 1,
        // and steps 3 and 4 need the mapping of step 2, as do the sections below.
        run(1, "klotx.xml");
        run(2, "lim_phsv.xml");
        run(3, "lim_phsv2.xml");
        run(4, "lim_harprpr.xml");
        if (sections[1]) {
            log(QStringLiteral("=== Сбор,переработка,обезвреживание,захоронение отходов ==="));
            // Clears only the received wastes, kind 1. The section below clears kinds 2, 3 and 4,
            // so either can be loaded without touching the other's rows.
            exec(QStringLiteral("delete from LIMIT_PHSV where YEAR_ = 0 and WKIND = 1 and ID_LIMIT = ?"), {project});
            run(5, "lim_phsv.xml");
            run(6, "lim_post1.xml");
        }
        if (sections[2]) {
            log(QStringLiteral("=== Характеристика технологии производства и технологического оборудования ==="));
            exec(QStringLiteral("delete from LIMIT_PHSV where YEAR_ = 0 and WKIND in (2, 3, 4) and ID_LIMIT = ?"), {project});
            run(7, "lim_phsv.xml");
            run(8, "lim_harprpr.xml");
            run(9, "lim_harprob.xml");
        }
        if (sections[3]) {
            log(QStringLiteral("=== Материально-сырьевой баланс. Движение сырья, материалов ==="));
            exec(QStringLiteral("delete from WASTE_RAWMATERIAL where ID_LIMIT = ? and MODE = 0"), {project});
            run(10, "lim_msb.xml");
        }
        if (sections[4]) {
            log(QStringLiteral("=== Материальный баланс технологических процессов ==="));
            exec(QStringLiteral("delete from WASTE_RAWMATERIAL where ID_LIMIT = ? and MODE = 1"), {project});
            run(11, "lim_mb.xml");
            run(12, "lim_mb1.xml");
        }
        if (sections[5]) {
            log(QStringLiteral("=== Характеристика мест временного хранения (накопления) отходов ==="));
            exec(QStringLiteral("delete from WASTE_KLTEMPSTORE where KODP = ?"), {scope.Kodp});
            exec(QStringLiteral("delete from WASTE_TEMPSTORE where ID_LIMIT = ? and KODP = ? and REG = ?"),
                 {project, scope.Kodp, scope.Reg});
            run(13, "lim_vrhr1.xml");
            run(14, "lim_vrhr1.xml");
        }
        // The mapping serves only this import, so it goes after the last step that reads it and
        // within the same unit.
        exec(QStringLiteral("delete from WASTE_RECODE where ID_PROJECT = ?"), {project});
        unit.Commit();
        // Set only after the commit has returned, so a failure of the commit itself is also
        // reported as an error.
        result.Loaded = true;
    } catch (const std::exception& error) {
        result.Error = QString::fromUtf8(error.what());
        log(result.Error);
        log(QStringLiteral("=== Ошибка импорта данных ==="));
        log(QStringLiteral("Загруженные данные отменены, проект остался прежним"));
    }
    return result;
}

}   // namespace waste
