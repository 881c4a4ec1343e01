-- The payment arrivals window's neighbours: the revenue administrator certificates of the treasury
-- (.WR files) and the registration certificates of payers kept on the nature user's card.

-- One line of a revenue administrator certificate: what was received, returned and transferred for
-- one administrator, territory and KBK since the beginning of the year and in the month, by
-- recipient, and the account's balance. MO is the territory's name, filled by the database.
CREATE TABLE PAYMENT_WR (
  ID VARCHAR(40) NOT NULL,
  INQ_ID VARCHAR(60),
  LOADED_FROM VARCHAR(250),
  DATE_OTCH DATE,
  DATE_OPER DATE,
  INN_ADB D_INN,
  KPP_ADB D_KPP,
  OKATO D_OKATO,
  TYPE_KBK VARCHAR(20),
  KBK VARCHAR(20),
  ADD_KLASS VARCHAR(20),
  SUM_POST D_MONEY, SUM_POST_MES D_MONEY,
  SUM_VOZ D_MONEY, SUM_VOZ_MES D_MONEY,
  SUM_PER D_MONEY, SUM_PER_MES D_MONEY,
  SUM_FED D_MONEY, SUM_FED_MES D_MONEY,
  SUM_SUB D_MONEY, SUM_SUB_MES D_MONEY,
  SUM_MEST D_MONEY, SUM_MEST_MES D_MONEY,
  SUM_PF D_MONEY, SUM_PF_MES D_MONEY,
  SUM_FSS D_MONEY, SUM_FSS_MES D_MONEY,
  SUM_FFOMS D_MONEY, SUM_FFOMS_MES D_MONEY,
  SUM_TFOMS D_MONEY, SUM_TFOMS_MES D_MONEY,
  SUM_IP D_MONEY, SUM_IP_MES D_MONEY,
  SUM_OST D_MONEY,
  MO VARCHAR(250),
  CONSTRAINT PK_PAYMENT_WR PRIMARY KEY (ID)
);
CREATE INDEX IDX_PAYMENT_WR1 ON PAYMENT_WR (DATE_OTCH);
CREATE INDEX IDX_PAYMENT_WR2 ON PAYMENT_WR (INQ_ID);

-- The registration certificate of a payer: series (SCERTIF, already on the card), number, date of
-- issue and the date since which the payer is registered.
ALTER TABLE B0002
  ADD NCERTIF VARCHAR(30),
  ADD GETCERTIFDATE DATE,
  ADD CERTIFDATE DATE;

SET TERM ^ ;

-- A line without an identifier takes one from the module's generator; the territory's name follows
-- its OKATO (an eleven-digit code) or OKTMO code.
CREATE TRIGGER PAYMENT_WR_BIU FOR PAYMENT_WR
ACTIVE BEFORE INSERT OR UPDATE
AS
BEGIN
  IF (INSERTING AND (NEW.ID IS NULL OR NEW.ID = '')) THEN
    NEW.ID = NEXT VALUE FOR GEN_GENID;
  NEW.MO = (SELECT FIRST 1 TRIM(K.NAME) FROM KLOKATO K
             WHERE K.KOD = TRIM(NEW.OKATO) OR (CHAR_LENGTH(TRIM(NEW.OKATO)) < 11 AND K.OKTMO = TRIM(NEW.OKATO))
             ORDER BY IIF(K.KOD = TRIM(NEW.OKATO), 0, 1));
END^

SET TERM ; ^
