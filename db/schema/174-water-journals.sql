-- The water accounting journals: accounting points of an enterprise (POD11_M: TIP 10 a source
-- of a supply system, 20 an outlet, 30 a circulating, 40 a repeated-use system, 0 an in-house
-- consumer), the journals of a point (POD11, one per kind of measurement and device, valid from
-- DATEJ) and their dated readings (POD11POK; the one reading without a date is the journal's start
-- value). Kinds of measurement (KLIKW): below 40 by measuring instruments, 40 and above by other
-- methods. WP_SUMVOL gives the volume of a journal or of a point's journals over dates, in m3.

CREATE TABLE KLIKW (
  KIK INTEGER NOT NULL,
  NAME VARCHAR(250),
  NAME205 VARCHAR(250),
  KIK205 INTEGER,
  CONSTRAINT PK_KLIKW PRIMARY KEY (KIK)
);

-- The kinds as the forms of the order on water accounting name them.
CREATE VIEW KLIKW_JU (KIK, NAME) AS SELECT KIK205, NAME205 FROM KLIKW;

CREATE TABLE POD11_M (
  ID VARCHAR(20) NOT NULL,
  KODP D_KODP,
  REG D_REG,
  TIP SMALLINT,
  IDO VARCHAR(20),
  NZ VARCHAR(20),
  KOBJ INTEGER,
  NAME VARCHAR(250),
  SH DOUBLE PRECISION,
  DL DOUBLE PRECISION,
  GKMODE SMALLINT,
  SHSTR VARCHAR(40),
  DLSTR VARCHAR(40),
  CONSTRAINT PK_POD11_M PRIMARY KEY (ID)
);
CREATE INDEX IDX_POD11_M1 ON POD11_M (KODP, TIP);

CREATE TABLE POD11 (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20) NOT NULL,
  KODP D_KODP,
  REG D_REG,
  TIP SMALLINT,
  DATEJ DATE,
  VIKV INTEGER,
  VIKV205 INTEGER,
  SUDPOK VARCHAR(100),
  VIDOB VARCHAR(250),
  MAR VARCHAR(250),
  DATAT DATE,
  PERIOD INTEGER,
  NPERIOD INTEGER,
  IDEQUIP VARCHAR(20),
  STRPOV VARCHAR(100),
  NVIKV VARCHAR(250),
  CONSTRAINT PK_POD11 PRIMARY KEY (ID)
);
CREATE INDEX IDX_POD111 ON POD11 (ID1);

CREATE TABLE POD11POK (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20) NOT NULL,
  DATIZM DATE,
  POK DOUBLE PRECISION,
  REZ DOUBLE PRECISION,
  VREMR DOUBLE PRECISION,
  VRCH DOUBLE PRECISION,
  RASX DOUBLE PRECISION,
  EDIZM VARCHAR(50),
  NDIAG VARCHAR(50),
  REM SMALLINT,
  CONSTRAINT PK_POD11POK PRIMARY KEY (ID)
);
CREATE INDEX IDX_POD11POK1 ON POD11POK (ID1, DATIZM);

-- How many journals of the reading's point have a reading on its date.
ALTER TABLE POD11POK ADD CHECKDATE COMPUTED BY ((
  SELECT COUNT(DISTINCT J.ID) FROM POD11 J0 JOIN POD11 J ON J.ID1 = J0.ID1
    JOIN POD11POK R ON R.ID1 = J.ID AND R.DATIZM = POD11POK.DATIZM
  WHERE J0.ID = POD11POK.ID1));

SET TERM ^ ;

-- "55° 45' 21.00"" followed by the hemisphere; null without a value.
CREATE FUNCTION DEGREES_TEXT (V DOUBLE PRECISION, PLUS VARCHAR(10), MINUS VARCHAR(10))
RETURNS VARCHAR(40)
AS
DECLARE VARIABLE A DOUBLE PRECISION;
DECLARE VARIABLE D INTEGER;
DECLARE VARIABLE M INTEGER;
DECLARE VARIABLE S NUMERIC(9, 2);
BEGIN
  IF (V IS NULL) THEN RETURN NULL;
  A = ABS(V);
  D = TRUNC(A);
  M = TRUNC((A - D) * 60);
  S = ((A - D) * 60 - M) * 60;
  IF (S >= 60) THEN BEGIN S = 0; M = M + 1; END
  IF (M >= 60) THEN BEGIN M = 0; D = D + 1; END
  RETURN D || '° ' || M || ''' ' || S || '" ' || IIF(V < 0, MINUS, PLUS);
END^

CREATE TRIGGER POD11_M_BIU FOR POD11_M BEFORE INSERT OR UPDATE AS
BEGIN
  NEW.SHSTR = DEGREES_TEXT(NEW.SH, 'с.ш.', 'ю.ш.');
  NEW.DLSTR = DEGREES_TEXT(NEW.DL, 'в.д.', 'з.д.');
END^

CREATE TRIGGER POD11_BIU FOR POD11 BEFORE INSERT OR UPDATE AS
BEGIN
  SELECT KIK205, NAME FROM KLIKW WHERE KIK = NEW.VIKV INTO NEW.VIKV205, NEW.NVIKV;
  NEW.STRPOV = CALIBRATION_PERIOD_TEXT(NEW.NPERIOD, NEW.PERIOD);
END^

-- The volume in m3 of one journal (SCOPE 1, ID the journal) or of every journal of a point
-- (SCOPE 0, ID the point) read from D1 to D2; the kinds kept in thousand m3 count a thousandfold.
CREATE PROCEDURE WP_SUMVOL (KODP D_KODP, REG D_REG, ID VARCHAR(20), SCOPE SMALLINT, D1 DATE, D2 DATE)
RETURNS (VOL DOUBLE PRECISION)
AS
BEGIN
  SELECT COALESCE(SUM(R.REZ * IIF(J.VIKV IN (11, 21, 31, 41, 42, 43, 44), 1000, 1)), 0)
    FROM POD11 J JOIN POD11POK R ON R.ID1 = J.ID
   WHERE J.KODP = :KODP AND (:REG IS NULL OR J.REG = :REG)
     AND ((:SCOPE = 1 AND J.ID = :ID) OR (:SCOPE = 0 AND J.ID1 = :ID))
     AND R.DATIZM BETWEEN :D1 AND :D2
    INTO :VOL;
  SUSPEND;
END^

SET TERM ; ^

INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (11, 'Учет по показаниям водосчетчика', 'Средствами измерения: по показаниям водосчетчика', 11);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (12, 'Учет по диаграммам расходомера', 'Средствами измерения: по диаграммам расходомера', 12);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (13, 'Учет по показаниям водосчетчика и времени работы', 'Средствами измерения: по показаниям и времени работы', 13);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (21, 'Учет по показаниям водосчетчика (водоотведение)', 'Средствами измерения: по показаниям водосчетчика', 21);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (22, 'Учет по диаграммам расходомера (водоотведение)', 'Средствами измерения: по диаграммам расходомера', 22);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (23, 'Учет по показаниям и времени работы (водоотведение)', 'Средствами измерения: по показаниям и времени работы', 23);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (31, 'Учет по показаниям водосчетчика (оборотная вода)', 'Средствами измерения: по показаниям водосчетчика', 31);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (32, 'Учет по диаграммам расходомера (оборотная вода)', 'Средствами измерения: по диаграммам расходомера', 32);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (33, 'Учет по показаниям и времени работы (оборотная вода)', 'Средствами измерения: по показаниям и времени работы', 33);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (41, 'По времени работы и производительности насоса', 'Другими методами: по производительности насоса', 41);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (42, 'По расходу электроэнергии', 'Другими методами: по расходу электроэнергии', 42);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (43, 'По объему выпускаемой продукции', 'Другими методами: по удельному расходу на продукцию', 43);
INSERT INTO KLIKW (KIK, NAME, NAME205, KIK205) VALUES (44, 'По времени работы и часовому расходу', 'Другими методами: по часовому расходу', 44);
