-- Supplied columns of the water systems' details: the calibration period of a piece of equipment
-- in words and its next calibration date (after the later of the last calibration typed and the
-- latest one of its history), the pollutant's name and unit of an efficiency row; and the
-- arguments the treatment plant's fill from the monitoring results is called with.

-- The unit a water pollutant is measured in (KLEI).
ALTER TABLE KLZW ADD KEI INTEGER;

SET TERM ^ ;

-- "через 1 месяц", "3 раза в неделю"; null for a count of 0 (N calibrations per day, week, month,
-- quarter, year for T 0 to 4; one every N of those units for T 10 to 14).
CREATE FUNCTION CALIBRATION_PERIOD_TEXT (N INTEGER, T INTEGER)
RETURNS VARCHAR(100)
AS
DECLARE VARIABLE U INTEGER;
BEGIN
  IF (N IS NULL OR N = 0 OR T IS NULL) THEN RETURN NULL;
  IF (T >= 10) THEN
  BEGIN
    U = T - 10;
    RETURN 'через ' || N || CASE
      WHEN U < 0 OR U > 4 THEN ''
      WHEN N = 1 THEN ' ' || TRIM(DECODE(U, 0, 'день', 1, 'неделю', 2, 'месяц', 3, 'квартал', 'год'))
      WHEN N BETWEEN 2 AND 4 THEN ' ' || TRIM(DECODE(U, 0, 'дня', 1, 'недели', 2, 'месяца', 3, 'квартала', 'года'))
      ELSE ' ' || TRIM(DECODE(U, 0, 'дней', 1, 'недель', 2, 'месяцев', 3, 'кварталов', 'лет')) END;
  END
  RETURN N || IIF(N BETWEEN 2 AND 4, ' раза в ', ' раз в ') ||
    CASE WHEN T < 0 OR T > 4 THEN '' ELSE TRIM(DECODE(T, 0, 'день', 1, 'неделю', 2, 'месяц', 3, 'квартал', 'год')) END;
END^

-- The next calibration after D: every N units for T 10 to 14 (a month step keeps the day or moves
-- it back to a shorter month's end); for N per unit the unit's length after D divided by N, in
-- whole days; D itself when there is no step.
CREATE FUNCTION NEXT_CALIBRATION_DATE (N INTEGER, T INTEGER, D DATE)
RETURNS DATE
AS
DECLARE VARIABLE E DATE;
BEGIN
  IF (D IS NULL OR N IS NULL OR T IS NULL) THEN RETURN D;
  IF (T = 10) THEN RETURN DATEADD(N DAY TO D);
  IF (T = 11) THEN RETURN DATEADD(7 * N DAY TO D);
  IF (T = 12) THEN RETURN DATEADD(N MONTH TO D);
  IF (T = 13) THEN RETURN DATEADD(3 * N MONTH TO D);
  IF (T = 14) THEN RETURN DATEADD(12 * N MONTH TO D);
  IF (N = 0 OR T < 0 OR T > 4) THEN RETURN D;
  E = CASE T WHEN 0 THEN DATEADD(1 DAY TO D) WHEN 1 THEN DATEADD(7 DAY TO D)
    WHEN 2 THEN DATEADD(1 MONTH TO D) WHEN 3 THEN DATEADD(3 MONTH TO D) ELSE DATEADD(12 MONTH TO D) END;
  RETURN DATEADD(DATEDIFF(DAY FROM D TO E) / N DAY TO D);
END^

CREATE TRIGGER WP_SYS_EQUIP_CALIBRATION FOR WP_SYS_EQUIP BEFORE INSERT OR UPDATE AS
DECLARE VARIABLE LAST_ DATE;
BEGIN
  NEW.STRPOV = CALIBRATION_PERIOD_TEXT(NEW.NPOV, NEW.DPOV);
  SELECT MAX(TESTDATE) FROM WP_SYS_EQUIP_POVDATE WHERE ID1 = NEW.ID INTO :LAST_;
  IF (NEW.DATEP IS NOT NULL AND (LAST_ IS NULL OR NEW.DATEP > LAST_)) THEN LAST_ = NEW.DATEP;
  NEW.NEXTPOV = IIF(LAST_ IS NULL OR COALESCE(NEW.NPOV, 0) = 0, NULL, NEXT_CALIBRATION_DATE(NEW.NPOV, NEW.DPOV, LAST_));
END^

-- A change of the history moves the equipment's next date.
CREATE TRIGGER WP_SYS_EQUIP_POVDATE_AIUD FOR WP_SYS_EQUIP_POVDATE AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
  UPDATE WP_SYS_EQUIP SET NPOV = NPOV WHERE ID = IIF(DELETING, OLD.ID1, NEW.ID1);
  IF (UPDATING AND OLD.ID1 <> NEW.ID1) THEN UPDATE WP_SYS_EQUIP SET NPOV = NPOV WHERE ID = OLD.ID1;
END^

CREATE TRIGGER WP_SYS31_NAMES FOR WP_SYS31 BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
  SELECT NAME, KEI FROM KLZW WHERE KZW = NEW.KZW INTO NEW.NKZW, NEW.KEI;
  NEW.NKEI = (SELECT NAME FROM KLEI WHERE KOD = NEW.KEI);
END^

-- Fills (or updates) a plant's measured efficiency of a month from the laboratory results; the
-- monitoring keeps none in this database, so the plant's rows stay as they are.
ALTER PROCEDURE WP_LOU_FILL_FROM_MONT (MODE_ SMALLINT, KODP D_KODP, REG D_REG, YEAR_ SMALLINT,
  ID VARCHAR(20), MONTH_ SMALLINT)
AS
BEGIN
  EXIT;
END^

SET TERM ; ^

-- Equipment entered while no system or source is current has no owner yet.
ALTER TABLE WP_SYS_EQUIP ALTER ID1 DROP NOT NULL;

-- The target a repeated-use system's consumer uses the water for.
ALTER TABLE WP_POTR ADD TARGET VARCHAR(250);
