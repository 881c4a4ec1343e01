-- The pipeline accident row of an accident record (ID_FOISPIPE a HELDRA_FAILURE row): the moments
-- of the damage (FDETDATE, hour FDETH, minute FDETM), of the pumps' stop (FSTOP...) and of the
-- valves' closing (FCLOSE...), and the spilled quantities: oil volume FAFC (m3) and mass FAFW (t),
-- emulsion volume EAFC and mass EAFW, the densities of oil FP and emulsion FEP (t/m3) and the water
-- cut FG (%).
-- The same row is the accident card of the damage assessment: REG its subject of the Federation
-- (NREG its name), SNAME, SDEPOSIT and SPIPETYPE the accident's name, oil field and pipeline type
-- name, FPIPETYPE the type (1 an oil pipeline), FPIPEUNIQ the pipeline section (B3009), FAREA the
-- polluted land (m2), FSQSPOT the polluted water surface (m2), FFLCOLW the oil skimmed off (t),
-- FTHFILM the floating layer (m), the moments oil reached the ground (FDETDATE...) and the water
-- (FBEGINFLW...) and the free oil was collected from them (FENDFL..., FENDFLW...), FCONTDEG the
-- degree of land pollution (klszg) with its name SCONTDEG.
CREATE TABLE B3002 (
  ID VARCHAR(40) NOT NULL,
  ID_FOISPIPE VARCHAR(40),
  KODP D_KODP,
  FDATE DATE,
  FDETDATE DATE,
  FDETH INTEGER,
  FDETM INTEGER,
  FSTOP DATE,
  FSTOPH INTEGER,
  FSTOPM INTEGER,
  FCLOSE DATE,
  FCLOSEH INTEGER,
  FCLOSEM INTEGER,
  FAFC DOUBLE PRECISION,
  FAFW DOUBLE PRECISION,
  EAFC DOUBLE PRECISION,
  EAFW DOUBLE PRECISION,
  FP DOUBLE PRECISION,
  FEP DOUBLE PRECISION,
  FG DOUBLE PRECISION,
  REG D_REG,
  NREG VARCHAR(250),
  SNAME VARCHAR(250),
  SDEPOSIT VARCHAR(250),
  SPIPETYPE VARCHAR(250),
  FPIPETYPE INTEGER,
  FPIPEUNIQ VARCHAR(40),
  FAREA DOUBLE PRECISION,
  FSQSPOT DOUBLE PRECISION,
  FFLCOLW DOUBLE PRECISION,
  FTHFILM DOUBLE PRECISION,
  FENDFL DATE,
  FENDFLH INTEGER,
  FENDFLM INTEGER,
  FBEGINFLW DATE,
  FBEGFLHW INTEGER,
  FBEGFLMW INTEGER,
  FENDFLW DATE,
  FENDFLHW INTEGER,
  FENDFLMW INTEGER,
  FCONTDEG VARCHAR(20),
  SCONTDEG VARCHAR(250),
  CONSTRAINT PK_B3002 PRIMARY KEY (ID)
);
CREATE INDEX IDX_B3002_FOISPIPE ON B3002 (ID_FOISPIPE);

SET TERM ^ ;

-- The elementary intervals of the outflow until the valves close: the section's segment rows
-- (B3002HOLE rows of the section) made again, one per interval K7 of the parameter row over its
-- duration K6, each with its time mark A (h); the last interval ends at K6.
CREATE PROCEDURE FAILURE_FILLTAU (PID3002 VARCHAR(40), PID3009 VARCHAR(40))
AS
DECLARE VARIABLE STEP DOUBLE PRECISION;
DECLARE VARIABLE TOTAL DOUBLE PRECISION;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE MARK DOUBLE PRECISION;
BEGIN
  DELETE FROM B3002HOLE WHERE ID3002 = :PID3009;
  SELECT K7, K6 FROM HELDRA_INFO WHERE ID = :PID3002 INTO :STEP, :TOTAL;
  IF (STEP IS NULL OR TOTAL IS NULL OR STEP <= 0 OR TOTAL <= 0) THEN
    EXIT;
  N = 1;
  MARK = 0;
  WHILE (MARK < TOTAL AND N <= 10000) DO
  BEGIN
    MARK = N * STEP;
    IF (MARK > TOTAL) THEN
      MARK = TOTAL;
    INSERT INTO B3002HOLE (ID, ID3002, A) VALUES (NEXT VALUE FOR GEN_GENID, :PID3009, :MARK);
    N = N + 1;
  END
END^

SET TERM ; ^
