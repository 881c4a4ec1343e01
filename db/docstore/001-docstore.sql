-- The document store of the document flow (paperflow.ini [DBPARAMS] DBNAME): the materials of the
-- cases of the main database (IDM is the case's ID there) with their attached files, and the
-- document templates. FILE_BODY holds a zip archive with the one file under its bare name.

CREATE TABLE DOCS_STORAGE (
  ID BIGINT NOT NULL,
  IDM BIGINT,
  REG VARCHAR(12),
  KODP VARCHAR(18),
  DOCS_TYPE SMALLINT,              -- 0 incoming, 1 outgoing, 2 other
  NPP INTEGER,
  OUTDATE DATE,
  DOCDESCRIPTOR VARCHAR(1000),
  WORK_CODE INTEGER,               -- a regulated action (DOCS_KLWORK.CODE)
  WORK_MARK INTEGER,               -- a status (DOCS_ACTIONS.ID)
  INDATE DATE,
  INNUMBER VARCHAR(50),
  NOTE VARCHAR(2000),
  FILE_NAME VARCHAR(250),
  FILE_BODY BLOB SUB_TYPE 0,
  ITS_WORD SMALLINT,
  CONSTRAINT PK_DOCS_STORAGE PRIMARY KEY (ID)
);
CREATE INDEX IDX_DOCS_STORAGE1 ON DOCS_STORAGE (IDM);

CREATE TABLE DOCS_TEMPLATES (
  ID BIGINT NOT NULL,
  KIND INTEGER NOT NULL,           -- the section (DOCS_KINDS.ID of the main database)
  MARK SMALLINT,                   -- 1 offered in the card's attach menu
  DESCRIPTION VARCHAR(250),
  FILE_BODY BLOB SUB_TYPE 0,
  CONSTRAINT PK_DOCS_TEMPLATES PRIMARY KEY (ID, KIND)   -- one template may serve several sections
);
