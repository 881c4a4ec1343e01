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
