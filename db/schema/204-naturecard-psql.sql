-- The name of one address code of the region classifier (the enterprise card shows the subject,
-- district, city and settlement of its address code by their prefixes); no row for an unknown code.
SET TERM ^ ;

CREATE PROCEDURE NAMEREG (PKOD D_REG)
RETURNS (NAME VARCHAR(250))
AS
BEGIN
  FOR SELECT TRIM(NAME) FROM KLREG WHERE KOD = :PKOD INTO :NAME DO
    SUSPEND;
END^

SET TERM ; ^
