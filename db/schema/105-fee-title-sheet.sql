-- What the declaration's title sheet window, the fee over a production structure and the list of
-- objects of negative impact add: the objects of the register, the air and associated-gas
-- declaration rows the structure window marks its subdivisions by, and the move of a nature user's
-- title sheet to another region.

-- The objects of negative environmental impact the user picks from ("Справочник ОНВ").
CREATE TABLE NVOS_OBJECTS_LIST (
  ID D_ID NOT NULL,
  NVOS_CODE VARCHAR(50),
  OBJ_NAME VARCHAR(500),
  OKTMO VARCHAR(11),
  INN VARCHAR(12),
  OGRN VARCHAR(15),
  KAT_OF_OBG VARCHAR(10),
  KAT_OF_RISK VARCHAR(10),
  REG_LEV VARCHAR(50),
  DATE_START DATE,
  CONSTRAINT PK_NVOS_OBJECTS_LIST PRIMARY KEY (ID)
);

-- The air emission fee of the declaration per nature user, region, year and quarter (KV 0 the year),
-- as the air fee calculation stores it.
CREATE TABLE PAYMENT_AIR_DECL (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  KV SMALLINT,
  CONSTRAINT PK_PAYMENT_AIR_DECL PRIMARY KEY (ID)
);
CREATE INDEX IDX_PAYMENT_AIR_DECL1 ON PAYMENT_AIR_DECL (KODP, YEAR_, KV);

-- The associated-gas flaring fee of the declaration, likewise.
CREATE TABLE PAYMENT_FLAM (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  KV SMALLINT,
  CONSTRAINT PK_PAYMENT_FLAM PRIMARY KEY (ID)
);
CREATE INDEX IDX_PAYMENT_FLAM1 ON PAYMENT_FLAM (KODP, YEAR_, KV);

SET TERM ^ ;

-- The last step of moving a waste fee calculation to another region: the nature user's title sheet
-- rows of the year follow it.
CREATE PROCEDURE CHANGE_PAYMENT_REG (POLDREG D_REG, PNEWREG D_REG, PKODP D_KODP, PYEAR D_YEAR)
AS
BEGIN
  UPDATE PAYMENT_TITLE SET REG = :PNEWREG WHERE KODP = :PKODP AND REG = :POLDREG AND YEAR_ = :PYEAR;
END^

SET TERM ; ^
