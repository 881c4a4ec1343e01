-- Triggers and procedures of the air pollution fee: the sums of the stationary calculations and of
-- the mobile sources that prints, summaries and the declaration read. An empty enterprise code
-- means every enterprise; a given one takes its subdivisions along. Period 5 means the year (0).

SET TERM ^ ;

CREATE TRIGGER BKF_BI FOR BKF
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = NEXT VALUE FOR GEN_GENID;
END^

-- Every pollutant row of the stationary calculations of the year, period and region: the emission
-- split by the permit and its fee, rounded to kopecks.
CREATE PROCEDURE PRINT308L (PYEAR D_YEAR, PKODP D_KODP, PKV SMALLINT, PREG D_REG)
RETURNS (KODP D_KODP, CODE INTEGER, MOG DOUBLE PRECISION, RSG1 DOUBLE PRECISION, RSG2 DOUBLE PRECISION,
         LIMG DOUBLE PRECISION, SUMRSG1 NUMERIC(18, 2), SUMRSG2 NUMERIC(18, 2), SUMLIMG NUMERIC(18, 2),
         SUMALL NUMERIC(18, 2), SUMLRSG NUMERIC(18, 2), SUMRSG1L NUMERIC(18, 2), SUMALLL NUMERIC(18, 2))
AS
BEGIN
  IF (PKV = 5) THEN
    PKV = 0;
  FOR SELECT A.KODP, P.CODE, COALESCE(P.EMISS_FACT, 0), COALESCE(P.EMISS_PDV, 0), COALESCE(P.EMISS_VSV, 0),
             COALESCE(P.EMISS_SLIM, 0), ROUND(COALESCE(P.SUM_PDV, 0), 2), ROUND(COALESCE(P.SUM_VSV, 0), 2),
             ROUND(COALESCE(P.SUM_SLIM, 0), 2), ROUND(COALESCE(P.SUM_PRIV, 0), 2)
        FROM PAYMENT_AIR A JOIN PAYMENT_AIR_POLL P ON P.ID = A.ID
        WHERE A.YEAR_ = :PYEAR AND A.KV = :PKV AND A.REG STARTING WITH COALESCE(:PREG, '')
          AND (COALESCE(:PKODP, '') = '' OR A.KODP IN (SELECT KODP FROM SPISOKALLPRNAME(:PKODP)))
        INTO :KODP, :CODE, :MOG, :RSG1, :RSG2, :LIMG, :SUMRSG1, :SUMRSG2, :SUMLIMG, :SUMLRSG
  DO
  BEGIN
    SUMALL = SUMRSG1 + SUMRSG2 + SUMLIMG;
    SUMRSG1L = SUMRSG1 - SUMLRSG;
    SUMALLL = SUMALL - SUMLRSG;
    SUSPEND;
  END
END^

-- The stationary fee of the calculation title, one row per pollutant row.
CREATE PROCEDURE PRINT308ALL (PYEAR D_YEAR, PKODP D_KODP, PPQ SMALLINT, PREG D_REG)
RETURNS (SUMRSG1 NUMERIC(18, 2), SUMRSG2 NUMERIC(18, 2), SUMLIMG NUMERIC(18, 2), SUMALL NUMERIC(18, 2),
         SUMLRSG NUMERIC(18, 2))
AS
BEGIN
  FOR SELECT SUMRSG1, SUMRSG2, SUMLIMG, SUMALL, SUMLRSG FROM PRINT308L(:PYEAR, :PKODP, :PPQ, :PREG)
      INTO :SUMRSG1, :SUMRSG2, :SUMLIMG, :SUMALL, :SUMLRSG
  DO
    SUSPEND;
END^

-- The regulation whose stationary sources' rates (B0306) a calculation of a year and period (0 the
-- year, 1 to 4 the quarter) takes: decree of 12.06.2003 N 344 before 2005 and in quarters 1 to 3 of
-- 2005, its amendment of 01.07.2005 N 410 to 2015, decree of 13.09.2016 N 913 with its rates of 2016,
-- 2017 and 2018 (those of 2018 to 2024 with the coefficient of the year), order of 10.07.2025
-- N 1852-р in 2025 and order of 01.09.2025 N 2409-р from 2026.
CREATE PROCEDURE STATIONARY_NORM_DOCUMENT (PYEAR INTEGER, PPERIOD INTEGER)
RETURNS (DOCID INTEGER)
AS
BEGIN
  DOCID = CASE WHEN PYEAR < 2005 OR (PYEAR = 2005 AND PPERIOD BETWEEN 1 AND 3) THEN 1020400000
               WHEN PYEAR <= 2015 THEN 1020400100 WHEN PYEAR = 2016 THEN 1020400110
               WHEN PYEAR = 2017 THEN 1020400111 WHEN PYEAR <= 2024 THEN 1020400112
               WHEN PYEAR = 2025 THEN 1020400125 ELSE 1020400126 END;
  SUSPEND;
END^

-- The fee for the pollutants of the associated gas flared by the nature users (with their
-- subdivisions) of a region, year and period (PNG_MAIN's PQ: 1 to 4 the quarter; 0 or 5 the year),
-- by the Government decree of 08.11.2012 N 1148: each flare's emission (PNG_ZVFACT.V2, t; a
-- negative one counts as none) at the stationary sources' rate of the year (the norm in B0306 of
-- the regulation STATIONARY_NORM_DOCUMENT names, rounded to kopecks) x the indexation coefficient of
-- the regulation (rounded, at least 1) x the nature user's increasing coefficient (UPCOEFF, at least
-- 1). With metering
-- (ISHAVEP 2) the share 5 / I of the emission, I the burning indicator IPG_MAIN in per cent, is within
-- the permitted level (the whole of it when I is 5 or less) and the rest is above it, times the
-- law's coefficient of the year (FEE_LAW_COEFFICIENT regime 4); without metering all of it is charged
-- times regime 5's coefficient. The sums are rounded to kopecks; nothing is within a temporary limit.
CREATE PROCEDURE PNG_FEE (PYEAR D_YEAR, PKODP D_KODP, PPQ SMALLINT, PREG D_REG)
RETURNS (SUMPDV NUMERIC(18, 2), SUMVSV NUMERIC(18, 2), SUMSVER NUMERIC(18, 2), SUMALL NUMERIC(18, 2))
AS
DECLARE VARIABLE vKODP D_KODP;
DECLARE VARIABLE vREG D_REG;
DECLARE VARIABLE vMETERED SMALLINT;
DECLARE VARIABLE vK DOUBLE PRECISION;
DECLARE VARIABLE vI DOUBLE PRECISION;
DECLARE VARIABLE vWITHIN DOUBLE PRECISION;
DECLARE VARIABLE vOVER DOUBLE PRECISION;
DECLARE VARIABLE vUNMETERED DOUBLE PRECISION;
DECLARE VARIABLE vDOC INTEGER;
DECLARE VARIABLE vFOUND INTEGER;
DECLARE VARIABLE vKD INTEGER;
DECLARE VARIABLE vMASS DOUBLE PRECISION;
DECLARE VARIABLE vRATE DOUBLE PRECISION;
DECLARE VARIABLE vKIND DOUBLE PRECISION;
DECLARE VARIABLE vIN DOUBLE PRECISION = 0;
DECLARE VARIABLE vABOVE DOUBLE PRECISION = 0;
BEGIN
  IF (PPQ = 0) THEN
    PPQ = 5;
  SELECT DOCID FROM STATIONARY_NORM_DOCUMENT(:PYEAR, :PPQ) INTO :vDOC;
  SELECT COEFF FROM FEE_LAW_COEFFICIENT(4, :PYEAR) INTO :vOVER;
  SELECT COEFF FROM FEE_LAW_COEFFICIENT(5, :PYEAR) INTO :vUNMETERED;
  FOR SELECT M.KODP, M.REG, COALESCE(M.ISHAVEP, 1), COALESCE(M.UPCOEFF, 0), COALESCE(M.IPG_MAIN, 0)
        FROM PNG_MAIN M
        WHERE M.YEAR_ = :PYEAR AND M.PQ = :PPQ AND M.REG STARTING WITH COALESCE(:PREG, '')
          AND (COALESCE(:PKODP, '') = '' OR M.KODP IN (SELECT KODP FROM SPISOKALLPRNAME(:PKODP)))
        INTO :vKODP, :vREG, :vMETERED, :vK, :vI
  DO
  BEGIN
    IF (vK < 1) THEN
      vK = 1;
    vWITHIN = IIF(vI <= 5, 1, 5 / vI);
    FOR SELECT Z.KD, MAXVALUE(COALESCE(Z.V2, 0), 0)
          FROM PNG_SOURCE S JOIN PNG_ZVFACT Z ON Z.IDM = S.ID
          WHERE S.KODP = :vKODP AND S.REG = :vREG AND S.YEAR_ = :PYEAR AND S.PQ = :PPQ
          INTO :vKD, :vMASS
    DO
    BEGIN
      vRATE = NULL;
      vFOUND = NULL;
      SELECT FIRST 1 ID, ROUND(PDV, 2) FROM B0306
        WHERE KDZV = :vKD AND ((:PYEAR > 2015 AND ID = :vDOC) OR (:PYEAR <= 2015 AND ID <= :vDOC))
        ORDER BY ID DESC
        INTO :vFOUND, :vRATE;
      vKIND = NULL;
      SELECT ROUND(KIND, 2) FROM KIND WHERE DOCID = :vFOUND AND YEAR_ = :PYEAR INTO :vKIND;
      IF (vKIND IS NULL OR vKIND < 1) THEN
        vKIND = 1;
      vRATE = COALESCE(vRATE, 0) * vKIND * vK;
      IF (vMETERED = 2) THEN
      BEGIN
        vIN = vIN + vMASS * vWITHIN * vRATE;
        vABOVE = vABOVE + vMASS * (1 - vWITHIN) * vRATE * vOVER;
      END
      ELSE
        vABOVE = vABOVE + vMASS * vRATE * vUNMETERED;
    END
  END
  SUMPDV = ROUND(vIN, 2);
  SUMVSV = 0;
  SUMSVER = ROUND(vABOVE, 2);
  SUMALL = SUMPDV + SUMSVER;
  SUSPEND;
END^

-- The declaration's sums: kind 0 the stationary sources (within the permissible emission, within the
-- temporarily agreed one, over the limit, all, privileges), kind 1 the flaring of associated gas
-- (PNG_FEE; no privileges).
CREATE PROCEDURE CALC_DECL_SUM (PYEAR D_YEAR, PKODP D_KODP, PPQ SMALLINT, PREG D_REG, PKIND SMALLINT)
RETURNS (SUMPDV NUMERIC(18, 2), SUMVSV NUMERIC(18, 2), SUMSVER NUMERIC(18, 2), SUMALL NUMERIC(18, 2),
         SUMLRSG NUMERIC(18, 2))
AS
BEGIN
  IF (PKIND = 1) THEN
  BEGIN
    SUMLRSG = 0;
    FOR SELECT SUMPDV, SUMVSV, SUMSVER, SUMALL FROM PNG_FEE(:PYEAR, :PKODP, :PPQ, :PREG)
        INTO :SUMPDV, :SUMVSV, :SUMSVER, :SUMALL
    DO
      SUSPEND;
    EXIT;
  END
  IF (PKIND <> 0) THEN
    EXIT;
  FOR SELECT SUMRSG1, SUMRSG2, SUMLIMG, SUMALL, SUMLRSG FROM PRINT308L(:PYEAR, :PKODP, :PPQ, :PREG)
      INTO :SUMPDV, :SUMVSV, :SUMSVER, :SUMALL, :SUMLRSG
  DO
    SUSPEND;
END^

-- The fee of every fuel row of the mobile sources: consumption x norm per unit x the increasing
-- coefficient KECP (at least 1) x the indexation coefficient of the norm document (at least 1),
-- rounded to kopecks; SUMLGOTA the same for the consumption with privileges. The norm is the
-- fuel's newest of the document of the year: 1020400000 before 2005 and in quarters 1 to 3 of 2005,
-- else the row's own document, else 1020400100.
CREATE PROCEDURE B501KV (PYEAR D_YEAR, PKODP D_KODP, PKV SMALLINT, PREG D_REG)
RETURNS (ID D_ID, KODP D_KODP, KOD SMALLINT, RASX DOUBLE PRECISION, LGOTA DOUBLE PRECISION, NPLT DOUBLE PRECISION,
         K DOUBLE PRECISION, KIND DOUBLE PRECISION, PLATAK NUMERIC(18, 2), SUMLGOTA NUMERIC(18, 2))
AS
DECLARE VARIABLE IDNORM INTEGER;
DECLARE VARIABLE DOC INTEGER;
DECLARE VARIABLE REG D_REG;
BEGIN
  IF (PKV = 5) THEN
    PKV = 0;
  FOR SELECT B.ID, B.KODP, B.REG, B.KOD, COALESCE(B.RASX, 0), COALESCE(B.LGOTA, 0), COALESCE(B.IDNORM, 0)
        FROM B0501 B
        WHERE B.YEAR_ = :PYEAR AND B.KV = :PKV AND B.REG STARTING WITH COALESCE(:PREG, '')
          AND (COALESCE(:PKODP, '') = '' OR B.KODP IN (SELECT KODP FROM SPISOKALLPRNAME(:PKODP)))
        INTO :ID, :KODP, :REG, :KOD, :RASX, :LGOTA, :IDNORM
  DO
  BEGIN
    IF (PYEAR < 2005 OR (PYEAR = 2005 AND PKV BETWEEN 1 AND 3)) THEN
      DOC = 1020400000;
    ELSE
      DOC = IIF(IDNORM <> 0, IDNORM, 1020400100);
    NPLT = NULL;
    SELECT FIRST 1 NPLT FROM B0402 WHERE KD = :KOD AND ID <= :DOC ORDER BY ID DESC INTO :NPLT;
    K = NULL;
    SELECT FIRST 1 KECP FROM BKF WHERE YEAR_ = :PYEAR AND KODP = :KODP AND REG = :REG INTO :K;
    IF (K IS NULL OR K < 1) THEN
      K = 1;
    KIND = NULL;
    SELECT ROUND(KIND, 2) FROM KIND WHERE DOCID = :IDNORM AND YEAR_ = :PYEAR INTO :KIND;
    IF (KIND IS NULL OR KIND < 1) THEN
      KIND = 1;
    PLATAK = ROUND(RASX * COALESCE(NPLT, 0) * K * KIND, 2);
    SUMLGOTA = ROUND(LGOTA * COALESCE(NPLT, 0) * K * KIND, 2);
    SUSPEND;
  END
END^

-- The mobile sources' fee for the declaration: PRIZN 0 for the rows computed here.
CREATE PROCEDURE PRINT501KVL (PYEAR D_YEAR, PKODP D_KODP, PPQ SMALLINT, PREG D_REG)
RETURNS (PLATAK NUMERIC(18, 2), LGOTA NUMERIC(18, 2), PRIZN SMALLINT)
AS
BEGIN
  PRIZN = 0;
  FOR SELECT PLATAK, SUMLGOTA FROM B501KV(:PYEAR, :PKODP, :PPQ, :PREG) INTO :PLATAK, :LGOTA
  DO
    SUSPEND;
END^

SET TERM ; ^
