-- The document flow: cases of the enterprises (DOCS_MAIN) with their sections, regulated actions,
-- responsible persons, measures and the history of assigned actions and statuses. The materials of
-- the cases and the document templates live in the separate document store (db/docstore/).

-- Sections of the document flow (1 to 5 the regulated ones; 0 on a case means no section).
CREATE TABLE DOCS_KINDS (
  ID INTEGER NOT NULL,
  NAME VARCHAR(200),
  CONSTRAINT PK_DOCS_KINDS PRIMARY KEY (ID)
);

-- Responsible persons of the cases.
CREATE TABLE DOCS_PERSON (
  CODE VARCHAR(20) NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_DOCS_PERSON PRIMARY KEY (CODE)
);

-- Statuses of materials with their pictures (a BMP file's content).
CREATE TABLE DOCS_ACTIONS (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  IMAGE BLOB SUB_TYPE 0,
  CONSTRAINT PK_DOCS_ACTIONS PRIMARY KEY (ID)
);

-- A regulated action's days allowed, warning threshold in days and colour pair "font|background|".
ALTER TABLE DOCS_KLWORK ADD PERIOD INTEGER, ADD RED_LINE INTEGER, ADD COLOR_VAL VARCHAR(40);

-- A case: its number and name, enterprise, region, section, responsible person and note.
ALTER TABLE DOCS_MAIN
  ADD NMB VARCHAR(50),
  ADD NAME VARCHAR(500),
  ADD KODP D_KODP,
  ADD REG D_REG,
  ADD DOCK_KIND INTEGER,
  ADD PERSON_CODE VARCHAR(20),
  ADD PERSON_NAME COMPUTED BY ((SELECT P.NAME FROM DOCS_PERSON P WHERE P.CODE = PERSON_CODE)),
  ADD NOTE VARCHAR(2000);

-- Measures of a case, each with up to eight dates.
CREATE TABLE DOCS_OPERATIONS (
  ID D_ID NOT NULL,
  IDM D_ID,
  NMB INTEGER,
  NAME VARCHAR(2000),
  PDATE1 DATE, PDATE2 DATE, PDATE3 DATE, PDATE4 DATE,
  PDATE5 DATE, PDATE6 DATE, PDATE7 DATE, PDATE8 DATE,
  CONSTRAINT PK_DOCS_OPERATIONS PRIMARY KEY (ID)
);
CREATE INDEX IDX_DOCS_OPERATIONS1 ON DOCS_OPERATIONS (IDM);

-- Who assigned which action or status to a case or a material (IDM), and when.
CREATE TABLE DOCS_HISTORY (
  ID D_ID NOT NULL,
  IDM D_ID,
  LAST_VALUE VARCHAR(250),
  CURRENT_VALUE VARCHAR(250),
  PDATE DATE,
  PUSER VARCHAR(100),
  PCOMPUTER VARCHAR(100),
  CONSTRAINT PK_DOCS_HISTORY PRIMARY KEY (ID)
);
CREATE INDEX IDX_DOCS_HISTORY1 ON DOCS_HISTORY (IDM);
