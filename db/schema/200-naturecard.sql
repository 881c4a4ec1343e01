-- The ecological passport of a nature user: the sections a passport can hold and the contents of
-- each enterprise's passport, and the year the enterprise's passport was developed.

-- The year the enterprise's ecological passport was developed: the first year of its five-year
-- tables.
ALTER TABLE B0002 ADD GRAZR INTEGER;

-- The sections of a passport, shared by all enterprises: ID the 0-based position (no gaps, read in
-- ID order), CMD the window the section opens, NAME its title after one tab per level below the
-- top, HC 1 for a heading without a window of its own.
CREATE TABLE PASP_SOD (
  ID INTEGER NOT NULL,
  CMD INTEGER,
  NAME VARCHAR(250),
  HC SMALLINT,
  CONSTRAINT PK_PASP_SOD PRIMARY KEY (ID)
);

-- The contents of one enterprise's passport: the rows of PASP_SOD copied, EN 1 for a section the
-- passport holds, 0 for one left out.
CREATE TABLE PASP_SODYEAR (
  KODP D_KODP NOT NULL,
  YEAR_ INTEGER NOT NULL,
  REG D_REG NOT NULL,
  ID INTEGER NOT NULL,
  CMD INTEGER,
  NAME VARCHAR(250),
  EN SMALLINT,
  HC SMALLINT,
  CONSTRAINT PK_PASP_SODYEAR PRIMARY KEY (KODP, YEAR_, REG, ID)
);

-- The first four sections are the passport's own pages (tasks 7000 to 7003 of the module).
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (0, 10, 'Титульный лист', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (1, 20, 'Содержание', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (2, 30, 'Сведения о разработчике экопаспорта', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (3, 40, 'Общие положения', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (4, 101, 'Общие сведения о природопользователе', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (5, 0, 'Эколого-экономические показатели', 1);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (6, 201, ASCII_CHAR(9) || 'Капитальные затраты на ООС по источникам финансирования', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (7, 202, ASCII_CHAR(9) || 'Текущие затраты на ООС', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (8, 203, ASCII_CHAR(9) || 'Плата за пользование природными ресурсами', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (9, 204, ASCII_CHAR(9) || 'Коэффициенты к базовым нормативам', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (10, 205, ASCII_CHAR(9) || 'Плата за загрязнение окружающей природной среды', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (11, 301, 'Сведения о выпускаемой продукции', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (12, 0, 'Краткая характеристика производств', 1);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (13, 401, ASCII_CHAR(9) || 'Краткая характеристика производств', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (14, 402, ASCII_CHAR(9) || 'Производство, технологический процесс, оборудование', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (15, 403, ASCII_CHAR(9) || 'Краткая техническая характеристика оборудования', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (16, 404, ASCII_CHAR(9) || 'Состав технологических и промывочных ванн', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (17, 405, ASCII_CHAR(9) || 'Применяемость сырья и материалов в технологических процессах и производствах', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (18, 406, ASCII_CHAR(9) || 'Использование минеральных и органических удобрений в производстве культур', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (19, 407, ASCII_CHAR(9) || 'Фактическая концентрация вредных веществ в почвах возможного загрязнения', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (20, 408, ASCII_CHAR(9) || 'Производство выходного поголовья', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (21, 0, 'Потребление энергоносителей', 1);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (22, 501, ASCII_CHAR(9) || 'Общее потребление энергоносителей', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (23, 502, ASCII_CHAR(9) || 'Расход энергоресурсов', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (24, 503, ASCII_CHAR(9) || 'Расход котельно-печного топлива', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (25, 504, ASCII_CHAR(9) || 'Расход тепловой энергии', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (26, 505, ASCII_CHAR(9) || 'Расход сжатого воздуха', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (27, 506, ASCII_CHAR(9) || 'Расход моторного топлива', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (28, 0, 'Эколого-производственные показатели', 1);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (29, 6011, ASCII_CHAR(9) || 'Производственные показатели', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (30, 6021, ASCII_CHAR(9) || 'Экономические показатели', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (31, 6031, ASCII_CHAR(9) || 'Использование природных ресурсов', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (32, 6032, ASCII_CHAR(9) || 'Использование лесных угодий', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (33, 0, ASCII_CHAR(9) || 'Охрана атмосферного воздуха', 1);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (34, 6041, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Выброс загрязняющих веществ в атмосферу', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (35, 6042, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Источники выбросов загрязняющих веществ', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (36, 6043, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Характеристика источников выбросов', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (37, 6044, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Газоочистные и пылеулавливающие установки', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (38, 6045, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Мощность выбросов', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (39, 6046, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Нормативы выбросов', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (40, 6047, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Передвижные источники выбросов', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (41, 60482, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Плата за выбросы', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (42, 60481, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Коэффициенты платы за выбросы', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (43, 6049, ASCII_CHAR(9) || ASCII_CHAR(9) || 'График контроля выбросов', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (44, 60410, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Мероприятия по уменьшению выбросов', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (45, 60411, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Выполнение мероприятий по уменьшению выбросов', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (46, 0, ASCII_CHAR(9) || 'Водопотребление и водоотведение', 1);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (47, 6051, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Водопотребление и водоотведение', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (48, 6052, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Источники водоснабжения', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (49, 6053, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Скважины', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (50, 6054, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Поверхностные источники', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (51, 6055, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Качество воды источников', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (52, 6056, ASCII_CHAR(9) || ASCII_CHAR(9) || 'Водопотребление и водоотведение по оборудованию', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (53, 801, 'Сведения о разрешениях (лицензиях) на природопользование', 0);
INSERT INTO PASP_SOD (ID, CMD, NAME, HC) VALUES (54, 901, 'План природоохранных мероприятий', 0);
