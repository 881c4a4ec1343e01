-- The emission method library: its registry of methods, the calculations by enterprise and emission
-- source, the results per pollutant, the lists older versions kept, and the export menu.

-- One calculation: a method applied to an emission source of an enterprise.
CREATE TABLE LISTMETODICS (
  ID D_ID NOT NULL,
  KODP D_KODP,
  KOD INTEGER,
  NIZ INTEGER,
  NUM INTEGER,
  NAME VARCHAR(250),
  PRIM VARCHAR(250),
  MARK SMALLINT,
  SOURCENAME VARCHAR(250),
  EMISSIONID BIGINT,
  CONSTRAINT PK_LISTMETODICS PRIMARY KEY (ID)
);
CREATE INDEX IDX_LISTMETODICS1 ON LISTMETODICS (KODP, KOD, NIZ);

-- Emission sources known to a method for an enterprise.
CREATE TABLE NIZLIST (
  KODP D_KODP NOT NULL,
  KOD INTEGER NOT NULL,
  NIZ INTEGER NOT NULL,
  NAME VARCHAR(250),
  CONSTRAINT PK_NIZLIST PRIMARY KEY (KODP, KOD, NIZ)
);

-- Result of a calculation per pollutant: SS in g/s, SY in t/year.
CREATE TABLE CALC_POLLUTANT (
  ID BIGINT NOT NULL,
  CODE INTEGER NOT NULL,
  SS DOUBLE PRECISION,
  SY DOUBLE PRECISION,
  CONSTRAINT PK_CALC_POLLUTANT PRIMARY KEY (ID, CODE)
);

-- Lists of a calculation that older versions kept as XML data packets.
CREATE TABLE METODICS (
  ID BIGINT NOT NULL,
  NUM INTEGER NOT NULL,
  DATA BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_METODICS PRIMARY KEY (ID, NUM)
);

-- The procedure that copies a method's input rows (OLD_ID, NEW_ID), by method code: each method's
-- schema adds its procedure and its row here.
CREATE TABLE METHOD_COPY (
  KOD INTEGER NOT NULL,
  PROC_NAME VARCHAR(63) NOT NULL,
  CONSTRAINT PK_METHOD_COPY PRIMARY KEY (KOD)
);

-- Items of the export menu of the enterprise window: caption and export kind.
CREATE TABLE EXPMENU (
  ID INTEGER NOT NULL,
  NAME VARCHAR(250),
  BLOCK INTEGER,
  CONSTRAINT PK_EXPMENU PRIMARY KEY (ID)
);

-- The methods the library serves itself, under the captions of their windows.
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 2, 2, 'Расчет выбросов от факелов', 'Расчет выбросов от факелов');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 3, 3, 'Расчет выбросов от технологических резервуаров на АЗС', 'Расчет выбросов от технологических резервуаров на АЗС');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 4, 4, 'Расчет сепараторов', 'Расчет сепараторов');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 5, 5, 'Расчет выбросов от насосов', 'Расчет выбросов от насосов');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 6, 6, 'Расчет выбросов от технологических резервуаров на НПЗ', 'Расчет выбросов от технологических резервуаров на НПЗ');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 7, 7, 'Расчет выбросов от трубчатых печей', 'Расчет выбросов от трубчатых печей');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 8, 8, 'Расчет выбросов от дренажных емкостей', 'Расчет выбросов от дренажных емкостей');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 9, 9, 'Расчет выбросов от ЗРА и фланцевых соединений', 'Расчет выбросов от ЗРА и фланцевых соединений');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 10, 10, 'Расчет дизельных установок', 'Расчет дизельных установок');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 11, 11, 'Расчет выбросов ЗВ от котлов', 'Расчет выбросов ЗВ от котлов');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 12, 12, 'Расчет выбросов загрязняющих веществ в атмосферу при сварочных работах', 'Расчет выбросов загрязняющих веществ в атмосферу при сварочных работах');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 13, 13, 'Расчет выбросов ЗВ в атмосферу при механической обработке металлов', 'Расчет выбросов ЗВ в атмосферу при механической обработке металлов');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 14, 14, 'Расчет выбросов от технологических резервуаров на складах ГСМ', 'Расчет выбросов от технологических резервуаров на складах ГСМ');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 15, 15, 'Расчет выбросов ЗВ в атмосферу при деревообработке', 'Расчет выбросов ЗВ в атмосферу при деревообработке');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 16, 16, 'Расчет выделений ЗВ от лакокрасочных материалов', 'Расчет выделений ЗВ от лакокрасочных материалов');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 17, 17, 'Сжигание ТБО', 'Сжигание ТБО');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 18, 18, 'Расчет выбросов ЗВ в атмосферу при производстве металлопокрытий гальваническим способом', 'Расчет выбросов ЗВ в атмосферу при производстве металлопокрытий гальваническим способом');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 19, 19, 'Расчет выбросов от кузнечных работ', 'Расчет выбросов от кузнечных работ');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 20, 20, 'Расчет выбросов ЗВ от неорганизованных источников в промышленности строительных материалов', 'Расчет выбросов ЗВ от неорганизованных источников в промышленности строительных материалов');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 21, 21, 'Расчет выбросов ЗВ от стоянок автомобилей', 'Расчет выбросов ЗВ от стоянок автомобилей');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 22, 22, 'Расчет выбросов ЗВ в атмосферу при аккумуляторных работах', 'Расчет выбросов ЗВ в атмосферу при аккумуляторных работах');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 23, 23, 'Медницкие работы', 'Медницкие работы');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 24, 24, 'Ремонт резинотехнических изделий', 'Ремонт резинотехнических изделий');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 25, 25, 'Мойка деталей, узлов и агрегатов', 'Мойка деталей, узлов и агрегатов');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 26, 26, 'Обкатка и испытание двигателей после ремонта', 'Обкатка и испытание двигателей после ремонта');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 27, 27, 'Испытание и ремонт топливной аппаратуры', 'Испытание и ремонт топливной аппаратуры');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 28, 28, 'ТО и ТР автомобилей и дорожной техники', 'ТО и ТР автомобилей и дорожной техники');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 29, 29, 'Дорожные машины', 'Дорожные машины');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 30, 30, 'Контроль токсичности автомобилей', 'Контроль токсичности автомобилей');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 31, 31, 'Расчет АБЗ', 'Расчет АБЗ');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 32, 32, 'Расчет выбросов от транспортных емкостей с нефтепродуктами', 'Расчет выбросов от транспортных емкостей с нефтепродуктами');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 33, 33, 'Расчет выбросов от очистных сооружений', 'Расчет выбросов от очистных сооружений');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 34, 34, 'Расчет выбросов от блоков оборотного водоснабжения', 'Расчет выбросов от блоков оборотного водоснабжения');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 35, 35, 'Расчет выбросов от дымовых труб', 'Расчет выбросов от дымовых труб');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 36, 36, 'Расчет выбросов от вакуумсоздающих систем установок АВТ', 'Расчет выбросов от вакуумсоздающих систем установок АВТ');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 37, 37, 'Выбросы на хлебопекарных предприятиях', 'Выбросы на хлебопекарных предприятиях');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 60, 60, 'Расчет выбросов от дымовых печей', 'Расчет выбросов от дымовых печей');
INSERT INTO NORMDOK (ID, KOD, NUM, NAME, NAMEK) VALUES (3, 61, 61, 'Выбросы от рассеивания ПНГ на свечах рассеивания', 'Выбросы от рассеивания ПНГ на свечах рассеивания');
