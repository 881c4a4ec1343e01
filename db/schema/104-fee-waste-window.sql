-- What the waste placement fee window adds: the regional waste classifier, the list of attributes of
-- nature users, the placement objects' particulars, the reporting requisites of a permit, the
-- starting balances by placement kind and the exemptions of a calculation row.

-- The regional classifier of wastes: the regional code and name, the federal code and name, the
-- hazard class and the waste kind (0 mining, 1 processing, 2 other industries, 4 municipal).
CREATE TABLE KLOR (
  ID D_ID NOT NULL,
  KTV VARCHAR(20),
  NAME VARCHAR(1000),
  KTV786 VARCHAR(13),
  NAME786 VARCHAR(1000),
  KL_OP SMALLINT,
  WTYPE SMALLINT,
  CONSTRAINT PK_KLOR PRIMARY KEY (ID)
);
CREATE INDEX IDX_KLOR1 ON KLOR (KTV786);

-- Attributes a nature user may be given in the fee's lists.
CREATE TABLE NU_ATTR_LIST (
  ID D_ID NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_NU_ATTR_LIST PRIMARY KEY (ID)
);

-- A placement object's particulars: its name, the operator's INN and addresses, the register's
-- status flags (1 set), the licence and the authority's decision.
ALTER TABLE WASTE_ORO_LIST
  ADD NAME VARCHAR(500),
  ADD INN VARCHAR(12),
  ADD OKATO VARCHAR(11),
  ADD PLACE VARCHAR(500),
  ADD OWNER VARCHAR(1000),
  ADD ADDJ_INDEX VARCHAR(6),
  ADD ADDR_JUR VARCHAR(250),
  ADD ADDJ_STREET VARCHAR(250),
  ADD NOTE VARCHAR(1000),
  ADD FL1 SMALLINT,
  ADD FL2 SMALLINT,
  ADD FL3 SMALLINT,
  ADD FL4 SMALLINT,
  ADD FL5 SMALLINT,
  ADD LIC_SER VARCHAR(20),
  ADD LIC_NMB VARCHAR(50),
  ADD LIC_DATE DATE,
  ADD ISSUED_NAME VARCHAR(500);

-- The series and number of the reporting on waste generation, use, neutralisation and placement.
ALTER TABLE WASTE_PMAIN
  ADD RECS VARCHAR(20),
  ADD RECN VARCHAR(50);

-- The wastes on hand at the start of a period at municipal and other objects (_MP) and at own
-- objects (_CP), by the movement (WBEGIN_) and by the limits (PBEGIN_), and those stored for use
-- within three years (PBEGIN_24).
ALTER TABLE WASTE_FACT
  ADD WBEGIN_MP DOUBLE PRECISION,
  ADD WBEGIN_CP DOUBLE PRECISION,
  ADD PBEGIN_MP DOUBLE PRECISION,
  ADD PBEGIN_CP DOUBLE PRECISION,
  ADD PBEGIN_24 DOUBLE PRECISION;

-- The exemptions of a calculation row, per cent of its payments to the federal, regional and local
-- budgets.
ALTER TABLE WASTE_PAYMENT
  ADD LGF DOUBLE PRECISION,
  ADD LGS DOUBLE PRECISION,
  ADD LGM DOUBLE PRECISION;

-- A waste of a nature user's list: its name in the federal catalogue and the last day the enterprise
-- handles it.
ALTER TABLE KLOTX
  ADD NAME786 VARCHAR(1000),
  ADD DATEK DATE;

SET TERM ^ ;

-- The nature users of the head enterprise's group, the head first.
CREATE PROCEDURE SPISOKFROMMAINPR (PKODP D_KODP)
RETURNS (KODP D_KODP)
AS
BEGIN
  FOR SELECT KODP FROM SPISOKALLPRNAME(:PKODP) INTO :KODP DO
    SUSPEND;
END^

SET TERM ; ^
