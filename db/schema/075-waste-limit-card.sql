-- Issued disposal limits: the history of a limit's status, the defaults of the limit windows per
-- region, the report forms users register. The filling of a limit is in the new limit card's script.

-- The history of a limit (ID1: WASTE_PMAIN.ID): PRIZN 1 reissue, 2 suspension, 3 resumption,
-- 4 cancellation, with the date and the ground of the change.
CREATE TABLE SVEDRAZROTX (
  ID D_ID NOT NULL,
  ID1 D_ID,
  PRIZN SMALLINT,
  DATEIZM DATE,
  PRIM VARCHAR(1000),
  CONSTRAINT PK_SVEDRAZROTX PRIMARY KEY (ID)
);
CREATE INDEX IDX_SVEDRAZROTX1 ON SVEDRAZROTX (ID1, PRIZN);

-- Defaults of the limit windows per region: conditions and note keyed by the first two characters
-- of the region code, signatures by the whole code.
CREATE TABLE LIM_DEF_PARAMS (
  REG D_REG NOT NULL,
  USL BLOB SUB_TYPE TEXT,
  WNOTE BLOB SUB_TYPE TEXT,
  TITLE1 VARCHAR(250),
  TITLE2 VARCHAR(250),
  TITLE3 VARCHAR(250),
  TITLE4 VARCHAR(250),
  TPERSON1 VARCHAR(250),
  TPERSON2 VARCHAR(250),
  TPERSON3 VARCHAR(250),
  TPERSON4 VARCHAR(250),
  CONSTRAINT PK_LIM_DEF_PARAMS PRIMARY KEY (REG)
);

-- Report forms users register for a task (TASK, ID; the regional forms of limits are TASK 7777,
-- ID 5): caption, template file, and MARK '+' for a form that is offered.
CREATE TABLE LISTREPORT (
  TASK INTEGER NOT NULL,
  ID INTEGER NOT NULL,
  NUM INTEGER NOT NULL,
  NAME VARCHAR(250),
  NAMEREPORT VARCHAR(250),
  MARK VARCHAR(1),
  CONSTRAINT PK_LISTREPORT PRIMARY KEY (TASK, ID, NUM)
);
