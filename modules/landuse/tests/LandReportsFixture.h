#pragma once
// The land records the report tests print: a single enterprise with three plots of the year, a
// holding with two shops, plots over the years, acquired land, disturbed land with its reclamation,
// topsoil and measures, and a land-management project with one record of each kind.

#include "LanduseFixture.h"

#include "modules/landuse/core/LandReports.h"

class LandReportsFixture : public LanduseFixture
{
public:
    static constexpr qlonglong Project = 900;

    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into KLREG (KOD, NAME) values ('50', 'Московская область')",
                 "insert into KLZEM (KOD, NAME) values (1, 'Производство')",
                 "insert into KLZEM (KOD, NAME) values (2, 'Склады')",
                 "insert into KLZEM (KOD, NAME) values (3003, 'Нефтепродукты')",
                 "insert into KLZP (KZW, NAME) values ('3003', 'Нефтепродукты')",
                 "insert into B0002 (KOD, SNAZ) values ('0000009', 'Карьер')",
                 "insert into B0002 (KOD, SNAZ) values ('0000008', 'Холдинг')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000008001', 'Цех А', '0000008')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000008002', 'Цех Б', '0000008')",
                 "insert into B0002 (KOD, SNAZ) values ('0000007', 'Рудник')",
                 "insert into B0002 (KOD, SNAZ) values ('0000005', 'Стройка')",
                 "insert into B0002 (KOD, SNAZ) values ('0000004', 'Разрез')",
                 // the single enterprise's plots of 2010: rights 1, 1, 5; uses 1, 1, 2, the second
                 // used off its permitted use; two encumbrances on the first
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, KATZEM, VIDISP, RVIDISP, PLOSH) values "
                 "(1001, '0000009', '50', 2010, '50:01', 1, 3, 1, 1, 1000)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, KATZEM, VIDISP, RVIDISP, PLOSH) values "
                 "(1002, '0000009', '50', 2010, '50:02', 1, 3, 1, 2, 200)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, KATZEM, VIDISP, RVIDISP, PLOSH) values "
                 "(1003, '0000009', '50', 2010, '50:03', 5, 3, 2, 2, 34)",
                 "insert into ZEMOGR (ID, ID1, UCHN, PLOSH, DAFROM, DATO, OBREM) values "
                 "(1004, 1001, '1', 50, '2010-01-01', '2015-12-31', 'охранная зона')",
                 "insert into ZEMOGR (ID, ID1, UCHN, DATO, OBREM) values (1005, 1001, '2', '2012-06-01', 'сервитут')",
                 "insert into ZEMUCHZAG (ID, KODP, REG, YEAR_, NAME, PLOSH, STEPXLAM, STEPXLAM1, STEPXLAM2) values "
                 "(1006, '0000009', '50', 2010, 'Шламовое поле', 25000, 1, 0, 4)",
                 "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP) values (1007, '0000009', '50', 2010, 0)",
                 "insert into ZEMEXP (ID, ID1, NAME, VIDISP, PLOSH) values (1008, 1007, 'Цех', 1, 700)",
                 "insert into ZEMEXP (ID, ID1, NAME, VIDISP, PLOSH) values (1009, 1007, 'Контора', 1, 50.5)",
                 // the holding: the first shop has a plot in 2009 and 2010, the second in 2008 and 2010
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, PLOSH) values (1101, '0000008001', '50', 2009, 'А-1', 1, 10)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, PLOSH) values (1102, '0000008001', '50', 2010, 'А-1', 1, 10)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, PLOSH) values (1103, '0000008002', '50', 2008, 'Б-1', 2, 20)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, PLOSH) values (1104, '0000008002', '50', 2010, 'Б-1', 2, 25)",
                 // its shops' topsoil: stocks 10 and 20 from 2008, the first strips 2 and uses 1 in 2009
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARSKLAD, SKLAD) values (1110, '0000008001', '50', 'Отвал А', 2008, 10)",
                 "insert into ZEMUCHRECT (ID, ID1, YEAR_, SNATV, RECV) values (1111, 1110, 2009, 2, 1)",
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARSKLAD, SKLAD) values (1112, '0000008002', '50', 'Отвал Б', 2008, 20)",
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARSKLAD, SKLAD) values (1113, '0000009', '50', 'Пустой', 2008, 0)",
                 // one plot over the years 2003, 2005, 2007 to 2010, one plot named like no plot at all
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, PLOSH) values (1201, '0000007', '50', 2003, 'Р-1', 1)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, PLOSH) values (1202, '0000007', '50', 2005, 'Р-1', 1)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, PLOSH) values (1203, '0000007', '50', 2007, 'Р-1', 1)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, PLOSH) values (1204, '0000007', '50', 2008, 'Р-1', 1)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, PLOSH) values (1205, '0000007', '50', 2009, 'Р-1', 1)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, PLOSH) values (1206, '0000007', '50', 2010, '!@$#%&*()(*^&$%$', 1)",
                 // acquired land: a lease contracted in 2007 and registered in 2002; an owned plot
                 // registered in 2007, recorded in 2006 and 2007, with three predecessors
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, PLOSH, DADOG, DATREG, SOBNAME, SROK) values "
                 "(1301, '0000005', '50', 2007, 'Л-1', 5, 100, '2007-03-01', '2002-01-01', 'Администрация', '2017-03-01')",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, PLOSH, DATREG, KAKRAZ, NUMRAZ, DATRAZ) values "
                 "(1302, '0000005', '50', 2006, 'С-1', 1, 300, '2007-05-05', 'Распоряжение', '12', '2007-04-01')",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, PLOSH, DATREG) values "
                 "(1303, '0000005', '50', 2007, 'С-1', 1, 300, '2007-05-05')",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, PLOSH, DATREG) values "
                 "(1307, '0000004', '50', 2009, 'Р-5', 1, 40, '2009-02-02')",
                 "insert into ZEMUCHPRED (ID, ID1, PREDKAD, PREDNAME) values (1304, 1302, 'П-1', 'Колхоз')",
                 "insert into ZEMUCHPRED (ID, ID1, PREDKAD, PREDNAME) values (1305, 1302, 'П-2', 'Совхоз')",
                 "insert into ZEMUCHPRED (ID, ID1, PREDKAD, PREDNAME) values (1306, 1302, 'П-3', 'Лесхоз')",
                 // disturbed land: disturbed 2005 with the act of 2009; disturbed 2008 with two
                 // yearly rows and one measure of 2009
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARNAR, PLOSH, PLOSHOT, DATACT, CELI) values "
                 "(1401, '0000004', '50', 'Карьер 1', 2005, 2, 0, '2009-06-01', 7)",
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARNAR, PLOSH, PLOSHOT, CELI) values "
                 "(1402, '0000004', '50', 'Карьер 2', 2008, 10, 5, 2)",
                 "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH, PLOSHOT) values (1403, 1402, 2008, 1, 2)",
                 "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH, PLOSHOT) values (1404, 1402, 2009, 3, 0)",
                 "insert into ZEMUCHRECM (ID, ID1, YEAR_, NMERI, MERI, PLOSHP, ZATRP) values (1405, 1402, 2009, '1', 'Посев трав', 20000, 5000)",
                 // the project: an existing and a planned plot, a construction sheet, a contamination
                 // plot, a disturbed plot with three yearly rows and a measure in each of two years
                 "insert into LANDUSERO (ID, KODP, REG, NUMPRO, NAME) values (900, '0000009', '50', '7', 'Расширение')",
                 "insert into ZEMUCH (ID, ID1, KODP, REG, YEAR_, KADNUM, VIDUCH, PLOSH) values (1501, 900, '0000009', '50', 2010, 'ПР-1', 0, 5)",
                 "insert into ZEMUCH (ID, ID1, KODP, REG, YEAR_, KADNUM, VIDUCH, VIDSOB, PLOSH) values "
                 "(1502, 900, '0000009', '50', 2010, 'ПР-2', 1, 1, 6)",
                 "insert into ZEMUCHPRED (ID, ID1, PREDKAD) values (1503, 1502, 'Д-1')",
                 "insert into ZEMUCHPRED (ID, ID1, PREDKAD) values (1504, 1502, 'Д-2')",
                 "insert into ZEMUCHPRED (ID, ID1, PREDKAD) values (1505, 1502, 'Д-3')",
                 "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (1510, 900, '0000009', '50', 2010, 1, '4')",
                 "insert into ZEMEXP (ID, ID1, NPOZ, NAME, VIDISP, PLOSH, PRIZ) values (1511, 1510, 2, 'Бытовка', 2, 30, 1)",
                 "insert into ZEMUCHZAG (ID, ID1, KODP, REG, YEAR_, NAME, PLOSH) values (1520, 900, '0000009', '50', 2011, 'Пятно', 20000)",
                 "insert into LANDUSEOKP (ID, ID1, YEAR_, KODZW, SKZW) values (1521, 1520, 2011, 3003, 20000)",
                 "insert into ZEMUCHREC (ID, ID1, KODP, REG, NAME, YEARNAR, PLOSH, PLOSHOT) values "
                 "(1530, 900, '0000009', '50', 'Траншея', 2010, 4, 1)",
                 "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSHNAR, PLOSHOT, PLOSH) values (1531, 1530, 2010, 0, 1, 1)",
                 "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSHNAR, PLOSHOT, PLOSH) values (1532, 1530, 2011, 2, 2, 1)",
                 "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSHNAR, PLOSHOT, PLOSH) values (1533, 1530, 2012, 0, 0, 2)",
                 "insert into ZEMUCHRECM (ID, ID1, YEAR_, NMERI, MERI, PLOSHP, ZATRP) values (1534, 1530, 2010, '1', 'Засыпка', 10000, 2000)",
                 "insert into ZEMUCHRECM (ID, ID1, YEAR_, NMERI, MERI, PLOSHP, ZATRP) values (1535, 1530, 2011, '1', 'Посев', 30000, 1000)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    static landuse::TLandReportScope Scope(const char* kodp, int year)
    {
        return {QString::fromLatin1(kodp), QStringLiteral("50"), year};
    }
};
