-- The catalogue of a substance's additional information (groups, parameters and the lines of the
-- printed sheet), a few information sources, and the drawings and values of three substances of the
-- common list.

INSERT INTO KLNMDN (KOD, NAME) VALUES (1, 'Справочник химика. Т. 1-6');
INSERT INTO KLNMDN (KOD, NAME) VALUES (2, 'Вредные вещества в промышленности. Справочник');
INSERT INTO KLNMDN (KOD, NAME) VALUES (3, 'ГН 2.2.5.3532-18. Предельно допустимые концентрации вредных веществ в воздухе рабочей зоны');

INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (1, 1, 0, 0, 0, NULL, 'Общие сведения', NULL, NULL, NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (2, 1, 0, 1, 1, 902, 'Наименование вещества', 'Наименование', NULL, NULL, ' 1.1 Наименование');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (3, 1, 0, 2, 1, 903, 'Второе наименование вещества', 'Второе наименование', NULL, NULL, ' 1.2 Второе наименование');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (4, 1, 0, 3, 1, 905, 'Регистрационный номер CAS', 'Номер CAS', NULL, NULL, ' 1.3 Номер CAS');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (5, 1, 0, 4, 1, 906, 'Синонимы наименования', 'Синонимы', NULL, NULL, ' 1.4 Синонимы');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (6, 1, 0, 5, 1, 907, 'Внешний вид при нормальных условиях', 'Внешний вид', NULL, 'Газ;Жидкость;Твердое вещество', ' 1.5 Внешний вид');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (7, 2, 0, 0, 0, -2, 'Структурная формула', NULL, NULL, NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (8, NULL, NULL, NULL, NULL, 904, 'Брутто-формула', NULL, NULL, NULL, ' 2.1 Брутто-формула');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (9, NULL, NULL, NULL, NULL, -2, 'Структурная формула', NULL, NULL, NULL, ' 2.2 Структурная формула');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (10, 3, 0, 0, 0, NULL, 'Физико-химические свойства', NULL, NULL, NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (11, 3, 1, 0, 0, NULL, 'Плотность и растворимость', NULL, NULL, NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (12, 3, 1, 1, 1, 908, 'Плотность жидкости', 'Плотность', 'кг/м3', NULL, ' 3.1 Плотность, кг/м3');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (13, 3, 1, 1, 2, 909, 'Температура, при которой дана плотность', 'при температуре', '°C', NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (14, 3, 1, 2, 1, 910, 'Растворимость в воде', 'Растворимость', 'г/л', NULL, ' 3.2 Растворимость в воде, г/л');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (15, 3, 1, 2, 2, 911, 'Температура, при которой дана растворимость', 'при температуре', '°C', NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (16, 3, 2, 0, 0, NULL, 'Температуры фазовых переходов', NULL, NULL, NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (17, 3, 2, 1, 1, 915, 'Температура кипения', 'Т кипения', '°C', NULL, ' 3.3 Температура кипения, °C');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (18, 3, 2, 1, 2, 916, 'Давление, при котором дана температура кипения', 'при давлении', 'кПа', NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (19, 3, 2, 2, 1, 917, 'Температура плавления', 'Т плавления', '°C', NULL, ' 3.4 Температура плавления, °C');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (20, 3, 2, 2, 2, 918, 'Давление, при котором дана температура плавления', 'при давлении', 'кПа', NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (21, 4, 0, 0, 0, NULL, 'Токсикологические свойства', NULL, NULL, NULL, NULL);
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (22, 4, 0, 1, 1, 101, 'Предельно допустимая концентрация в воздухе рабочей зоны', 'ПДК р.з.', 'мг/м3', NULL, ' 4.1 ПДК в воздухе рабочей зоны, мг/м3');
INSERT INTO NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, ZNACH, NAME66) VALUES (23, 4, 0, 2, 1, 102, 'Класс опасности вещества', 'Класс опасности', NULL, '1;2;3;4', ' 4.2 Класс опасности');

UPDATE KLSV SET VNVID = 'Газ', PLOTN = 422.6, NMDPLOTN = 1, TEPLOTN = -161.5, TEKIP = -161.5, NMDTEKIP = 1, DAVLKIP = 101.3,
  TEPLAV = -182.5, DAVLPLAV = 101.3, SINON = 'Болотный газ',
  STRUCG = '3,10,30' || ASCII_CHAR(13) || ASCII_CHAR(10) || '1,36,28,C' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,32,36,12,36' || ASCII_CHAR(13) || ASCII_CHAR(10) || '1,0,28,H' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,50,36,70,36' || ASCII_CHAR(13) || ASCII_CHAR(10) || '1,74,28,H' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,41,26,41,8' || ASCII_CHAR(13) || ASCII_CHAR(10) || '1,37,-12,H' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,41,46,41,64' || ASCII_CHAR(13) || ASCII_CHAR(10) || '1,37,66,H' || ASCII_CHAR(13) || ASCII_CHAR(10) || '4'
  WHERE KOD = '1';
UPDATE KLSV SET VNVID = 'Жидкость', PLOTN = 879, NMDPLOTN = 1, TEPLOTN = 20, RASTV = 1.79, NMDRASTV = 2, TERASTV = 25,
  TEKIP = 80.1, NMDTEKIP = 1, DAVLKIP = 101.3, TEPLAV = 5.5, NMDTEPLAV = 1, DAVLPLAV = 101.3,
  STRUCG = '3,20,20' || ASCII_CHAR(13) || ASCII_CHAR(10) || '0,50,0,93,25' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,93,25,93,75' || ASCII_CHAR(13) || ASCII_CHAR(10) || '0,93,75,50,100' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,50,100,7,75' || ASCII_CHAR(13) || ASCII_CHAR(10) || '0,7,75,7,25' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,7,25,50,0' || ASCII_CHAR(13) || ASCII_CHAR(10) || '0,52,10,85,30' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,85,70,52,90' || ASCII_CHAR(13) || ASCII_CHAR(10) || '0,15,70,15,30' || ASCII_CHAR(13) || ASCII_CHAR(10) || '4'
  WHERE KOD = '6';
UPDATE KLSV SET VNVID = 'Газ', PLOTN = 682, NMDPLOTN = 1, TEPLOTN = -33.4, RASTV = 531, NMDRASTV = 2, TERASTV = 20,
  TEKIP = -33.4, NMDTEKIP = 1, DAVLKIP = 101.3, TEPLAV = -77.7, DAVLPLAV = 101.3,
  STRUCG = '3,10,30' || ASCII_CHAR(13) || ASCII_CHAR(10) || '1,36,28,N' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,32,36,12,36' || ASCII_CHAR(13) || ASCII_CHAR(10) || '1,0,28,H' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,50,36,70,36' || ASCII_CHAR(13) || ASCII_CHAR(10) || '1,74,28,H' || ASCII_CHAR(13) || ASCII_CHAR(10) ||
    '0,41,46,41,64' || ASCII_CHAR(13) || ASCII_CHAR(10) || '1,37,66,H' || ASCII_CHAR(13) || ASCII_CHAR(10) || '4'
  WHERE KOD = '4';

INSERT INTO KLSVPAR (KOD, PARID, EI, VELPAR, KNMD) VALUES ('6', 101, 0, '15', 3);
INSERT INTO KLSVPAR (KOD, PARID, EI, VELPAR, KNMD) VALUES ('6', 102, 0, '2', 3);
INSERT INTO KLSVPAR (KOD, PARID, EI, VELPAR, KNMD) VALUES ('4', 101, 0, '20', 3);
INSERT INTO KLSVPAR (KOD, PARID, EI, VELPAR, KNMD) VALUES ('4', 102, 0, '4', 3);
INSERT INTO KLSVPAR (KOD, PARID, EI, VELPAR, KNMD) VALUES ('1', 101, 0, '7000', 3);
INSERT INTO KLSVPAR (KOD, PARID, EI, VELPAR, KNMD) VALUES ('1', 102, 0, '4', 3);
