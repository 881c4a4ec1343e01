-- The module's copies of the state registers: the wastes allowed at each disposal object, the
-- registration codes of the enterprises' negative-impact objects, the register of negative-impact
-- objects, the public register of complex environmental permits with the permits' land plots, the
-- reference of best available techniques and the classifiers of the disposal-object register.

CREATE INDEX IDX_KLGRORO1 ON KLGRORO (GRORO);

-- The wastes allowed at a disposal object (IDM: KLGRORO.ID); KTV786 the federal catalogue code.
CREATE TABLE KLGRORO_WASTES (
  ID D_ID NOT NULL,
  IDM D_ID,
  GRORO VARCHAR(30),
  KTV786 VARCHAR(13),
  NAME786 VARCHAR(1000),
  CONSTRAINT PK_KLGRORO_WASTES PRIMARY KEY (ID)
);
CREATE INDEX IDX_KLGRORO_WASTES1 ON KLGRORO_WASTES (IDM);

-- The registration code of each negative-impact object of an enterprise.
CREATE TABLE EREN16 (
  KODP D_KODP NOT NULL,
  REGN VARCHAR(30) NOT NULL,
  CONSTRAINT PK_EREN16 PRIMARY KEY (KODP, REGN)
);
CREATE INDEX IDX_EREN161 ON EREN16 (REGN);

-- The register of objects of negative environmental impact: category, sources, discharges, disposal
-- objects and their totals in t/year.
CREATE TABLE KLNVOS (
  ID D_ID NOT NULL,
  REGN VARCHAR(30),
  PNAZ VARCHAR(1000),
  ADDRESS VARCHAR(1000),
  OWNER VARCHAR(1000),
  JUR_ADDRESS VARCHAR(1000),
  INN VARCHAR(12),
  KAT VARCHAR(10),
  KIST INTEGER,
  SUMM_MA DOUBLE PRECISION,
  KSBR INTEGER,
  SUMM_MV DOUBLE PRECISION,
  KMR INTEGER,
  SUMM_MW DOUBLE PRECISION,
  CO_TWO DOUBLE PRECISION,
  CONSTRAINT PK_KLNVOS PRIMARY KEY (ID)
);
CREATE INDEX IDX_KLNVOS1 ON KLNVOS (REGN);

-- The public register of complex environmental permits; SNAME the best-available-technique
-- reference, DOCREC and DOCDATE the order that approved it.
CREATE TABLE KLNKER (
  ID D_ID NOT NULL,
  KER_REG_NMB VARCHAR(50),
  KER_REG_DATE DATE,
  KER_NMB VARCHAR(50),
  KER_DATE DATE,
  STATUS VARCHAR(100),
  ACTUALITI VARCHAR(100),
  INN VARCHAR(12),
  OGRN VARCHAR(15),
  OPF VARCHAR(100),
  PNAZ VARCHAR(1000),
  JUR_ADDRESS VARCHAR(1000),
  KOD VARCHAR(20),
  IS_BILD VARCHAR(10),
  OBJ_NAME VARCHAR(1000),
  SUBJ VARCHAR(1000),
  ADDRESS VARCHAR(1000),
  REGN VARCHAR(30),
  SNAME VARCHAR(20),
  DOCREC INTEGER,
  DOCDATE DATE,
  CONSTRAINT PK_KLNKER PRIMARY KEY (ID)
);

-- The land plots of a permit (IDM: KLNKER.ID) and the coordinates of their centres.
CREATE TABLE KLNKER_KADNUMS (
  ID D_ID NOT NULL,
  IDM D_ID,
  KADNUM VARCHAR(40),
  SHIR DOUBLE PRECISION,
  DOLG DOUBLE PRECISION,
  CONSTRAINT PK_KLNKER_KADNUMS PRIMARY KEY (ID)
);
CREATE INDEX IDX_KLNKER_KADNUMS1 ON KLNKER_KADNUMS (IDM);

-- References of best available techniques; PRICMPR the text of the approving order.
CREATE TABLE SPRNDT (
  KOD VARCHAR(20) NOT NULL,
  SNAME VARCHAR(20),
  NAME VARCHAR(1000),
  PRICMPR VARCHAR(1000),
  CONSTRAINT PK_SPRNDT PRIMARY KEY (KOD)
);

-- Kinds of disposal objects.
CREATE TABLE KLCODEORO (
  KOD VARCHAR(20) NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_KLCODEORO PRIMARY KEY (KOD)
);

-- The wastes of the disposal-object register by federal catalogue code.
CREATE TABLE KLO4GRORO (
  KTV786 VARCHAR(13) NOT NULL,
  NAME VARCHAR(1000),
  CONSTRAINT PK_KLO4GRORO PRIMARY KEY (KTV786)
);

INSERT INTO KLCODEORO (KOD, NAME) VALUES ('1', 'Полигон');
INSERT INTO KLCODEORO (KOD, NAME) VALUES ('2', 'Шламохранилище');
INSERT INTO KLCODEORO (KOD, NAME) VALUES ('3', 'Отвал');

INSERT INTO KLO786 (KTV, KTV2002, NAME, ISTKO, YZAP) VALUES ('73111001724', NULL, 'отходы из жилищ несортированные (исключая крупногабаритные)', 1, 0);
INSERT INTO KLO786 (KTV, KTV2002, NAME, ISTKO, YZAP) VALUES ('36122101424', NULL, 'золошлаковая смесь от сжигания углей малоопасная', 0, 0);
INSERT INTO KLO786 (KTV, KTV2002, NAME, ISTKO, YZAP) VALUES ('47110101521', NULL, 'лампы ртутные, ртутно-кварцевые, люминесцентные, утратившие потребительские свойства', 0, 1);

INSERT INTO KLGRORO (ID, GRORO, NAME, OKATO, CITY, OWNER, INN, KOR, NKOR, ORDER_NMB, ORDER_DATA, ORO_CODE, ORO_NAME, WP, WT, SP, REGN_AUTO, NOTE)
  VALUES (68001, '46-00001-З-00479-010814', 'Полигон ТКО "Восточный"', '46204000000', 'Балашиха', 'ООО "Экоресурс"', '5001000001', 3, 'Захоронение', '479', '2014-08-01', '1', 'Полигон', 1200000, 950000, 180000, '46-0150-001234-П', 'Объект I категории');
INSERT INTO KLGRORO (ID, GRORO, NAME, OKATO, CITY, OWNER, INN, KOR, NKOR, ORDER_NMB, ORDER_DATA, ORO_CODE, ORO_NAME)
  VALUES (68002, '46-00002-ХЗ-00479-010814', 'Шламонакопитель ТЭЦ-22', '46204000000', 'Дзержинский', 'ПАО "Энергия"', '5001000002', 2, 'Хранение', '479', '2014-08-01', '2', 'Шламохранилище');
INSERT INTO KLGRORO (ID, GRORO, NAME, OKATO, CITY, OWNER, KOR, NKOR, ENDDATE, BASE_OF_DELETE, ORO_CODE, ORO_NAME)
  VALUES (68003, '45-00003-Х-00120-15031', 'Золоотвал котельной', '45000000000', 'Москва', 'АО "Теплосеть"', 2, 'Хранение', '2020-02-01', 'Приказ № 58 от 01.02.2020', '3', 'Отвал');

INSERT INTO KLGRORO_WASTES (ID, IDM, GRORO, KTV786, NAME786) VALUES (68101, 68001, '46-00001-З-00479-010814', '73111001724', 'отходы из жилищ несортированные (исключая крупногабаритные)');
INSERT INTO KLGRORO_WASTES (ID, IDM, GRORO, KTV786, NAME786) VALUES (68102, 68001, '46-00001-З-00479-010814', '47110101521', 'лампы ртутные, ртутно-кварцевые, люминесцентные, утратившие потребительские свойства');
INSERT INTO KLGRORO_WASTES (ID, IDM, GRORO, KTV786, NAME786) VALUES (68103, 68002, '46-00002-ХЗ-00479-010814', '36122101424', 'золошлаковая смесь от сжигания углей малоопасная');
INSERT INTO KLGRORO_WASTES (ID, IDM, GRORO, KTV786, NAME786) VALUES (68104, 68003, '45-00003-Х-00120-15031', '36122101424', 'золошлаковая смесь от сжигания углей малоопасная');

INSERT INTO KLNVOS (ID, REGN, PNAZ, ADDRESS, OWNER, JUR_ADDRESS, INN, KAT, KIST, SUMM_MA, KSBR, SUMM_MV, KMR, SUMM_MW, CO_TWO)
  VALUES (68201, '46-0150-001234-П', 'Полигон ТКО "Восточный"', 'Московская обл., г. Балашиха', 'ООО "Экоресурс"', 'Московская обл., г. Балашиха, ул. Заводская, 1', '5001000001', 'I', 4, 12.5, 1, 3.2, 1, 150000, 8000);

INSERT INTO KLNKER (ID, KER_REG_NMB, KER_REG_DATE, KER_NMB, KER_DATE, STATUS, ACTUALITI, INN, OGRN, PNAZ, JUR_ADDRESS, OBJ_NAME, SUBJ, ADDRESS, REGN, SNAME, DOCREC, DOCDATE)
  VALUES (68301, '1', '2023-03-15', '1-КЭР', '2023-03-15', 'Выдано', 'Действует', '5001000001', '1025000000001', 'ООО "Экоресурс"', 'Московская обл., г. Балашиха', 'Полигон ТКО "Восточный"', 'Полигон', 'Московская обл., г. Балашиха', '46-0150-001234-П', '17-2021', 2981, '2021-12-15');
INSERT INTO KLNKER_KADNUMS (ID, IDM, KADNUM, SHIR, DOLG) VALUES (68311, 68301, '50:15:0040101:12', 55.79, 37.98);
