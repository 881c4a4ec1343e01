-- The numbered update scripts that the update library has applied to this database, with the time
-- each ran (the library also makes this table on a database that lacks it).
CREATE TABLE UPDATEDS (
  NUM INTEGER NOT NULL,
  UDATE TIMESTAMP,
  CONSTRAINT PK_UPDATEDS PRIMARY KEY (NUM)
);
