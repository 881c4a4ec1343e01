-- The table-driven report modules (sludge and econsheet): report tables whose rows, with the
-- statements that fill them, live here, the values of each enterprise, the passport tasks, their
-- contents trees and the passport's developer.

-- The row definitions of every report table. NT the table ("Б2", "Б9", "2.1" ... "6.3.1"), NP the
-- section, NR the row (0 the section's head row), KODP "0" for a row common to all enterprises, else
-- the enterprise that added it. TYP 0 a real number, 1 a whole number, other free text; KL the
-- classifier reference (classifier;;name field;filter); PR the row kind of its table; PR1 bit 0
-- bold, bit 1 no values of its own. TEXTSQL, TEXTSQL1 and TEXTSQL2 compute the row's values (two
-- statements of one text are parted by a back-quote); DEPENDS the section whose first row is
-- computed again after a post of this row.
CREATE TABLE ECONSHEET (
  NT VARCHAR(10) NOT NULL,
  NP INTEGER NOT NULL,
  NR INTEGER NOT NULL,
  KODP D_KODP NOT NULL,
  REG D_REG,
  KOD VARCHAR(50),
  NAME VARCHAR(2000),
  EDIZM VARCHAR(100),
  TYP SMALLINT,
  KL VARCHAR(500),
  PR INTEGER,
  PR1 INTEGER,
  TEXTSQL VARCHAR(4000),
  TEXTSQL1 VARCHAR(4000),
  TEXTSQL2 VARCHAR(4000),
  DEPENDS INTEGER,
  CONSTRAINT PK_ECONSHEET PRIMARY KEY (NT, NP, NR, KODP)
);

-- The values of a row for an enterprise, region, year and period (0 the year; 13 to 16 the
-- quarters, a half-year under its last quarter), kept as texts with '.' as decimal separator: ZN
-- the value or fact quantity, PZN the plan quantity, FSUM and PSUM the fact and plan amounts.
CREATE TABLE ECONSHEETZN (
  NT VARCHAR(10) NOT NULL,
  NP INTEGER NOT NULL,
  NR INTEGER NOT NULL,
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  YEAR_ INTEGER NOT NULL,
  PER INTEGER NOT NULL,
  ZN VARCHAR(100),
  PZN VARCHAR(100),
  FSUM VARCHAR(100),
  PSUM VARCHAR(100),
  CONSTRAINT PK_ECONSHEETZN PRIMARY KEY (NT, NP, NR, KODP, REG, YEAR_, PER)
);

-- The passport tasks of the econsheet module: TYPETASK, SHOWTREE (bit 0 the region tree, bit 1 the
-- enterprise list) and CANOPER (the variant that may print, 0 any) one digit each; the help files.
CREATE TABLE EKOTAB (
  KOD INTEGER NOT NULL,
  NAME VARCHAR(250),
  TYPETASK VARCHAR(1),
  SHOWTREE VARCHAR(1),
  CANOPER VARCHAR(1),
  HLPFILE VARCHAR(250),
  NORMFILE VARCHAR(250),
  CONSTRAINT PK_EKOTAB PRIMARY KEY (KOD)
);

-- The contents tree of a passport task (TABL): LEV_ the depth, DBR the template that prints the
-- section, DLL and NF the library and task that print it, INF and NFI the library (with the
-- captions of a fill menu after ';') and task numbers that fill it, PY "1" when it is not by year.
CREATE TABLE ECONSHEETAS (
  TABL INTEGER NOT NULL,
  KOD INTEGER NOT NULL,
  LEV_ SMALLINT,
  NAME VARCHAR(500),
  DBR VARCHAR(250),
  DLL VARCHAR(250),
  NF INTEGER,
  INF VARCHAR(500),
  NFI VARCHAR(100),
  PY VARCHAR(1),
  CONSTRAINT PK_ECONSHEETAS PRIMARY KEY (TABL, KOD)
);

-- The developer of an enterprise's ecological passport, one row per enterprise and region, with its
-- licence to develop passports (LICEN).
CREATE TABLE B0000 (
  KODP D_KODP NOT NULL,
  REG D_REG NOT NULL,
  NISP VARCHAR(1000),
  ADR VARCHAR(500),
  INN VARCHAR(12),
  FIOR VARCHAR(250),
  TEL VARCHAR(50),
  FAK VARCHAR(50),
  EMAIL VARCHAR(100),
  FIOI VARCHAR(250),
  TELI VARCHAR(50),
  LICEN VARCHAR(500),
  CONSTRAINT PK_B0000 PRIMARY KEY (KODP, REG)
);

-- ---- the report tables' rows ----

-- Б2: plan and fact of the indicators. The oil sludge removed (section 3) is computed from the
-- sludge formed and used (sections 1 and 2), after each post of theirs.
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('Б2', 1, 0, '0', '0',
  '1 Образование нефтешламов', NULL, 0, 0, 3);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1, DEPENDS) VALUES ('Б2', 1, 1, '0', '0',
  '1.1 Образовано нефтешламов за период', 'т', 0, 0, 0, 3);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('Б2', 1, 2, '0', '0',
  '1.2 Наличие нефтешламов на конец периода', 'т', 0, 1, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1, DEPENDS) VALUES ('Б2', 2, 1, '0', '0',
  '2 Использовано и обезврежено нефтешламов', 'т', 0, 0, 1, 3);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1, TEXTSQL, TEXTSQL1) VALUES ('Б2', 3, 1, '0', '0',
  '3 Снижение накопления нефтешламов', 'т', 0, 0, 1,
  'select sum(cast(a.zn as numeric(15,4))) - coalesce((select sum(cast(b.zn as numeric(15,4))) from econsheetzn b where b.nt = ''Б2'' and b.np = 1 and b.nr = 1 and b.kodp = :KODP and b.reg = :REG and b.year_ = :YEAR_ and b.per = :PER), 0) from econsheetzn a where a.nt = ''Б2'' and a.np = 2 and a.nr = 1 and a.kodp = :KODP and a.reg = :REG and a.year_ = :YEAR_ and a.per = :PER',
  'select sum(cast(a.pzn as numeric(15,4))) - coalesce((select sum(cast(b.pzn as numeric(15,4))) from econsheetzn b where b.nt = ''Б2'' and b.np = 1 and b.nr = 1 and b.kodp = :KODP and b.reg = :REG and b.year_ = :YEAR_ and b.per = :PER), 0) from econsheetzn a where a.nt = ''Б2'' and a.np = 2 and a.nr = 1 and a.kodp = :KODP and a.reg = :REG and a.year_ = :YEAR_ and a.per = :PER');
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('Б2', 4, 1, '0', '0',
  '4 Количество рекультивированных шламовых амбаров', 'шт.', 1, 2, 0);

-- Б9: plan and fact of the measures, each with its amount.
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('Б9', 1, 0, '0', '0',
  '1 Мероприятия по обращению с нефтешламами', NULL, 0, 1, 3);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('Б9', 1, 1, '0', '0',
  '1.1 Переработка нефтешламов на установке', 'т', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('Б9', 1, 2, '0', '0',
  '1.2 Рекультивация шламовых амбаров', 'га', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('Б9', 2, 1, '0', '0',
  '2 Ликвидация последствий разливов нефти', 'га', 0, 0, 0);

-- The economic tables of the ecological passport. A section whose head row has PR 1 is a list:
-- its enterprise adds rows of its own, typed (2.1) or chosen from its subdivisions (6.3.1).
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1, TEXTSQL1) VALUES ('2.1', 1, 0, '0', '0',
  'Капитальные затраты на охрану окружающей среды, всего', 'тыс.руб.', 0, 0, 1,
  'select sum(cast(zn as numeric(15,2))) from econsheetzn where nt = ''2.1'' and np = 1 and nr > 0 and kodp = :KODP and reg starting with :REG and year_ = :YEAR_');
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('2.1', 1, 1, '0', '0',
  'собственные средства', 'тыс.руб.', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('2.1', 1, 2, '0', '0',
  'средства бюджетов', 'тыс.руб.', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('2.1', 2, 0, '0', '0',
  'Объекты природоохранного назначения', 'тыс.руб.', 0, 1, 3);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('2.2', 1, 0, '0', '0',
  'Текущие затраты на охрану окружающей среды, всего', 'тыс.руб.', 0, 0, 1);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('2.2', 1, 1, '0', '0',
  'на охрану атмосферного воздуха', 'тыс.руб.', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('2.2', 1, 2, '0', '0',
  'на сбор и очистку сточных вод', 'тыс.руб.', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('2.3', 1, 1, '0', '0',
  'Плата за выбросы загрязняющих веществ', 'тыс.руб.', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('2.3', 1, 2, '0', '0',
  'Плата за размещение отходов', 'тыс.руб.', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('6.1.1', 1, 1, '0', '0',
  'Объем выпускаемой продукции', 'тыс.руб.', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('6.1.1', 1, 2, '0', '0',
  'Среднесписочная численность работников', 'чел.', 1, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('6.2.1', 1, 1, '0', '0',
  'Балансовая прибыль', 'тыс.руб.', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('6.2.1', 1, 2, '0', '0',
  'Стоимость основных фондов', 'тыс.руб.', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('6.3.1', 1, 1, '0', '0',
  'Потребление воды', 'тыс.куб.м', 0, 0, 0);
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1, KL) VALUES ('6.3.1', 2, 0, '0', '0',
  'Использование ресурсов подразделениями', 'тыс.руб.', 0, 1, 3, 'B0002;;SNAZ;OWNERID = :KODP');

-- The e-mail of an enterprise, which the passport developer's data takes from its card.
ALTER TABLE B0002 ADD EMAIL VARCHAR(100);

-- The passport task of the econsheet module and its contents: each economic table filled in its
-- window and printed at once by the module itself; the production tables also from one menu.
INSERT INTO EKOTAB (KOD, NAME, TYPETASK, SHOWTREE, CANOPER, HLPFILE, NORMFILE) VALUES (1,
  'Экологический паспорт природопользователя', '1', '3', '0', 'eko.chm', NULL);
INSERT INTO ECONSHEETAS (TABL, KOD, LEV_, NAME) VALUES (1, 1, 0, 'Эколого-экономические показатели');
INSERT INTO ECONSHEETAS (TABL, KOD, LEV_, NAME, DLL, NF, INF, NFI) VALUES (1, 2, 1,
  'Таблица 2.1 - Капитальные затраты на ООС по источникам финансирования', 'econsheet.dll', 22, 'econsheet.dll', '2');
INSERT INTO ECONSHEETAS (TABL, KOD, LEV_, NAME, DLL, NF, INF, NFI) VALUES (1, 3, 1,
  'Таблица 2.2 - Текущие затраты на охрану ОС', 'econsheet.dll', 23, 'econsheet.dll', '3');
INSERT INTO ECONSHEETAS (TABL, KOD, LEV_, NAME, DLL, NF, INF, NFI) VALUES (1, 4, 1,
  'Таблица 2.3 - Плата за пользование природными ресурсами', 'econsheet.dll', 24, 'econsheet.dll', '4');
INSERT INTO ECONSHEETAS (TABL, KOD, LEV_, NAME) VALUES (1, 5, 0, 'Производственные и экономические показатели');
INSERT INTO ECONSHEETAS (TABL, KOD, LEV_, NAME, DLL, NF, INF, NFI) VALUES (1, 6, 1,
  'Таблица 6.1.1 - Производственные показатели', 'econsheet.dll', 25,
  'econsheet.dll;Таблица 6.1.1;Таблица 6.2.1;Таблица 6.3.1', '5;6;7');
INSERT INTO ECONSHEETAS (TABL, KOD, LEV_, NAME, DLL, NF, INF, NFI) VALUES (1, 7, 1,
  'Таблица 6.2.1 - Экономические показатели', 'econsheet.dll', 26, 'econsheet.dll', '6');
INSERT INTO ECONSHEETAS (TABL, KOD, LEV_, NAME, DLL, NF, INF, NFI) VALUES (1, 8, 1,
  'Таблица 6.3.1 - Использование природных ресурсов', 'econsheet.dll', 27, 'econsheet.dll', '7');
