-- The passport's own pages: the title page with its approval and agreement entries, one row per
-- enterprise and region, and the general provisions of each enterprise's passport. The developer is
-- B0000 (210-tables.sql); the contents text is a TEXT row (ID 6, YEAR_ 0).

CREATE TABLE PASP_TIT (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  RUK VARCHAR(250),
  FIO1 VARCHAR(100),
  RUK_OR VARCHAR(250),
  ZAK VARCHAR(250),
  SOG1 VARCHAR(250),
  FIO2 VARCHAR(100),
  GOROD VARCHAR(100),
  CONSTRAINT PK_PASP_TIT PRIMARY KEY (KODP, REG)
);

CREATE TABLE PASP_POL (
  KODP D_KODP NOT NULL,
  TPOLOG BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_PASP_POL PRIMARY KEY (KODP)
);

-- The enterprise card as the general information edits it: the registering body (NAZR), the
-- departmental affiliation (VP), the treasury (UFK) and the second OKATO of the payment details
-- (OKCM2), the legal predecessor (PNP, OKPP) and the head organisation's OKPO (OKPG), the staff and
-- actual number of employees and a free description (the address parts and the federal flag come
-- with 113-airfee-exchange.sql).
ALTER TABLE B0002 ADD NAZR VARCHAR(250);
ALTER TABLE B0002 ADD VP VARCHAR(250);
ALTER TABLE B0002 ADD UFK VARCHAR(250);
ALTER TABLE B0002 ADD OKCM2 D_OKATO;
ALTER TABLE B0002 ADD OKPG VARCHAR(10);
ALTER TABLE B0002 ADD PNP VARCHAR(250);
ALTER TABLE B0002 ADD OKPP VARCHAR(10);
ALTER TABLE B0002 ADD EMPLCOUNT INTEGER;
ALTER TABLE B0002 ADD EMPLCOUNTF INTEGER;
ALTER TABLE B0002 ADD DESCR BLOB SUB_TYPE TEXT;

-- The position of an official as the list shows it; NDOLJ is its full name.
ALTER TABLE SPRDOLJ ADD DOLJ VARCHAR(250);

-- The classifiers of organisational and legal forms (OKOPF) and of forms of ownership (OKFS).
CREATE TABLE KLOPF (
  KOPF INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLOPF PRIMARY KEY (KOPF)
);

CREATE TABLE KLOKFS (
  KOKFS INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLOKFS PRIMARY KEY (KOKFS)
);

INSERT INTO KLOPF (KOPF, NAME) VALUES (12267, 'Непубличные акционерные общества');
INSERT INTO KLOPF (KOPF, NAME) VALUES (12247, 'Публичные акционерные общества');
INSERT INTO KLOPF (KOPF, NAME) VALUES (12300, 'Общества с ограниченной ответственностью');
INSERT INTO KLOKFS (KOKFS, NAME) VALUES (16, 'Частная собственность');
INSERT INTO KLOKFS (KOKFS, NAME) VALUES (12, 'Федеральная собственность');
INSERT INTO KLOKFS (KOKFS, NAME) VALUES (13, 'Собственность субъектов Российской Федерации');
