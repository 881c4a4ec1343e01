-- What the data module of the newer modules (fire depots, dam breaches, energy passports, water
-- use, Form 4-OS) keeps of its own: the water reports of an enterprise by year.

CREATE TABLE WATER_REPORTS (
  ID INTEGER NOT NULL,
  YEAR_ D_YEAR,
  KODP D_KODP,
  KR D_REG,
  CONSTRAINT PK_WATER_REPORTS PRIMARY KEY (ID)
);

SET TERM ^ ;
CREATE TRIGGER WATER_REPORTS_BI FOR WATER_REPORTS BEFORE INSERT AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR GEN_GENID;
END^
SET TERM ; ^
