-- The sections of projects of waste-generation standards and disposal limits, the annotation, the
-- officials of enterprises, the regions printed with their full code, the subdivision projects
-- chosen for summation, and the amounts of the annotation's waste table.

-- Template of a project's section tree: CMD section code, HC level (0 top), KIND project kind,
-- EN 1 shown.
CREATE TABLE LIMIT_SOD (
  CMD INTEGER NOT NULL,
  HC SMALLINT,
  KIND SMALLINT DEFAULT 1 NOT NULL,
  NAME VARCHAR(250),
  EN D_FLAG,
  CONSTRAINT PK_LIMIT_SOD PRIMARY KEY (KIND, CMD)
);

-- Each enterprise's and region's copy of the template; EN 1: the section is in the project.
CREATE TABLE LIMIT_SODF (
  CMD INTEGER NOT NULL,
  HC SMALLINT,
  KIND SMALLINT,
  EN D_FLAG,
  KODP D_KODP,
  REG D_REG,
  NAME VARCHAR(250)
);
CREATE INDEX IDX_LIMIT_SODF1 ON LIMIT_SODF (KODP, REG, KIND);

-- The annotation of a project (ID: the project's LIM_TIT.ID when there is a project).
CREATE TABLE LIM_ANN (
  ID D_ID NOT NULL,
  KODP D_KODP,
  REG D_REG,
  YEAR_ D_YEAR,
  ANN1 BLOB SUB_TYPE TEXT,
  ANN2 BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_LIM_ANN PRIMARY KEY (ID)
);

-- Officials of an enterprise; KODD 1 is the head.
CREATE TABLE SPRDOLJ (
  ID D_ID NOT NULL,
  KODP D_KODP,
  KODD INTEGER,
  NDOLJ VARCHAR(250),
  FIO VARCHAR(250),
  PHONE VARCHAR(50),
  FAX VARCHAR(50),
  EMAIL VARCHAR(100),
  CONSTRAINT PK_SPRDOLJ PRIMARY KEY (ID)
);
CREATE INDEX IDX_SPRDOLJ1 ON SPRDOLJ (KODP, KODD);

-- Settings of the installation by region; a row of KOD 1 makes the title page print the region's
-- full code.
CREATE TABLE KOMDATAD (
  ID D_ID NOT NULL,
  KOD INTEGER,
  REG D_REG,
  VAL VARCHAR(250),
  CONSTRAINT PK_KOMDATAD PRIMARY KEY (ID)
);

-- Choices kept for the waste windows: MODE 9 rows name (VAL2) a subdivision's project summed into
-- the project VAL1.
CREATE TABLE WASTE_SELECTOR (
  ID D_ID NOT NULL,
  MODE INTEGER,
  VAL1 VARCHAR(40),
  VAL2 VARCHAR(40),
  PUSER VARCHAR(100),
  NAME VARCHAR(500),
  VOL1 DOUBLE PRECISION,
  VOL2 DOUBLE PRECISION,
  VOL3 DOUBLE PRECISION,
  VOL4 DOUBLE PRECISION,
  CONSTRAINT PK_WASTE_SELECTOR PRIMARY KEY (ID)
);
CREATE INDEX IDX_WASTE_SELECTOR1 ON WASTE_SELECTOR (MODE, VAL1);

-- The template's sections (kind 1) in the codes of the 2014 guidelines; the main window renumbers
-- them for the guideline mode it opens in.
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (100, 0, 1, 'Титульный лист', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (200, 0, 1, 'Сведения об исполнителе проекта', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (300, 0, 1, 'Аннотация', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (400, 0, 1, 'Содержание', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (500, 0, 1, 'Введение', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (600, 0, 1, 'Общие сведения об индивидуальном предпринимателе или юридическом лице', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (650, 1, 1, 'Структурные подразделения и основные производственные показатели', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (666, 1, 1, 'Сведения о продукции, сырье и технологических процессах', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (700, 0, 1, 'Сбор, переработка, обезвреживание, захоронение отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (800, 0, 1, 'Характеристика технологии производства и образования отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (850, 0, 1, 'Сведения об использовании и обезвреживании отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (860, 0, 1, 'Исходные данные', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (870, 1, 1, 'Материально-сырьевой баланс. Движение сырья, материалов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (880, 1, 1, 'Материальный баланс технологических процессов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (900, 0, 1, 'Расчет и обоснование годовых нормативов образования отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (1400, 0, 1, 'Состав и физико-химические свойства отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (1500, 0, 1, 'Схема операционного движения отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (1700, 0, 1, 'Характеристика мест хранения (накопления) отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (1900, 0, 1, 'Характеристика объектов размещения отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2000, 0, 1, 'Реквизиты организаций - поставщиков и потребителей отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2100, 0, 1, 'Мониторинг состояния окружающей среды в местах хранения (накопления) отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2200, 0, 1, 'Мониторинг состояния окружающей среды на объектах размещения отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2400, 0, 1, 'Реестр объектов размещения отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2500, 0, 1, 'Противоаварийные мероприятия при обращении с опасными отходами', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2600, 0, 1, 'Планы мероприятий по снижению количества образования и размещения отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2700, 0, 1, 'Предложения по лимитам на размещение отходов', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2800, 0, 1, 'Список используемых источников', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2810, 0, 1, 'Справочники', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2811, 1, 1, 'Отходы предприятия', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2812, 1, 1, 'Промышленные площадки', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2813, 1, 1, 'Производственный справочник', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2814, 1, 1, 'Структурные подразделения', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2815, 1, 1, 'Объекты предприятия', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2816, 1, 1, 'Технологические процессы', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2817, 1, 1, 'Технологическое оборудование', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2818, 1, 1, 'Основное оборудование', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2819, 1, 1, 'Сырье и материалы', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2820, 1, 1, 'Продукция', 1);
INSERT INTO LIMIT_SOD (CMD, HC, KIND, NAME, EN) VALUES (2821, 1, 1, 'Детали и изделия', 1);

SET TERM ^ ;

-- The wastes of the enterprise's waste directory (with pGROUP 1 also those of its subdivisions) for
-- the annotation, each with its amounts (none recorded yet: 0, the total too), and a total row
-- without a code. In the three procedures of the annotation below, pMODE names the waste operation
-- and pID, pBD and pED the project and period the amounts belong to.
CREATE PROCEDURE WASTE_ABSTRACT_ROWS (pKODP D_KODP, pGROUP SMALLINT)
RETURNS (NKTVS VARCHAR(500), KTV VARCHAR(20), KOLT DOUBLE PRECISION, KOLM DOUBLE PRECISION,
         KOLSH DOUBLE PRECISION, NKTV VARCHAR(500), NKTV786 VARCHAR(500))
AS
BEGIN
  FOR SELECT MAX(K.NAME), K.KOD FROM KLOTX K
      WHERE K.KODP = :pKODP OR (:pGROUP = 1 AND K.KODP IN (SELECT B.KOD FROM B0002 B WHERE B.OWNERID = :pKODP))
      GROUP BY K.KOD ORDER BY K.KOD INTO :NKTVS, :KTV DO
  BEGIN
    KOLT = 0;
    KOLM = 0;
    KOLSH = 0;
    NKTV = NKTVS;
    NKTV786 = NKTVS;
    SUSPEND;
  END
  NKTVS = 'Итого';
  KTV = NULL;
  KOLT = 0;
  KOLM = 0;
  KOLSH = 0;
  NKTV = NULL;
  NKTV786 = NULL;
  SUSPEND;
END^

-- The enterprise's wastes for generation and receipt.
CREATE PROCEDURE WASTE_ABSTRACT (pKODP D_KODP, pREG D_REG, pMODE INTEGER, pID VARCHAR(40), pBD TIMESTAMP, pED TIMESTAMP)
RETURNS (NKTVS VARCHAR(500), KTV VARCHAR(20), KOLT DOUBLE PRECISION, KOLM DOUBLE PRECISION,
         KOLSH DOUBLE PRECISION, NKTV VARCHAR(500), NKTV786 VARCHAR(500))
AS
BEGIN
  FOR SELECT NKTVS, KTV, KOLT, KOLM, KOLSH, NKTV, NKTV786 FROM WASTE_ABSTRACT_ROWS(:pKODP, 0)
      INTO :NKTVS, :KTV, :KOLT, :KOLM, :KOLSH, :NKTV, :NKTV786 DO
    SUSPEND;
END^

-- The same for the operations after receipt (use, neutralisation, storage, burial).
CREATE PROCEDURE WASTE_ABSTRACT_703 (pKODP D_KODP, pREG D_REG, pMODE INTEGER, pID VARCHAR(40), pBD TIMESTAMP, pED TIMESTAMP)
RETURNS (NKTVS VARCHAR(500), KTV VARCHAR(20), KOLT DOUBLE PRECISION, KOLM DOUBLE PRECISION,
         KOLSH DOUBLE PRECISION, NKTV VARCHAR(500), NKTV786 VARCHAR(500))
AS
BEGIN
  FOR SELECT NKTVS, KTV, KOLT, KOLM, KOLSH, NKTV, NKTV786 FROM WASTE_ABSTRACT_ROWS(:pKODP, 0)
      INTO :NKTVS, :KTV, :KOLT, :KOLM, :KOLSH, :NKTV, :NKTV786 DO
    SUSPEND;
END^

-- The wastes of a group whose data are collected from its subdivisions, summed.
CREATE PROCEDURE WASTE_ABSTRACT_GRP (pKODP D_KODP, pREG D_REG, pMODE INTEGER, pID VARCHAR(40), pBD TIMESTAMP, pED TIMESTAMP)
RETURNS (NKTVS VARCHAR(500), KTV VARCHAR(20), KOLT DOUBLE PRECISION, KOLM DOUBLE PRECISION,
         KOLSH DOUBLE PRECISION, NKTV VARCHAR(500), NKTV786 VARCHAR(500))
AS
BEGIN
  FOR SELECT NKTVS, KTV, KOLT, KOLM, KOLSH, NKTV, NKTV786 FROM WASTE_ABSTRACT_ROWS(:pKODP, 1)
      INTO :NKTVS, :KTV, :KOLT, :KOLM, :KOLSH, :NKTV, :NKTV786 DO
    SUSPEND;
END^

SET TERM ; ^
