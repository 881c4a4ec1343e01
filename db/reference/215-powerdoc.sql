-- The positions of an enterprise's persons (1 the head) and which building parameter an energy
-- passport document's object parameter goes to (task 1822, object type 1; VALIND the value column).
INSERT INTO KLDOLJ (KOD, DOLJ) VALUES (1, 'Руководитель');
INSERT INTO KLDOLJ (KOD, DOLJ) VALUES (2, 'Главный бухгалтер');
INSERT INTO KLDOLJ (KOD, DOLJ) VALUES (3, 'Главный инженер');
INSERT INTO KLDOLJ (KOD, DOLJ) VALUES (4, 'Технический директор');
INSERT INTO KLDOLJ (KOD, DOLJ) VALUES (5, 'Главный энергетик');
INSERT INTO SPROBJPAR_XML (ID, TASK, TYP, PARID, XMLPARAM, VALIND) VALUES (182201, 1822, 1, 11, 'P01', 0);
INSERT INTO SPROBJPAR_XML (ID, TASK, TYP, PARID, XMLPARAM, VALIND) VALUES (182202, 1822, 1, 12, 'P02', 0);
INSERT INTO SPROBJPAR_XML (ID, TASK, TYP, PARID, XMLPARAM, VALIND) VALUES (182203, 1822, 1, 13, 'P03', 1);
INSERT INTO SPROBJPAR_XML (ID, TASK, TYP, PARID, XMLPARAM, VALIND) VALUES (182204, 1822, 1, 14, 'P04', 2);
-- The print form of an energy passport in the registry's print menu.
INSERT INTO OBJ_PRINTDOC (ID, TASK, TYP, NAME, SNAME, PRINTFORM)
  VALUES (1, 1820, 1, 'Энергетический паспорт здания', 'Энергетический паспорт', 'energy_passport.jdbr');

-- The object types of the energy passport (1820) and the technical passport (1830) of a building:
-- the enterprise and its buildings and structures carry schemes of their own (TYPEOBJ 0), their
-- parts are drawn on them. PARENTOBJ lists the types an object may stand under, one a line.
INSERT INTO SPROBJTASK (TASK, NAME, MAINTASK, ORD, TYP) VALUES (1820, 'Энергетический паспорт здания', NULL, 1820, 0);
INSERT INTO SPROBJTASK (TASK, NAME, MAINTASK, ORD, TYP) VALUES (1830, 'Технический паспорт здания', NULL, 1830, 0);
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 0, 'Предприятие', 0, NULL);
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 1, 'Здание', 0, '0');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 201, 'Сооружение', 0, '0');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 210, 'Система теплоснабжения', 3, '1' || ASCII_CHAR(13) || ASCII_CHAR(10) || '201');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 211, 'Система электроснабжения', 3, '1' || ASCII_CHAR(13) || ASCII_CHAR(10) || '201');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 212, 'Система водоснабжения', 3, '1' || ASCII_CHAR(13) || ASCII_CHAR(10) || '201');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 220, 'Прибор учета', 1, '210' || ASCII_CHAR(13) || ASCII_CHAR(10) || '211' || ASCII_CHAR(13) || ASCII_CHAR(10) || '212');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 230, 'Помещение', 6, '1' || ASCII_CHAR(13) || ASCII_CHAR(10) || '201');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 254, 'Технологическое оборудование', 1, '230');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1820, 256, 'Бытовое оборудование', 1, '230');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1830, 0, 'Предприятие', 0, NULL);
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1830, 1, 'Здание', 0, '0');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1830, 201, 'Сооружение', 0, '0');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1830, 230, 'Помещение', 6, '1' || ASCII_CHAR(13) || ASCII_CHAR(10) || '201');
INSERT INTO SPROBJTYP (TASK, ID, NAME, TYPEOBJ, PARENTOBJ) VALUES (1830, 240, 'Конструктивный элемент', 6, '1' || ASCII_CHAR(13) || ASCII_CHAR(10) || '201');
-- The building's general data in the parameter window (80 the date the last passport was formed).
INSERT INTO SPROBJPAR (TYP, ID, NAME, PARTYPE, PREC, DES) VALUES (1, 10, 'Адрес', 3, NULL, NULL);
INSERT INTO SPROBJPAR (TYP, ID, NAME, PARTYPE, PREC, DES) VALUES (1, 74, 'Износ здания, %', 2, 0, NULL);
INSERT INTO SPROBJPAR (TYP, ID, NAME, PARTYPE, PREC, DES) VALUES (1, 80, 'Дата формирования паспорта', 4, NULL, NULL);
INSERT INTO SPROBJPAR_LINK (TASK, TYP, ID, NAME, GR) VALUES (1820, 1, -1, 'Общие сведения', -1);
INSERT INTO SPROBJPAR_LINK (TASK, TYP, ID, NAME, GR, IND) VALUES (1820, 1, 0, 'Значение=VAL', 0, 0);
INSERT INTO SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) VALUES (1820, 1, 1, 10, 0, 1);
INSERT INTO SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) VALUES (1820, 1, 2, 74, 0, 2);
INSERT INTO SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) VALUES (1820, 1, 3, 80, 0, 3);
