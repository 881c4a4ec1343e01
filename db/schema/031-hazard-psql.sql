-- Triggers of the hazard module's tables and its reference rows that are computed.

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

SET TERM ; ^
