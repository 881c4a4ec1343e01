-- The financial-economic analysis of a region's fees: the yearly plan by territory, the analysis
-- figures and the payer lists.
--
-- The territory argument of the analysis procedures is one of
--   "#" [mode ":"] items   items joined by ";": OKATO or OKTMO prefixes, and KBK prefixes written
--                          with a leading "K" (the KBK selection of the payer lists);
--   [mode] region          a region code ("0" or empty: the whole federation);
-- mode is one of 555, 888, 999, 777, 333, 222 (the list modes of PAYMENT_DEBTOR_LIST). The text is
-- only parsed, never run as a statement.

-- The planned receipts of the fee of one territory for one year, in millions of roubles: the total,
-- its 20 % share of the federal budget (RF) and the 80 % part (SB), each for the year (0) and by
-- quarter (1 to 4).
CREATE TABLE PAYMENT_PLANE (
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  OKATO VARCHAR(11),
  TOTAL0 DOUBLE PRECISION,
  TOTAL1 DOUBLE PRECISION,
  TOTAL2 DOUBLE PRECISION,
  TOTAL3 DOUBLE PRECISION,
  TOTAL4 DOUBLE PRECISION,
  RF0 DOUBLE PRECISION,
  RF1 DOUBLE PRECISION,
  RF2 DOUBLE PRECISION,
  RF3 DOUBLE PRECISION,
  RF4 DOUBLE PRECISION,
  SB0 DOUBLE PRECISION,
  SB1 DOUBLE PRECISION,
  SB2 DOUBLE PRECISION,
  SB3 DOUBLE PRECISION,
  SB4 DOUBLE PRECISION,
  CONSTRAINT PK_PAYMENT_PLANE PRIMARY KEY (REG, YEAR_)
);

SET TERM ^ ;

-- The parts of a territory argument: the mode, the territory prefixes and the KBK prefixes (each
-- followed by ";"), the region code (empty for the whole federation) and BYTERRITORY 1 for the "#"
-- form.
CREATE PROCEDURE PAYMENT_FINECO_SCOPE (PTEXT VARCHAR(8000))
RETURNS (MODE VARCHAR(3), TERRITORIES VARCHAR(8000), KBKS VARCHAR(8000), REGION VARCHAR(12), BYTERRITORY SMALLINT)
AS
DECLARE VARIABLE REST VARCHAR(8000);
DECLARE VARIABLE ITEM VARCHAR(8000);
DECLARE VARIABLE P INTEGER;
BEGIN
  MODE = ''; TERRITORIES = ''; KBKS = ''; REGION = ''; BYTERRITORY = 0;
  REST = TRIM(COALESCE(PTEXT, ''));
  IF (REST STARTING WITH '#') THEN
  BEGIN
    BYTERRITORY = 1;
    REST = SUBSTRING(REST FROM 2);
    P = POSITION(':' IN REST);
    IF (P BETWEEN 1 AND 4) THEN
    BEGIN
      MODE = LEFT(REST, P - 1);
      REST = SUBSTRING(REST FROM P + 1);
    END
    WHILE (REST <> '') DO
    BEGIN
      P = POSITION(';' IN REST);
      IF (P = 0) THEN
        P = CHAR_LENGTH(REST) + 1;
      ITEM = TRIM(LEFT(REST, P - 1));
      REST = SUBSTRING(REST FROM P + 1);
      IF (ITEM STARTING WITH 'K') THEN
        KBKS = KBKS || SUBSTRING(ITEM FROM 2) || ';';
      ELSE IF (ITEM <> '') THEN
        TERRITORIES = TERRITORIES || ITEM || ';';
    END
  END
  ELSE
  BEGIN
    IF (LEFT(REST, 3) IN ('555', '888', '999', '777', '333', '222')) THEN
    BEGIN
      MODE = LEFT(REST, 3);
      REST = SUBSTRING(REST FROM 4);
    END
    REGION = IIF(REST = '0', '', LEFT(REST, 12));
  END
  SUSPEND;
END^

-- The figures of the analysis panel for the territory argument and period, divided by PDIVISOR:
-- the plan (PAYMENT_PLANE of the start's year: quarter PQ 1 to 4, else the year; the "#" form sums
-- the plans of the territories within its prefixes, without prefixes and in the region form the
-- plan of the region, "0" the federation's), accrued (DTURNS 1) and paid (DTURNS 2) within the
-- period, and the deviations plan - paid and accrued - paid. Planned repayments (RETREC 10) are no
-- turnover.
CREATE PROCEDURE PAYMENT_FINECO (PREG VARCHAR(8000), PQ INTEGER, PBDATE DATE, PEDATE DATE, PDIVISOR INTEGER)
RETURNS (B0101 DOUBLE PRECISION, B0301 DOUBLE PRECISION, B0701 DOUBLE PRECISION, B0801 DOUBLE PRECISION,
  B0901 DOUBLE PRECISION)
AS
DECLARE VARIABLE MODE VARCHAR(3);
DECLARE VARIABLE TERRITORIES VARCHAR(8000);
DECLARE VARIABLE KBKS VARCHAR(8000);
DECLARE VARIABLE REGION VARCHAR(12);
DECLARE VARIABLE BYTERRITORY SMALLINT;
DECLARE VARIABLE D DOUBLE PRECISION;
BEGIN
  D = IIF(COALESCE(PDIVISOR, 0) <= 0, 1, PDIVISOR);
  SELECT MODE, TERRITORIES, KBKS, REGION, BYTERRITORY FROM PAYMENT_FINECO_SCOPE(:PREG)
    INTO :MODE, :TERRITORIES, :KBKS, :REGION, :BYTERRITORY;
  SELECT COALESCE(SUM(DECODE(:PQ, 1, L.TOTAL1, 2, L.TOTAL2, 3, L.TOTAL3, 4, L.TOTAL4, L.TOTAL0)), 0)
    FROM PAYMENT_PLANE L
   WHERE L.YEAR_ = EXTRACT(YEAR FROM :PBDATE)
     AND ((:BYTERRITORY = 1 AND :TERRITORIES <> '' AND PAYMENT_TERRITORY_MATCH(L.OKATO, :TERRITORIES) = 1)
       OR ((:BYTERRITORY = 0 OR :TERRITORIES = '') AND L.REG = IIF(:REGION = '', '0', :REGION)))
    INTO :B0101;
  B0101 = B0101 * 1000000 / D;
  SELECT COALESCE(SUM(IIF(P.DTURNS = 1, P.AMOUNT, 0)), 0), COALESCE(SUM(IIF(P.DTURNS = 2, P.AMOUNT, 0)), 0)
    FROM PAYMENT_ARRIVAL P
   WHERE P.PDATE BETWEEN :PBDATE AND :PEDATE AND COALESCE(P.RETREC, 0) <> 10
     AND ((:BYTERRITORY = 1 AND PAYMENT_TERRITORY_MATCH(P.OKATO, :TERRITORIES) = 1
           AND PAYMENT_TERRITORY_MATCH(P.KBK, :KBKS) = 1)
       OR (:BYTERRITORY = 0 AND (:REGION = '' OR P.REG STARTING WITH :REGION)))
    INTO :B0301, :B0701;
  B0301 = B0301 / D;
  B0701 = B0701 / D;
  B0801 = B0101 - B0701;
  B0901 = B0301 - B0701;
  SUSPEND;
END^

-- The payer lists of the analysis, one row a payer (INN, KPP; per territory too for PVALUE1 -7),
-- from the ledger rows of the territory argument. The kind of list comes from the mode, else from
-- PVALUE1 and PVALUE2:
--   555 accruals within the period between PVALUE2 and PVALUE1; 888 debts with the opening balance
--   and 999 debts of the period within the same bounds; 777 the register with the sums by kind of
--   impact; 333 payers without an accrual for the reporting period N = PVALUE2 (period index and
--   year: 12011 the first quarter of 2011, 5 the year); 222 payers with an accrual for the period
--   before N and none for N;
--   0, 0 debtors with the opening balance; -3, 1 overpayers with it and -3, 2 without; -1 the
--   register; -7 the register by territory; -2 the register without territories; -10 payments, -20
--   debts, -30 the register and -5 accruals of the reporting period N; other values: payments of
--   the period between PVALUE2 and PVALUE1.
-- AMOUNT is the debt, overpayment, payment or accrual of the list (paid in the registers), DEBET
-- the accrual; the kinds of impact follow the KBK's group digits 9-10 (01 air stationary, 02 air
-- mobile, 03 water, 04 waste). PSUM_ARRIVAL and PSUM_DEBET run the totals of AMOUNT and DEBET, so
-- the last row holds the list's totals.
CREATE PROCEDURE PAYMENT_DEBTOR_LIST (PTEXT VARCHAR(8000), PBDATE DATE, PEDATE DATE, PVALUE1 DOUBLE PRECISION,
  PVALUE2 DOUBLE PRECISION)
RETURNS (INN VARCHAR(12), KPP VARCHAR(9), OKATO VARCHAR(11), OKVED VARCHAR(20), NAME VARCHAR(250),
  AMOUNT NUMERIC(18, 2), DEBET NUMERIC(18, 2), AIR1D NUMERIC(18, 2), AIR1C NUMERIC(18, 2),
  AIR2D NUMERIC(18, 2), AIR2C NUMERIC(18, 2), WATERD NUMERIC(18, 2), WATERC NUMERIC(18, 2),
  WASTED NUMERIC(18, 2), WASTEC NUMERIC(18, 2), PKIND INTEGER, NOTE VARCHAR(2000),
  PSUM_ARRIVAL NUMERIC(18, 2), PSUM_DEBET NUMERIC(18, 2))
AS
DECLARE VARIABLE MODE VARCHAR(3);
DECLARE VARIABLE TERRITORIES VARCHAR(8000);
DECLARE VARIABLE KBKS VARCHAR(8000);
DECLARE VARIABLE REGION VARCHAR(12);
DECLARE VARIABLE BYTERRITORY SMALLINT;
DECLARE VARIABLE LISTKIND SMALLINT = 1;    -- 1 debts, 2 overpayments, 3 payments, 4 accruals, 5 register, 6 no accrual
DECLARE VARIABLE SPAN SMALLINT = 0;        -- 0 the period, 1 up to its end, 2 the reporting period
DECLARE VARIABLE RANGED SMALLINT = 0;
DECLARE VARIABLE SPLIT SMALLINT = 0;       -- 1 a row per territory, 2 no territory
DECLARE VARIABLE RQ INTEGER = 0;
DECLARE VARIABLE RY INTEGER = 0;
DECLARE VARIABLE PQPREV INTEGER = 0;
DECLARE VARIABLE PYPREV INTEGER = 0;
DECLARE VARIABLE GKEY VARCHAR(11);
DECLARE VARIABLE DTOTAL NUMERIC(18, 2);
DECLARE VARIABLE CTOTAL NUMERIC(18, 2);
DECLARE VARIABLE DPER NUMERIC(18, 2);
DECLARE VARIABLE CPER NUMERIC(18, 2);
DECLARE VARIABLE DREP NUMERIC(18, 2);
DECLARE VARIABLE CREP NUMERIC(18, 2);
DECLARE VARIABLE DPREV NUMERIC(18, 2);
DECLARE VARIABLE LEDGERNAME VARCHAR(250);
DECLARE VARIABLE TAKE SMALLINT;
DECLARE VARIABLE V1 DOUBLE PRECISION;
DECLARE VARIABLE V2 DOUBLE PRECISION;
BEGIN
  V1 = COALESCE(PVALUE1, 0);
  V2 = COALESCE(PVALUE2, 0);
  SELECT MODE, TERRITORIES, KBKS, REGION, BYTERRITORY FROM PAYMENT_FINECO_SCOPE(:PTEXT)
    INTO :MODE, :TERRITORIES, :KBKS, :REGION, :BYTERRITORY;
  IF (MODE = '555') THEN
  BEGIN LISTKIND = 4; RANGED = 1; END
  ELSE IF (MODE = '888') THEN
  BEGIN LISTKIND = 1; SPAN = 1; RANGED = 1; END
  ELSE IF (MODE = '999') THEN
  BEGIN LISTKIND = 1; RANGED = 1; END
  ELSE IF (MODE = '777') THEN
    LISTKIND = 5;
  ELSE IF (MODE IN ('333', '222')) THEN
  BEGIN LISTKIND = 6; SPAN = 2; END
  ELSE IF (V1 = 0 AND V2 = 0) THEN
    SPAN = 1;
  ELSE IF (V1 = -3) THEN
  BEGIN LISTKIND = 2; SPAN = IIF(V2 = 2, 0, 1); END
  ELSE IF (V1 = -1) THEN
    LISTKIND = 5;
  ELSE IF (V1 = -7) THEN
  BEGIN LISTKIND = 5; SPLIT = 1; END
  ELSE IF (V1 = -2) THEN
  BEGIN LISTKIND = 5; SPLIT = 2; END
  ELSE IF (V1 = -10) THEN
  BEGIN LISTKIND = 3; SPAN = 2; END
  ELSE IF (V1 = -20) THEN
    SPAN = 2;
  ELSE IF (V1 = -30) THEN
  BEGIN LISTKIND = 5; SPAN = 2; END
  ELSE IF (V1 = -5) THEN
  BEGIN LISTKIND = 4; SPAN = 2; END
  ELSE
  BEGIN LISTKIND = 3; RANGED = 1; END
  IF (SPAN = 2) THEN
  BEGIN
    RQ = CAST(V2 AS INTEGER) / 10000;
    RY = MOD(CAST(V2 AS INTEGER), 10000);
    IF (RQ NOT BETWEEN 1 AND 4) THEN
      RQ = 5;
    PQPREV = IIF(RQ = 5, 5, IIF(RQ = 1, 4, RQ - 1));
    PYPREV = IIF(RQ IN (1, 5), RY - 1, RY);
  END
  PSUM_ARRIVAL = 0;
  PSUM_DEBET = 0;
  FOR SELECT P.INN, P.KPP, P.GKEY, MAX(P.OKATO), MAX(P.NAME),
             SUM(IIF(P.DTURNS = 1 AND P.PDATE <= :PEDATE, P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 2 AND P.PDATE <= :PEDATE, P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 1 AND P.INPERIOD = 1, P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 2 AND P.INPERIOD = 1, P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 1 AND P.PYEAR = :RY AND (:RQ = 5 OR P.PQ = :RQ), P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 2 AND P.PYEAR = :RY AND (:RQ = 5 OR P.PQ = :RQ), P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 1 AND P.PYEAR = :PYPREV AND (:PQPREV = 5 OR P.PQ = :PQPREV), P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 1 AND P.INPERIOD = 1 AND P.KIND = '01', P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 2 AND P.INPERIOD = 1 AND P.KIND = '01', P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 1 AND P.INPERIOD = 1 AND P.KIND = '02', P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 2 AND P.INPERIOD = 1 AND P.KIND = '02', P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 1 AND P.INPERIOD = 1 AND P.KIND = '03', P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 2 AND P.INPERIOD = 1 AND P.KIND = '03', P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 1 AND P.INPERIOD = 1 AND P.KIND = '04', P.AMOUNT, 0)),
             SUM(IIF(P.DTURNS = 2 AND P.INPERIOD = 1 AND P.KIND = '04', P.AMOUNT, 0))
        FROM (SELECT A.INN, COALESCE(A.KPP, '') KPP, IIF(:SPLIT = 1, COALESCE(A.OKATO, ''), '') GKEY, A.OKATO,
                     A.NAME, A.DTURNS, A.PDATE, A.AMOUNT, A.PQ, A.PYEAR, SUBSTRING(A.KBK FROM 9 FOR 2) KIND,
                     IIF(A.PDATE BETWEEN :PBDATE AND :PEDATE, 1, 0) INPERIOD
                FROM PAYMENT_ARRIVAL A
               WHERE COALESCE(A.RETREC, 0) <> 10 AND COALESCE(A.INN, '') <> ''
                 AND ((:BYTERRITORY = 1 AND PAYMENT_TERRITORY_MATCH(A.OKATO, :TERRITORIES) = 1
                       AND PAYMENT_TERRITORY_MATCH(A.KBK, :KBKS) = 1)
                   OR (:BYTERRITORY = 0 AND (:REGION = '' OR A.REG STARTING WITH :REGION)))) P
       GROUP BY P.GKEY, P.INN, P.KPP
       ORDER BY P.GKEY, 5, P.INN, P.KPP
        INTO :INN, :KPP, :GKEY, :OKATO, :LEDGERNAME, :DTOTAL, :CTOTAL, :DPER, :CPER, :DREP, :CREP, :DPREV,
             :AIR1D, :AIR1C, :AIR2D, :AIR2C, :WATERD, :WATERC, :WASTED, :WASTEC
  DO
  BEGIN
    DEBET = IIF(SPAN = 2, DREP, DPER);
    IF (LISTKIND = 1) THEN
      AMOUNT = IIF(SPAN = 1, DTOTAL - CTOTAL, IIF(SPAN = 2, DREP - CREP, DPER - CPER));
    ELSE IF (LISTKIND = 2) THEN
      AMOUNT = IIF(SPAN = 1, CTOTAL - DTOTAL, CPER - DPER);
    ELSE IF (LISTKIND = 4) THEN
      AMOUNT = DEBET;
    ELSE
      AMOUNT = IIF(SPAN = 2, CREP, CPER);
    IF (LISTKIND IN (1, 2)) THEN
      TAKE = IIF(AMOUNT > 0, 1, 0);
    ELSE IF (LISTKIND IN (3, 4)) THEN
      TAKE = IIF(AMOUNT <> 0, 1, 0);
    ELSE IF (LISTKIND = 5) THEN
      TAKE = IIF(AMOUNT <> 0 OR DEBET <> 0, 1, 0);
    ELSE IF (MODE = '222') THEN
    BEGIN
      TAKE = IIF(DPREV <> 0 AND DREP = 0, 1, 0);
      DEBET = DPREV;
    END
    ELSE
      TAKE = IIF(DREP = 0, 1, 0);
    IF (RANGED = 1 AND (AMOUNT < V2 OR AMOUNT > V1)) THEN
      TAKE = 0;
    IF (TAKE = 1) THEN
    BEGIN
      IF (SPLIT = 1) THEN
        OKATO = GKEY;
      ELSE IF (SPLIT = 2) THEN
        OKATO = '';
      OKVED = NULL; PKIND = NULL; NAME = NULL; NOTE = NULL;
      SELECT FIRST 1 B.OKVED, B.PKIND, B.SNAZ FROM B0002 B WHERE GS(B.INN) = GS(:INN) ORDER BY B.KOD
        INTO :OKVED, :PKIND, :NAME;
      NAME = COALESCE(NULLIF(TRIM(LEDGERNAME), ''), NAME);
      SELECT FIRST 1 CAST(SUBSTRING(I.NOTE FROM 1 FOR 2000) AS VARCHAR(2000)) FROM PAYMENT_ADDINFO I WHERE I.INN = :INN
        INTO :NOTE;
      PSUM_ARRIVAL = PSUM_ARRIVAL + AMOUNT;
      PSUM_DEBET = PSUM_DEBET + DEBET;
      SUSPEND;
    END
  END
END^

SET TERM ; ^
