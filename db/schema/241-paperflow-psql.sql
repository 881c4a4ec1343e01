-- Triggers of the document flow: a case keeps the name of its regulated action beside the code.

SET TERM ^ ;

-- JOB_NAME stays a stored column (the waste module writes it for its own codes): the action's name
-- replaces it whenever the code has a row in DOCS_KLWORK.
CREATE TRIGGER DOCS_MAIN_JOB_NAME FOR DOCS_MAIN
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE VARIABLE ACTION_NAME VARCHAR(250);
BEGIN
  IF (NEW.JOB_CODE IS NOT NULL AND EXISTS (SELECT 1 FROM DOCS_KLWORK WHERE CODE = NEW.JOB_CODE)) THEN
  BEGIN
    SELECT NAME FROM DOCS_KLWORK WHERE CODE = NEW.JOB_CODE INTO :ACTION_NAME;
    NEW.JOB_NAME = ACTION_NAME;
  END
END^

SET TERM ; ^
