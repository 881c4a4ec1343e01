-- The passport's further year tables: payments and coefficients (2.3 to 2.5), energy (5.1), economy
-- and natural resources (6.1 to 6.3.2), air emissions (6.4.1, keyed by the current year) and water
-- (6.5.1). Each template numbers its rows (ID) as the windows class and sum them; the copies are one per
-- enterprise, region and year as in 201-naturecard-tables.sql.

-- Table 2.3: payments for the use of natural resources; rows 36 to 39 are kept but never shown.
CREATE TABLE TABLE23 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  PRIS SMALLINT,
  CONSTRAINT PK_TABLE23 PRIMARY KEY (ID)
);

INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (1, 'Плата за пользование природными ресурсами', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (2, 'Плата за пользование природными ресурсами, всего', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (3, 'в том числе', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (4, 'Плата за недра, всего', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (5, 'плата за право пользования недрами', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (6, 'за добычу полезных ископаемых', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (7, 'за геологическое изучение недр', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (8, 'отчисления на воспроизводство', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (9, 'минерально-сырьевой базы', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (10, 'прочие платежи за недра', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (11, 'Плата за лесные ресурсы, всего', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (12, 'лесные подати и арендная плата', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (13, 'Плата за водные ресурсы, всего', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (14, 'водный налог', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (15, 'плата за пользование водными объектами', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (16, 'прочие платежи за воду', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (17, 'Плата за земельные ресурсы', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (18, 'Плата за землю, всего', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (19, 'в том числе', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (20, 'земельный налог', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (21, 'в границах населенных пунктов', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (22, 'арендная плата за землю', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (23, 'за пределами населенных пунктов', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (24, 'прочие платежи за землю', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (25, 'Плата за животный мир, всего', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (26, 'сбор за пользование объектами животного мира', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (27, 'в том числе', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (28, 'за водные биоресурсы', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (29, 'за охотничьи ресурсы', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (30, 'прочие платежи за животный мир', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (31, 'Прочие платежи, всего', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (32, 'другие платежи', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (33, 'другие платежи', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (34, 'другие платежи', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (35, 'другие платежи', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (36, 'Справочно', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (37, 'не выводится', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (38, 'не выводится', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (39, 'не выводится', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (40, 'Льготы по платежам', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (41, 'в том числе', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (42, 'Льготы по платежам, всего', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (43, 'по недрам', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (44, 'освобождение от платы за недра', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (45, 'снижение ставок за недра', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (46, 'по воде', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (47, 'освобождение от водного налога', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (48, 'снижение ставок водного налога', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (49, 'по земле', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (50, 'по лесным ресурсам', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (51, 'по животному миру', NULL, 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (52, 'по объектам животного мира', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (53, 'другие льготы', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (54, 'другие льготы', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (55, 'другие льготы', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (56, 'другие льготы', 'тыс.руб', 0);
INSERT INTO TABLE23 (ID, NAME, EDIZM, PRIS) VALUES (57, 'другие льготы', 'тыс.руб', 0);

CREATE TABLE TABLE23YEARM (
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
  CONSTRAINT PK_TABLE23YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- Table 2.4: the coefficients to the base rates of the pollution fee, without units; the headings are
-- rows 1, 2, 7, 9, 10, 11, 13, 14, 15, 17, 19, 20, 22 to 25, 27 and 29.
CREATE TABLE TABLE24 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  CONSTRAINT PK_TABLE24 PRIMARY KEY (ID)
);

INSERT INTO TABLE24 (ID, NAME) VALUES (1, 'Коэффициенты к базовым нормативам платы');
INSERT INTO TABLE24 (ID, NAME) VALUES (2, 'Коэффициенты экологической ситуации');
INSERT INTO TABLE24 (ID, NAME) VALUES (3, 'атмосферный воздух');
INSERT INTO TABLE24 (ID, NAME) VALUES (4, 'поверхностные водные объекты');
INSERT INTO TABLE24 (ID, NAME) VALUES (5, 'почвы');
INSERT INTO TABLE24 (ID, NAME) VALUES (6, 'коэффициент для особо охраняемых территорий');
INSERT INTO TABLE24 (ID, NAME) VALUES (7, 'Коэффициенты индексации');
INSERT INTO TABLE24 (ID, NAME) VALUES (8, 'коэффициент индексации нормативов платы');
INSERT INTO TABLE24 (ID, NAME) VALUES (9, 'Повышающие коэффициенты');
INSERT INTO TABLE24 (ID, NAME) VALUES (10, 'за выбросы в атмосферу');
INSERT INTO TABLE24 (ID, NAME) VALUES (11, 'от стационарных источников');
INSERT INTO TABLE24 (ID, NAME) VALUES (12, 'коэффициент за сверхлимитный выброс');
INSERT INTO TABLE24 (ID, NAME) VALUES (13, 'от передвижных источников');
INSERT INTO TABLE24 (ID, NAME) VALUES (14, 'за сбросы в водные объекты');
INSERT INTO TABLE24 (ID, NAME) VALUES (15, 'в пределах лимитов');
INSERT INTO TABLE24 (ID, NAME) VALUES (16, 'коэффициент за сверхлимитный сброс');
INSERT INTO TABLE24 (ID, NAME) VALUES (17, 'за размещение отходов');
INSERT INTO TABLE24 (ID, NAME) VALUES (18, 'коэффициент за размещение отходов на собственных объектах');
INSERT INTO TABLE24 (ID, NAME) VALUES (19, 'Понижающие коэффициенты');
INSERT INTO TABLE24 (ID, NAME) VALUES (20, 'за выбросы');
INSERT INTO TABLE24 (ID, NAME) VALUES (21, 'коэффициент при внедрении наилучших технологий');
INSERT INTO TABLE24 (ID, NAME) VALUES (22, 'за сбросы');
INSERT INTO TABLE24 (ID, NAME) VALUES (23, 'в пределах нормативов');
INSERT INTO TABLE24 (ID, NAME) VALUES (24, 'за отходы');
INSERT INTO TABLE24 (ID, NAME) VALUES (25, 'в пределах лимитов размещения');
INSERT INTO TABLE24 (ID, NAME) VALUES (26, 'коэффициент за размещение на специализированных объектах');
INSERT INTO TABLE24 (ID, NAME) VALUES (27, 'Прочие коэффициенты');
INSERT INTO TABLE24 (ID, NAME) VALUES (28, 'коэффициент для районов Крайнего Севера');
INSERT INTO TABLE24 (ID, NAME) VALUES (29, 'Справочно');

CREATE TABLE TABLE24YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE24YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- Table 2.5: payments for pollution in the GOST layout (TABLE25) and the modified form (TABLE25M): a
-- total block (rows 1 to 4) and seven groups of a sum row and payments of three kinds.
CREATE TABLE TABLE25 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  PRIS SMALLINT,
  CONSTRAINT PK_TABLE25 PRIMARY KEY (ID)
);

INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (1, 'Плата за загрязнение окружающей среды, всего', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (2, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (3, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (4, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (5, 'в том числе', NULL, 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (6, 'Плата за выбросы в атмосферу, всего', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (7, 'в том числе', NULL, 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (8, 'от стационарных источников', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (9, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (10, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (11, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (12, 'от передвижных источников', NULL, 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (13, 'Плата за выбросы от передвижных источников', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (14, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (15, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (16, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (17, 'Плата за сбросы в водные объекты', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (18, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (19, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (20, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (21, 'Плата за размещение отходов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (22, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (23, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (24, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (25, 'Плата за размещение отходов I - IV класса', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (26, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (27, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (28, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (29, 'Плата за размещение отходов V класса', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (30, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (31, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (32, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (33, 'Плата за прочие виды воздействия', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (34, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (35, 'за сверхлимитное воздействие', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (36, 'Справочно', NULL, 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (37, 'Плата, зачтенная в счет мероприятий', NULL, 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (38, 'Фактически внесено', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (39, 'Задолженность', NULL, 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (40, 'Переплата', 'тыс.руб', 0);
INSERT INTO TABLE25 (ID, NAME, EDIZM, PRIS) VALUES (41, 'Итого', NULL, 0);

CREATE TABLE TABLE25M (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  PRIS SMALLINT,
  CONSTRAINT PK_TABLE25M PRIMARY KEY (ID)
);

INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (1, 'Плата за загрязнение окружающей среды, всего', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (2, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (3, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (4, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (5, 'в том числе', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (6, 'Плата за выбросы в атмосферу, всего', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (7, 'в том числе', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (8, 'от стационарных источников', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (9, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (10, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (11, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (12, 'от передвижных источников', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (13, 'Плата за выбросы от передвижных источников', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (14, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (15, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (16, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (17, 'Плата за сбросы в водные объекты', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (18, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (19, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (20, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (21, 'Плата за размещение отходов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (22, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (23, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (24, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (25, 'Плата за размещение отходов I - IV класса', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (26, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (27, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (28, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (29, 'Плата за размещение отходов V класса', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (30, 'в пределах нормативов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (31, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (32, 'за сверхлимитное загрязнение', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (33, 'Плата за прочие виды воздействия', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (34, 'в пределах лимитов', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (35, 'за сверхлимитное воздействие', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (36, 'Справочно', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (37, 'Сумма, подлежащая зачету (19 %)', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (38, 'Фактически внесено', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (39, 'Задолженность', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (40, 'внесено в отчетном году', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (41, 'Уменьшение платы', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (42, 'Освобождение от платы', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (43, 'за счет природоохранных мероприятий', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (44, 'Прочее', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (45, 'в том числе', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (46, 'по решению суда', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (47, 'из них', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (48, 'по предписанию', 'тыс.руб', 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (49, 'Итого уменьшений', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (50, 'Дополнительно', NULL, 0);
INSERT INTO TABLE25M (ID, NAME, EDIZM, PRIS) VALUES (51, 'переплата', 'тыс.руб', 0);

CREATE TABLE TABLE25YEARM (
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
  CONSTRAINT PK_TABLE25YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- Table 5.1: the total consumption of energy carriers, modified form (TABLE51M) and GOST layout (TABLE51).
CREATE TABLE TABLE51 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  CONSTRAINT PK_TABLE51 PRIMARY KEY (ID)
);

INSERT INTO TABLE51 (ID, NAME, EDIZM) VALUES (1, 'Электроэнергия', 'тыс.кВт.ч');
INSERT INTO TABLE51 (ID, NAME, EDIZM) VALUES (2, 'Тепловая энергия', 'Гкал');
INSERT INTO TABLE51 (ID, NAME, EDIZM) VALUES (3, 'Котельно-печное топливо', 'т у.т.');
INSERT INTO TABLE51 (ID, NAME, EDIZM) VALUES (4, 'Моторное топливо', 'т у.т.');
INSERT INTO TABLE51 (ID, NAME, EDIZM) VALUES (5, 'Сжатый воздух', 'тыс.куб.м');
INSERT INTO TABLE51 (ID, NAME, EDIZM) VALUES (6, 'Всего', 'т у.т.');

CREATE TABLE TABLE51M (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  CONSTRAINT PK_TABLE51M PRIMARY KEY (ID)
);

INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (1, 'Электроэнергия', 'тыс.кВт.ч');
INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (2, 'Тепловая энергия', 'Гкал');
INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (3, 'Природный газ', 'тыс.куб.м');
INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (4, 'Уголь', 'т');
INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (5, 'Мазут', 'т');
INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (6, 'Дизельное топливо', 'т');
INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (7, 'Бензин', 'т');
INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (8, 'Сжатый воздух', 'тыс.куб.м');
INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (9, 'Вода техническая', 'тыс.куб.м');
INSERT INTO TABLE51M (ID, NAME, EDIZM) VALUES (10, 'Всего энергоносителей в условном топливе', 'т у.т.');

CREATE TABLE TABLE51YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE51YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- Table 6.1: production indicators; row 3 is the sum of rows 5, 7 and 9.
CREATE TABLE TABLE61 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  CONSTRAINT PK_TABLE61 PRIMARY KEY (ID)
);

INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (1, 'Объем производства продукции в действующих ценах', 'тыс.руб');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (2, 'Производственные показатели', NULL);
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (3, 'Производство основных видов продукции, всего', 'т');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (4, 'в том числе', NULL);
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (5, 'основная продукция', 'т');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (6, 'из нее на экспорт', 'т');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (7, 'побочная продукция', 'т');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (8, 'из нее на экспорт', 'т');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (9, 'прочая продукция', 'т');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (10, 'из нее на экспорт', 'т');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (11, 'Мощности', NULL);
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (12, 'Производственная мощность', 'т/год');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (13, 'Использование мощности', NULL);
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (14, 'Коэффициент использования мощности', '%');
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (15, 'Численность', NULL);
INSERT INTO TABLE61 (ID, NAME, EDIZM) VALUES (16, 'Режим работы', NULL);

CREATE TABLE TABLE61YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE61YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- Table 6.2: economic indicators, all typed.
CREATE TABLE TABLE62 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  CONSTRAINT PK_TABLE62 PRIMARY KEY (ID)
);

INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (1, 'Объем реализованной продукции', 'тыс.руб');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (2, 'в том числе', NULL);
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (3, 'Балансовая прибыль', 'тыс.руб');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (4, 'Основные фонды', NULL);
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (5, 'стоимость основных производственных фондов', 'тыс.руб');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (6, 'износ основных фондов', '%');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (7, 'фондоотдача', 'руб/руб');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (8, 'Персонал', NULL);
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (9, 'Среднесписочная численность работников', 'чел.');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (10, 'в том числе', NULL);
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (11, 'работники экологических служб', 'чел.');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (12, 'Затраты', NULL);
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (13, 'себестоимость продукции', 'тыс.руб');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (14, 'затраты на 1 рубль продукции', 'коп.');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (15, 'рентабельность', '%');
INSERT INTO TABLE62 (ID, NAME, EDIZM) VALUES (16, 'Справочно', NULL);

CREATE TABLE TABLE62YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE62YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- Table 6.3: the use of natural resources; rows 1, 14 and 15 total the water and the mineral
-- resources mined (odd rows 17 to 25) and used (even rows 18 to 26).
CREATE TABLE TABLE63 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  CONSTRAINT PK_TABLE63 PRIMARY KEY (ID)
);

INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (1, 'Использование воды, всего', 'тыс.куб.м');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (2, 'Земельные ресурсы', 'га');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (3, 'в том числе', NULL);
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (4, 'водопотребление из поверхностных источников', 'тыс.куб.м');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (5, 'водопотребление из подземных источников', 'тыс.куб.м');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (6, 'получено от других предприятий', 'тыс.куб.м');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (7, 'прочие источники', 'тыс.куб.м');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (8, 'прочие источники', 'тыс.куб.м');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (9, 'Земли', NULL);
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (10, 'Площадь земель предприятия', 'га');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (11, 'в том числе', NULL);
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (12, 'Нарушенные земли', 'га');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (13, 'Минеральные ресурсы', NULL);
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (14, 'Добыто полезных ископаемых, всего', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (15, 'Использовано полезных ископаемых, всего', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (16, 'в том числе', NULL);
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (17, 'добыто: песок', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (18, 'использовано: песок', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (19, 'добыто: глина', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (20, 'использовано: глина', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (21, 'добыто: известняк', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (22, 'использовано: известняк', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (23, 'добыто: торф', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (24, 'использовано: торф', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (25, 'добыто: прочие', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (26, 'использовано: прочие', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (27, 'Прочие ресурсы', NULL);
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (28, 'Рекультивировано земель', 'га');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (29, 'прочие ресурсы', 'т');
INSERT INTO TABLE63 (ID, NAME, EDIZM) VALUES (30, 'Справочно', NULL);

CREATE TABLE TABLE63YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE63YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- Table 6.3.2: the use of forest land, all typed.
CREATE TABLE TABLE632 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  CONSTRAINT PK_TABLE632 PRIMARY KEY (ID)
);

INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (1, 'Площадь лесных угодий', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (2, 'Вырубка леса', 'куб.м');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (3, 'Лесовосстановление', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (4, 'Использование лесных угодий', NULL);
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (5, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (6, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (7, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (8, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (9, 'Лесные ресурсы', NULL);
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (10, 'Заготовка древесины', 'куб.м');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (11, 'Заготовка живицы', 'т');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (12, 'Заготовка второстепенных лесных ресурсов', 'т');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (13, 'Побочное лесопользование', 'т');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (14, 'Охрана лесов', NULL);
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (15, 'Лесные пожары', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (16, 'Санитарные рубки', 'куб.м');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (17, 'Прочее использование', NULL);
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (18, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (19, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (20, 'Справочно', NULL);
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (21, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (22, 'Лесозащитные мероприятия', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (23, 'Противопожарные мероприятия', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (24, 'Охрана лесов от вредителей', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (25, 'Рекреационное использование', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (26, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (27, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (28, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (29, 'прочее', 'га');
INSERT INTO TABLE632 (ID, NAME, EDIZM) VALUES (30, 'прочее', 'га');

CREATE TABLE TABLE632YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE632YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- Table 6.4.1: the emission into the air, its copy keyed by the current year (the columns are the four
-- years before it and that year); row 16 is optional.
CREATE TABLE TABLE641 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  CONSTRAINT PK_TABLE641 PRIMARY KEY (ID)
);

INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (1, 'Выбросы загрязняющих веществ в атмосферу', NULL);
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (2, 'Всего выброшено загрязняющих веществ', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (3, 'в том числе от стационарных источников', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (4, 'от передвижных источников', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (5, 'твердые вещества', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (6, 'газообразные и жидкие вещества', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (7, 'Выброшено без очистки', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (8, 'Основные загрязняющие вещества', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (9, 'в том числе', NULL);
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (10, 'диоксид серы', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (11, 'оксид углерода', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (12, 'оксиды азота', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (13, 'углеводороды (без ЛОС)', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (14, 'Летучие органические соединения', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (15, 'ЛОС', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (16, 'прочие ЛОС', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (17, 'Уловлено и обезврежено', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (18, 'Утилизировано', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (19, 'Степень улавливания', '%');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (20, 'Количество источников выбросов, всего', 'ед.');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (21, 'из них организованных', 'ед.');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (22, 'Источники, оборудованные очистными установками', 'ед.');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (23, 'Газоочистные установки, всего', 'ед.');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (24, 'сухие пылеуловители', 'ед.');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (25, 'мокрые пылеуловители', 'ед.');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (26, 'фильтры', 'ед.');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (27, 'прочие установки', 'ед.');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (28, 'Предельно допустимый выброс', 'т/год');
INSERT INTO TABLE641 (ID, NAME, EDIZM) VALUES (29, 'Временно согласованный выброс', 'т/год');

CREATE TABLE TABLE641YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE641YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- Table 6.5.1: water intake, use and disposal; rows 114 to 123 are named by the user.
CREATE TABLE TABLE651 (
  ID INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  CONSTRAINT PK_TABLE651 PRIMARY KEY (ID)
);

INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (1, 'Забрано воды из природных источников, всего', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (2, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (3, 'из поверхностных источников', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (4, 'из подземных источников', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (5, 'Использование воды', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (6, 'Использовано воды, всего', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (7, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (8, 'на производственные нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (9, 'из них', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (10, 'свежей воды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (11, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (12, 'из рек', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (13, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (14, 'техническая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (15, 'питьевая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (16, 'прочая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (17, 'из озер и водохранилищ', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (18, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (19, 'техническая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (20, 'питьевая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (21, 'прочая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (22, 'из прочих поверхностных источников', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (23, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (24, 'техническая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (25, 'питьевая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (26, 'прочая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (27, 'повторно используемой воды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (28, 'Хозяйственно-питьевые нужды', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (29, 'на хозяйственно-питьевые нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (30, 'из них', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (31, 'подземной воды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (32, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (33, 'из артезианских скважин', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (34, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (35, 'техническая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (36, 'питьевая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (37, 'прочая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (38, 'из родников', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (39, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (40, 'техническая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (41, 'питьевая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (42, 'прочая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (43, 'из шахтных колодцев', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (44, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (45, 'техническая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (46, 'питьевая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (47, 'прочая вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (48, 'полученной от других предприятий', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (49, 'Оборотное водоснабжение', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (50, 'Оборотная и повторная вода, всего', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (51, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (52, 'из них', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (53, 'оборотная вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (54, 'повторно-последовательная вода', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (55, 'Экономия свежей воды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (56, 'Потери воды при транспортировке', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (57, 'Передано воды', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (58, 'Передано другим предприятиям', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (59, 'Передано населению', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (60, 'Водоотведение', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (61, 'Отведено сточных вод, всего', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (62, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (63, 'в поверхностные водные объекты', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (64, 'нормативно чистых', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (65, 'в т.ч. в реки', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (66, 'в т.ч. в озера', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (67, 'на рельеф местности', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (68, 'недостаточно очищенных', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (69, 'в т.ч. в реки', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (70, 'в т.ч. в озера', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (71, 'в накопители', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (72, 'загрязненных без очистки', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (73, 'в т.ч. в реки', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (74, 'в т.ч. в озера', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (75, 'в системы канализации', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (76, 'Передано в системы канализации', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (77, 'Очистные сооружения', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (78, 'Мощность очистных сооружений', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (79, 'Пропущено через очистные сооружения', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (80, 'Состав сточных вод', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (81, 'Сброс загрязняющих веществ, всего', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (82, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (83, 'взвешенные вещества', 'т');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (84, 'БПК полн.', 'т');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (85, 'нефтепродукты', 'т');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (86, 'сульфаты', 'т');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (87, 'хлориды', 'т');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (88, 'азот аммонийный', 'т');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (89, 'прочие вещества', 'т');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (90, 'Ливневые стоки', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (91, 'Ливневые стоки, всего', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (92, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (93, 'с территории предприятия', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (94, 'с прилегающих территорий', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (95, 'Дренажные воды', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (96, 'Дренажные воды, всего', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (97, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (98, 'шахтные воды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (99, 'карьерные воды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (100, 'Нормативы', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (101, 'Лимиты', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (102, 'Лимит водопотребления', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (103, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (104, 'из поверхностных источников', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (105, 'из подземных источников', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (106, 'Использование воды по видам', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (107, 'Использовано воды по видам, всего', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (108, 'Виды использования', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (109, 'в том числе', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (110, 'на охлаждение', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (111, 'на промывку', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (112, 'на технологию', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (113, 'на пожаротушение', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (114, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (115, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (116, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (117, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (118, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (119, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (120, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (121, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (122, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (123, 'прочие нужды', 'тыс.куб.м');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (124, 'Справочно', NULL);
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (125, 'Удельное водопотребление', 'куб.м/т');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (126, 'Удельное водоотведение', 'куб.м/т');
INSERT INTO TABLE651 (ID, NAME, EDIZM) VALUES (127, 'Итого', NULL);

CREATE TABLE TABLE651YEARM (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  NPP INTEGER NOT NULL,
  NAME VARCHAR(100),
  EDIZM VARCHAR(20),
  YEAR1 DOUBLE PRECISION,
  YEAR2 DOUBLE PRECISION,
  YEAR3 DOUBLE PRECISION,
  YEAR4 DOUBLE PRECISION,
  YEAR5 DOUBLE PRECISION,
  CONSTRAINT PK_TABLE651YEARM PRIMARY KEY (KODP, REG, YEAR_, NPP)
);

-- The figures of table 6.4.1 for a calendar year from the air tables of the enterprise and region:
-- section 1 of its form 2-TP (air) (row 101 all, 102 solid, 103 gaseous and liquid, 104 to 107 the
-- main pollutants, 108 the volatile organic compounds; C2 formed, C3 emitted without cleaning, C6
-- caught, C7 utilised, C8 emitted, C9 and C10 the permitted and the agreed emission) and its section
-- 3 (row 301: C1 sources, C2 organised ones).
SET TERM ^ ;

CREATE PROCEDURE TABLE64DATA (PYEAR VARCHAR(10), PKODP D_KODP, PREG D_REG)
RETURNS (NPP INTEGER, YEAR1 DOUBLE PRECISION)
AS
DECLARE VARIABLE Y INTEGER;
DECLARE VARIABLE CA SMALLINT;
DECLARE VARIABLE C2 DOUBLE PRECISION;
DECLARE VARIABLE C3 DOUBLE PRECISION;
DECLARE VARIABLE C6 DOUBLE PRECISION;
DECLARE VARIABLE C7 DOUBLE PRECISION;
DECLARE VARIABLE C8 DOUBLE PRECISION;
DECLARE VARIABLE C9 DOUBLE PRECISION;
DECLARE VARIABLE C10 DOUBLE PRECISION;
BEGIN
  Y = CAST(GNV(PYEAR) AS INTEGER);
  FOR SELECT CA, COALESCE(C2, 0), COALESCE(C3, 0), COALESCE(C6, 0), COALESCE(C7, 0), COALESCE(C8, 0),
             COALESCE(C9, 0), COALESCE(C10, 0)
        FROM F2TPR1 WHERE YEAR_ = :Y AND KODP = :PKODP AND REG = :PREG AND CA BETWEEN 101 AND 108
        INTO :CA, :C2, :C3, :C6, :C7, :C8, :C9, :C10 DO
  BEGIN
    NPP = DECODE(CA, 101, 2, 102, 5, 103, 6, 104, 10, 105, 11, 106, 12, 107, 13, 108, 15);
    YEAR1 = C8;
    SUSPEND;
    IF (CA = 101) THEN
    BEGIN
      NPP = 3; YEAR1 = C8; SUSPEND;
      NPP = 7; YEAR1 = C3; SUSPEND;
      NPP = 17; YEAR1 = C6; SUSPEND;
      NPP = 18; YEAR1 = C7; SUSPEND;
      NPP = 19; YEAR1 = IIF(C2 > 0, C6 / C2 * 100, 0); SUSPEND;
      NPP = 28; YEAR1 = C9; SUSPEND;
      NPP = 29; YEAR1 = C10; SUSPEND;
    END
    IF (CA = 108) THEN
    BEGIN
      NPP = 14; YEAR1 = C8; SUSPEND;
    END
  END
  NPP = 8;
  SELECT SUM(COALESCE(C8, 0)) FROM F2TPR1 WHERE YEAR_ = :Y AND KODP = :PKODP AND REG = :PREG AND CA BETWEEN 104 AND 107
    INTO :YEAR1;
  IF (YEAR1 IS NOT NULL) THEN
    SUSPEND;
  FOR SELECT COALESCE(C1, 0), COALESCE(C2, 0) FROM F2TPR3
        WHERE YEAR_ = :Y AND KODP = :PKODP AND REG = :PREG AND CA = 301 INTO :C8, :C2 DO
  BEGIN
    NPP = 20; YEAR1 = C8; SUSPEND;
    NPP = 21; YEAR1 = C2; SUSPEND;
  END
END^

SET TERM ; ^
