-- Names for the journal of user actions: the task numbers and the action codes its rows carry, and
-- the journal's columns that show them.

-- Task numbers of the modules (RIZOZUR_UVURE.TASK) and their names.
CREATE TABLE ZARODAD_TASKS (
  ID VARCHAR(20) NOT NULL,
  NAME VARCHAR(250),
  IMAGE BLOB SUB_TYPE 0,
  CONSTRAINT PK_ZARODAD_TASKS PRIMARY KEY (ID)
);

-- Action codes of the journal (RIZOZUR_UVURE.ACTION_TYPE), their names and the picture (a BMP file's
-- bytes) drawn beside a journal row.
CREATE TABLE ZARODAD_ACTIONS (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  IMAGE BLOB SUB_TYPE 0,
  CONSTRAINT PK_ZARODAD_ACTIONS PRIMARY KEY (ID)
);

ALTER TABLE RIZOZUR_UVURE
  ADD TASK_NAME COMPUTED BY ((SELECT T.NAME FROM ZARODAD_TASKS T WHERE T.ID = RIZOZUR_UVURE.TASK)),
  ADD ACTION_NAME COMPUTED BY ((SELECT A.NAME FROM ZARODAD_ACTIONS A WHERE A.ID = RIZOZUR_UVURE.ACTION_TYPE));
