-- Triggers of the hazard module's tables and its reference rows that are computed.

CREATE EXCEPTION E_FAILURE_NOT_FOUND 'Копируемый расчет не найден';

SET TERM ^ ;

-- Rows written without an identifier take one from the common sequence, as text.
CREATE TRIGGER HELDRA_FAILURE_BI FOR HELDRA_FAILURE
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = CAST(NEXT VALUE FOR GEN_GENID AS VARCHAR(40));
END^

CREATE TRIGGER HELDRA_INFO_BI FOR HELDRA_INFO
ACTIVE BEFORE INSERT
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = CAST(NEXT VALUE FOR GEN_GENID AS VARCHAR(40));
END^

-- Probit function 1, the normal distribution: the probability Phi(Pr - 5) for the probits 0 to
-- 10 in steps of 0.01. Phi comes from the series of the error function
-- erf(x) = 2/sqrt(pi) * sum((-1)^n x^(2n+1) / (n! (2n+1))), summed until its terms vanish.
EXECUTE BLOCK
AS
DECLARE VARIABLE I INTEGER = 0;
DECLARE VARIABLE X DOUBLE PRECISION;
DECLARE VARIABLE TERM DOUBLE PRECISION;
DECLARE VARIABLE SUMMA DOUBLE PRECISION;
DECLARE VARIABLE N INTEGER;
BEGIN
  WHILE (I <= 1000) DO
  BEGIN
    X = (I / 100e0 - 5) / SQRT(2);
    TERM = X;
    SUMMA = X;
    N = 0;
    WHILE (ABS(TERM) > 1e-17 AND N < 200) DO
    BEGIN
      N = N + 1;
      TERM = -TERM * X * X / N;
      SUMMA = SUMMA + TERM / (2 * N + 1);
    END
    INSERT INTO FAILURE_PROBITS (PR_KIND, VAL01, VAL02)
      VALUES (1, 0.5e0 * (1 + 2 / SQRT(PI()) * :SUMMA), :I / 100e0);
    I = I + 1;
  END
END^

-- The substance name of an accident follows its code and list: '*' the enterprise's own list,
-- any other sign the common list.
CREATE TRIGGER HELDRA_FAILURE_ZV_NAME FOR HELDRA_FAILURE
ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
BEGIN
  IF (NEW.ZV_SIGN = '*') THEN
    NEW.ZV_NAME = (SELECT NAME FROM KLSVP WHERE KODP = NEW.KODP AND KOD = NEW.KOD);
  ELSE
    NEW.ZV_NAME = (SELECT NAME FROM KLSV WHERE KOD = NEW.KOD);
END^

-- A copy of a calculation for an enterprise: the header under a new identifier and every
-- calculation row under its own new identifier.
CREATE PROCEDURE FAILURE_COPY (PID VARCHAR(40), PKODP D_KODP)
AS
DECLARE VARIABLE NEWID VARCHAR(40);
BEGIN
  IF (NOT EXISTS (SELECT ID FROM HELDRA_FAILURE WHERE ID = :PID)) THEN
    EXCEPTION E_FAILURE_NOT_FOUND;
  NEWID = CAST(NEXT VALUE FOR GEN_GENID AS VARCHAR(40));
  INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, FTIME, PLACE, NOTE, KOD, ZV_SIGN, ID_DECL, SIGNA, SIGNS,
                              KIND, COUNT_NMB, IDM, ADD_ID, VAL01)
    SELECT :NEWID, :PKODP, REG, FDATE, FTIME, PLACE, NOTE, KOD, ZV_SIGN, ID_DECL, SIGNA, SIGNS,
           KIND, COUNT_NMB, IDM, ADD_ID, VAL01
    FROM HELDRA_FAILURE WHERE ID = :PID;
  INSERT INTO HELDRA_INFO (IDM, PKIND, FILENAME, MAP_STEP, RADIUS, SQUARE_, VICTIMS, TOP_, LEFT_, WIND_DEGREE,
                           WIND_SPEED, WIND_TEMP, QE1, Q0, K1, K2, K3, K4, K5, K6, K7, K8, KATM, CP, DT, HISP, H, D,
                           T, QE2, P, M, N, G1_1, G1_2, G2_1, G2_2, G1, G2, G, GN, V, GMIN, S1, S2, SF, PHI, X, TG,
                           ANGLE_DELTA, CL01, CL02, CL03, METEO_INFO, ASTATE, TOX, METEO_PMM, METEO_PPA, FLAGS)
    SELECT :NEWID, PKIND, FILENAME, MAP_STEP, RADIUS, SQUARE_, VICTIMS, TOP_, LEFT_, WIND_DEGREE,
           WIND_SPEED, WIND_TEMP, QE1, Q0, K1, K2, K3, K4, K5, K6, K7, K8, KATM, CP, DT, HISP, H, D,
           T, QE2, P, M, N, G1_1, G1_2, G2_1, G2_2, G1, G2, G, GN, V, GMIN, S1, S2, SF, PHI, X, TG,
           ANGLE_DELTA, CL01, CL02, CL03, METEO_INFO, ASTATE, TOX, METEO_PMM, METEO_PPA, FLAGS
    FROM HELDRA_INFO WHERE IDM = :PID;
END^

-- Records that the calculation PDETAIL supplied a value to the calculation row PMASTER.
CREATE PROCEDURE set_failure_master_detail (PMASTER VARCHAR(40), PDETAIL VARCHAR(40))
AS
BEGIN
  UPDATE OR INSERT INTO FAILURE_MASTER_DETAIL (MASTER_ID, DETAIL_ID) VALUES (:PMASTER, :PDETAIL)
    MATCHING (MASTER_ID, DETAIL_ID);
END^

SET TERM ; ^
