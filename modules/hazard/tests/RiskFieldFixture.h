/*
 * Prepares the database on which the risk-field cases run. SetUpTestSuite inserts the site, its
 * objects, declarations and calculations once per suite and then stores the map picture through
 * DM. The cases share these rows, so a case that changes them must restore them; clearSite removes
 * just the scenarios, their sources and the field results. The small readers value and number
 * fetch one field for the checks.
 */
#pragma once
// A site for the risk-field window: its map (a 600 x 400 picture bound at 10 m per screen centimetre
// at 96 ppi), two outdoor installations, a pipeline and a calculation point; the methods of task 7777
// (kinds 35 and 85) in the hazard-factor groups of modes 0 and 4; three declarations of the oil-spill
// plan with their links and risk data, and the calculations they name.

#include "HazardFixture.h"

#include "modules/hazard/core/DM.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

// Draws the site's map and returns it as JPEG bytes. The rectangles are centred on the two
// installations: 140 + 160 / 2 = 220 and 90 + 90 / 2 = 135 is the place of 701, and 430, 275 that
// of 704. Moving one means changing OBJKOOR too.
inline QByteArray RiskSitePicture()
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 228));
    QPainter painter(&image);
    painter.setPen(QColor(150, 150, 150));
    painter.setBrush(QColor(210, 214, 200));
    painter.drawRect(140, 90, 160, 90);
    painter.drawRect(360, 220, 140, 110);
    // Drawing has to be finished before the image is encoded.
    painter.end();
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

class RiskFieldFixture : public HazardFixture
{
public:
    // Hides the base class's static function of the same name, so the base version has to be
    // called explicitly, and before the inserts.
    static void SetUpTestSuite()
    {
        HazardFixture::SetUpTestSuite();
        // Several rows differ in one detail that a check depends on. D3 links only to C3, whose
        // kind 138 is outside the groups; D2 alone links to the pipeline 702. 704 stores XM = 99
        // where its pixel gives 100 m. C1 has a code in SIGNA and C2 has none. UCHASTS of D2 is a
        // word, not a number. Parent rows stand before the rows that name them.
        ExecAndCommit({
            "insert into HELDRA_TASKS (ID, IS_PROJECT, METODICS_ID, SECTION, ENABLED) values (7777, 0, '36,86', 3, 1)",
            "insert into HELDRA_METODICS (ID, NAME, NMD, SECTION) values (36, 'Взрыв ТВС на открытой площадке', 'Приказ № 404', 3)",
            "insert into HELDRA_QGROUP (ID, COMMENTS, MET_ID, GROUPN, BLOCKN) values (35, 'Воздействие волны давления', '36;86', 0, '3')",
            "insert into HELDRA_QGROUP (ID, COMMENTS, MET_ID, GROUPN, BLOCKN) values (1035, 'Взрыв на трубопроводе', '36;86', 4, '3')",
            "insert into HELDRA_QGROUP (ID, COMMENTS, MET_ID, GROUPN, BLOCKN) values (1, 'Избыточное давление', '36', 1, '3')",
            "insert into HELDRA_QGROUP (ID, COMMENTS, MET_ID, GROUPN, BLOCKN) values (3, 'Огненный шар', '', 1, '0')",
            "insert into OBJSTR (ID, ID1, TYP, NAME, KODP, MAPTYPE, MX, MY, NX, NY, KX, KY) values "
            "(700, null, 0, 'Нефтебаза', '0000001', 1, 100000, 0, 50, 50, 428, 50)",
            "insert into OBJSTR (ID, ID1, TYP, NAME, OBOZN, KODP) values (701, 700, 10, 'Резервуар РВС-5000', 'Р-1', '0000001')",
            "insert into OBJSTR (ID, ID1, TYP, NAME, OBOZN, KODP) values (702, 700, 14, 'Трубопровод налива', 'Т-1', '0000001')",
            "insert into OBJSTR (ID, ID1, TYP, NAME, OBOZN, KODP, NUMSC) values (703, 700, 11, 'Операторная', '1', '0000001', 1)",
            "insert into OBJSTR (ID, ID1, TYP, NAME, OBOZN, KODP) values (704, 700, 10, 'Насосная', 'Н-1', '0000001')",
            "insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (701, 0, 220, 135, 0, 0)",
            "insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (702, 0, 120, 300, 0, 0)",
            "insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (702, 1, 430, 260, 0, 0)",
            "insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (703, 0, 500, 120, 0, 0)",
            "insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (704, 0, 430, 275, 99, 0)",
            "insert into OBJPARS (ID, TYP, NUM, PAR) values (702, 140, 3, 'S1')",
            "insert into B3009 (ID, FDIRECT, FPIPETYPE, GL_FDIAMETER, GL_FTHICKNESS, HT) values ('S1', 'Налив', '1', 273, 8, 1.2)",
            "insert into PIPES_STAT (ID, REASON_NAME, PT, FIJ_1, FIJ_2, FIJ_3, FIJ_4) values (7, 'Внешние воздействия', 1, 40, 30, 20, 0)",
            "insert into LARNSTR (ID, KODP, ID1) values ('L1', '0000001', null)",
            "insert into LARNDAT (ID, KODP, SHIFRA, SHIFRS) values ('D1', '0000001', 'С1', '1')",
            "insert into LARNDAT (ID, KODP, SHIFRA, SHIFRS) values ('D2', '0000001', 'С2', '2')",
            "insert into LARNDAT (ID, KODP, SHIFRA, SHIFRS) values ('D3', '0000001', 'С3', '3')",
            "insert into RISKDO_DAT (ID, IDDAT, NAME, CHAST, UCHASTS) values ('K1', 'D1', 'Пожар пролива у резервуара', '1E-4', '0,5')",
            "insert into RISKDO_DAT (ID, IDDAT, NAME, CHAST, UCHASTS) values ('K2', 'D2', 'Разрыв трубопровода налива', '2.5e-5', 'нет')",
            "insert into KLSV (KOD, NAME) values ('0401', 'Бензин')",
            "insert into KLSVP (KODP, KOD, NAME) values ('0000001', '0402', 'Нефть')",
            "insert into HELDRA_FAILURE (ID, KODP, KIND, KOD, ZV_SIGN, ZV_NAME, SIGNA) values ('C1', '0000001', 35, '0401', ' ', 'Бензин', 'А-7')",
            "insert into HELDRA_FAILURE (ID, KODP, KIND, KOD, ZV_SIGN, ZV_NAME) values ('C2', '0000001', 85, '0402', '*', 'Нефть')",
            "insert into HELDRA_FAILURE (ID, KODP, KIND) values ('C3', '0000001', 138)",
            // The calculation's first row names its hazard factor, its own row (PKIND = KIND) holds the data.
            "insert into HELDRA_INFO (ID, IDM, PKIND) values ('I0', 'C1', 1020)",
            "insert into HELDRA_INFO (ID, IDM, PKIND, K3, V, K4, METEO_PPA, K5, QE1, QE2, K8) values "
            "('I1', 'C1', 35, 1200, 0.1, 46000000, 101, 4520000, 3, 4, 0.5)",
            "insert into HELDRA_INFO (ID, IDM, PKIND, K3, V, K4) values ('I2', 'C2', 85, 8000, 0.2, 43000000)",
            "insert into LARNDATR (ID, ID1, IDRASC, IDT) values ('R1', 'D1', 'C1', 701)",
            "insert into LARNDATR (ID, ID1, IDRASC, IDT) values ('R2', 'D1', 'C3', 701)",
            "insert into LARNDATR (ID, ID1, IDRASC, IDT) values ('R3', 'D2', 'C2', 702)",
            "insert into LARNDATR (ID, ID1, IDRASC, IDT) values ('R4', 'D3', 'C3', 704)",
        });
        heldra::CreateDM();
        // The picture is binary, so it is bound as a parameter instead of being written into the
        // SQL text like the rows above.
        heldra::DM->ExecSql(QStringLiteral("update OBJSTR set MAP=? where ID=700"), {RiskSitePicture()});
    }

protected:
    static QString value(const QString& sql, const QVariantList& params = {}) { return heldra::DM->GetSqlValue(sql, params); }
    // Gives 0 when no row is found, and a null field also converts to 0. Where null and 0 must be
    // told apart, the cases read the row and test isNull.
    static double number(const QString& sql, const QVariantList& params = {})
    {
        const auto rows = heldra::DM->GetRows(sql, params);
        return rows.empty() ? 0 : rows.front().value(0).toDouble();
    }
    // Starts each test from a site without scenarios or results.
    static void clearSite()
    {
        heldra::CreateDM();
        // Sources go first, since they are found through the scenarios; once those were deleted,
        // the subquery would match nothing and the sources would stay.
        heldra::DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM in (select ID from HELDRA_FAILURE where KIND=7777)"));
        heldra::DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where KIND=7777"));
        // Has no condition, so the results of every site are removed.
        heldra::DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS"));
    }
};
