-- The passport's year tables: the template of each table (its indicator rows, ID the row number) and
-- the enterprises' copies, one per enterprise, region and base year, with the indicator of the base
-- year and the four following years.

-- Table 2.1: capital costs of environmental protection by sources of financing. Six groups of a sum
-- row, a heading and seven rows of sources, the last four named by the user; PRIS 1 marks headings.
CREATE TABLE TABLE21 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  PRIS SMALLINT,
  CONSTRAINT PK_TABLE21 PRIMARY KEY (ID)
);

CREATE TABLE TABLE21YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  PRIS SMALLINT,
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE21YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (1, 'Капитальные вложения', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (2, 'Капитальные вложения предприятия, всего', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (3, 'в том числе', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (4, 'Капитальные вложения на охрану окружающей среды', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (5, 'Доля вложений на охрану окружающей среды', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (6, 'в общем объеме капитальных вложений', '%', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (7, 'Капитальные вложения на охрану окружающей среды по направлениям', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (8, 'Охрана атмосферного воздуха', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (9, 'в том числе за счет', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (10, 'собственных средств предприятия', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (11, 'средств федерального бюджета', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (12, 'средств бюджета субъекта Российской Федерации', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (13, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (14, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (15, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (16, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (17, 'Охрана и рациональное использование водных ресурсов', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (18, 'в том числе за счет', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (19, 'собственных средств предприятия', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (20, 'средств федерального бюджета', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (21, 'средств бюджета субъекта Российской Федерации', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (22, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (23, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (24, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (25, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (26, 'Охрана и рациональное использование земель', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (27, 'в том числе за счет', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (28, 'собственных средств предприятия', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (29, 'средств федерального бюджета', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (30, 'средств бюджета субъекта Российской Федерации', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (31, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (32, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (33, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (34, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (35, 'Обращение с отходами производства и потребления', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (36, 'в том числе за счет', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (37, 'собственных средств предприятия', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (38, 'средств федерального бюджета', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (39, 'средств бюджета субъекта Российской Федерации', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (40, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (41, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (42, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (43, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (44, 'Охрана и рациональное использование недр', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (45, 'в том числе за счет', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (46, 'собственных средств предприятия', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (47, 'средств федерального бюджета', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (48, 'средств бюджета субъекта Российской Федерации', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (49, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (50, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (51, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (52, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (53, 'Сохранение биоразнообразия и охрана природных территорий', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (54, 'в том числе за счет', NULL, 1);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (55, 'собственных средств предприятия', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (56, 'средств федерального бюджета', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (57, 'средств бюджета субъекта Российской Федерации', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (58, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (59, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (60, 'другие источники', 'тыс.руб', 0);
INSERT INTO TABLE21 (ID, NAME, EDIZM, PRIS) VALUES (61, 'другие источники', 'тыс.руб', 0);

-- Table 2.2: current costs of environmental protection, in two layouts: the GOST form (TABLE22, every
-- copied row PRIS 2) and the modified form (TABLE22M, PRIS 1).
CREATE TABLE TABLE22 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  PRIS SMALLINT,
  CONSTRAINT PK_TABLE22 PRIMARY KEY (ID)
);

CREATE TABLE TABLE22M (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  PRIS SMALLINT,
  CONSTRAINT PK_TABLE22M PRIMARY KEY (ID)
);

CREATE TABLE TABLE22YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  PRIS SMALLINT,
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE22YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (1, 'Текущие затраты на охрану окружающей среды, всего', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (2, 'в том числе по направлениям', NULL);
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (3, 'охрана атмосферного воздуха', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (4, 'охрана и рациональное использование водных ресурсов', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (5, 'обращение с отходами производства и потребления', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (6, 'другие направления', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (7, 'другие направления', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (8, 'другие направления', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (9, 'другие направления', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (10, 'другие затраты', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (11, 'Плата за услуги природоохранного назначения, всего', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (12, 'другие услуги', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (13, 'другие услуги', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (14, 'сбор и очистка сточных вод', 'тыс.руб');
INSERT INTO TABLE22 (ID, NAME, EDIZM) VALUES (15, 'вывоз и размещение отходов', 'тыс.руб');

INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (1, 'Текущие затраты на охрану окружающей среды, всего', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (2, 'в том числе', NULL);
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (3, 'справочно: затраты прошлых лет', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (4, 'охрана атмосферного воздуха', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (5, 'в том числе на газоочистку', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (6, 'сбор и очистка сточных вод', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (7, 'обращение с отходами', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (8, 'из них', NULL);
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (9, 'вывоз отходов', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (10, 'защита и реабилитация земель', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (11, 'другие направления', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (12, 'другие направления', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (13, 'Затраты на капитальный ремонт основных фондов по охране окружающей среды', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (14, 'в том числе', NULL);
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (15, 'охрана атмосферного воздуха', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (16, 'очистка сточных вод', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (17, 'обращение с отходами', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (18, 'другие направления', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (19, 'другие направления', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (20, 'другие направления', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (21, 'Оплата услуг природоохранного назначения', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (22, 'в том числе', NULL);
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (23, 'прием и очистка сточных вод', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (24, 'вывоз и размещение отходов', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (25, 'мониторинг окружающей среды', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (26, 'другие услуги', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (27, 'другие услуги', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (28, 'другие услуги', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (29, 'Плата за негативное воздействие на окружающую среду', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (30, 'за выбросы в атмосферный воздух', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (31, 'за сбросы в водные объекты', 'тыс.руб');
INSERT INTO TABLE22M (ID, NAME, EDIZM) VALUES (32, 'за размещение отходов', 'тыс.руб');
