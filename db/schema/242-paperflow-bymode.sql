-- The document flow by direction: the kinds of documents, departments, storage places, resolutions
-- and typical contents the cases refer to, and the case columns the documents-by-direction window
-- keeps. The main database's DOCS_STORAGE is the classifier of storage places; the document store's
-- table of the same name holds the documents.

CREATE TABLE DOCS_DOCTYPE (
  CODE INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_DOCS_DOCTYPE PRIMARY KEY (CODE)
);

CREATE TABLE DOCS_DEPT (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_DOCS_DEPT PRIMARY KEY (ID)
);

CREATE TABLE DOCS_STORAGE (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_DOCS_STORAGE PRIMARY KEY (ID)
);

CREATE TABLE DOCS_RESOL (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_DOCS_RESOL PRIMARY KEY (ID)
);

CREATE TABLE DOCS_CONSISTS (
  ID INTEGER NOT NULL,
  NAME VARCHAR(2000),
  CONSTRAINT PK_DOCS_CONSISTS PRIMARY KEY (ID)
);

-- A case of a document: its kind, the organisation (INVDOG), department, storage place,
-- resolution, counterpart document, date of execution and addressee.
ALTER TABLE DOCS_MAIN
  ADD DOC_TYPE INTEGER,
  ADD ID_IND D_ID,
  ADD DEPT_ID INTEGER,
  ADD STORE_ID INTEGER,
  ADD RESOL_ID INTEGER,
  ADD CROSS_ID D_ID,
  ADD EXDATE DATE,
  ADD ORG_NAME VARCHAR(250),
  ADD DEPT_NAME COMPUTED BY ((SELECT D.NAME FROM DOCS_DEPT D WHERE D.ID = DEPT_ID)),
  ADD STORE_NAME COMPUTED BY ((SELECT S.NAME FROM DOCS_STORAGE S WHERE S.ID = STORE_ID)),
  ADD RESOL_NAME COMPUTED BY ((SELECT R.NAME FROM DOCS_RESOL R WHERE R.ID = RESOL_ID));

-- The department a responsible person belongs to: choosing the person gives the case its department.
ALTER TABLE DOCS_PERSON ADD DEPT_CODE INTEGER;
