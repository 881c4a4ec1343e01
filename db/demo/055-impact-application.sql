-- The demo enterprise's application for state registration of its ammonia shop: the enterprise
-- is the applicant, a medium-sized producer of goods; the shop is an operating area object of
-- category I under federal supervision, with an expertise conclusion, its product
-- and its volume this year, a technology, a measure and a production-control programme.

UPDATE EREN16 SET KODPZ = '0000001', PRIZAY = 0, PRIUSL = 1, KBAS = '08', FIO = 'Петров Пётр Петрович',
  NDOLJ = 'Генеральный директор', VIDMON = 1,
  MONIT = 'Ежеквартальный контроль атмосферного воздуха на границе санитарно-защитной зоны',
  EKOL = 'Программа производственного экологического контроля цеха аммиака'
  WHERE KODP = '0000001001';

INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001', 8);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001', 63);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 2001);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 10);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 3001);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 3002);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 14);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 1001);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 1002);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 1003);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 70);
INSERT INTO NU_ATTR (CODE, ID) VALUES ('0000001001', 75);

INSERT INTO EXPERT_OBJECT (ID, KODP, EXP_NMB_CONCL, EXP_DATA_CONCL, ORGAN_GEE)
  VALUES ('905501', '0000001001', 'выбросов', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 3) || '-06-20' AS DATE),
          'Департамент Росприроднадзора по Центральному федеральному округу');

-- The application lists the unit's products of the production reference (050-prodref.sql) with their output.

INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P1, P4, P5, P7, P6)
  VALUES ('905521', '0000001001', '50', 0, 2, '1', '1', 'Синтез аммиака на железном катализаторе', '1998', '',
          'соответствует');
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P1, P12, P2, P14, P3, P4)
  VALUES ('905522', '0000001001', '50', 0, 51, '1', '1', 'Снижение выбросов',
          'Замена катализатора очистки отходящих газов', '01.03.' || EXTRACT(YEAR FROM CURRENT_DATE),
          '30.11.' || EXTRACT(YEAR FROM CURRENT_DATE), '2400000');
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, P18, P17, P15)
  VALUES ('905523', '0000001001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 1, 0,
          'Программа производственного экологического контроля', '15.01.' || (EXTRACT(YEAR FROM CURRENT_DATE) - 1),
          'Петров П.П., генеральный директор');
