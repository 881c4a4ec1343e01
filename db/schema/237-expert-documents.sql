-- The Word document templates of the expertise register and the print lists that offer them. A
-- template's FILE_BODY, like the documents of EXPERT_MATERIALS and EXPERT_CONCLUSIONS, holds a zip
-- archive of the one file under its bare name.

CREATE TABLE EXPERT_TEMPLATES (
  ID INTEGER NOT NULL,
  DESCRIPTION VARCHAR(250),
  FILE_BODY BLOB SUB_TYPE 0,
  CONSTRAINT PK_EXPERT_TEMPLATES PRIMARY KEY (ID)
);

-- MODE: the print menu (0 the order, 2 the experts' tasks, 3 the contract, 9 the protocol, 10 the
-- notice, 11 the experts' conclusions, 12 the documents of the final conclusion). IDREP names the
-- template; its description is the menu's caption.
CREATE TABLE EXPERT_PRINT_LIST (
  ID VARCHAR(20) NOT NULL,
  IDREP VARCHAR(20),
  MODE INTEGER,
  DESCRIPTION COMPUTED BY ((SELECT T.DESCRIPTION FROM EXPERT_TEMPLATES T
                             WHERE CAST(T.ID AS VARCHAR(20)) = EXPERT_PRINT_LIST.IDREP)),
  CONSTRAINT PK_EXPERT_PRINT_LIST PRIMARY KEY (ID)
);
CREATE INDEX IDX_EXPERT_PRINT_LIST1 ON EXPERT_PRINT_LIST (MODE);
