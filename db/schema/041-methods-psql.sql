-- Procedures of the emission method library.

SET TERM ^ ;

-- Copies a calculation's rows of every method input table from OLD_ID to NEW_ID. Each method's
-- input table joins this body when its method comes.
CREATE PROCEDURE COPYMETODICS (KOD INTEGER, OLD_ID BIGINT, NEW_ID BIGINT)
AS
BEGIN
  EXIT;
END^

SET TERM ; ^
